// The statement analysis worksheet (Form171): where its boxes stand, the statements they hold, and
// filling it from a file.
#pragma once

#include "app/Session.h"
#include "calc/statements/StatementFile.h"

#include <filesystem>

namespace fincalc::statements {

constexpr int kAnalysisScreen = 171;

// Text1 to Text5 label the periods; period p's amount of item i is Text(100p + i + 1), p from 1.
inline int labelBox(std::size_t period) { return static_cast<int>(period) + 1; }
inline int amountBox(Item item, std::size_t period) {
    return 100 * (static_cast<int>(period) + 1) + static_cast<int>(item) + 1;
}
constexpr int kChartRatioBox = 6; // the ratio the chart draws
constexpr int kFillPeriodBox = 7; // the period "从报表填入" fills

// The periods the worksheet's boxes hold: each column with an amount, read as every box is read.
template <class Reader> Statements readStatements(const Reader& boxes) {
    Statements statements;
    for (std::size_t p = 0; p < kPeriodCount; ++p) {
        Period period{.column = p, .label = boxes.text(fieldName(labelBox(p)))};
        for (std::size_t i = 0; i < kItemCount; ++i)
            if (const int box = amountBox(static_cast<Item>(i), p); boxes.filled(box))
                period.amounts[i] = boxes.num(box).value();
        if (period.used())
            statements.periods.push_back(std::move(period));
    }
    return statements;
}

// Reads a statement file into the worksheet, which must be created: the whole table replaced, a line
// saying what was read and a note naming the rows it did not know; or, when the file cannot be read
// whole, a message naming the problem and nothing changed.
void importStatement(Session& session, const std::filesystem::path& file, WorkbookReader workbook);

} // namespace fincalc::statements
