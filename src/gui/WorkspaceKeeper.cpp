/*
 * Writes the workspace in the background and adds the workspace controls to the windows. A change
 * makes the workspace call onPending, which starts a one-shot timer. When the timer fires, write
 * takes a snapshot and writes it on a one-thread pool, and the result is queued back to the GUI
 * thread, where written either clears the failure flag or hands the snapshot back and tries again
 * later. finish settles all of this before the program ends. attach gives every window Ctrl+H, and
 * the home screen gets the tool bar.
 */
#include "gui/WorkspaceKeeper.h"

#include "gui/Gui.h"
#include "gui/HistoryWindow.h"
#include "gui/ScreenFiles.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QStringList>
#include <QToolBar>

#include <memory>

namespace fincalc::gui {

namespace {

constexpr int kHome = 1;

QString nativeName(const std::filesystem::path& path) {
    return QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(path.string())));
}

} // namespace

WorkspaceKeeper::WorkspaceKeeper(Gui& gui, Workspace& workspace) : gui_(gui), workspace_(workspace) {
    timer_.setSingleShot(true);
    // The timer is single-shot, so each change starts at most one pending write.
    connect(&timer_, &QTimer::timeout, this, [this] { write(); });
    // With one worker, one write is done before the next starts.
    writer_.setMaxThreadCount(1);
    // Not restarted by later changes: while the user types, the workspace is never more than
    // about a second behind.
    workspace_.onPending = [this] {
        if (!timer_.isActive())
            timer_.start(kWriteDelayMs);
    };
    gui_.session().addObserver(this);
    // Windows that do not exist yet are skipped here; onEvent attaches them when they are first
    // shown.
    for (int screen = 1; screen <= kScreenCount; ++screen)
        attach(screen);
}

WorkspaceKeeper::~WorkspaceKeeper() {
    // Cleared first, so a change made while this object is being destroyed starts no timer on it.
    workspace_.onPending = nullptr;
    gui_.session().removeObserver(this);
    // The queued work captures this, so it must finish before the members go.
    writer_.waitForDone();
    delete history_;
}

void WorkspaceKeeper::write() {
    // A write is still running or its answer is not yet back: try again after a quarter of the
    // delay, 175 ms, instead of running a second write.
    if (writing_) { // the earlier write first
        timer_.start(kWriteDelayMs / 4);
        return;
    }
    // The snapshot is shared, so it lives on in both the worker and the queued answer, whichever
    // ends last.
    auto snapshot = std::make_shared<const Workspace::Snapshot>(workspace_.take());
    writing_ = true;
    writer_.start([this, snapshot] {
        const auto failure = Workspace::write(*snapshot);
        // Queued, so written runs on the GUI thread that owns this object, never on the worker.
        QMetaObject::invokeMethod(
            this, [this, snapshot, failure] { written(*snapshot, failure); }, Qt::QueuedConnection);
    });
}

void WorkspaceKeeper::written(const Workspace::Snapshot& snapshot,
                              const std::optional<std::string>& failure) {
    writing_ = false;
    if (!failure) {
        failureShown_ = false;
        return;
    }
    // The unwritten snapshot goes back to the workspace, and the next write is tried after
    // kRetryDelayMs, 10 s.
    workspace_.retry(snapshot);
    timer_.start(kRetryDelayMs);
    if (failureShown_)
        return;
    failureShown_ = true; // once, until a write succeeds again
    gui_.showMessageBox(
        QStringLiteral("无法保存工作区（%1）：%2。\n程序继续运行，稍后会再试；已保存的工作区保持不变。")
            .arg(nativeName(snapshot.folder), QString::fromStdString(*failure)),
        true);
}

void WorkspaceKeeper::finish() {
    timer_.stop();
    writer_.waitForDone();
    // Delivers the queued written call, so writing_ and any retried snapshot are settled before
    // pending is checked. The save then runs on this thread.
    QCoreApplication::sendPostedEvents(this); // the last write's answer
    if (workspace_.pending())
        workspace_.save();
}

void WorkspaceKeeper::announce(const Workspace::Restored& restored, Workspace::Keeping keeping,
                               const QString& problem) {
    ScreenWidget* home = gui_.widget(kHome);
    QString note;
    // A workspace in use by another copy gets only this note, whatever was restored.
    if (keeping == Workspace::Keeping::InUse)
        note = QStringLiteral("工作区正由另一个运行中的本程序使用：这次的输入不会保留。");
    else if (restored.screens > 0)
        note = QStringLiteral("已恢复上次的工作区：%1 个窗口的输入和结果。").arg(restored.screens);
    if (home && !note.isEmpty()) {
        auto* label = new QLabel(note, home);
        label->setObjectName(QStringLiteral("WorkspaceNote"));
        label->setWordWrap(true);
        // Assumes the home screen is laid out with a box layout.
        static_cast<QBoxLayout*>(home->layout())->addWidget(label);
    }
    QStringList problems;
    if (keeping == Workspace::Keeping::Unwritable)
        problems << QStringLiteral("无法使用工作区文件夹“%1”：%2。程序继续运行，稍后会再试。")
                        .arg(nativeName(workspace_.folder()), problem);
    if (!restored.bad.empty())
        problems << QStringLiteral("工作区中有文件无法读取，其余内容已恢复。");
    for (const SetAside& bad : restored.bad) {
        // The screen is read from the file's name without its extension.
        const int screen = screenNumber(bad.file.stem().string());
        problems << refusalText(bad.why, nativeName(bad.file), screen) +
                        (bad.keptAs.empty()
                             ? QString()
                             : QStringLiteral("\n它已另存为“%1”。").arg(nativeName(bad.keptAs)));
    }
    if (problems.isEmpty())
        return;
    // Once the windows are up, not before.
    const QString text = problems.join(QStringLiteral("\n\n"));
    // A zero delay runs once the event loop is running, after the windows have appeared.
    QTimer::singleShot(0, this, [this, text] { gui_.showMessageBox(text, true); });
}

void WorkspaceKeeper::addToolBar() {
    ScreenWidget* home = gui_.widget(kHome);
    auto* bar = new QToolBar(home);
    bar->setObjectName(QStringLiteral("WorkspaceBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* fresh = bar->addAction(QStringLiteral("新建工作区"));
    fresh->setObjectName(QStringLiteral("NewWorkspace"));
    fresh->setToolTip(QStringLiteral("把所有窗口的输入和结果清空，回到初始状态（可撤销一次）"));
    connect(fresh, &QAction::triggered, this, [this] { newWorkspace(); });
    undo_ = bar->addAction(QStringLiteral("撤销清空"));
    undo_->setObjectName(QStringLiteral("UndoNewWorkspace"));
    undo_->setEnabled(false);
    connect(undo_, &QAction::triggered, this, [this] { undoNewWorkspace(); });
    QAction* history = bar->addAction(QStringLiteral("历史记录…"));
    history->setObjectName(QStringLiteral("ShowHistory"));
    history->setToolTip(QStringLiteral("每次计算的输入和结果（Ctrl+H）"));
    connect(history, &QAction::triggered, this, [this] { showHistory(); });
    static_cast<QBoxLayout*>(home->layout())->insertWidget(0, bar);
}

void WorkspaceKeeper::newWorkspace() {
    workspace_.clearScreens();
    // Undo is offered only when the workspace says the clear can be undone.
    undo_->setEnabled(workspace_.canUndoClear());
}

void WorkspaceKeeper::undoNewWorkspace() {
    workspace_.undoClear();
    // Only one clear can be undone, so undo is disabled after it is used.
    undo_->setEnabled(false);
}

void WorkspaceKeeper::showHistory() {
    // The QPointer is null again if the window was deleted, so it is created anew.
    if (!history_)
        history_ = new HistoryWindow(gui_, workspace_);
    else
        history_->refresh();
    history_->show();
    history_->raise();
    history_->activateWindow();
}

void WorkspaceKeeper::onEvent(const Event& event) {
    if (event.kind == Event::Kind::Show)
        attach(event.screen);
}

void WorkspaceKeeper::onPress(const Press&) {
    if (history_ && history_->isVisible())
        history_->refresh();
}

void WorkspaceKeeper::attach(int screen) {
    ScreenWidget* window = gui_.widget(screen);
    // The HistoryKey action marks a window that already has its key, so repeated Show events add
    // neither a second key nor a second tool bar.
    if (!window || window->findChild<QAction*>(QStringLiteral("HistoryKey")))
        return;
    if (screen == kHome)
        addToolBar();
    // Ctrl+H opens the history from every window.
    auto* key = new QAction(window);
    key->setObjectName(QStringLiteral("HistoryKey"));
    key->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(key, &QAction::triggered, this, [this] { showHistory(); });
    window->addAction(key);
}

} // namespace fincalc::gui
