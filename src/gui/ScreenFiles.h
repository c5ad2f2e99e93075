// Keeping a screen's entries from its window: a tool bar to save, open, export, print them and
// write them as a PDF, to open one of the last ten files again, and to choose how printed numbers
// are shown; the file each window was last saved to or opened from (shown in its title), and the
// question whether to save before the program ends.
#pragma once

#ifndef Q_MOC_RUN // moc cannot parse the C++20 library headers the core uses
#include "app/Report.h"
#include "app/ScreenFile.h"
#endif

#include <QObject>

class QMenu;
#include <QString>

#include <map>
#include <optional>
#include <string>

namespace fincalc::gui {

class Gui;
class ScreenWidget;

// Why a file was refused, for a message box; `screen` is the one it was to open into or came from.
QString refusalText(const FileError& error, const QString& path, int screen, bool reading = true);

class ScreenFiles : public QObject {
public:
    explicit ScreenFiles(Gui& gui);

    // Gives a new window of a screen with entries its tool bar.
    void attach(ScreenWidget& window);
    // Before the program ends: false when the user chose to go back to unsaved entries, or a
    // save they asked for failed.
    bool mayEnd();
    // Shows the precision of the windows in the window's tool bar.
    void showPrecision(ScreenWidget& window);
    // What a page of the screen holds: its numbers at the windows' precision, its chart if open.
    Report page(int screen) const;

private:
    // A window's file and the texts it held when they were last saved or opened.
    struct Kept {
        QString path;
        FieldTexts texts;
    };

    void save(ScreenWidget& window);
    void open(ScreenWidget& window);
    void exportWorkbook(ScreenWidget& window);
    void importStatement(ScreenWidget& window);
    void listRecent(QMenu& menu);
    void openRecent(int screen, const QString& path);
    void print(ScreenWidget& window);
    void exportPdf(ScreenWidget& window);
    bool saveTo(int screen, const QString& path);
    void keep(int screen, const QString& path);
    void showState(int screen);
    bool unsaved(int screen) const;
    // Entries that would be lost: changed since the last save or open, or, in a window never
    // saved or opened, typed at all.
    bool edited(int screen) const;
    // Before an open replaces a window's entries: asks whether to save edited ones first; false when
    // the user goes back to them or the save did not happen.
    bool mayReplace(ScreenWidget& window);
    QString suggestion(int screen, const QString& suffix) const;
    // Says which output lines a file left out, when it did.
    void tellLeftOut(const std::string& note);
    // Shows why a file was refused; true when nothing was.
    bool report(const std::optional<FileError>& error, const QString& path, int screen, bool reading);

    Gui& gui_;
    std::map<int, Kept> kept_;
    QString folder_; // where the last file was chosen
};

} // namespace fincalc::gui
