#!/bin/sh
# Runs a window test on a real X display: a private Xvfb of SIZE (1366x768x24 unless given) with
# the openbox window manager, so that windows get frames and a manager places them. The scale
# comes from QT_SCALE_FACTOR. Exit status 77 (skipped) without Xvfb, openbox or xprop.
# usage: places.sh PROGRAM [SIZE]
set -u
program=$1
size=${2:-1366x768x24}
for tool in Xvfb openbox xprop; do
    command -v $tool >/dev/null || { echo "places.sh: no $tool"; exit 77; }
done

dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp 3>"$dir/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$dir/display")"
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# Until the manager has taken the screen: windows mapped before it would be adopted, not placed.
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
QT_QPA_PLATFORM=xcb "$program"
status=$?
kill "$wm" "$xvfb" 2>/dev/null
wait "$wm" "$xvfb" 2>/dev/null
rm -rf "$dir"
exit $status
