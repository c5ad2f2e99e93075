// The history window: every recorded press, newest first, searchable by screen name and text;
// the chosen one's entries and lines, and a button that puts them back into its screen.
#pragma once

#ifndef Q_MOC_RUN // moc cannot parse the C++20 library headers the core uses
#include "app/Workspace.h"
#endif

#include <QWidget>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace fincalc::gui {

class Gui;

class HistoryWindow : public QWidget {
public:
    HistoryWindow(Gui& gui, Workspace& workspace);

    // The list anew from the history, keeping the search.
    void refresh();
    // Puts the chosen press back into its screen, asking first when that replaces edits.
    void putBack();

private:
    void filter();
    void preview();
    int chosen() const; // the chosen entry's place in the history, or -1

    Gui& gui_;
    Workspace& workspace_;
    QLineEdit* search_;
    QListWidget* list_;
    QPlainTextEdit* lines_;
    QPushButton* putBack_;
};

} // namespace fincalc::gui
