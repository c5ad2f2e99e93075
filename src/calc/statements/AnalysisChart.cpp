// The statement analysis's chart: the ratio named in its box, period by period.
#include "calc/Charts.h"
#include "calc/statements/AnalysisSheet.h"

#include <algorithm>
#include <cmath>

namespace fincalc {

Chart ratioTrendChart(const Fields& f) {
    using namespace statements;
    const Statements s = readStatements(f);
    const std::string wanted = f.text(fieldName(kChartRatioBox));
    const auto rows = ratioTable(s);
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const RatioRow& r) { return r.name == wanted; });
    // An empty table is reported before an unknown ratio name, although the row lookup above has
    // already run.
    if (s.periods.empty())
        return noteOnly("请先填写至少一期的报表项目。");
    if (row == rows.end()) {
        std::string names;
        for (const RatioRow& r : rows)
            names += (names.empty() ? "" : "、") + r.name;
        return noteOnly("“作图指标”应是这些指标之一：" + names + "。");
    }
    // Periods labelled by whole years stand at their year, others at their column's number.
    const bool years = std::all_of(s.periods.begin(), s.periods.end(), [](const Period& p) {
        const auto year = ReadWholeNumber(p.label);
        return year && *year == std::floor(*year);
    });
    ChartPlot plot{.title = wanted + "（各期）"};
    ChartSeries line{wanted, ChartSeries::Style::Line};
    for (std::size_t k = 0; k < s.periods.size(); ++k) {
        // A period without this ratio gets no point and no mark, so the line joins the nearest
        // periods that have one.
        if (row->values[k].empty())
            continue;
        const double x = years ? *ReadWholeNumber(s.periods[k].label) : double(s.periods[k].column + 1);
        const ChartPoint at{x, row->values[k].num().toDouble()};
        line.points.push_back(at);
        plot.marks.push_back({named(periodName(s.periods[k]), row->values[k].num()), at});
    }
    if (line.points.empty())
        return noteOnly(wanted + "在各期都没有值：缺少它所需的报表项目。");
    // first and last are taken before line is moved into plot.series.
    const double first = line.points.front().x, last = line.points.back().x;
    plot.series = {std::move(line)};
    const std::string xTitle = years ? "年度" : "期";
    fitAxes(plot, xTitle, wanted);
    // Replaces the x axis that fitAxes chose; for points at 2021 to 2023 it runs from 2020.5 to
    // 2023.5.
    plot.x = makeAxis(xTitle, first - 0.5, last + 0.5, true); // no dot cut by the plot's edge
    return Chart{.plots = {std::move(plot)}};
}

} // namespace fincalc
