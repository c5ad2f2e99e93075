/*
 * Turns printed lines into what front ends lay out. cellsOf cuts one line's text at its number
 * spans into text cells and number cells. outputParts groups the output area's lines into single
 * lines and tables, using each line's table role and column names.
 */
#include "app/Printed.h"

namespace fincalc {

namespace {

// Only spaces are trimmed, not tabs; empty or all-space text gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

// Walks the spans in order. For each span it adds the trimmed text before it, then the span's text
// as a number cell with its kind, and finally the trimmed rest of the line. The spans must be
// ascending, non-overlapping and inside the text, because to - from is unsigned.
std::vector<Cell> cellsOf(const PrintedLine& line) {
    std::vector<Cell> cells;
    const std::string_view text = line.text;
    const auto addText = [&](std::size_t from, std::size_t to) {
        if (const std::string_view t = trimmed(text.substr(from, to - from)); !t.empty())
            cells.push_back({std::string(t)});
    };
    std::size_t at = 0;
    for (const Span& span : line.numbers) {
        addText(at, span.first);
        cells.push_back({std::string(text.substr(span.first, span.last - span.first)), true, span.kind});
        at = span.last;
    }
    addText(at, text.size());
    return cells;
}

// A line with no columns, or with no table role, stands alone. A header or row that has columns
// opens a table, which takes every following row that has no columns of its own. Header, Row, Row,
// plain line gives the parts [1,3) with the header's columns and [3,4); a header with no rows
// after it gives an empty table [k+1,k+1).
std::vector<OutputPart> outputParts(const std::vector<PrintedLine>& lines) {
    std::vector<OutputPart> parts;
    for (std::size_t k = 0; k < lines.size();) {
        const PrintedLine& line = lines[k];
        const bool header = line.table == TableRole::Header;
        if (line.columns.empty() || line.table == TableRole::None) {
            parts.push_back({k, k + 1});
            ++k;
            continue;
        }
        const std::size_t first = header ? k + 1 : k;
        std::size_t last = k + 1;
        while (last < lines.size() && lines[last].table == TableRole::Row && lines[last].columns.empty())
            ++last;
        parts.push_back({first, last, line.columns});
        k = last;
    }
    return parts;
}

} // namespace fincalc
