// The workspace: every screen comes back as it was left, also after a kill during typing; a bad
// file is set aside and the rest restored; a failed write keeps the earlier workspace; one
// program at a time keeps it; the history is bounded and puts its entries back.
#include "Cli.h"
#include "Files.h"

#include "app/Workspace.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace fincalc;

namespace {

namespace fs = std::filesystem;

using test::readAll;
using test::TempDir;

// Parent folders are created first so tests can plant files at nested paths such as
// workspace/Form2.csv; binary mode writes the \r\n bytes as given.
void writeAll(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A session keeping its workspace in a folder, started as the program starts.
struct Program {
    // The order matters: keepIn settles the folder before restore reads it, and the windows
    // restore lists as open are reopened only after session.start.
    explicit Program(const fs::path& folder, bool start = true) {
        keeping = workspace.keepIn(folder);
        restored = workspace.restore();
        if (start) {
            session.start();
            for (const int screen : restored.open)
                session.open(screen);
        }
    }
    Session session;
    // workspace is built from a reference to session, so session must be declared first; members
    // are initialized in declaration order.
    Workspace workspace{session};
    // Records what keepIn answered, which these tests see as Kept, InUse or Unwritable.
    Workspace::Keeping keeping;
    Workspace::Restored restored;
};

// The screen pointer is dereferenced without a check, so callers must ask only for screens that
// exist.
const FieldTexts& textsOf(const Session& session, int screen) { return session.screen(screen)->texts; }

} // namespace

TEST(Workspace, EveryScreenChangedComesBackWithItsLinesAndOpenWindows) {
    const TempDir dir;
    const std::vector<std::string> awkward = {
        "0.1", "1,000", "say \"hi\", then", "two\nlines", "=SUM(A1)", " 资产 ", "'x", ""};
    std::vector<int> kept, shown;
    std::vector<std::pair<FieldTexts, std::vector<PrintedLine>>> states;
    auto first = std::make_unique<Program>(dir.path());
    // Every screen from 2 up is tried; a screen whose design keeps no entries is closed again and
    // left out of kept.
    for (int n = 2; n <= kScreenCount; ++n) {
        first->session.open(n);
        const Screen* screen = first->session.screen(n);
        if (!keepsEntries(screen->design)) {
            first->session.close(n);
            continue;
        }
        FieldTexts texts;
        int k = 0;
        for (const Control* field : screen->design.fields())
            texts[field->name] = awkward[k++ % awkward.size()] + std::to_string(n);
        first->session.replace(n, texts, {{"P=" + std::to_string(n)}, {"第二行, \"quoted\""}});
        kept.push_back(n);
        // What is recorded is what the screen holds after replace, so the comparison after restart
        // is against the session's own view and not against the texts passed in.
        states.emplace_back(screen->texts, screen->lines);
        // Screens 3, 6, 9 and so on stay open; restored.open must list exactly these, in rising
        // order.
        if (n % 3 == 0) // a third of the windows stay open
            shown.push_back(n);
        else
            first->session.close(n);
    }
    ASSERT_TRUE(first->workspace.pending());
    // save answers nullopt on success, and pending turns false only once everything is written.
    ASSERT_EQ(first->workspace.save(), std::nullopt);
    EXPECT_FALSE(first->workspace.pending());
    // Destroying the first program is what frees the folder; while it lives, a second program on
    // the same folder gets InUse.
    first.reset(); // the lock is given back as the program ends

    Program restarted(dir.path());
    EXPECT_EQ(restarted.keeping, Workspace::Keeping::Kept);
    EXPECT_TRUE(restarted.restored.bad.empty());
    // screens counts the screen files restored, one for each screen that was changed.
    EXPECT_EQ(restarted.restored.screens, static_cast<int>(kept.size()));
    EXPECT_EQ(restarted.restored.open, shown);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const Screen* screen = restarted.session.screen(kept[i]);
        ASSERT_TRUE(screen) << kept[i];
        EXPECT_EQ(screen->texts, states[i].first) << kept[i];
        EXPECT_EQ(screen->lines, states[i].second) << kept[i];
        EXPECT_EQ(screen->visible, kept[i] % 3 == 0) << kept[i];
    }
}

TEST(Workspace, AScreenBackInItsFirstStateLeavesNoFile) {
    const TempDir dir;
    Program program(dir.path());
    program.session.open(2);
    program.session.type(2, "Text1", "0.1");
    ASSERT_EQ(program.workspace.save(), std::nullopt);
    // Typing a value makes Form2 differ from its design, so the save writes a file for it.
    EXPECT_TRUE(fs::exists(dir / "workspace/Form2.csv"));
    // Emptying Text1 again returns Form2 to its first state, and the next save removes its file
    // instead of writing one.
    program.session.type(2, "Text1", "");
    ASSERT_EQ(program.workspace.save(), std::nullopt);
    EXPECT_FALSE(fs::exists(dir / "workspace/Form2.csv"));
}

// The console driver in a child process, killed with SIGKILL while a script types into Form62 as
// fast as it can; the next start finds an intact workspace holding one of the typed texts.
TEST(Workspace, KilledWhileTypingComesBackWithTheEntries) {
    const TempDir dir;
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // In the child, stdin becomes the pipe's read end and stdout goes to /dev/null, so the
    // driver's output can neither block it nor mix with the test's; _exit(127) runs only if execl
    // fails.
    if (child == 0) {
        ::dup2(pipeEnds[0], 0);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::execl(FINCALC_CLI, FINCALC_CLI, "--workspace", dir.path().c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeEnds[0]);
    // With SIGPIPE ignored, writing to a child that has already died returns an error that send
    // reports, instead of ending the test process; the old handler is put back after the child is
    // reaped.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    const auto send = [&](const std::string& line) {
        return ::write(pipeEnds[1], line.data(), line.size()) == static_cast<ssize_t>(line.size());
    };
    ASSERT_TRUE(send("open Form62\ntype Form62.Text3 1\n"));
    // The pause gives the driver time to save the first change, so at least the value 1 is in the
    // workspace before the kill.
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // at least the first change is kept
    int typed = 1;
    // For 400 ms both fields get ever-rising numbers; typed ends as the last number sent.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    while (std::chrono::steady_clock::now() < until) {
        ++typed;
        ASSERT_TRUE(send("type Form62.Text3 " + std::to_string(typed) + "\ntype Form62.Text4 " +
                         std::to_string(typed) + "\n"));
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeEnds[1]);
    std::signal(SIGPIPE, previous);
    // Checks that the child died from the kill and did not exit earlier, for example with 127
    // after a failed exec.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    Program restarted(dir.path());
    EXPECT_TRUE(restarted.restored.bad.empty());
    EXPECT_EQ(restarted.restored.open, std::vector<int>{62});
    ASSERT_TRUE(restarted.session.visible(62));
    // Text3 may hold any number that was typed, depending on which save finished last before the
    // kill.
    const int kept = std::stoi(textsOf(restarted.session, 62).find("Text3")->second);
    EXPECT_GE(kept, 1);
    EXPECT_LE(kept, typed);
    // A temporary file a write cut short may have left is gone.
    for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << entry.path();
}

// A bad file is moved aside under a dated name and reported; everything else comes back.
TEST(Workspace, ABadFileIsSetAsideAndTheRestRestored) {
    // A well-formed Form3 file, planted next to each bad file to show that one bad file does not
    // stop the others from being restored.
    const std::string good = "\xEF\xBB\xBF"
                             "fincalc,1,Form3\r\nText1,,0.08\r\nOutput,,F=1\r\nEnd,,\r\n";
    struct Case {
        const char* what;
        std::string file;
        std::string bytes;
        FileError::Kind why;
    };
    // Each case plants one bad file: a screen file with no End row, binary bytes, version 7, a
    // header naming Form4 in Form2's file, or a screen number that keeps no entries; then a
    // truncated or newer history file and a malformed or newer windows file.
    const std::vector<Case> cases = {
        {"truncated screen", "workspace/Form2.csv", "fincalc,1,Form2\r\nText1,,0.1\r\n",
         FileError::Kind::Truncated},
        {"corrupt screen", "workspace/Form2.csv", "\x89PNG\r\n\x1a\n\0\0", FileError::Kind::NotText},
        {"newer screen", "workspace/Form2.csv", "fincalc,7,Form2\r\nEnd,,\r\n",
         FileError::Kind::NewerVersion},
        {"another screen's file", "workspace/Form2.csv", "fincalc,1,Form4\r\nEnd,,\r\n",
         FileError::Kind::OtherScreen},
        {"a screen the program lacks", "workspace/Form999.csv", "fincalc,1,Form999\r\nEnd,,\r\n",
         FileError::Kind::NoEntries},
        {"truncated history", "history.csv", "fincalc-history,1,\r\nPress,17,Command1\r\nfincalc,1,Form2\r\n",
         FileError::Kind::Truncated},
        {"newer history", "history.csv", "fincalc-history,2,\r\nEnd,,\r\n", FileError::Kind::NewerVersion},
        {"corrupt windows", "workspace/windows.csv", "fincalc-windows,1,\r\nOpen,,nothing\r\nEnd,,\r\n",
         FileError::Kind::Malformed},
        {"windows of a newer version", "workspace/windows.csv", "fincalc-windows,3,\r\nEnd,,\r\n",
         FileError::Kind::NewerVersion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case, so a file set aside by one case cannot be found by the
        // next.
        const TempDir dir;
        writeAll(dir / "workspace/Form3.csv", good);
        writeAll(dir / c.file, c.bytes);
        Program program(dir.path());
        ASSERT_EQ(program.restored.bad.size(), 1u);
        const SetAside& bad = program.restored.bad.front();
        EXPECT_EQ(bad.why.kind, c.why) << describe(bad.why);
        EXPECT_EQ(bad.file, dir / c.file);
        // The bad file is gone from its path but kept byte for byte under another name containing
        // "-damaged-", so the next start does not read it again.
        EXPECT_FALSE(fs::exists(dir / c.file));
        ASSERT_FALSE(bad.keptAs.empty());
        EXPECT_EQ(readAll(bad.keptAs), c.bytes) << "kept aside as it was";
        EXPECT_NE(bad.keptAs.filename().string().find("-damaged-20"), std::string::npos) << bad.keptAs;
        // The good screen is back, and the set-aside file is not read again at the next start.
        EXPECT_EQ(program.restored.screens, 1);
        EXPECT_EQ(textsOf(program.session, 3).find("Text1")->second, "0.08");
        EXPECT_EQ(program.session.screen(3)->lines, std::vector<PrintedLine>{{"F=1"}});
    }
}

// An output area longer than a screen file may hold keeps its newest lines; the entries all come back.
TEST(Workspace, ALongOutputKeepsItsNewestLines) {
    const TempDir dir;
    std::vector<PrintedLine> lines;
    FieldTexts texts;
    {
        Program program(dir.path());
        program.session.open(165);
        program.session.type(165, "Text1", "1000000");
        program.session.type(165, "Text2", "0.05");
        program.session.type(165, "Text3", "100");
        // Text4 is left at its 12, so each press prints a schedule of 100*12 = 1200 rows plus five
        // lines before them, and twenty presses make an output far longer than a screen file may
        // hold.
        for (int press = 0; press < 20; ++press) // about 1.4 MB of schedules
            program.session.click(165, "Command1");
        lines = program.session.screen(165)->lines;
        texts = textsOf(program.session, 165);
        ASSERT_EQ(program.workspace.save(), std::nullopt);
    }
    // The saved screen file stays within kMaxScreenFileBytes, however long the output is.
    EXPECT_LE(fs::file_size(dir / "workspace/Form165.csv"), kMaxScreenFileBytes);
    Program restarted(dir.path());
    EXPECT_TRUE(restarted.restored.bad.empty());
    EXPECT_EQ(textsOf(restarted.session, 165), texts);
    const std::vector<PrintedLine>& kept = restarted.session.screen(165)->lines;
    // More than 1204 lines means more than one whole schedule survives, yet fewer lines than the
    // session held.
    ASSERT_GT(kept.size(), 1204u);
    ASSERT_LT(kept.size(), lines.size());
    // The lines are walked from the end backwards over the kept lines only, so the kept lines must
    // be the newest ones, in their order; only the texts are compared.
    EXPECT_TRUE(std::equal(kept.rbegin(), kept.rend(), lines.rbegin(),
                           [](const PrintedLine& a, const PrintedLine& b) { return a.text == b.text; }))
        << "the newest lines";
}

TEST(Workspace, AFieldTheScreenNoLongerHasIsSkipped) {
    const TempDir dir;
    // The planted file has a row for Text99, a field that Form2's design lacks.
    writeAll(dir / "workspace/Form2.csv", "fincalc,1,Form2\r\nText1,,0.1\r\nText99,,gone\r\nEnd,,\r\n");
    Program program(dir.path());
    // An unknown field is dropped quietly: the file counts as restored and is not set aside.
    EXPECT_TRUE(program.restored.bad.empty());
    EXPECT_EQ(program.restored.screens, 1);
    EXPECT_EQ(textsOf(program.session, 2).find("Text1")->second, "0.1");
    EXPECT_FALSE(textsOf(program.session, 2).contains("Text99"));
}

// A full disk: the write fails with its reason, the earlier workspace stays whole, and the
// changes are written once there is room again.
TEST(Workspace, AFailedWriteKeepsTheEarlierWorkspaceAndIsRetried) {
    const TempDir dir;
    Program program(dir.path());
    program.session.open(2);
    program.session.type(2, "Text1", "0.1");
    ASSERT_EQ(program.workspace.save(), std::nullopt);
    const std::string earlier = readAll(dir / "workspace/Form2.csv");

    // 8000 characters make the new file longer than the 4096-byte limit set below.
    program.session.type(2, "Text1", std::string(8000, '7'));
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Only the soft limit is lowered and the hard limit is kept, so the limit can be raised back
    // afterwards.
    const rlimit small{.rlim_cur = 4096, .rlim_max = limit.rlim_max};
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignored, the
    // write fails with an error that save can report.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto failure = program.workspace.save();
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);

    ASSERT_TRUE(failure.has_value());
    // The failed save left the file as it was after the earlier save.
    EXPECT_EQ(readAll(dir / "workspace/Form2.csv"), earlier);
    EXPECT_TRUE(program.workspace.pending()) << "to be written later";
    // Once the limit is lifted, the still-pending change is written by a plain save.
    ASSERT_EQ(program.workspace.save(), std::nullopt);
    EXPECT_NE(readAll(dir / "workspace/Form2.csv").find(std::string(8000, '7')), std::string::npos);
}

TEST(Workspace, AnUnwritableFolderIsReportedAndTheProgramGoesOn) {
    const TempDir dir;
    // A regular file sits where a folder is needed, so blocked/fincalc cannot be created.
    writeAll(dir / "blocked", "a file where the folder should be");
    Program program(dir / "blocked" / "fincalc");
    EXPECT_EQ(program.keeping, Workspace::Keeping::Unwritable);
    program.session.open(2);
    program.session.type(2, "Text1", "0.1");
    // The screens still compute while nothing can be kept.
    EXPECT_TRUE(program.session.click(2, "Command1"));
    EXPECT_TRUE(program.workspace.save().has_value());
    EXPECT_TRUE(program.workspace.pending());
    // Once the folder can be made, the same program keeps its workspace there.
    fs::remove(dir / "blocked");
    ASSERT_EQ(program.workspace.save(), std::nullopt);
    EXPECT_NE(readAll(dir / "blocked/fincalc/workspace/Form2.csv").find("0.1"), std::string::npos);
}

// The second program keeps nothing and never touches the first one's files.
TEST(Workspace, OneProgramAtATimeKeepsIt) {
    const TempDir dir;
    Program first(dir.path());
    first.session.open(2);
    first.session.type(2, "Text1", "first");
    ASSERT_EQ(first.workspace.save(), std::nullopt);

    // The first program still holds the folder, so this one is told InUse and restores no screens.
    auto second = std::make_unique<Program>(dir.path());
    EXPECT_EQ(second->keeping, Workspace::Keeping::InUse);
    EXPECT_FALSE(second->workspace.keeping());
    EXPECT_EQ(second->restored.screens, 0);
    second->session.open(2);
    second->session.type(2, "Text1", "second");
    // Changes made in a program that keeps nothing are never pending, and its save succeeds
    // without writing anything.
    EXPECT_FALSE(second->workspace.pending());
    EXPECT_EQ(second->workspace.save(), std::nullopt);
    EXPECT_NE(readAll(dir / "workspace/Form2.csv").find("first"), std::string::npos);
    EXPECT_EQ(readAll(dir / "workspace/Form2.csv").find("second"), std::string::npos);
}

TEST(Workspace, StartingAfreshSetsTheScreensAsideAndKeepsTheHistory) {
    const TempDir dir;
    {
        Program first(dir.path());
        first.session.open(2);
        first.session.type(2, "Text1", "0.1");
        first.session.click(2, "Command1");
        ASSERT_EQ(first.workspace.save(), std::nullopt);
    }
    Session session;
    Workspace workspace(session);
    ASSERT_EQ(workspace.keepIn(dir.path()), Workspace::Keeping::Kept);
    // Called between keepIn and restore, it moves the screen files into a folder named
    // "workspace-aside-" plus a suffix, so restore finds no screens while the history file stays.
    ASSERT_EQ(workspace.setAsideScreens(), std::nullopt);
    const Workspace::Restored restored = workspace.restore();
    EXPECT_EQ(restored.screens, 0);
    // The one compute press from the first program is still in the history.
    EXPECT_EQ(workspace.history().size(), 1u);
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with("workspace-aside-")) {
            ++aside;
            EXPECT_TRUE(fs::exists(entry.path() / "Form2.csv"));
        }
    EXPECT_EQ(aside, 1);
}

TEST(Workspace, ANewWorkspaceEmptiesEveryScreenAndCanBeUndoneOnce) {
    Session session;
    Workspace workspace(session);
    session.start();
    session.open(2);
    session.type(2, "Text1", "0.1");
    session.type(2, "Text3", "1000");
    session.type(2, "Text4", "2");
    session.click(2, "Command1");
    const FieldTexts texts = textsOf(session, 2);
    const std::vector<PrintedLine> lines = session.screen(2)->lines;
    ASSERT_FALSE(lines.empty());

    // Every field goes back to its design text and every output is emptied.
    workspace.clearScreens();
    EXPECT_TRUE(session.screen(2)->lines.empty());
    for (const Control* field : session.screen(2)->design.fields())
        EXPECT_EQ(textsOf(session, 2).find(field->name)->second, field->text);
    // The undo is offered once; after undoClear restores texts and lines, it is no longer offered.
    ASSERT_TRUE(workspace.canUndoClear());
    workspace.undoClear();
    EXPECT_EQ(textsOf(session, 2), texts);
    EXPECT_EQ(session.screen(2)->lines, lines);
    EXPECT_FALSE(workspace.canUndoClear());
}

// ---- the history

TEST(History, RecordsComputePressesWithTheirEntriesAndLines) {
    Session session;
    Workspace workspace(session);
    session.start();
    session.open(2);
    session.type(2, "Text1", "0.1");
    session.type(2, "Text3", "1000");
    session.type(2, "Text4", "2");
    session.click(2, "Command1");
    // Only the first press is recorded: clicking a field, a button that only clears, or a button
    // on the home screen adds no entry.
    session.click(2, "Text1");    // a field: no press
    session.click(2, "Command3"); // "取消": not a compute button
    session.click(1, "Command1"); // the home screen keeps no entries
    ASSERT_EQ(workspace.history().size(), 1u);
    const HistoryEntry& entry = workspace.history()[0];
    EXPECT_EQ(entry.button, "Command1");
    EXPECT_EQ(buttonCaption(entry), "求现值P");
    EXPECT_EQ(entry.screen.screen, 2);
    EXPECT_EQ(entry.screen.lines,
              (std::vector<OutputRow>{{"P=F(P/F,i,n)=F*(1+i)^(-n)=826.446280991736", {"826.446280991736"}}}));
    ASSERT_EQ(entry.screen.fields.size(), 3u);
    // Three fields are kept for Form2, the third holding the "2" typed into Text4.
    EXPECT_EQ(entry.screen.fields[2].text, "2");
    EXPECT_GT(entry.time, 1700000000);
}

TEST(History, KeepsTheLastPressesWithinItsBounds) {
    History history;
    // Adding 50 more than kMaxEntries drops the 50 oldest, so the entry now first is the one with
    // time 50.
    for (int i = 0; i < static_cast<int>(History::kMaxEntries) + 50; ++i)
        history.add(
            {.time = i, .button = "Command1", .screen = {.screen = 2, .lines = {{std::to_string(i)}}}});
    ASSERT_EQ(history.size(), History::kMaxEntries);
    EXPECT_EQ(history[0].time, 50) << "the oldest went first";

    // Each of these entries holds a tenth of kMaxBytes, so twelve of them cannot fit; older ones
    // go until the bytes are back within bounds, and the newest, time 100011, stays last.
    const std::string big(History::kMaxBytes / 10, 'x');
    for (int i = 0; i < 12; ++i)
        history.add({.time = 100000 + i, .button = "Command1", .screen = {.screen = 2, .lines = {{big}}}});
    EXPECT_LE(history.bytes(), History::kMaxBytes);
    EXPECT_EQ(history[history.size() - 1].time, 100011);
    EXPECT_LT(history.size(), 12u);

    // What is written reads back the same.
    const auto read = History::read(History::join(history.pieces()));
    ASSERT_TRUE(std::holds_alternative<History>(read));
    const History& back = std::get<History>(read);
    ASSERT_EQ(back.size(), history.size());
    for (std::size_t i = 0; i < back.size(); ++i)
        EXPECT_EQ(back[i], history[i]);
    // clear empties both the entries and the byte count.
    history.clear();
    EXPECT_EQ(history.size(), 0u);
    EXPECT_EQ(history.bytes(), 0u);
}

TEST(History, AnEntryGoesBackIntoItsScreen) {
    Session session;
    Workspace workspace(session);
    session.start();
    session.open(2);
    session.type(2, "Text1", "0.1");
    session.type(2, "Text3", "1000");
    session.type(2, "Text4", "2");
    session.click(2, "Command1");
    const FieldTexts pressed = textsOf(session, 2);
    const HistoryEntry entry = workspace.history()[0];

    // No edits are lost while the screen holds just what the entry holds.
    EXPECT_FALSE(workspace.wouldReplaceEdits(entry)) << "the screen holds what the entry holds";
    session.type(2, "Text3", "5000");
    session.click(2, "Command3"); // clears the output
    session.close(2);
    // A changed Text3, a cleared output and a closed window would all be replaced by putBack.
    EXPECT_TRUE(workspace.wouldReplaceEdits(entry));

    // putBack reopens the closed window and sets its fields and lines from the entry.
    ASSERT_TRUE(workspace.putBack(entry));
    EXPECT_TRUE(session.visible(2));
    EXPECT_EQ(textsOf(session, 2), pressed);
    EXPECT_EQ(session.screen(2)->lines, printedLines(entry.screen.lines));
}

// ---- the console driver

TEST(WorkspaceCli, StatelessByDefaultAndKeptWithTheOption) {
    const TempDir dir;
    // Each call builds a new Driver over a fresh script; with no folder, nothing is kept between
    // calls.
    const auto run = [&](std::optional<fs::path> folder, std::string_view script) {
        std::ostringstream out;
        Driver driver(out, false, Driver::Files::Allowed, folder);
        std::istringstream in{std::string(script)};
        driver.run(in);
        return out.str();
    };
    const std::string typing = "open Form2\ntype Form2.Text1 0.1\ntype Form2.Text3 1000\ntype Form2.Text4 2\n"
                               "click Form2.Command1\n";
    // Without a folder, two runs of the same script print the same events.
    EXPECT_EQ(run(std::nullopt, typing), run(std::nullopt, typing)) << "the same events every time";
    // A fresh run without a folder shows only Form1, so Form2 cannot be read.
    EXPECT_EQ(run(std::nullopt, "read Form2.Text1\n"), "show\tForm1\nerror\tscreen not shown: Form2.Text1\n");

    run(dir.path(), typing);
    // With a folder, the second run restores Form2 and its history press, fields and line from the
    // first.
    const std::string again = run(dir.path(), "read Form2.Text1\nhistory\n");
    EXPECT_TRUE(again.starts_with(
        "workspace\trestored 1 screens\nshow\tForm1\nshow\tForm2\ntext\tForm2.Text1\t0.1\n"))
        << again;
    EXPECT_NE(again.find("\tForm2.Command1\t求现值P\ntext\tForm2.Text1\t0.1\ntext\tForm2.Text3\t1000\n"
                         "text\tForm2.Text4\t2\nline\tForm2\tP=F(P/F,i,n)=F*(1+i)^(-n)=826.446280991736\n"),
              std::string::npos)
        << again;
    // Clearing the history leaves the restored screens alone, so Form2 is still shown.
    EXPECT_NE(run(dir.path(), "history clear\nhistory\n").find("show\tForm2\n"), std::string::npos);
    // The clear was kept, so the next run's history lists no presses.
    EXPECT_EQ(run(dir.path(), "history\n").find("press\t"), std::string::npos);
}
