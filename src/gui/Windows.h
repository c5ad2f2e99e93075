// Where screens stand: the size they open at, within the available area at any scale; beside
// the screen that opened them; and the place and size each keeps while the program runs and
// from one run to the next.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSettings>

class QWidget;

namespace fincalc::gui {

// A scrolling area for a worksheet's sheet: it asks for the whole sheet, but lets its window
// shrink to a small size, the sheet then scrolling both ways.
QWidget* makeSheetArea(QWidget* sheet);

class WindowKeeper {
public:
    WindowKeeper();

    // Before a hidden window is shown: where it was last, in this run or the last one, exactly;
    // else beside its opener, or where the opener stood if that is hidden, never exactly on top
    // of another window. Always within the available area of a screen that exists, frame
    // included; a window larger than that area is made as large as the area.
    void place(QWidget& window, const QWidget* opener);
    // Before a window is hidden or the program ends: remember its place and size, by its object name.
    void remember(const QWidget& window);

private:
    // The kept place or the one beside the opener, fitted; returns the available area it is in.
    QRect placeFirst(QWidget& window, const QWidget* opener, const QMargins& frame);

    QSettings settings_;
};

} // namespace fincalc::gui
