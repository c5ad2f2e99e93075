#include "export/Workbook.h"

#include "app/Number.h"

#include <xlsxwriter.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fincalc {

namespace {

// Column widths in characters: a Chinese character takes two.
constexpr double kMinWidth = 8;
constexpr double kMaxWidth = 60;
// A table of more rows keeps its header in view as the sheet scrolls.
constexpr std::size_t kLongTable = 20;

double displayWidth(std::string_view text) {
    double width = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            width += 1;
        else if (byte >= 0xE0) // the lead byte of a character of three or four bytes: CJK and wider
            width += 2;
        else if (byte >= 0xC0)
            width += 1;
    }
    return width;
}

// The number format a typed text asks for: "8%" a percent, "1,000.50" thousands and two decimals;
// nothing for a plain number.
std::string typedFormat(std::string_view text) {
    const bool percent =
        text.find('%') != std::string_view::npos || text.find("％") != std::string_view::npos;
    const bool grouped =
        text.find(',') != std::string_view::npos || text.find("，") != std::string_view::npos;
    if (!percent && !grouped)
        return {};
    const auto point = text.find_first_of(".");
    int decimals = 0;
    if (point != std::string_view::npos)
        while (point + 1 + decimals < text.size() && text[point + 1 + decimals] >= '0' &&
               text[point + 1 + decimals] <= '9')
            ++decimals;
    std::string format = grouped ? "#,##0" : "0";
    if (decimals > 0)
        format += '.' + std::string(static_cast<std::size_t>(decimals), '0');
    return percent ? format + '%' : format;
}

std::string kindFormat(NumberKind kind) {
    switch (kind) {
    case NumberKind::Money:
        return "#,##0.00";
    case NumberKind::Count:
        return "0";
    case NumberKind::Plain:
        break;
    }
    return {};
}

// A text as a cell holds it. A spreadsheet reads "_xHHHH_" in a cell as the character HHHH, so such a
// text in a field is written with its underscore escaped; and the two non-characters U+FFFE and
// U+FFFF, which XML does not allow, are written in that form. The library escapes control characters.
std::string cellText(std::string_view text) {
    const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    std::string cell;
    cell.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const std::string_view rest = text.substr(pos);
        if (rest.size() >= 7 && rest.starts_with("_x") &&
            std::all_of(rest.begin() + 2, rest.begin() + 6, isHex) && rest[6] == '_') {
            cell += "_x005F_";
            continue;
        }
        if (rest.starts_with("\xEF\xBF\xBE") || rest.starts_with("\xEF\xBF\xBF")) {
            cell += rest[2] == '\xBE' ? "_xFFFE_" : "_xFFFF_";
            pos += 2;
            continue;
        }
        cell += text[pos];
    }
    return cell;
}

class Sheet {
public:
    explicit Sheet(lxw_workbook* book, const std::string& name)
        : book_(book), sheet_(workbook_add_worksheet(book, name.c_str())) {
        heading_ = workbook_add_format(book);
        format_set_bold(heading_);
        format_set_align(heading_, LXW_ALIGN_CENTER);
        centred_ = workbook_add_format(book);
        format_set_align(centred_, LXW_ALIGN_CENTER);
        label_ = workbook_add_format(book);
        format_set_align(label_, LXW_ALIGN_RIGHT);
    }

    void control(const Control& c, const std::string& text, int gridColumns) {
        const auto row = static_cast<lxw_row_t>(c.row);
        const auto col = static_cast<lxw_col_t>(c.col);
        if (c.kind == ControlKind::Field) {
            if (const auto number = ReadWholeNumber(text))
                check(worksheet_write_number(sheet_, row, col, *number, numberFormat(typedFormat(text))));
            else if (!text.empty())
                check(worksheet_write_string(sheet_, row, col, cellText(text).c_str(), nullptr));
            widen(c.col, text);
            return;
        }
        // A label that is a number names a period or a year: a number, so a formula can use it.
        if (const auto number = ReadWholeNumber(text); number && c.colSpan == 1 && !c.heading) {
            check(worksheet_write_number(sheet_, row, col, *number, nullptr));
            return;
        }
        // As the screen shows them: headings bold and centred, titles centred over their columns,
        // labels against their fields.
        const int span = c.colSpan == 0 ? gridColumns - c.col : c.colSpan;
        lxw_format* format = c.heading ? heading_ : span > 1 ? centred_ : !c.buddy.empty() ? label_ : nullptr;
        if (span > 1) {
            check(worksheet_merge_range(sheet_, row, col, row, static_cast<lxw_col_t>(c.col + span - 1),
                                        text.c_str(), format));
        } else {
            check(worksheet_write_string(sheet_, row, col, text.c_str(), format));
            widen(c.col, text);
        }
    }

    // One cell per item of a printed line, from column A: its texts and its numbers, each a
    // number formatted for what it counts.
    void cells(int row, const std::vector<Cell>& cells) {
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const auto r = static_cast<lxw_row_t>(row);
            const auto c = static_cast<lxw_col_t>(k);
            const Cell& cell = cells[k];
            if (const auto number = cell.number ? ReadWholeNumber(cell.text) : std::nullopt) {
                check(worksheet_write_number(sheet_, r, c, *number, numberFormat(kindFormat(cell.kind))));
            } else {
                check(worksheet_write_string(sheet_, r, c, cellText(cell.text).c_str(), nullptr));
                if (k + 1 < cells.size()) // a label that runs on into the next cell would hide under it
                    widen(static_cast<int>(k), cell.text);
            }
        }
    }

    void header(int row, const std::vector<std::string>& columns) {
        for (std::size_t k = 0; k < columns.size(); ++k) {
            check(worksheet_write_string(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(k),
                                         columns[k].c_str(), heading_));
            widen(static_cast<int>(k), columns[k]);
        }
    }

    // A table's rows stay in view under its header as the sheet scrolls.
    void freezeAbove(int row) { worksheet_freeze_panes(sheet_, static_cast<lxw_row_t>(row), 0); }

    // The first cell that could not be written (a text beyond a cell's 32,767 characters), if any.
    lxw_error failure() const { return failure_; }

    void setWidths() {
        for (const auto& [col, width] : widths_)
            worksheet_set_column(sheet_, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col),
                                 std::clamp(width + 2, kMinWidth, kMaxWidth), nullptr);
    }

private:
    // The workbook's format for a number format string; nullptr for the general one.
    lxw_format* numberFormat(const std::string& format) {
        if (format.empty())
            return nullptr;
        lxw_format*& made = numberFormats_[format];
        if (!made) {
            made = workbook_add_format(book_);
            format_set_num_format(made, format.c_str());
        }
        return made;
    }

    void check(lxw_error result) {
        if (failure_ == LXW_NO_ERROR)
            failure_ = result;
    }
    void widen(int col, std::string_view text) { widths_[col] = std::max(widths_[col], displayWidth(text)); }

    lxw_workbook* book_;
    lxw_worksheet* sheet_;
    std::map<std::string, lxw_format*> numberFormats_;
    lxw_format* heading_;
    lxw_format* centred_;
    lxw_format* label_;
    std::map<int, double> widths_;
    lxw_error failure_ = LXW_NO_ERROR;
};

// What the library's failure means for the user: the system's reason when it had one.
WriteFailure failureOf(lxw_error error, int code) {
    switch (error) {
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        return WriteFailure("a text is longer than the 32767 characters a cell holds");
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return WriteFailure(std::strerror(ENOMEM), ENOMEM);
    default:
        return code != 0 ? WriteFailure(std::strerror(code), code) : WriteFailure(lxw_strerror(error));
    }
}

// The library reports its failures on standard error as well as in its results; only the results
// reach the user, as a message that says what went wrong.
class QuietStandardError {
public:
    QuietStandardError() : saved_(::dup(STDERR_FILENO)) {
        std::fflush(stderr);
        const int discard = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (discard >= 0) {
            ::dup2(discard, STDERR_FILENO);
            ::close(discard);
        }
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_;
};

std::optional<WriteFailure> writeWorkbook(const Screen& screen, const std::filesystem::path& path) {
    const QuietStandardError quiet;
    const ScreenDesign& design = screen.design;
    errno = 0;
    lxw_workbook* book = workbook_new(path.c_str());
    if (!book)
        return failureOf(LXW_ERROR_CREATING_TMPFILE, errno);
    Sheet sheet(book, screenName(design.number()));

    const GridExtent grid = gridExtent(design);
    for (const Control& c : design.controls()) {
        if (c.area != Area::Grid || c.kind == ControlKind::Button)
            continue;
        sheet.control(c, c.kind == ControlKind::Field ? screen.texts.find(c.name)->second : c.text,
                      grid.columns);
    }
    int row = grid.rows + 1; // a blank row between the screen and its output
    bool frozen = false;
    std::size_t written = 0; // output lines, of at most kMaxWorkbookLines
    for (const OutputPart& part : outputParts(screen.lines)) {
        if (written >= kMaxWorkbookLines)
            break;
        if (part.isTable()) {
            if (!frozen && part.last - part.first > kLongTable) { // its header stays in view
                sheet.freezeAbove(row + 1);
                frozen = true;
            }
            sheet.header(row++, part.columns);
        }
        for (std::size_t k = part.first; k < part.last && written < kMaxWorkbookLines; ++k, ++written)
            sheet.cells(row++, cellsOf(screen.lines[k]));
    }
    if (written < screen.lines.size())
        sheet.cells(row, {Cell{workbookLinesNote(screen)}});
    sheet.setWidths();

    const lxw_error failed = sheet.failure();
    errno = 0;
    const lxw_error closed = workbook_close(book); // frees the workbook in any case
    const int code = errno;
    if (failed != LXW_NO_ERROR)
        return failureOf(failed, 0);
    if (closed != LXW_NO_ERROR)
        return failureOf(closed, code);
    return std::nullopt;
}

} // namespace

std::optional<FileError> exportWorkbook(const Screen& screen, const std::filesystem::path& path) {
    if (!keepsEntries(screen.design))
        return FileError{FileError::Kind::NoEntries};
    if (auto error = checkText(screen))
        return error;
    return replaceFile(
        path, [&](const std::filesystem::path& temporary) { return writeWorkbook(screen, temporary); });
}

} // namespace fincalc
