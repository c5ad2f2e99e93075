// The search boxes and the home screen's menu bar from the keyboard: the ranked candidates as the
// user types, a line under the box when a search acts on no keyword, the search box that Ctrl+K
// opens over any window, and F10 for the menu bar.
#pragma once

class QLineEdit;
class QMenuBar;
class QObject;
class QPushButton;
class QWidget;

namespace fincalc {
class Session;
}

namespace fincalc::gui {

// As the user types, a list under the box offers the keywords the text may mean, best first, at
// most ten; the arrow keys and Enter, or a click, put one into the box.
void addSearchCompleter(QLineEdit* box);

// A line under the search box after a search that acts on no keyword: the keywords the text
// names, to click, or the nearest keywords. It goes when the box's text changes.
void addSearchHint(QLineEdit* box, QPushButton* search);

// Ctrl+K in any window of the application opens a small search box over it, with the same
// candidates; Enter acts as the home screen's search does, without the home screen being shown.
// The handler lives as long as `owner`.
void addQuickSearch(Session& session, QObject* owner);

// F10 opens the menu bar for the keyboard, as Alt does, its first item highlighted; the arrows
// move the highlight, Esc leaves it.
void addMenuBarKey(QWidget* window, QMenuBar* bar);

} // namespace fincalc::gui
