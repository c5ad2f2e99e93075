// What the cost worksheets share: tables of text boxes, one grid row per table row, whose heading
// boxes hold their names (the handlers never read them) and whose data boxes start empty.
#pragma once

#include "app/Session.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fincalc::cost {

// A box of a table: a heading holding its name, or a data box (no text), which starts empty.
struct Cell {
    int box;
    std::string_view text{};
};

inline Cell heading(int box, std::string_view text) { return {box, text}; }
inline Cell data(int box) { return {box}; }

// One row of a table, its boxes left to right from column 0.
inline void tableRow(ScreenDesign& design, int row, std::initializer_list<Cell> cells) {
    int col = 0;
    for (const Cell& cell : cells)
        design.box(fieldName(cell.box), row, col++, std::string(cell.text));
}

// "清空": empties the data boxes range by range, in order; the headings and the output area stay.
inline Handler clearing(std::initializer_list<std::pair<int, int>> ranges) {
    return [ranges = std::vector(ranges)](Ctx& c) {
        for (const auto& [first, last] : ranges)
            c.clearFields(first, last);
    };
}

} // namespace fincalc::cost
