// The workspace from the windows: written about a second after a change, off the GUI thread; a
// note on the home screen when it came back; "新建工作区", "撤销清空" and the history window
// (Ctrl+H) on the home screen's tool bar.
#pragma once

#ifndef Q_MOC_RUN // moc cannot parse the C++20 library headers the core uses
#include "app/Workspace.h"
#endif

#include "gui/HistoryWindow.h"

#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

class QAction;

namespace fincalc::gui {

class Gui;

class WorkspaceKeeper : public QObject, public Observer {
public:
    // How long after the first unwritten change the workspace is written, and how long after a
    // failed write it is tried again.
    static constexpr int kWriteDelayMs = 700;
    static constexpr int kRetryDelayMs = 10000;

    WorkspaceKeeper(Gui& gui, Workspace& workspace);
    ~WorkspaceKeeper() override;

    // After start-up: the home screen's note on what came back, and one message for what could
    // not be read or kept.
    void announce(const Workspace::Restored& restored, Workspace::Keeping keeping, const QString& problem);
    // Before the program ends: the last changes, written before it returns.
    void finish();

    void newWorkspace();
    void undoNewWorkspace();
    void showHistory();
    HistoryWindow* historyWindow() const { return history_; }

    void onEvent(const Event& event) override;
    void onPress(const Press& press) override;

private:
    void write();
    void written(const Workspace::Snapshot& snapshot, const std::optional<std::string>& failure);
    void attach(int screen); // a window's Ctrl+H, and the home screen's tool bar
    void addToolBar();

    Gui& gui_;
    Workspace& workspace_;
    QTimer timer_;
    QThreadPool writer_; // one thread: writes never overlap
    bool writing_ = false;
    bool failureShown_ = false;
    QAction* undo_ = nullptr;
    QPointer<HistoryWindow> history_;
};

} // namespace fincalc::gui
