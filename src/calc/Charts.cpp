// Which screens have a chart, and its title.
#include "calc/Charts.h"

#include <algorithm>
#include <iterator>

namespace fincalc {

namespace {

// Pairs a screen number with its chart's title and the function that draws the chart from that
// screen's fields.
struct ChartEntry {
    int screen;
    const char* title;
    Chart (*draw)(const Fields&);
};

// findChart scans this table from the front, so a screen listed twice would only ever get its
// first entry, and a screen not listed has no chart.
constexpr ChartEntry kCharts[] = {
    {14, "组合标准差与A项目比重", &portfolioChart},    {90, "每股收益无差别点", &ebitEpsChart},
    {125, "成本与业务量的回归直线", &regressionChart}, {128, "本量利图", &profitChart},
    {163, "净现值与折现率", &cashFlowChart},           {165, "贷款还款计划", &loanChart},
    {167, "各年末账面价值", &depreciationChart},       {170, "提前还款前后的剩余本金", &mortgageChart},
    {171, "财务指标的趋势", &ratioTrendChart},
};

const ChartEntry* findChart(int screen) {
    const auto it = std::find_if(std::begin(kCharts), std::end(kCharts),
                                 [&](const ChartEntry& e) { return e.screen == screen; });
    return it == std::end(kCharts) ? nullptr : it;
}

} // namespace

bool hasChart(int screen) { return findChart(screen) != nullptr; }

// A screen without an entry gets a note and no title. Otherwise a title always comes back: an
// arithmetic fault while drawing, or a result that fails the drawable check, becomes a note. The
// title is set last so that it survives either replacement.
Chart chartOf(int screen, const Fields& fields) {
    const ChartEntry* entry = findChart(screen);
    if (!entry)
        return noteOnly("这个界面没有图表。");
    Chart chart;
    try {
        chart = entry->draw(fields);
    } catch (const ArithmeticFault&) {
        chart = noteOnly("数值超出计算范围，无法作图。");
    }
    if (!drawable(chart))
        chart = noteOnly("数值超出可以作图的范围。");
    chart.title = entry->title;
    return chart;
}

} // namespace fincalc
