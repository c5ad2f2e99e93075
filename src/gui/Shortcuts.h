// The keyboard shortcuts the help lists: one line per shortcut in Shortcuts.cpp.
#pragma once

#include <span>

namespace fincalc::gui {

struct ShortcutHelp {
    const char* keys;
    const char* what;
};

std::span<const ShortcutHelp> shortcutHelp();

} // namespace fincalc::gui
