// The statement analysis's chart: the ratio named in its box, period by period.
#include "calc/Charts.h"
#include "calc/statements/AnalysisSheet.h"

namespace fincalc {

Chart ratioTrendChart(const Fields& f) {
    using namespace statements;
    const Statements s = readStatements(f);
    const std::string wanted = f.text(fieldName(kChartRatioBox));
    const auto rows = ratioTable(s);
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const RatioRow& r) { return r.name == wanted; });
    if (s.periods.empty())
        return noteOnly("请先填写至少一期的报表项目。");
    if (row == rows.end()) {
        std::string names;
        for (const RatioRow& r : rows)
            names += (names.empty() ? "" : "、") + r.name;
        return noteOnly("“作图指标”应是这些指标之一：" + names + "。");
    }
    ChartPlot plot{.title = wanted + "（各期）"};
    ChartSeries line{wanted, ChartSeries::Style::Line}, dots{wanted + "的值", ChartSeries::Style::Dots};
    for (std::size_t k = 0; k < s.periods.size(); ++k) {
        if (row->values[k].empty())
            continue;
        const ChartPoint at{double(s.periods[k].column + 1), row->values[k].num().toDouble()};
        line.points.push_back(at);
        dots.points.push_back(at);
        plot.marks.push_back({named(periodName(s.periods[k]), row->values[k].num()), at});
    }
    if (line.points.empty())
        return noteOnly(wanted + "在各期都没有值：缺少它所需的报表项目。");
    plot.series = {std::move(line), std::move(dots)};
    fitAxes(plot, "期", wanted);
    return Chart{.plots = {std::move(plot)}};
}

} // namespace fincalc
