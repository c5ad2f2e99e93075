// A screen's entries kept in a file: the CSV form a user saves and opens again or hands to a
// spreadsheet, its reader and writer, and the safe replacement of a file on disk.
//
// The file is UTF-8 with a byte-order mark, RFC 4180 quoting and CRLF line ends:
//
//   fincalc,1,Form2                    the program, the format version, the screen
//   Text1,利率i=,0.1                    one row per field: its name, its label, its text
//   Text2,复利年金现值P=,
//   Output,,"P=F(P/F,i,n)=F*(1+i)^(-n)=826.446280991736",826.446280991736
//                                      one row per output line, then each of its numbers
//   Output,表行,"1  1073.64  240.31",1,1073.64,240.31
//                                      a table's line says so in the label column
//   End,,                              the last row: a file without it was cut short
//
// Format version 1 had no numbers after an output line; it reads as before.
// A text that a spreadsheet would take for a formula (it starts with "=", "+", "-", "@", a TAB or
// a carriage return and is not a number) is written after an apostrophe, which reading removes.
#pragma once

#include "app/Session.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace fincalc {

constexpr int kScreenFileVersion = 2;
// Larger files are refused when read and never written: a screen's entries take far less.
constexpr std::size_t kMaxScreenFileBytes = std::size_t{1} << 20;

// Why a save, an open or an export was refused.
struct FileError {
    enum class Kind {
        CannotRead,    // detail: the system's reason
        CannotWrite,   // detail: the system's reason
        CannotCreate,  // no new file in the target's folder; detail: the folder, code: why
        NotAFile,      // the target is a folder, a device, a pipe or a socket; detail: which
        ReadOnly,      // the target exists and may not be written
        TooLarge,      // detail: the size in bytes
        NotText,       // not UTF-8 text; detail: which entry, when saving or exporting
        NotScreenFile, // not a file this program wrote
        NewerVersion,  // detail: the file's format version
        OtherScreen,   // detail: the file's screen ("Form63"), not the one it was to open into
        Malformed,     // detail: what is wrong and on which row
        Truncated,     // the file ends before its last row
        UnknownField,  // detail: the name that is not a field of the screen
        MissingField,  // detail: the field the file lacks
        NoEntries,     // the screen has no fields to keep (the home screen, the menus)
        NotShown,      // a file opens into a shown screen only
    };
    Kind kind;
    std::string detail{};
    int code = 0; // the system's error number, where the system refused
};

// What the console driver prints for a refusal, in English.
std::string describe(const FileError& error);

struct FieldEntry {
    std::string name;
    std::string label;
    std::string text;
    bool operator==(const FieldEntry&) const = default;
};

// An output line and its numbers, each in a cell of its own, and its part in a table: "表头:年份|折旧额"
// for a header and its columns, "表行" for a row, "表行:项目|数值" for the first row of a table
// without a header line, "" for a line of its own.
struct OutputRow {
    std::string text;
    std::vector<std::string> numbers{};
    std::string table{};
    bool operator==(const OutputRow&) const = default;
};

struct ScreenFile {
    int version = kScreenFileVersion;
    int screen = 0;
    std::vector<FieldEntry> fields{};
    std::vector<OutputRow> lines{};
    bool operator==(const ScreenFile&) const = default;
};

// Well-formed UTF-8 without NUL characters: what a file is read as, and what a workbook holds.
bool isUtf8Text(std::string_view bytes);
// Whether a screen's entries and output lines can all be written as text (a console script may
// have typed any bytes).
std::optional<FileError> checkText(const Screen& screen);

// Whether a screen has entries to save, open and export: every screen with fields but the home
// screen, whose one field is its search box.
bool keepsEntries(const ScreenDesign& design);

// What names a field for a reader of the file: its label; for a worksheet's name box, its own
// text; for an amount box, the name of its line and the heading of its column ("货币资金 年末数").
std::string fieldLabel(const ScreenDesign& design, const Control& field);

// A printed line as a file keeps it, and back: the text, its numbers' texts and its part in a table.
// A line read back has its number items found again in its text, last first.
OutputRow outputRow(const PrintedLine& line);
PrintedLine printedLine(const OutputRow& row);
std::vector<PrintedLine> printedLines(const std::vector<OutputRow>& rows);

// A screen's fields in order of their number with their labels and texts, and its output lines.
ScreenFile snapshot(const Screen& screen);
// The same from a copy of a screen's texts and lines (taken on the session's thread, written on another).
ScreenFile snapshot(const ScreenDesign& design, const FieldTexts& texts,
                    const std::vector<PrintedLine>& lines);

// The file's bytes, and back. Reading refuses anything but a complete, well-formed file.
std::string writeScreenFile(const ScreenFile& file);
// The same rows without the byte-order mark, after what `out` holds.
void appendScreenRecords(std::string& out, const ScreenFile& file);
std::variant<ScreenFile, FileError> readScreenFile(std::string_view bytes);

// Whether a file read fits a screen: the same screen, every field once and no other name.
std::optional<FileError> checkFits(const ScreenFile& file, const ScreenDesign& design);

// ---- the CSV records the program's own files are made of (the screen file, the workspace's lists)

using Record = std::vector<std::string>;

// One record with its CRLF line end; a cell is quoted only when it must be.
void appendRecord(std::string& out, const Record& cells);

// Reads one record at a time, through its line end (CRLF or LF).
class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : bytes_(bytes) {}

    bool atEnd() const { return pos_ == bytes_.size(); }
    // The next record, or the reason there is none.
    std::variant<Record, FileError> next();
    FileError malformed(std::string_view what) const;

private:
    std::optional<FileError> readQuoted(std::string& cell);

    std::string_view bytes_;
    std::size_t pos_ = 0;
    int row_ = 0;
};

// A first row "KIND,VERSION,NAME": the kind of file and a format version up to `newest`; gives the name.
std::variant<std::string, FileError> readHeader(RecordReader& reader, std::string_view kind, int newest,
                                                int& version);

// A screen file's rows from its first to its "End" row, which may be followed by more records
// (the history keeps one such block per press).
std::variant<ScreenFile, FileError> readScreenRecords(RecordReader& reader);

// Replaces the file at path with what `write` puts at the temporary path it is given, beside the
// target, by one atomic rename: a failure at any point leaves the earlier file as it was. A link is
// followed to the file it names, existing or not; a target that exists must be a regular file the
// user may write. The replacement keeps the earlier file's permissions, and its owner and group
// where the process may set them. Temporary files that a killed save of the same target left behind
// are removed. `write` returns the reason it failed (with the system's error number, if any).
struct WriteFailure {
    WriteFailure(std::string why, int error = 0) : reason(std::move(why)), code(error) {} // NOLINT
    std::string reason;
    int code;
};
using FileWriter = std::function<std::optional<WriteFailure>(const std::filesystem::path& temporary)>;
std::optional<FileError> replaceFile(const std::filesystem::path& path, const FileWriter& write);

// Replaces the file at path with these bytes, as replaceFile does.
std::optional<FileError> writeFileBytes(const std::filesystem::path& path, std::string_view bytes);
// At most `limit` bytes of a regular file; a larger file is refused as TooLarge.
std::variant<std::string, FileError> readFileBytes(const std::filesystem::path& path,
                                                   std::size_t limit = kMaxScreenFileBytes);

// The line that ends the output lines of a file that could not keep them all: how many of `total`
// it keeps, the earliest first, and why (`limit`).
std::string linesLeftOutNote(std::size_t kept, std::size_t total, std::string_view limit);
// The note a saved file ends with when it leaves out output lines, the latest ones, to stay within
// kMaxScreenFileBytes; empty when it keeps them all.
std::string fileLinesNote(const Screen& screen);

// The most output lines an exported workbook keeps, the earliest first: a worksheet holds 1,048,576
// rows, and the screen's own rows and the note go above and below them.
constexpr std::size_t kMaxWorkbookLines = 1'000'000;
// The note an exported workbook ends with when it leaves out output lines; empty when it keeps all.
std::string workbookLinesNote(const Screen& screen);

// Saves a created screen's entries to a file; opens a file into a shown screen, changing
// nothing unless the whole file was read and fits the screen.
std::optional<FileError> saveScreen(const Screen& screen, const std::filesystem::path& path);
std::optional<FileError> openScreen(Session& session, int screen, const std::filesystem::path& path);
// The same from bytes already read (the file reader's fuzz target).
std::optional<FileError> openScreenFrom(Session& session, int screen, std::string_view bytes);

} // namespace fincalc
