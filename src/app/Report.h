// What a printed page or a PDF of a screen holds, as plain data for the module that lays it out:
// the title, the entries and the results, tables as tables.
#pragma once

#include "app/Catalogue.h"
#include "app/Printed.h"

#include <string>
#include <utility>
#include <vector>

namespace fincalc {

struct ReportTable {
    std::vector<std::string> columns;    // empty for a single line
    std::vector<std::vector<Cell>> rows; // a single line is one row
};

struct Report {
    std::string title;  // the screen's title
    std::string screen; // "Form165"
    // A calculator's entries as labelled values; a worksheet's grid as its table, one text a cell
    // ("" where the grid has none).
    std::vector<std::pair<std::string, std::string>> entries{};
    std::vector<std::vector<std::string>> grid{};
    std::vector<ReportTable> results{}; // the output area in reading order
    std::string chartPng{};             // the screen's chart as a PNG picture, when one is open
};

Report reportOf(const Screen& screen);

} // namespace fincalc
