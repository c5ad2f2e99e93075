// A printed line as the session keeps it: its text, where its number items stand, and its part in a
// table, so that every front end can set values apart from their labels and show tables as tables.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fincalc {

// What a number item counts, so that a spreadsheet or a page can format it.
enum class NumberKind {
    Plain, // a computed value
    Money, // an amount to the cent
    Count, // a number that labels something: a period, a year
};

// Where a printed line's number item stands in it: byte offsets [first, last).
struct Span {
    std::size_t first;
    std::size_t last;
    NumberKind kind = NumberKind::Plain;
    bool operator==(const Span&) const = default;
};

enum class TableRole {
    None,
    Header, // names the columns of the rows that follow it
    Row,    // one row of the table above it
};

struct PrintedLine {
    std::string text{};
    std::vector<Span> numbers{};
    TableRole table = TableRole::None;
    // A header's column names; on a row, those of a table that has no header line and begins here.
    std::vector<std::string> columns{};
    // Why a value of the line is empty, and what a check found in its figures, each once.
    std::vector<std::string> notes{};
    bool operator==(const PrintedLine&) const = default;
};

// One cell of a table row: a number item, or the text between two of them.
struct Cell {
    std::string text;
    bool number = false;
    NumberKind kind = NumberKind::Plain;
    bool operator==(const Cell&) const = default;
};

// A line's items in order: each number, and each text around them that is not blank (trimmed).
// "1  1073.64  240.31" is three numbers; "NPV1=3.5" is the text "NPV1=" and the number 3.5.
std::vector<Cell> cellsOf(const PrintedLine& line);

// The output area in reading order: single lines, and tables. A table's header line is not one of
// its rows: its names are the table's columns.
struct OutputPart {
    std::size_t first; // the lines [first, last)
    std::size_t last;
    std::vector<std::string> columns{}; // a table's column names; empty for a single line
    bool isTable() const { return !columns.empty(); }
};
std::vector<OutputPart> outputParts(const std::vector<PrintedLine>& lines);

} // namespace fincalc
