// Statements read from the files people have: a spreadsheet's .csv (UTF-8 with or without a byte-order
// mark, or GB18030/GBK) or the first sheet of an .xlsx workbook, item names down the first column and
// period labels across the first row.
#pragma once

#include "calc/statements/StatementAnalysis.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fincalc::statements {

// Larger files are refused: a company's statements take a few kilobytes.
constexpr std::size_t kMaxStatementFileBytes = std::size_t{4} << 20;

// The cells of a sheet, row by row, each the text it shows ("" for an empty cell); or why the file
// could not be read as one.
struct SheetCells {
    std::vector<std::vector<std::string>> rows{};
    std::string problem{};
};

// What reads an .xlsx workbook's first sheet; it lives outside the core, which has no XML reader.
using WorkbookReader = SheetCells (*)(std::string_view bytes);

// Whether the bytes are a zip container (an .xlsx workbook) rather than text.
bool isZip(std::string_view bytes);

// The text of a .csv file as UTF-8: the byte-order mark dropped, GB18030 (and so GBK) converted;
// nothing when the bytes are neither.
std::optional<std::string> decodeText(std::string_view bytes);

// The fields of each line of CSV text (RFC 4180 quotes; LF or CRLF line ends), or of tab-separated
// text when the first line has tabs and no commas.
SheetCells readCsv(std::string_view text);

// The item a row's name stands for, its usual variants and traditional characters included.
std::optional<Item> matchItem(std::string_view name);

// A statement file as the worksheet takes it: up to five periods, oldest first; the names of rows
// with figures that match no item; or the problem, naming the row and column, when it is not one.
struct StatementRead {
    Statements statements{};
    std::vector<std::string> unknown{};
    std::string problem{};
};
StatementRead readStatement(const SheetCells& sheet);

// A whole file: refused when empty, too large, not text or of an unknown encoding; an .xlsx workbook
// read by `workbook`, or refused when the program has none.
StatementRead readStatementFile(std::string_view bytes, WorkbookReader workbook);

} // namespace fincalc::statements
