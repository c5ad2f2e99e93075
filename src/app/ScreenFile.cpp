/*
 * Saves and opens a screen as a CSV file that also carries its printed output. A save snapshots
 * the screen's fields, as name, label and text, and its output lines, then drops later lines until
 * the file fits kMaxScreenFileBytes. It writes a header row with program, format version and
 * screen name, ending with an End row, and guards formula-like cells with an apostrophe. The bytes
 * then replace the target through a temporary file that is synced and renamed over it. Opening
 * reads the bytes within a limit, checks UTF-8, parses the records with RecordReader, checks the
 * fields against the design and hands only the field texts to the session.
 */
#include "app/ScreenFile.h"

#include "app/Number.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <set>
#include <system_error>

#include <fcntl.h> // fsync: a renamed file must be on disk before it replaces the earlier one
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fincalc {

namespace {

// The screen number that never keeps entries (see keepsEntries).
constexpr int kHome = 1;
constexpr std::string_view kProgram = "fincalc";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kOutputRow = "Output"; // the GUI's name of the output area too
constexpr std::string_view kEndRow = "End";
// Every row but an output row has exactly this many cells; an output row in format version 2 or
// later may have more.
constexpr std::size_t kColumns = 3;

// ---- spreadsheet formulas

bool startsLikeFormula(std::string_view text) {
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos &&
           !ReadWholeNumber(text);
}

// One or more apostrophes before a formula-like text: the form a guarded text is written in.
bool isGuarded(std::string_view text) {
    const auto quotes = text.find_first_not_of('\'');
    return quotes != 0 && quotes != std::string_view::npos && startsLikeFormula(text.substr(quotes));
}

// Already guarded text gets one more apostrophe, so unguard always restores the original: "=A1" is
// written as "'=A1" and read back as "=A1", and "'=A1" is written as "''=A1" and read back as
// "'=A1".
std::string guard(std::string_view text) {
    std::string guarded;
    if (startsLikeFormula(text) || isGuarded(text))
        guarded += '\'';
    guarded += text;
    return guarded;
}

std::string unguard(std::string text) {
    if (isGuarded(text))
        text.erase(0, 1);
    return text;
}

// ---- RFC 4180 records

void appendCell(std::string& out, std::string_view cell) {
    const bool quoted = cell.find_first_of(",\"\r\n") != std::string_view::npos ||
                        (!cell.empty() && (cell.front() == ' ' || cell.back() == ' '));
    if (!quoted) {
        out += cell;
        return;
    }
    out += '"';
    for (const char c : cell) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

std::string systemReason(const std::error_code& code) { return code.message(); }

FileError systemError(FileError::Kind kind, int code) { return {kind, std::strerror(code), code}; }

// The file is opened read-only only to fsync it. errno is saved before close, which may change it.
std::optional<WriteFailure> syncToDisk(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return WriteFailure(std::strerror(errno), errno);
    const bool synced = ::fsync(fd) == 0;
    const int reason = errno;
    ::close(fd);
    return synced ? std::nullopt : std::optional<WriteFailure>(WriteFailure(std::strerror(reason), reason));
}

// Temporary files are named after a hash of the target's name rather than the name itself, so that
// a name as long as the system allows still has room for its temporary: ".<hash>~<process>~<random>".
std::string temporaryPrefix(const std::filesystem::path& path) {
    std::uint64_t hash = 14695981039346656037u; // FNV-1a
    const std::string name = path.filename().native();
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211u;
    }
    char prefix[20];
    std::snprintf(prefix, sizeof prefix, ".%016llx~", static_cast<unsigned long long>(hash));
    return prefix;
}

// Removes the temporaries of earlier saves of the same target whose process has ended (killed
// during its save): a running process, another instance saving the same file, keeps its own.
void removeStaleTemporaries(const std::filesystem::path& path) {
    const std::string prefix = temporaryPrefix(path);
    std::error_code code;
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    for (std::filesystem::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
        const std::string name = it->path().filename().native();
        if (!name.starts_with(prefix))
            continue;
        long process = 0;
        const char* digits = name.c_str() + prefix.size();
        // rest may point at the terminator that c_str guarantees, so reading *rest stays in
        // bounds.
        const auto [rest, ec] = std::from_chars(digits, name.c_str() + name.size(), process);
        if (ec != std::errc() || *rest != '~' || process <= 0 || process == ::getpid())
            continue;
        if (::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

// A new empty file beside path, made for this save alone.
std::variant<std::filesystem::path, FileError> createTemporary(const std::filesystem::path& path) {
    std::random_device random;
    const std::string prefix = temporaryPrefix(path) + std::to_string(::getpid()) + "~";
    int reason = 0;
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::filesystem::path temporary = path.parent_path() / (prefix + std::to_string(random()));
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return temporary;
        }
        reason = errno;
        if (reason != EEXIST)
            break;
    }
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    return FileError{FileError::Kind::CannotCreate, folder.string(), reason};
}

// fflush runs before fclose so that a buffered write error shows up as a failed write; a failure
// only at fclose reports the errno fclose left.
std::optional<WriteFailure> writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return WriteFailure(std::strerror(errno), errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
    const int reason = errno;
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        const int code = written ? errno : reason;
        return WriteFailure(std::strerror(code), code);
    }
    return std::nullopt;
}

// Gives a replacement the earlier file's owner and group, or its group alone, as far as the process
// may: only the superuser may give a file away.
bool keepOwner(const std::filesystem::path& replacement, const struct stat& earlier) {
    return ::chown(replacement.c_str(), earlier.st_uid, earlier.st_gid) == 0 ||
           ::chown(replacement.c_str(), static_cast<uid_t>(-1), earlier.st_gid) == 0;
}

// What a save replaces: the file a chain of links ends at, whether or not it exists yet.
std::variant<std::filesystem::path, FileError> followLinks(std::filesystem::path path) {
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code code;
        const auto status = std::filesystem::symlink_status(path, code);
        if (code && code != std::errc::no_such_file_or_directory)
            return FileError{FileError::Kind::CannotWrite, systemReason(code), code.value()};
        if (!std::filesystem::is_symlink(status))
            return path;
        const std::filesystem::path next = std::filesystem::read_symlink(path, code);
        if (code)
            return FileError{FileError::Kind::CannotWrite, systemReason(code), code.value()};
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return systemError(FileError::Kind::CannotWrite, ELOOP);
}

// A target that exists must be a regular file this user may write: a save never replaces a folder,
// a device or a pipe with a plain file, nor a file its owner made read-only.
std::optional<FileError> checkTarget(const std::filesystem::path& path, struct stat& earlier, bool& exists) {
    exists = ::stat(path.c_str(), &earlier) == 0;
    if (!exists)
        return errno == ENOENT ? std::nullopt
                               : std::optional(systemError(FileError::Kind::CannotWrite, errno));
    if (S_ISREG(earlier.st_mode))
        return (earlier.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0
                   ? std::optional(FileError{FileError::Kind::ReadOnly})
                   : std::nullopt;
    const char* what = S_ISDIR(earlier.st_mode)                               ? "a folder"
                       : S_ISCHR(earlier.st_mode) || S_ISBLK(earlier.st_mode) ? "a device"
                       : S_ISFIFO(earlier.st_mode)                            ? "a pipe"
                       : S_ISSOCK(earlier.st_mode)                            ? "a socket"
                                                                              : "not a regular file";
    return FileError{FileError::Kind::NotAFile, what};
}

} // namespace

// ---- records

void appendRecord(std::string& out, const Record& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += ',';
        appendCell(out, cells[i]);
    }
    out += "\r\n";
}

// A record starts as one empty cell, so a blank line reads as one empty cell. A quote may only
// open a cell, and a line ends at LF or CRLF. A lone CR is malformed, and bytes ending without a
// line break are Truncated. a,"b,c" followed by CRLF reads as {"a", "b,c"}. row_ counts calls for
// error messages, starting at 1 for the header.
std::variant<Record, FileError> RecordReader::next() {
    ++row_;
    Record record(1);
    while (true) {
        if (pos_ == bytes_.size())
            return FileError{FileError::Kind::Truncated}; // every row ends with a line break
        const char c = bytes_[pos_++];
        if (c == '"') {
            if (!record.back().empty())
                return malformed("a quote inside an unquoted text");
            if (auto error = readQuoted(record.back()))
                return *error;
        } else if (c == ',') {
            record.emplace_back();
        } else if (c == '\n' || (c == '\r' && pos_ < bytes_.size() && bytes_[pos_] == '\n')) {
            pos_ += c == '\r';
            return record;
        } else if (c == '\r') {
            return malformed("a carriage return outside quotes");
        } else {
            record.back() += c;
        }
    }
}

FileError RecordReader::malformed(std::string_view what) const {
    return {FileError::Kind::Malformed, "row " + std::to_string(row_) + ": " + std::string(what)};
}

// After the opening quote: the text up to the closing one, which a separator or a line end must follow.
std::optional<FileError> RecordReader::readQuoted(std::string& cell) {
    while (true) {
        const auto quote = bytes_.find('"', pos_);
        if (quote == std::string_view::npos)
            return FileError{FileError::Kind::Truncated};
        cell.append(bytes_.substr(pos_, quote - pos_));
        pos_ = quote + 1;
        if (pos_ < bytes_.size() && bytes_[pos_] == '"') {
            cell += '"';
            ++pos_;
            continue;
        }
        if (pos_ < bytes_.size() && std::string_view(",\r\n").find(bytes_[pos_]) == std::string_view::npos)
            return malformed("text after a closing quote");
        return std::nullopt;
    }
}

// The first row must have three cells, the first equal to kind. The second must be a version of 1
// or more: "2x", "0" and "-1" are malformed, while a positive number too large for int, like
// "99999999999", counts as a newer version, as does any version above newest. The third cell, the
// screen name, is returned for the caller to check.
std::variant<std::string, FileError> readHeader(RecordReader& reader, std::string_view kind, int newest,
                                                int& version) {
    auto first = reader.next();
    const Record* header = std::get_if<Record>(&first);
    if (!header || header->size() != kColumns || (*header)[0] != kind)
        return FileError{FileError::Kind::NotScreenFile};
    const std::string& text = (*header)[1];
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), version);
    if (ec != std::errc() || end != text.data() + text.size() || version < 1) {
        return ec == std::errc::result_out_of_range && !text.starts_with('-')
                   ? FileError{FileError::Kind::NewerVersion, text}
                   : reader.malformed("no format version");
    }
    if (version > newest)
        return FileError{FileError::Kind::NewerVersion, text};
    return (*header)[2];
}

// The header's screen name must parse through screenNumber, and the End row, itself three cells,
// finishes the file. An output row keeps its table role in the second cell and its text in the
// third. From version 2 on, its number texts follow in any further cells, while a version 1 output
// row must have exactly three. A field row is name, label, text, and its name must be non-empty
// and seen only once; output rows are not counted as names.
std::variant<ScreenFile, FileError> readScreenRecords(RecordReader& reader) {
    ScreenFile file;
    auto name = readHeader(reader, kProgram, kScreenFileVersion, file.version);
    if (auto* error = std::get_if<FileError>(&name))
        return *error;
    file.screen = screenNumber(std::get<std::string>(name));
    if (file.screen == 0)
        return reader.malformed("no screen name");
    std::set<std::string, std::less<>> seen;
    while (true) {
        auto next = reader.next();
        if (auto* error = std::get_if<FileError>(&next))
            return *error;
        Record& record = std::get<Record>(next);
        // An output line may be followed by its numbers; every other row has three columns.
        const bool output = record[0] == kOutputRow && file.version >= 2;
        if (output ? record.size() < kColumns : record.size() != kColumns)
            return reader.malformed(std::to_string(record.size()) + " columns, not " +
                                    std::to_string(kColumns));
        if (record[0] == kEndRow)
            return file;
        if (record[0] == kOutputRow) {
            OutputRow& row = file.lines.emplace_back(
                OutputRow{.text = unguard(std::move(record[2])), .table = unguard(std::move(record[1]))});
            for (auto cell = record.begin() + kColumns; cell != record.end(); ++cell)
                row.numbers.push_back(unguard(std::move(*cell)));
        } else {
            if (record[0].empty())
                return reader.malformed("a row without a name");
            if (!seen.insert(record[0]).second)
                return reader.malformed(record[0] + " a second time");
            file.fields.push_back(
                {std::move(record[0]), unguard(std::move(record[1])), unguard(std::move(record[2]))});
        }
    }
}

// ---- files on disk

std::variant<std::string, FileError> readFileBytes(const std::filesystem::path& path, std::size_t limit) {
    std::error_code code;
    const auto status = std::filesystem::status(path, code);
    if (code)
        return FileError{FileError::Kind::CannotRead, systemReason(code)};
    if (!std::filesystem::is_regular_file(status))
        return FileError{FileError::Kind::CannotRead,
                         std::filesystem::is_directory(status)
                             ? systemReason(std::make_error_code(std::errc::is_a_directory))
                             : "not a regular file"};
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return FileError{FileError::Kind::CannotRead, std::strerror(errno)};
    std::string bytes(limit + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad())
        return FileError{FileError::Kind::CannotRead, std::strerror(errno)};
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > limit) {
        const auto size = std::filesystem::file_size(path, code);
        return FileError{FileError::Kind::TooLarge,
                         code ? "more than " + std::to_string(limit) : std::to_string(size)};
    }
    return bytes;
}

// Turns an error into the English sentence shown to the user: detail fills in the variable part,
// and CannotCreate adds the system's text for the saved code.
std::string describe(const FileError& error) {
    using Kind = FileError::Kind;
    switch (error.kind) {
    case Kind::CannotRead:
        return "cannot read the file (" + error.detail + ")";
    case Kind::CannotWrite:
        return "cannot write the file (" + error.detail + ")";
    case Kind::CannotCreate:
        return "cannot create a file in the folder " + error.detail + " (" + std::strerror(error.code) + ")";
    case Kind::NotAFile:
        return "not a regular file but " + error.detail + "; only files are replaced";
    case Kind::ReadOnly:
        return "the file is read-only";
    case Kind::TooLarge:
        return "file too large (" + error.detail + " bytes, at most " + std::to_string(kMaxScreenFileBytes) +
               ")";
    case Kind::NotText:
        return error.detail.empty() ? "not a text file" : error.detail;
    case Kind::NotScreenFile:
        return "not a fincalc screen file";
    case Kind::NewerVersion:
        return "file of a newer format version (" + error.detail + "; this program reads " +
               std::to_string(kScreenFileVersion) + ")";
    case Kind::OtherScreen:
        return "file of " + error.detail + ", another screen";
    case Kind::Malformed:
        return "malformed file (" + error.detail + ")";
    case Kind::Truncated:
        return "truncated file";
    case Kind::UnknownField:
        return "no field " + error.detail + " on this screen";
    case Kind::MissingField:
        return "field " + error.detail + " missing from the file";
    case Kind::NoEntries:
        return "screen has no entries";
    case Kind::NotShown:
        return "screen not shown";
    }
    return {};
}

// Rejects NUL bytes and any lead byte outside C2–DF, E0–EF and F0–F4, which covers stray
// continuation bytes. The length test requires extra more bytes after the lead. The mask 0x3F >>
// extra keeps 5, 4 or 3 bits of the lead. E0 80 80 decodes to 0, below 0x800, and is refused as
// overlong; ED A0 80 decodes to 0xD800 and is refused as a surrogate.
bool isUtf8Text(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[pos]);
        if (lead < 0x80) {
            if (lead == 0)
                return false;
            ++pos;
            continue;
        }
        // The shortest form only, no surrogates, nothing beyond U+10FFFF.
        const std::size_t extra = lead >= 0xC2 && lead <= 0xDF   ? 1
                                  : lead >= 0xE0 && lead <= 0xEF ? 2
                                  : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                                 : 0;
        if (extra == 0 || bytes.size() - pos <= extra)
            return false;
        char32_t c = lead & (0x3F >> extra);
        for (std::size_t i = 1; i <= extra; ++i) {
            const auto next = static_cast<unsigned char>(bytes[pos + i]);
            if ((next & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (next & 0x3F);
        }
        const char32_t smallest = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
        if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        pos += 1 + extra;
    }
    return true;
}

// A save is refused unless every output line and every field text is UTF-8, because readScreenFile
// refuses any file that is not UTF-8, so the file could not be opened again.
std::optional<FileError> checkText(const Screen& screen) {
    if (std::all_of(screen.lines.begin(), screen.lines.end(),
                    [](const PrintedLine& line) { return isUtf8Text(line.text); }) &&
        std::all_of(screen.texts.begin(), screen.texts.end(),
                    [](const auto& field) { return isUtf8Text(field.second); }))
        return std::nullopt;
    return FileError{FileError::Kind::NotText, "a field or an output line is not UTF-8 text"};
}

// The home screen and screens without fields have nothing to save or open.
bool keepsEntries(const ScreenDesign& design) { return design.number() != kHome && !design.fields().empty(); }

// The label tied to the field through buddy wins. Otherwise a field that names something is its
// own label. Otherwise the nearest naming control to the left on the same row and the nearest
// above in the same column are joined by a space: "Cash" and "Year 1" give "Cash Year 1", and with
// neither the label is "". The declared text is tested, not the current one.
std::string fieldLabel(const ScreenDesign& design, const Control& field) {
    const auto& controls = design.controls();
    const auto buddy = std::find_if(controls.begin(), controls.end(),
                                    [&](const Control& c) { return c.buddy == field.name; });
    if (buddy != controls.end())
        return buddy->text;
    // A worksheet box: a label, or a box whose declared text is not a number (an amount box may
    // start with its line's number), names a line or a column.
    const auto names = [](const Control& c) {
        return c.area == Area::Grid && !c.text.empty() &&
               (c.kind == ControlKind::Label || (c.kind == ControlKind::Field && !ReadWholeNumber(c.text)));
    };
    if (names(field))
        return field.text;           // a line's or a column's name box
    const Control* line = nullptr;   // nearest to the left on the same row
    const Control* column = nullptr; // nearest above in the same column
    for (const Control& c : controls) {
        if (!names(c))
            continue;
        if (c.row == field.row && c.col < field.col && (!line || c.col > line->col))
            line = &c;
        if (c.col == field.col && c.row < field.row && (!column || c.row > column->row))
            column = &c;
    }
    std::string label = line ? line->text : std::string();
    if (column)
        label += (label.empty() ? "" : " ") + column->text;
    return label;
}

namespace {

// A kept role is the role's name, then ':' before the first column name, with '|' between the
// rest.
constexpr std::string_view kHeaderRole = "表头", kRowRole = "表行";
constexpr char kColumnsAfter = ':', kColumnSeparator = '|';

// A header with columns A and B gives "表头:A|B", a row without columns gives "表行", and a plain line
// gives "".
std::string tableRole(const PrintedLine& line) {
    std::string role(line.table == TableRole::Header ? kHeaderRole
                     : line.table == TableRole::Row  ? kRowRole
                                                     : "");
    for (std::size_t k = 0; k < line.columns.size(); ++k)
        role += (k == 0 ? kColumnsAfter : kColumnSeparator) + line.columns[k];
    return role;
}

// The table role and columns of a kept line; any other label (an older file's, a user's edit) is a
// line of its own.
void readTableRole(std::string_view role, PrintedLine& line) {
    const std::size_t colon = role.find(kColumnsAfter);
    const std::string_view name = role.substr(0, colon);
    line.table = name == kHeaderRole ? TableRole::Header
                 : name == kRowRole  ? TableRole::Row
                                     : TableRole::None;
    if (line.table == TableRole::None || colon == std::string_view::npos)
        return;
    for (std::string_view rest = role.substr(colon + 1);;) {
        const std::size_t bar = rest.find(kColumnSeparator);
        line.columns.emplace_back(rest.substr(0, bar));
        if (bar == std::string_view::npos)
            break;
        rest.remove_prefix(bar + 1);
    }
}

} // namespace

// Each number is kept as the text its span covers, not as offsets. Its kind is not written, so
// printedLine gives every span the default Plain.
OutputRow outputRow(const PrintedLine& line) {
    OutputRow row{.text = line.text, .table = tableRole(line)};
    for (const Span& span : line.numbers)
        row.numbers.push_back(line.text.substr(span.first, span.last - span.first));
    return row;
}

// Numbers are located from the last backward, each found no later than where the previous one
// started, so spans stay ordered and disjoint. In "1  1073.64  240.31", 240.31 is found at 12,
// then 1073.64 at 3 ending before 12, then 1 at 0 rather than inside 1073.64. An empty number, or
// one not found, drops all spans and keeps only the text.
PrintedLine printedLine(const OutputRow& row) {
    PrintedLine line{row.text};
    readTableRole(row.table, line);
    std::size_t end = line.text.size();
    for (auto number = row.numbers.rbegin(); number != row.numbers.rend(); ++number) {
        const std::size_t at = number->empty() || end < number->size()
                                   ? std::string::npos
                                   : line.text.rfind(*number, end - number->size());
        if (at == std::string::npos) { // numbers that are not in the text: the text alone
            line.numbers.clear();
            return line;
        }
        line.numbers.insert(line.numbers.begin(), Span{at, at + number->size()});
        end = at;
    }
    return line;
}

std::vector<PrintedLine> printedLines(const std::vector<OutputRow>& rows) {
    std::vector<PrintedLine> lines;
    lines.reserve(rows.size());
    for (const OutputRow& row : rows)
        lines.push_back(printedLine(row));
    return lines;
}

namespace {

// An output line's row: the line, then each of its numbers.
Record outputRecord(const OutputRow& line) {
    Record cells{std::string(kOutputRow), guard(line.table), guard(line.text)};
    for (const std::string& number : line.numbers)
        cells.push_back(guard(number));
    return cells;
}

} // namespace

// Fields are taken in field-number order, each with fieldLabel's label and its current text, which
// must be present in texts. The version stays at ScreenFile's own default.
ScreenFile snapshot(const ScreenDesign& design, const FieldTexts& texts,
                    const std::vector<PrintedLine>& lines) {
    ScreenFile file{.screen = design.number()};
    for (const PrintedLine& line : lines)
        file.lines.push_back(outputRow(line));
    for (const Control* field : design.fields())
        file.fields.push_back({field->name, fieldLabel(design, *field), texts.find(field->name)->second});
    return file;
}

ScreenFile snapshot(const Screen& screen) { return snapshot(screen.design, screen.texts, screen.lines); }

// Field names are written unguarded, while labels, texts and output cells are guarded. The End row
// closes the records so that a cut-off file is noticed.
void appendScreenRecords(std::string& out, const ScreenFile& file) {
    appendRecord(out, {std::string(kProgram), std::to_string(file.version), screenName(file.screen)});
    for (const FieldEntry& field : file.fields)
        appendRecord(out, {field.name, guard(field.label), guard(field.text)});
    for (const OutputRow& line : file.lines)
        appendRecord(out, outputRecord(line));
    appendRecord(out, {std::string(kEndRow), "", ""});
}

// The byte order mark comes first; readScreenFile removes it again when present.
std::string writeScreenFile(const ScreenFile& file) {
    std::string out(kByteOrderMark);
    appendScreenRecords(out, file);
    return out;
}

// The size limit applies before the mark is removed. If bytes remain after the End row, next()
// moves the row count onto that row so the message names it.
std::variant<ScreenFile, FileError> readScreenFile(std::string_view bytes) {
    if (bytes.size() > kMaxScreenFileBytes)
        return FileError{FileError::Kind::TooLarge, std::to_string(bytes.size())};
    if (bytes.starts_with(kByteOrderMark)) // spreadsheet programs may save without it
        bytes.remove_prefix(kByteOrderMark.size());
    if (!isUtf8Text(bytes))
        return FileError{FileError::Kind::NotText};
    RecordReader reader(bytes);
    auto file = readScreenRecords(reader);
    if (std::holds_alternative<ScreenFile>(file) && !reader.atEnd()) {
        reader.next();
        return reader.malformed("a row after the last one");
    }
    return file;
}

// Every field in the file must be a Field of the design, and every field of the design must be in
// the file; the first mismatch is returned. Labels and output lines are not compared.
std::optional<FileError> checkFits(const ScreenFile& file, const ScreenDesign& design) {
    if (file.screen != design.number())
        return FileError{FileError::Kind::OtherScreen, screenName(file.screen)};
    for (const FieldEntry& entry : file.fields) {
        const Control* control = design.find(entry.name);
        if (!control || control->kind != ControlKind::Field)
            return FileError{FileError::Kind::UnknownField, entry.name};
    }
    for (const Control* field : design.fields())
        if (std::none_of(file.fields.begin(), file.fields.end(),
                         [&](const FieldEntry& entry) { return entry.name == field->name; }))
            return FileError{FileError::Kind::MissingField, field->name};
    return std::nullopt;
}

// Writes into a temporary file beside the followed target and renames it over the target, so the
// target holds either its old bytes or the new ones. Any failure after creation removes the
// temporary. An existing file's mode, owner and group are set before fsync so they reach the disk
// with the contents; failures to copy them are ignored.
std::optional<FileError> replaceFile(const std::filesystem::path& requested, const FileWriter& write) {
    auto followed = followLinks(requested);
    if (auto* error = std::get_if<FileError>(&followed))
        return *error;
    const std::filesystem::path& path = std::get<std::filesystem::path>(followed);
    struct stat earlier {};
    bool exists = false;
    if (auto refused = checkTarget(path, earlier, exists))
        return refused;

    removeStaleTemporaries(path);
    auto created = createTemporary(path);
    if (auto* error = std::get_if<FileError>(&created))
        return *error;
    const std::filesystem::path& temporary = std::get<std::filesystem::path>(created);
    const auto fail = [&](const WriteFailure& why) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return FileError{FileError::Kind::CannotWrite, why.reason, why.code};
    };
    if (auto failed = write(temporary))
        return fail(*failed);
    if (exists) {
        // The earlier file's permissions, owner and group carry over to its replacement.
        ::chmod(temporary.c_str(), earlier.st_mode & 07777);
        keepOwner(temporary, earlier);
    }
    if (auto failed = syncToDisk(temporary))
        return fail(*failed);
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return fail(WriteFailure(std::strerror(errno), errno));
    return std::nullopt;
}

std::optional<FileError> writeFileBytes(const std::filesystem::path& path, std::string_view bytes) {
    // The lambda refers to bytes, which is only used during this call.
    return replaceFile(path,
                       [&](const std::filesystem::path& temporary) { return writeBytes(temporary, bytes); });
}

namespace {

// The reason shown in brackets when a file drops output lines.
constexpr std::string_view kFileLimit = "文件最多1 MiB";

// How many of a screen's output lines, the earliest first, its file keeps: all of them, or as many
// as leave room for the note that says what was left out.
std::size_t keptLines(const Screen& screen, const ScreenFile& entries) {
    const std::size_t total = screen.lines.size();
    std::size_t size = writeScreenFile(entries).size();
    std::string row;
    const auto rowSize = [&](const OutputRow& line) {
        row.clear();
        appendRecord(row, outputRecord(line));
        return row.size();
    };
    std::size_t all = size;
    for (const PrintedLine& line : screen.lines)
        all += rowSize(outputRow(line));
    if (all <= kMaxScreenFileBytes)
        return total;
    // The note's counts of kept and left-out lines take at most one count of the total's digits more
    // than this one's.
    size += rowSize({linesLeftOutNote(total, total, kFileLimit)}) + std::to_string(total).size();
    std::size_t kept = 0;
    while (kept < total && size + rowSize(outputRow(screen.lines[kept])) <= kMaxScreenFileBytes)
        size += rowSize(outputRow(screen.lines[kept++]));
    return kept;
}

// The entries and labels alone, with no output lines, so their size is the base that keptLines
// adds to.
ScreenFile entriesOnly(const Screen& screen) {
    ScreenFile file = snapshot(screen);
    file.lines.clear();
    return file;
}

} // namespace

// The note says that of total output lines only the first kept were kept, and the following total
// - kept were not, with limit in brackets; (3, 5) reads 5, 3 and 2.
std::string linesLeftOutNote(std::size_t kept, std::size_t total, std::string_view limit) {
    return "输出区的" + std::to_string(total) + "行只保留了前" + std::to_string(kept) + "行，其后的" +
           std::to_string(total - kept) + "行没有保留（" + std::string(limit) + "）。";
}

// Repeats saveScreen's computation, so the note matches what a save would keep; "" when every line
// fits.
std::string fileLinesNote(const Screen& screen) {
    const std::size_t kept = keptLines(screen, entriesOnly(screen));
    return kept < screen.lines.size() ? linesLeftOutNote(kept, screen.lines.size(), kFileLimit) : "";
}

// The same kind of note for a workbook, which keeps at most kMaxWorkbookLines lines.
std::string workbookLinesNote(const Screen& screen) {
    return screen.lines.size() > kMaxWorkbookLines
               ? linesLeftOutNote(kMaxWorkbookLines, screen.lines.size(), "工作表最多保留1000000行输出")
               : "";
}

// The checks run in order: entries first, then UTF-8, then the line budget. A dropped tail is
// replaced by the note as one plain output row without numbers.
std::optional<FileError> saveScreen(const Screen& screen, const std::filesystem::path& path) {
    if (!keepsEntries(screen.design))
        return FileError{FileError::Kind::NoEntries};
    if (auto error = checkText(screen))
        return error;
    ScreenFile file = entriesOnly(screen);
    const std::size_t kept = keptLines(screen, file);
    for (std::size_t k = 0; k < kept; ++k)
        file.lines.push_back(outputRow(screen.lines[k]));
    if (kept < screen.lines.size())
        file.lines.push_back({linesLeftOutNote(kept, screen.lines.size(), kFileLimit)});
    const std::string bytes = writeScreenFile(file);
    if (bytes.size() > kMaxScreenFileBytes) // the entries alone are too large
        return FileError{FileError::Kind::TooLarge, std::to_string(bytes.size())};
    return writeFileBytes(path, bytes);
}

// The screen must exist and be shown. Only the file's field texts reach session.restore; its
// labels and output lines are read and checked but not restored.
std::optional<FileError> openScreenFrom(Session& session, int screen, std::string_view bytes) {
    const Screen* target = session.screen(screen);
    if (!target || !target->visible)
        return FileError{FileError::Kind::NotShown};
    if (!keepsEntries(target->design))
        return FileError{FileError::Kind::NoEntries};
    auto read = readScreenFile(bytes);
    if (auto* error = std::get_if<FileError>(&read))
        return *error;
    const ScreenFile& file = std::get<ScreenFile>(read);
    if (auto error = checkFits(file, target->design))
        return error;
    FieldTexts texts;
    for (const FieldEntry& entry : file.fields)
        texts.emplace(entry.name, entry.text);
    session.restore(screen, texts);
    return std::nullopt;
}

// The file is read within readFileBytes's default limit; the bytes are then handled exactly as by
// openScreenFrom.
std::optional<FileError> openScreen(Session& session, int screen, const std::filesystem::path& path) {
    auto bytes = readFileBytes(path);
    if (auto* error = std::get_if<FileError>(&bytes))
        return *error;
    return openScreenFrom(session, screen, std::get<std::string>(bytes));
}

} // namespace fincalc
