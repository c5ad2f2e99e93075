// Saving and opening a screen's entries: every screen's texts come back exactly, a bad file is
// refused with a reason and changes nothing, and a failed save leaves the earlier file.
#include "Cli.h"
#include "Files.h"

#include "app/ScreenFile.h"
#include "export/Workbook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace fincalc;
using fincalc::test::Cli;

namespace {

namespace fs = std::filesystem;

// Texts a spreadsheet or a CSV reader is likely to get wrong.
const std::vector<std::string> kAwkwardTexts = {
    "",
    "1,000",
    "say \"hello\", then \"bye\"",
    "two\nlines",
    "crlf\r\nand cr\r",
    "１２３，４５６。７８",
    "资产负债表：年末数",
    " leading and trailing ",
    "=SUM(A1:A9)",
    "'=not a formula",
    "''@twice",
    "-5",
    "+=+",
    "\x01\x1F\x7F control characters",
    "\"",
    ",",
    std::string(20000, '9'),
};

using test::readAll;
using test::TempDir;

// Opens in binary mode so "\r\n", lone "\r" and NUL bytes reach the file exactly as given,
// replacing any earlier contents of the path.
void writeAll(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Keeps every event the session reports, in order, so a test can count the writes an open produced
// or check that a refused file produced none.
struct Recorder : Observer {
    std::vector<Event> events;
    void onEvent(const Event& event) override { events.push_back(event); }
};

// A session with one screen shown and its fields typed.
struct Shown {
    // Registers the recorder only after the screen is open, so the events of opening it are never
    // recorded; the tests further expect typing to report nothing, which lets a freshly built
    // Shown start with an empty event list.
    explicit Shown(int n) : number(n) {
        session.start();
        session.open(n);
        session.addObserver(&recorder);
    }
    // Dereferences without a check; the constructor's open of the same number is what keeps this
    // valid.
    const Screen& screen() const { return *session.screen(number); }
    // Types into each field of the design, in the design's order, passing the callback the field's
    // index from 0, so a test can pick a text per field.
    void typeEach(const std::function<std::string(std::size_t)>& text) {
        std::size_t k = 0;
        for (const Control* field : screen().design.fields())
            session.type(number, field->name, text(k++));
    }

    // The screen number that every call on the session names.
    int number;
    Session session;
    Recorder recorder;
};

} // namespace

// Every screen that keeps entries is saved and opened again; the kept counter makes sure the loop
// did not skip them all.
TEST(ScreenFile, EveryScreenKeepsAwkwardTextsThroughSaveAndOpen) {
    const TempDir dir;
    int kept = 0;
    for (int n = 1; n <= kScreenCount; ++n) {
        // Screens not declared in this build, or with nothing to keep, are passed over rather than
        // failed.
        const auto design = declareScreen(n);
        if (!design || !keepsEntries(*design))
            continue;
        ++kept;
        SCOPED_TRACE("Form" + std::to_string(n));
        Shown shown(n);
        // Shifting the index by the screen number gives each screen a different mix; for Form2,
        // field 0 gets entry 2 of the seventeen, the text with quotes and a comma.
        shown.typeEach([&](std::size_t k) { return kAwkwardTexts[(k + n) % kAwkwardTexts.size()]; });
        const FieldTexts saved = shown.screen().texts;
        const fs::path path = dir / ("Form" + std::to_string(n) + ".csv");
        // A save returns no error on success, so nullopt is the passing value.
        ASSERT_EQ(saveScreen(shown.screen(), path), std::nullopt);

        // Overwrites every field before opening; without this the comparison below would pass even
        // if the open restored nothing.
        shown.typeEach([](std::size_t) { return "typed after the save"; });
        ASSERT_EQ(openScreen(shown.session, n, path), std::nullopt);
        EXPECT_EQ(shown.screen().texts, saved);
        // Each restored field reaches the front ends as a write; the output area stays.
        EXPECT_EQ(shown.recorder.events.size(), saved.size());
        // Only writes may be reported by an open: one for each restored field, and no event
        // touching the output area.
        for (const Event& e : shown.recorder.events)
            EXPECT_EQ(e.kind, Event::Kind::Write);
    }
    EXPECT_GT(kept, 0);
}

// Two clicks leave two output lines: the first, with Text4 empty, prints the formula without a
// value; the second gives -1000 × 1.1^(-2) = -1000 / 1.21 = -826.446280991736.
TEST(ScreenFile, WritesTheDocumentedFormAndReadsBackLabelsAndOutputLines) {
    Shown shown(2);
    shown.session.type(2, "Text1", "0.1");
    // A text starting with "=" is expected to be saved with a leading apostrophe and, because it
    // holds a comma, inside quotes.
    shown.session.type(2, "Text2", "=1,000");
    shown.session.type(2, "Text3", "1000");
    shown.session.click(2, "Command1");
    shown.session.type(2, "Text3", "-1000");
    shown.session.type(2, "Text4", "2");
    shown.session.click(2, "Command1");
    const ScreenFile file = snapshot(shown.screen());
    // Expected layout: a header row naming format version and screen, one row per field holding
    // name, label and text, the output rows, and a closing End row, each ending in "\r\n".
    const std::string bytes = writeScreenFile(file);
    // Each output line is followed by its numbers, each in a cell of its own.
    EXPECT_EQ(bytes, "\xEF\xBB\xBF"
                     "fincalc,2,Form2\r\n"
                     "Text1,利率i=,0.1\r\n"
                     "Text2,复利年金现值P=,\"'=1,000\"\r\n"
                     "Text3,复利年金终值F=,-1000\r\n"
                     "Text4,计息期数n=,2\r\n"
                     "Output,,\"P=F(P/F,i,n)=F*(1+i)^(-n)=\"\r\n"
                     "Output,,\"P=F(P/F,i,n)=F*(1+i)^(-n)=-826.446280991736\",-826.446280991736\r\n"
                     "End,,\r\n");
    // Reading the written bytes must give back a file equal to the snapshot, labels and output
    // rows included.
    EXPECT_EQ(std::get<ScreenFile>(readScreenFile(bytes)), file);
}

// A schedule and a table without a header line come back as tables, not as lines of text.
TEST(ScreenFile, TablesComeBackAsTables) {
    using Inputs = std::vector<std::pair<const char*, const char*>>;
    // A schedule screen and a table screen, each with inputs that make its button print a table.
    const std::pair<int, Inputs> pressed[] = {
        {165, {{"Text1", "1000"}, {"Text2", "0.06"}, {"Text3", "1"}, {"Text4", "2"}}},
        {163, {{"Text1", "0.1"}, {"Text2", "-1000"}, {"Text3", "600"}, {"Text4", "600"}}},
    };
    for (const auto& [screen, inputs] : pressed) {
        Shown shown(screen);
        for (const auto& [field, text] : inputs)
            shown.session.type(screen, field, text);
        // The two screens print their tables from different buttons.
        shown.session.click(screen, screen == 165 ? "Command1" : "Command3");
        const std::vector<PrintedLine>& printed = shown.screen().lines;
        // Snapshot, write and read in one chain, so only what survives the text form is compared.
        const auto read = std::get<ScreenFile>(readScreenFile(writeScreenFile(snapshot(shown.screen()))));
        const std::vector<PrintedLine> back = printedLines(read.lines);
        // Line for line, the table role, the columns and the number of cells must match what was
        // printed.
        ASSERT_EQ(back.size(), printed.size());
        for (std::size_t k = 0; k < back.size(); ++k) {
            EXPECT_EQ(back[k].table, printed[k].table) << printed[k].text;
            EXPECT_EQ(back[k].columns, printed[k].columns) << printed[k].text;
            EXPECT_EQ(cellsOf(back[k]).size(), cellsOf(printed[k]).size()) << printed[k].text;
        }
        // At least one table row must come back, so the checks above cannot pass on plain lines
        // alone.
        EXPECT_TRUE(std::any_of(back.begin(), back.end(),
                                [](const PrintedLine& l) { return l.table == TableRole::Row; }));
    }
    // An older file, or a label a user typed, leaves a line of its own.
    const auto plain = std::get<ScreenFile>(readScreenFile("fincalc,2,Form2\nOutput,备注,x=1,1\nEnd,,\n"));
    // An output row with a label in its second column carries no table marking and comes back as a
    // plain line.
    EXPECT_EQ(printedLines(plain.lines).front().table, TableRole::None);
}

// Version 1 files use "\n" line ends and leave labels empty; they must still read and open.
TEST(ScreenFile, AFileOfTheFirstFormatVersionOpens) {
    Shown shown(2);
    const std::string file =
        "fincalc,1,Form2\nText1,,0.05\nText2,,\nText3,,1\nText4,,3\nOutput,,\"x=1,5\"\nEnd,,\n";
    const auto read = readScreenFile(file);
    ASSERT_TRUE(std::holds_alternative<ScreenFile>(read));
    // The quoted "x=1,5" stays one cell, not two.
    EXPECT_EQ(std::get<ScreenFile>(read).lines, std::vector<OutputRow>{{"x=1,5"}});
    // In that version every row had three columns.
    EXPECT_EQ(std::get<FileError>(readScreenFile("fincalc,1,Form2\nOutput,,x,1\nEnd,,\n")).detail,
              "row 2: 4 columns, not 3");
    // Opening from bytes rather than from a path; the fourth field's text is then checked on the
    // screen.
    ASSERT_EQ(openScreenFrom(shown.session, 2, file), std::nullopt);
    EXPECT_EQ(shown.screen().texts.at("Text4"), "3");
}

// Worksheet fields are labelled from their row heading and column heading, so the balance sheet's
// boxes read like "货币资金 年初数".
TEST(ScreenFile, WorksheetBoxesAreNamedByTheirLineAndColumn) {
    const auto design = declareScreen(62);
    if (!design)
        GTEST_SKIP() << "the balance sheet is not in this build";
    const struct {
        const char* field;
        const char* label;
    } cases[] = {
        {"Text2", "货币资金 年初数"},   {"Text35", "货币资金 年末数"}, {"Text167", "货币资金"},
        {"Text101", "短期借款 年末数"}, {"Text199", "年初数"},         {"Text1", "流动资产： 年初数"},
    };
    // The find result is dereferenced unchecked, so every field listed must exist on the screen.
    for (const auto& c : cases)
        EXPECT_EQ(fieldLabel(*design, *design->find(c.field)), c.label) << c.field;
}

// Plain "\n" line ends, no leading mark, and a quoted text spanning two lines, which must come
// back with its newline.
TEST(ScreenFile, AFileFromASpreadsheetWithoutMarkOrCarriageReturnsOpens) {
    Shown shown(2);
    const std::string file = "fincalc,1,Form2\nText1,,0.05\nText2,,\nText3,x,\"a\nb\"\nText4,,3\nEnd,,\n";
    ASSERT_EQ(openScreenFrom(shown.session, 2, file), std::nullopt);
    EXPECT_EQ(shown.screen().texts.at("Text3"), "a\nb");
    EXPECT_EQ(shown.screen().texts.at("Text4"), "3");
}

TEST(ScreenFile, ABadFileIsRefusedWithItsReasonAndChangesNothing) {
    using Kind = FileError::Kind;
    // A valid file of another screen, used to check that Form2 refuses it.
    Shown other(3);
    const std::string form3 = writeScreenFile(snapshot(other.screen()));
    Shown shown(2);
    // Each field gets a distinct text, so any field changed by a refused open would show in the
    // comparison.
    shown.typeEach([](std::size_t k) { return "typed " + std::to_string(k); });
    const std::string good = writeScreenFile(snapshot(shown.screen()));
    // Removes the first row containing the given text together with its "\r\n"; "End," thus drops
    // the last row.
    const auto without = [&](std::string_view row) {
        std::string bytes = good;
        const auto at = bytes.find(row);
        return bytes.erase(at, bytes.find("\r\n", at) + 2 - at);
    };
    // Replaces only the first occurrence, which in every case below falls in the header or a field
    // row.
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string bytes = good;
        return bytes.replace(bytes.find(from), from.size(), to);
    };
    // The header row alone, for files cut right after it.
    const std::string header = "fincalc,2,Form2\r\n";

    const struct {
        const char* what;
        std::string bytes;
        Kind kind;
        std::string detail;
    } cases[] = {
        {"another screen's file", form3, Kind::OtherScreen, "Form3"},
        {"a newer format", replaced("fincalc,2,", "fincalc,3,"), Kind::NewerVersion, "3"},
        {"a far newer format", replaced("fincalc,2,", "fincalc,99999999999999999999,"), Kind::NewerVersion,
         "99999999999999999999"},
        {"cut in a row", good.substr(0, good.size() / 2), Kind::Truncated, ""},
        {"cut before the last row", without("End,"), Kind::Truncated, ""},
        {"cut inside quotes", header + "Text1,,\"open", Kind::Truncated, ""},
        {"cut after the first row", header, Kind::Truncated, ""},
        {"a row of four columns", replaced("Text2,", "Text2,x,"), Kind::Malformed, "row 3: 4 columns, not 3"},
        {"a quote inside a text", replaced("Text2,", "Text2,a\"b"), Kind::Malformed,
         "row 3: a quote inside an unquoted text"},
        {"text after quotes", replaced("Text2,", "Text2,\"a\"b"), Kind::Malformed,
         "row 3: text after a closing quote"},
        {"a lone carriage return", replaced("Text2,", "Text2,\r"), Kind::Malformed,
         "row 3: a carriage return outside quotes"},
        {"a field twice", replaced("Text2,", "Text1,"), Kind::Malformed, "row 3: Text1 a second time"},
        {"rows after the last", good + "Text1,,\r\n", Kind::Malformed, "row 7: a row after the last one"},
        {"no version", replaced("fincalc,2,", "fincalc,one,"), Kind::Malformed, "row 1: no format version"},
        {"no screen", replaced("Form2\r\n", "Form02\r\n"), Kind::Malformed, "row 1: no screen name"},
        {"an unknown control", replaced("Text2,", "Text99,"), Kind::UnknownField, "Text99"},
        {"a button's name", replaced("Text2,", "Command1,"), Kind::UnknownField, "Command1"},
        {"a field missing", without("Text4,"), Kind::MissingField, "Text4"},
        {"another program's table", "name,value,unit\r\n", Kind::NotScreenFile, ""},
        {"an empty file", "", Kind::NotScreenFile, ""},
        {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), Kind::NotText, ""},
        {"broken UTF-8", replaced("利率", "\xE5\x88"), Kind::NotText, ""},
        {"an overlong UTF-8 form", replaced("Text2,", "Text2,\xC0\xAC"), Kind::NotText, ""},
        {"a NUL byte", replaced("Text2,", std::string("Text2,\0", 7)), Kind::NotText, ""},
        {"several megabytes", good + std::string(3 << 20, 'x'), Kind::TooLarge,
         std::to_string(good.size() + (3 << 20))},
    };
    // Rows count from the header: header 1, Text1 to Text4 rows 2 to 5, End row 6, so a row
    // appended after it is row 7; the size case expects the byte count, the good file plus 3 ×
    // 2^20.
    const TempDir dir;
    const FieldTexts before = shown.screen().texts;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path path = dir / "bad.csv";
        // Every case reuses one path, overwriting the previous bytes.
        writeAll(path, c.bytes);
        const auto refused = openScreen(shown.session, 2, path);
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->kind, c.kind) << describe(*refused);
        EXPECT_EQ(refused->detail, c.detail);
        // A refused open must leave the texts as before and report no event, whatever the kind of
        // refusal.
        EXPECT_EQ(shown.screen().texts, before);
        EXPECT_TRUE(shown.recorder.events.empty());
    }

    // Paths that cannot be read.
    const fs::path missing = dir / "missing.csv";
    // A missing file, a folder path, and an endless device are each expected to be refused as
    // unreadable.
    for (const fs::path& path : {missing, fs::path(dir / ""), fs::path("/dev/zero")}) {
        const auto refused = openScreen(shown.session, 2, path);
        ASSERT_TRUE(refused.has_value()) << path;
        EXPECT_EQ(refused->kind, Kind::CannotRead) << path;
    }
    EXPECT_EQ(shown.screen().texts, before);
}

// A save that fails half-way (here the file size limit; a full disk fails alike) leaves the
// earlier file as it was, and no temporary file behind.
TEST(ScreenFile, AnInterruptedSaveLeavesTheEarlierFile) {
    // Saves once to have an earlier file, then tries a save that must fail part-way.
    const TempDir dir;
    const fs::path path = dir / "kept.csv";
    Shown shown(2);
    shown.session.type(2, "Text1", "0.05");
    ASSERT_EQ(saveScreen(shown.screen(), path), std::nullopt);
    const std::string earlier = readAll(path);

    // 64 KiB of text cannot fit under the 4096-byte limit set below.
    shown.session.type(2, "Text1", std::string(64 * 1024, '7'));
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Lowers only the soft limit and keeps the hard one, so the old limit can be restored.
    const rlimit small{.rlim_cur = 4096, .rlim_max = limit.rlim_max};
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto refused = saveScreen(shown.screen(), path);
    // Limit and signal are restored before any assertion, so a failing check cannot leave the
    // process limited.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);

    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->kind, FileError::Kind::CannotWrite);
    EXPECT_EQ(readAll(path), earlier);
    // The folder must hold only the earlier file: no temporary left behind.
    EXPECT_EQ(dir.files(), std::vector<fs::path>{path});

    // Nor may a file too large to open again be written.
    shown.session.type(2, "Text1", std::string(kMaxScreenFileBytes, '7'));
    // A single text of the maximum file size makes the saved file larger than that size, so the
    // save is refused and the earlier file stays.
    EXPECT_EQ(saveScreen(shown.screen(), path)->kind, FileError::Kind::TooLarge);
    EXPECT_EQ(readAll(path), earlier);
}

// Only a console script can type bytes that are not UTF-8, or a NUL: nothing unreadable is written.
TEST(ScreenFile, EntriesThatAreNotTextAreNeitherSavedNorExported) {
    const TempDir dir;
    // The explicit length keeps the NUL inside the string; without it the text would end at "nul".
    for (const std::string& text : {std::string("bad\xFFutf"), std::string("nul\0byte", 8)}) {
        Shown shown(2);
        shown.session.type(2, "Text2", text);
        EXPECT_EQ(saveScreen(shown.screen(), dir / "a.csv")->kind, FileError::Kind::NotText);
        EXPECT_EQ(exportWorkbook(shown.screen(), dir / "a.xlsx")->kind, FileError::Kind::NotText);
        // Neither the save nor the export may leave a file behind.
        EXPECT_TRUE(dir.files().empty());
    }
}

// Replacing through a link must keep the link and put the new contents in the file it names.
TEST(ScreenFile, SavingOverALinkReplacesTheFileItNames) {
    const TempDir dir;
    writeAll(dir / "target.csv", "old");
    fs::create_symlink(dir / "target.csv", dir / "link.csv");
    Shown shown(2);
    ASSERT_EQ(saveScreen(shown.screen(), dir / "link.csv"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(dir / "link.csv"));
    EXPECT_TRUE(readAll(dir / "target.csv")
                    .starts_with("\xEF\xBB\xBF"
                                 "fincalc,2,Form2\r\n"));
}

TEST(ScreenFile, ConsoleVerbsSaveLoadAndExport) {
    const TempDir dir;
    const std::string csv = (dir / "a.csv").string(), xlsx = (dir / "a.xlsx").string();
    Cli cli;
    cli.run("open Form2\ntype Form2.Text1 0.1\ntype Form2.Text3 1,000\n");
    // Successful save and export print nothing.
    EXPECT_EQ(cli.run("save Form2 " + csv + "\nexport Form2 " + xlsx + "\n"), "");
    EXPECT_TRUE(readAll(xlsx).starts_with("PK")); // a zip archive; its cells are checked by ctest

    // Loading reports only the fields whose texts differ from the file: Text1 and Text2 change
    // back, Text3 and Text4 already match.
    EXPECT_EQ(cli.run("type Form2.Text1 9\ntype Form2.Text2 8\nload Form2 " + csv + "\n"),
              "write\tForm2.Text1\t0.1\nwrite\tForm2.Text2\t\n");
    EXPECT_EQ(cli.run("read Form2.Text3\n"), "text\tForm2.Text3\t1,000\n");

    // Each refused command and the exact error line it prints; opening Form3 first also prints its
    // show line.
    const struct {
        std::string command;
        std::string printed;
    } refusals[] = {
        {"save Form2", "error\tbad command: Form2\n"},
        {"save Form999 " + csv, "error\tunknown screen: Form999 " + csv + "\n"},
        {"load Form62 " + csv, "error\tscreen not shown: Form62 " + csv + "\n"},
        {"save Form1 " + csv, "error\tscreen has no entries: Form1 " + csv + "\n"},
        {"load Form2 " + csv + ".none",
         "error\tcannot read the file (No such file or directory): Form2 " + csv + ".none\n"},
        {"open Form3\nload Form3 " + csv,
         "show\tForm3\nerror\tfile of Form2, another screen: Form3 " + csv + "\n"},
        {"export Form2 " + dir.operator/("").string(),
         "error\tnot a regular file but a folder; only files are replaced: Form2 " + (dir / "").string() +
             "\n"},
        {"save Form2 /proc/version", "error\tthe file is read-only: Form2 /proc/version\n"},
        {"save Form2 " + (dir / "none" / "a.csv").string(),
         "error\tcannot create a file in the folder " + (dir / "none").string() +
             " (No such file or directory): Form2 " + (dir / "none" / "a.csv").string() + "\n"},
    };
    // Each command runs in the same console, after the save above created the file.
    for (const auto& r : refusals)
        EXPECT_EQ(cli.run(r.command + "\n"), r.printed);

    // A driver for scripts of unknown origin touches no file.
    std::ostringstream out;
    // A driver built with files refused must answer file verbs with an error and create nothing.
    Driver fenced(out, false, Driver::Files::Refused);
    fenced.command("open Form2");
    fenced.command("save Form2 " + csv + ".fenced");
    EXPECT_NE(out.str().find("error\tfiles are not allowed here"), std::string::npos);
    EXPECT_FALSE(fs::exists(csv + ".fenced"));
}

namespace {

// A FIFO, a socket, a folder, and links to them: what a save must not replace with a plain file.
struct SpecialTarget {
    // The target's file name in the temporary folder.
    const char* name;
    // The detail a refused save or export is expected to give.
    const char* what;
};

// Binding a Unix socket creates its file, so the socket target exists on disk once bound.
void makeSpecialTargets(const TempDir& dir) {
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (dir / "socket").string();
    // The path must fit with room for its terminator; the value-initialized address supplies that
    // zero byte, since the copy writes none.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(sock);
    fs::create_directory(dir / "folder");
    fs::create_symlink(dir / "fifo", dir / "link-to-fifo");
    // A relative link target is resolved from the link's own folder.
    fs::create_symlink("folder", dir / "link-to-folder");
}

} // namespace

// Both save and export must refuse each special target, and the target's type must stay as it was.
TEST(ScreenFile, SavingAndExportingReplaceOnlyRegularFiles) {
    const TempDir dir;
    makeSpecialTargets(dir);
    const SpecialTarget targets[] = {
        {"fifo", "a pipe"},         {"socket", "a socket"},         {"folder", "a folder"},
        {"link-to-fifo", "a pipe"}, {"link-to-folder", "a folder"},
    };
    Shown shown(2);
    for (const SpecialTarget& t : targets)
        for (const bool workbook : {false, true}) {
            const fs::path path = dir / t.name;
            // symlink_status does not follow links, so a link that was replaced by a plain file
            // would show here.
            const auto before = fs::symlink_status(path).type();
            const auto refused =
                workbook ? exportWorkbook(shown.screen(), path) : saveScreen(shown.screen(), path);
            ASSERT_TRUE(refused.has_value()) << t.name;
            EXPECT_EQ(refused->kind, FileError::Kind::NotAFile) << t.name;
            EXPECT_EQ(refused->detail, t.what) << t.name;
            EXPECT_EQ(fs::symlink_status(path).type(), before) << t.name;
        }
    // Five entries, the targets alone: any leftover temporary would raise the count.
    EXPECT_EQ(dir.files().size(), std::size(targets)); // no temporary left behind
}

// A link to a file not yet made: the save creates the target and keeps the link; the chain goes
// through two links.
TEST(ScreenFile, SavingThroughADanglingLinkWritesItsTarget) {
    const TempDir dir;
    fs::create_directory(dir / "sub");
    fs::create_symlink("sub/new.csv", dir / "relative.csv");
    fs::create_symlink(dir / "absolute-new.csv", dir / "absolute.csv");
    fs::create_symlink("relative.csv", dir / "chain.csv"); // a link to a dangling link
    Shown shown(2);
    shown.session.type(2, "Text1", "0.05");
    for (const char* link : {"chain.csv", "absolute.csv"}) {
        ASSERT_EQ(saveScreen(shown.screen(), dir / link), std::nullopt) << link;
        EXPECT_TRUE(fs::is_symlink(dir / link)) << link;
    }
    EXPECT_NE(readAll(dir / "sub/new.csv").find("Text1,利率i=,0.05"), std::string::npos);
    EXPECT_NE(readAll(dir / "absolute-new.csv").find("Text1,利率i=,0.05"), std::string::npos);
    // A loop of links names no file.
    fs::create_symlink("loop-b", dir / "loop-a");
    fs::create_symlink("loop-a", dir / "loop-b");
    const auto refused = saveScreen(shown.screen(), dir / "loop-a");
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->code, ELOOP);
}

// A read-only file is refused as an editor refuses it; a writable one keeps its permissions, and
// its owner and group where the process may keep them (the superuser saving over another user's
// file must not take it from them).
TEST(ScreenFile, ReplacingAFileKeepsItsOwnerAndRefusesAReadOnlyOne) {
    const TempDir dir;
    Shown shown(2);
    const fs::path readOnly = dir / "read-only.csv";
    writeAll(readOnly, "old");
    // Read and no write for anyone: the save is refused as read-only and the old contents stay.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read);
    const auto refused = saveScreen(shown.screen(), readOnly);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->kind, FileError::Kind::ReadOnly);
    EXPECT_EQ(readAll(readOnly), "old");

    const fs::path theirs = dir / "theirs.csv";
    writeAll(theirs, "old");
    // A writable file whose mode must survive replacement exactly.
    fs::permissions(theirs, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_write);
    const bool superuser = ::geteuid() == 0;
    if (superuser) {
        // As superuser the file is handed to another uid and gid first, so the check below shows
        // the replacement keeps them.
        ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
    }
    struct stat before {};
    ASSERT_EQ(::stat(theirs.c_str(), &before), 0);
    ASSERT_EQ(saveScreen(shown.screen(), theirs), std::nullopt);
    struct stat after {};
    ASSERT_EQ(::stat(theirs.c_str(), &after), 0);
    EXPECT_NE(readAll(theirs), "old");
    // Replacement must keep the file's mode bits.
    EXPECT_EQ(after.st_mode, before.st_mode);
    if (superuser) {
        EXPECT_EQ(after.st_uid, 65534u);
        EXPECT_EQ(after.st_gid, 65534u);
    }
}

// A save killed half-way leaves its temporary file; the next save of the same file removes it. The
// temporary's name leaves room for a file name as long as the system allows.
TEST(ScreenFile, StaleTemporariesAreRemovedAndLongNamesSave) {
    const TempDir dir;
    Shown shown(2);
    const fs::path path = dir / "target.csv";
    // The child dies inside the writer, after the temporary is written but before it replaces the
    // target.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The writer never returns: _exit ends the child there, and the later _exit(1) runs only
        // if it did return.
        replaceFile(path, [](const fs::path& temporary) -> std::optional<WriteFailure> {
            writeAll(temporary, "half");
            ::_exit(0); // killed during the save
        });
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Exactly one file: the stale temporary, with no target created yet.
    ASSERT_EQ(dir.files().size(), 1u); // the temporary, and no target yet
    EXPECT_FALSE(fs::exists(path));
    // The next save of the same path must remove the stale temporary along with writing the
    // target.
    ASSERT_EQ(saveScreen(shown.screen(), path), std::nullopt);
    EXPECT_EQ(dir.files(), std::vector<fs::path>{path});

    // A 250-byte name: the temporary's name must still fit within the system's name length.
    const fs::path longest = dir / (std::string(246, 'n') + ".csv"); // 250 bytes
    EXPECT_EQ(saveScreen(shown.screen(), longest), std::nullopt);
    // The export's 250-byte name, 245 characters plus ".xlsx", must save as well.
    EXPECT_EQ(exportWorkbook(shown.screen(), dir / (std::string(245, 'n') + ".xlsx")), std::nullopt);
}

// Output too long for a file keeps its earliest lines up to the file's limit, and the file and the
// console say how many were left out; the entries are always saved.
TEST(ScreenFile, ALongOutputAreaIsSavedUpToTheLimitWithANote) {
    const TempDir dir;
    const fs::path path = (dir / "loan.csv");
    Cli cli;
    std::string script = "open Form165\ntype Form165.Text1 200000\ntype Form165.Text2 0.05\n"
                         "type Form165.Text3 100\n";
    // Nineteen runs of a 100-period schedule push the output area past the file limit.
    for (int press = 0; press < 19; ++press)
        script += "click Form165.Command1\n";
    cli.run(script);
    // The save still succeeds, printing a message saying how many lines were left out.
    const std::string printed = cli.run("save Form165 " + path.string() + "\n");
    ASSERT_TRUE(printed.starts_with("message\t输出区的")) << printed;
    EXPECT_NE(printed.find("行没有保留（文件最多1 MiB）。"), std::string::npos) << printed;

    const std::string bytes = readAll(path);
    EXPECT_LE(bytes.size(), kMaxScreenFileBytes);
    const auto read = readScreenFile(bytes);
    ASSERT_TRUE(std::holds_alternative<ScreenFile>(read));
    const ScreenFile& file = std::get<ScreenFile>(read);
    // The file's last output line is the same note the console printed.
    EXPECT_EQ("message\t" + file.lines.back().text + "\n", printed);
    EXPECT_EQ(file.fields[0].text, "200000");
    // The earliest lines are kept, well over a thousand of them.
    EXPECT_GT(file.lines.size(), 1000u);
}

// A worksheet holds 1,048,576 rows: the export keeps the earliest lines and says so in its last row.
TEST(ScreenFile, AnExportOfMoreLinesThanASheetHoldsEndsWithANote) {
    const TempDir dir;
    Screen screen(*declareScreen(2));
    // 1,100,000 lines, more than the 1,048,576 rows a worksheet holds.
    screen.lines.assign(1'100'000, PrintedLine{"1"});
    const std::string note = workbookLinesNote(screen);
    EXPECT_TRUE(note.starts_with("输出区的1100000行只保留了前")) << note;
    ASSERT_EQ(exportWorkbook(screen, dir / "long.xlsx"), std::nullopt);
    // At 1000 lines everything fits and no note is given.
    screen.lines.resize(1000);
    EXPECT_EQ(workbookLinesNote(screen), "");
}

// A failing export says why in the system's words, and the library prints nothing of its own.
TEST(ScreenFile, AFailedExportSaysWhyAndPrintsNothing) {
    const TempDir dir;
    Shown shown(2);
    // 30000 characters push the workbook past the 2048-byte limit set below.
    shown.session.type(2, "Text1", std::string(30000, '7'));
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit small{.rlim_cur = 2048, .rlim_max = limit.rlim_max};
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto refused = exportWorkbook(shown.screen(), dir / "a.xlsx");
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    std::signal(SIGXFSZ, previous);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->kind, FileError::Kind::CannotWrite);
    // The error code is the system's EFBIG, from writing past the file size limit with SIGXFSZ
    // ignored.
    EXPECT_EQ(refused->code, EFBIG) << describe(*refused);
    EXPECT_EQ(printed, "");
    // A failed export must leave no partial workbook and no temporary.
    EXPECT_TRUE(dir.files().empty());
}
