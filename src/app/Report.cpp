/*
 * Builds a Report from a shown screen. A design wider than a label-and-field pair copies its grid
 * cell by cell, with field cells taking the screen's current texts. Any other design lists each
 * field as a labelled entry. The output lines become one ReportTable per output part, and chartPng
 * is left empty here.
 */
#include "app/Report.h"

#include "app/ScreenFile.h"

namespace fincalc {

namespace {

// A grid of more columns than a label and its field is a worksheet, printed as its table.
constexpr int kCalculatorColumns = 2;

} // namespace

Report reportOf(const Screen& screen) {
    const ScreenDesign& design = screen.design;
    Report report{.title = design.title(), .screen = screenName(design.number())};
    const GridExtent extent = gridExtent(design);
    // More than two columns marks a worksheet. The grid is sized rows by columns, buttons and
    // unused cells stay "", labels give their caption and fields their current text.
    if (extent.columns > kCalculatorColumns) {
        report.grid.assign(static_cast<std::size_t>(extent.rows),
                           std::vector<std::string>(static_cast<std::size_t>(extent.columns)));
        for (const Control& c : design.controls())
            if (c.area == Area::Grid && c.kind != ControlKind::Button)
                report.grid[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.col)] =
                    c.kind == ControlKind::Field ? screen.texts.find(c.name)->second : c.text;
    } else {
        // A calculator lists each field in field-number order, labelled by fieldLabel, paired with
        // its current text.
        for (const Control* field : design.fields())
            report.entries.emplace_back(fieldLabel(design, *field), screen.texts.find(field->name)->second);
    }
    for (const OutputPart& part : outputParts(screen.lines)) {
        // Each output part becomes one table; a single line is a table without columns holding one
        // row of cells.
        ReportTable& table = report.results.emplace_back(ReportTable{part.columns, {}});
        for (std::size_t k = part.first; k < part.last; ++k)
            table.rows.push_back(cellsOf(screen.lines[k]));
    }
    return report;
}

} // namespace fincalc
