// The workspace from the windows: typing is kept within about a second, a restart brings the
// windows back with their entries, the history window puts a press back, and a new workspace
// can be undone once; the recent files on the save/open tool bar.
#include "GuiTesting.h"

#include "app/Workspace.h"
#include "gui/HistoryWindow.h"
#include "gui/WorkspaceKeeper.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace fincalc;
using test::RecordingGui;

namespace {

// The windows' program as main() puts it together, keeping its workspace in a folder.
struct Program {
    // Builds the program in the order main() uses. Keeping is set up first and the workspace is
    // restored into the session, and only then are the gui and its keeper built. Screens left open
    // last time wait in restored.open until after session.start(). announce() comes last, with the
    // keeping result and any problem text that keepIn wrote.
    explicit Program(const QString& folder) {
        std::string problem;
        // The result is stored in keeping so tests can check it, for example InUse when another
        // program holds the same folder.
        keeping = workspace.keepIn(folder.toStdString(), &problem);
        const Workspace::Restored restored = workspace.restore();
        gui = std::make_unique<RecordingGui>(session);
        keeper = std::make_unique<gui::WorkspaceKeeper>(*gui, workspace);
        session.start();
        // Each screen from the last run is opened only once the session has started.
        for (const int screen : restored.open)
            session.open(screen);
        keeper->announce(restored, keeping, QString::fromStdString(problem));
    }
    // finish() runs before any member is destroyed, so pending changes reach the folder before the
    // keeper, gui, workspace and session go away in reverse order.
    ~Program() { keeper->finish(); }

    gui::ScreenWidget* window(int n) const { return gui->widget(n); }
    QLineEdit* field(int n, const char* name) const { return window(n)->field(QString::fromLatin1(name)); }
    // An empty string stands both for no WorkspaceNote label and for a label with no text; tests
    // read either as "nothing announced".
    QString note() const {
        const auto* label = window(1)->findChild<QLabel*>(QStringLiteral("WorkspaceNote"));
        return label ? label->text() : QString();
    }
    QAction* homeAction(const char* name) const {
        return window(1)->findChild<QAction*>(QString::fromLatin1(name));
    }

    // Declaration order matters: session must come before workspace, which is constructed from it.
    Session session;
    Workspace workspace{session};
    Workspace::Keeping keeping;
    std::unique_ptr<RecordingGui> gui;
    std::unique_ptr<gui::WorkspaceKeeper> keeper;
};

// Returns an empty array when the file cannot be opened, so the polling checks simply retry until
// the file has been written.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class WorkspaceWindowTest : public QObject {
    Q_OBJECT

private:
    // Given to setUpTestApplication once, for all tests in this class.
    QTemporaryDir settings;

private slots:
    void initTestCase() { test::setUpTestApplication(settings); }

    void typingIsKeptAndComesBackAfterARestart() {
        QTemporaryDir folder;
        {
            // The inner block ends this first program, so its destructor runs before the restart
            // reads the same folder.
            Program program(folder.path());
            QVERIFY(program.note().isEmpty());
            program.session.open(62);
            QTest::keyClicks(program.field(62, "Text3"), "1234");
            // About a second after the first change, without anything else happening.
            QTRY_VERIFY_WITH_TIMEOUT(readFile(folder.filePath("workspace/Form62.csv")).contains("1234"),
                                     3000);
            // windows.csv records which screens are open, so Form62 must appear in it for the
            // restart to reopen that screen.
            QTRY_VERIFY_WITH_TIMEOUT(readFile(folder.filePath("workspace/windows.csv")).contains("Form62"),
                                     3000);
            program.session.open(2);
            QTest::keyClicks(program.field(2, "Text1"), "0.1");
            program.field(2, "Text3")->setText(QStringLiteral("1000"));
            program.field(2, "Text4")->setText(QStringLiteral("2"));
            // Computes on screen 2: with F=1000, i=0.1 and n=2, P = 1000 / 1.21 =
            // 826.446280991736, the output checked after the restart.
            program.window(2)->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        } // ends as the program does: the last changes are written before it returns
        // The same folder, so restore() reads what the first program wrote.
        Program restarted(folder.path());
        QVERIFY(restarted.window(62) && restarted.window(62)->isVisible());
        QCOMPARE(restarted.field(62, "Text3")->text(), QStringLiteral("1234"));
        QCOMPARE(restarted.field(2, "Text1")->text(), QStringLiteral("0.1"));
        QVERIFY(restarted.window(2)->output()->toPlainText().contains(QStringLiteral("826.446280991736")));
        QCOMPARE(restarted.note(), QStringLiteral("已恢复上次的工作区：2 个窗口的输入和结果。"));
        // No messages means no file was reported damaged during the restore.
        QVERIFY(restarted.gui->messages.isEmpty());
    }

    void aSecondProgramSaysTheWorkspaceIsInUse() {
        QTemporaryDir folder;
        Program first(folder.path());
        // The second program is started while the first still holds the folder.
        Program second(folder.path());
        QCOMPARE(second.keeping, Workspace::Keeping::InUse);
        QVERIFY(second.note().contains(QStringLiteral("另一个")));
        QVERIFY(first.note().isEmpty());
    }

    void aBadFileIsReportedOnce() {
        QTemporaryDir folder;
        QDir().mkpath(folder.filePath("workspace"));
        QFile bad(folder.filePath("workspace/Form2.csv"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // A header and a Text1 row whose middle column is empty; the program must report this file
        // as incomplete.
        bad.write("fincalc,1,Form2\r\nText1,,0.1\r\n");
        bad.close();
        Program program(folder.path());
        // Waits, since the report need not be immediate, and requires exactly one message rather
        // than one per read.
        QTRY_COMPARE(program.gui->messages.size(), 1);
        QVERIFY(program.gui->messages.first().contains(QStringLiteral("不完整")));
        QVERIFY(program.gui->messages.first().contains(QStringLiteral("Form2-damaged-")));
    }

    void aNewWorkspaceEmptiesTheWindowsAndCanBeUndone() {
        QTemporaryDir folder;
        Program program(folder.path());
        program.session.open(2);
        program.field(2, "Text1")->setText(QStringLiteral("0.1"));
        QAction* undo = program.homeAction("UndoNewWorkspace");
        // Undo stays disabled until a new workspace has been made, and is disabled again after one
        // use.
        QVERIFY(undo && !undo->isEnabled());
        program.homeAction("NewWorkspace")->trigger();
        QCOMPARE(program.field(2, "Text1")->text(), QString());
        QVERIFY(undo->isEnabled());
        undo->trigger();
        QCOMPARE(program.field(2, "Text1")->text(), QStringLiteral("0.1"));
        QVERIFY(!undo->isEnabled());
    }

    void theHistoryWindowFindsAndPutsBackAPress() {
        QTemporaryDir folder;
        Program program(folder.path());
        program.session.open(2);
        program.field(2, "Text1")->setText(QStringLiteral("0.1"));
        program.field(2, "Text3")->setText(QStringLiteral("1000"));
        program.field(2, "Text4")->setText(QStringLiteral("2"));
        program.window(2)->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        program.session.open(3);
        // Screen 3 is pressed with empty fields; the test then expects exactly two presses in the
        // history.
        program.window(3)->findChild<QPushButton*>(QStringLiteral("Command1"))->click();

        QAction* key = program.window(2)->findChild<QAction*>(QStringLiteral("HistoryKey"));
        QCOMPARE(key->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
        key->trigger();
        gui::HistoryWindow* history = program.keeper->historyWindow();
        QVERIFY(history && history->isVisible());
        auto* list = history->findChild<QListWidget*>(QStringLiteral("HistoryList"));
        QCOMPARE(list->count(), 2);
        QVERIFY(list->item(0)->text().contains(QStringLiteral("Form3"))); // newest first
        // The search hides entries whose text lacks the term; only the Form2 press contains
        // 826.44.
        history->findChild<QLineEdit*>(QStringLiteral("HistorySearch"))->setText(QStringLiteral("826.44"));
        QVERIFY(list->item(0)->isHidden());
        QVERIFY(!list->item(1)->isHidden());
        QVERIFY(history->findChild<QPlainTextEdit*>(QStringLiteral("HistoryLines"))
                    ->toPlainText()
                    .contains(QStringLiteral("P=F(P/F,i,n)")));

        // Changing Text3 makes putting the press back overwrite an edit, so the gui is asked to
        // confirm; answering no must leave 5000 in place.
        program.field(2, "Text3")->setText(QStringLiteral("5000"));
        program.gui->confirmAnswer = false;
        history->putBack();
        QCOMPARE(program.gui->confirmations.size(), 1);
        QCOMPARE(program.field(2, "Text3")->text(), QStringLiteral("5000")); // the user said no
        program.gui->confirmAnswer = true;
        // With a yes answer, the button puts back 1000 and the output shows the recomputed result
        // again.
        history->findChild<QPushButton*>(QStringLiteral("PutBack"))->click();
        QCOMPARE(program.field(2, "Text3")->text(), QStringLiteral("1000"));
        QCOMPARE(program.window(2)->output()->toPlainText(),
                 QStringLiteral("P=F(P/F,i,n)=F*(1+i)^(-n)=826.446280991736"));

        history->findChild<QPushButton*>(QStringLiteral("ClearHistory"))->click();
        QCOMPARE(list->count(), 0);
        // The test owns the history window at this point and deletes it itself.
        delete history;
    }

    void theRecentFilesOpenAgainAndAMissingOneIsRemoved() {
        QTemporaryDir folder;
        Program program(folder.path());
        program.session.open(2);
        program.field(2, "Text1")->setText(QStringLiteral("0.25"));
        const QString saved = folder.filePath("rate.csv");
        const QString gone = folder.filePath("gone.csv");
        // The file the RecordingGui returns from the save dialog; gone is saved first and saved
        // second, so rate.csv is newest and comes first in the menu.
        program.gui->chosenFile = gone;
        program.window(2)->findChild<QAction*>(QStringLiteral("SaveFile"))->trigger();
        program.gui->chosenFile = saved;
        program.window(2)->findChild<QAction*>(QStringLiteral("SaveFile"))->trigger();
        // Removing gone.csv makes its later menu entry point at nothing.
        QVERIFY(QFile::remove(gone));
        // Emptying Text1 leaves an unsaved edit on screen 2, which is answered with Discard below.
        program.field(2, "Text1")->setText(QString());
        program.session.close(2);

        program.session.open(3);
        QMenu* menu = program.window(3)->findChild<QToolButton*>(QStringLiteral("RecentFiles"))->menu();
        // Emitting aboutToShow rebuilds the menu from the recent list, as it would before the menu
        // is shown.
        QMetaObject::invokeMethod(menu, "aboutToShow");
        QCOMPARE(menu->actions().size(), 2);
        QVERIFY(menu->actions().at(0)->text().endsWith(QStringLiteral("rate.csv")));
        program.gui->answer = RecordingGui::EndChoice::Discard; // the emptied box is an unsaved edit
        menu->actions().at(0)->trigger();                       // opens into its own screen, not this one
        QVERIFY(program.window(2)->isVisible());
        QCOMPARE(program.field(2, "Text1")->text(), QStringLiteral("0.25"));

        QMetaObject::invokeMethod(menu, "aboutToShow");
        // Entry 1 is gone.csv: opening it must report one missing-file message, and the next
        // rebuild leaves only one entry.
        menu->actions().at(1)->trigger();
        QCOMPARE(program.gui->messages.size(), 1);
        QVERIFY(program.gui->messages.first().contains(QStringLiteral("已不存在")));
        QMetaObject::invokeMethod(menu, "aboutToShow");
        QCOMPARE(menu->actions().size(), 1);
    }
};

QTEST_MAIN(WorkspaceWindowTest)
#include "WorkspaceWindowTest.moc"
