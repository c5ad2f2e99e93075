// The tools' charts: a project's NPV against the discount rate with its IRRs, a loan's balance
// and payments period by period, an asset's book value year by year, a mortgage's balance with and
// without a prepayment.
#include "calc/Charts.h"
#include "calc/tools/CashFlows.h"
#include "calc/tools/Depreciation.h"
#include "calc/tools/Loan.h"
#include "calc/tools/Mortgage.h"
#include "calc/tools/Solve.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace fincalc {

Chart cashFlowChart(const Fields& f) {
    const auto flows = cashFlows(f);
    if (flows.empty())
        return noteOnly("请输入各期现金净流量。");
    if (allZero(flows))
        return noteOnly(std::string(kEveryRateZeroesNpv) + "。");
    const RateFunction npvAt = [&](Num i) { return npv(flows, i); };
    const std::vector<Real> rates = findRates(npvAt);
    const Num i = f.num(1);
    const bool rateMarked = f.filled(1) && i > -1;

    // From 0 (or a little below the lowest rate of interest) to a little beyond the highest, where
    // the curve is still readable: close to -100 % the discounting explodes.
    Real low = 0, high = 0.2;
    for (const Real rate : rates) {
        low = std::min(low, rate);
        high = std::max(high, rate);
    }
    if (rateMarked) {
        low = std::min(low, i.value());
        high = std::max(high, i.value());
    }
    const Real margin = (high - low) / 5;
    low = std::max(low - (low < 0 ? margin : 0), Real(-0.95));
    high = high + margin;

    Chart chart;
    ChartPlot curve{.title = "净现值NPV与折现率i"};
    curve.series.push_back(
        {"净现值NPV", ChartSeries::Style::Line,
         sample([&](double rate) { return npv(flows, rate).toDouble(); }, double(low), double(high), 100)});
    for (const Real rate : rates)
        curve.marks.push_back({named("IRR", Num(rate)), {double(rate), 0}});
    if (rateMarked)
        curve.marks.push_back(
            {named("i", i) + "，" + named("NPV", npv(flows, i)), {i.toDouble(), npv(flows, i).toDouble()}});
    if (rates.empty())
        chart.note = "在-99%至1000%之间没有使NPV=0的折现率。";
    fitAxes(curve, "折现率i", "净现值NPV");

    ChartPlot bars{.title = "各期现金净流量"};
    ChartSeries flowBars{"现金净流量NCFt", ChartSeries::Style::Bars};
    for (std::size_t t = 0; t < flows.size(); ++t)
        flowBars.points.push_back({double(t), flows[t].toDouble()});
    bars.series.push_back(std::move(flowBars));
    fitAxes(bars, "期数t", "现金净流量NCFt");

    chart.plots = {std::move(curve), std::move(bars)};
    return chart;
}

namespace {

double yuan(Cents cents) { return double(cents) / 100; }

// A long schedule's bars would be thinner than a line: beyond this many payments each bar sums a
// year's payments, or as many payments as keep the bars this few.
constexpr std::size_t kMostBars = 60;

struct BarGroups {
    std::size_t payments; // in each bar
    std::string each;     // what a bar stands for: "每期", "每年", "每5期"
    std::string axis;
};

BarGroups barGroups(std::size_t periods, Real perYear) {
    if (periods <= kMostBars)
        return {1, "每期", "期数"};
    // A year's bar only for a schedule of more than a year: payments a year beyond the payments
    // there are (a fraction of a year typed as the term) would be no bar at all.
    if (perYear >= 1 && perYear == std::floor(perYear) && perYear <= Real(periods) &&
        periods / perYear <= kMostBars)
        return {static_cast<std::size_t>(perYear), "每年", "年数"};
    const std::size_t payments = (periods + kMostBars - 1) / kMostBars;
    return {payments, "每" + std::to_string(payments) + "期",
            "期数（每" + std::to_string(payments) + "期一组）"};
}

// The payments of a schedule as bars of their principal with their interest on top.
ChartPlot paymentSplit(const std::string& method, const Schedule& schedule, Real perYear) {
    const BarGroups groups = barGroups(schedule.rows.size(), perYear);
    ChartPlot plot{.title = method + "：" + groups.each + "还款额中的本金与利息"};
    ChartSeries principal{method + "本金", ChartSeries::Style::Bars};
    ChartSeries interest{method + "利息", ChartSeries::Style::Bars};
    for (std::size_t k = 0; k < schedule.rows.size(); ++k) {
        if (k % groups.payments == 0) {
            const double bar = double(k / groups.payments + 1);
            principal.points.push_back({bar, 0});
            interest.points.push_back({bar, 0});
        }
        principal.points.back().y += yuan(schedule.rows[k].principal);
        interest.points.back().y += yuan(schedule.rows[k].interest);
    }
    plot.series = {std::move(principal), std::move(interest)};
    fitAxes(plot, groups.axis, "还款额");
    return plot;
}

ChartSeries balances(const std::string& method, const Loan& loan, const Schedule& schedule) {
    ChartSeries series{method + "剩余本金", ChartSeries::Style::Line, {{0, yuan(loan.amount)}}};
    for (std::size_t k = 0; k < schedule.rows.size(); ++k)
        series.points.push_back({double(k + 1), yuan(schedule.rows[k].balance)});
    return series;
}

} // namespace

Chart loanChart(const Fields& f) {
    const LoanReading reading = readLoan(f);
    if (!reading.loan)
        return noteOnly(reading.problem);
    const Loan& loan = *reading.loan;
    const Schedule levelPayment = levelPaymentSchedule(loan), levelPrincipal = levelPrincipalSchedule(loan);
    ChartPlot balance{.title = "每期末的剩余本金"};
    balance.series = {balances("等额本息", loan, levelPayment), balances("等额本金", loan, levelPrincipal)};
    fitAxes(balance, "期数", "剩余本金");
    const Real perYear = f.num(4).value();
    return {.plots = {std::move(balance), paymentSplit("等额本息", levelPayment, perYear),
                      paymentSplit("等额本金", levelPrincipal, perYear)}};
}

Chart depreciationChart(const Fields& f) {
    const AssetReading reading = readAsset(f);
    if (!reading.asset)
        return noteOnly(reading.problem);
    const Asset& asset = *reading.asset;
    ChartPlot plot{.title = "各年末账面价值"};
    for (const auto& [method, name] : {std::pair{DepreciationMethod::StraightLine, "直线法"},
                                       {DepreciationMethod::DoubleDeclining, "双倍余额递减法"},
                                       {DepreciationMethod::SumOfYears, "年数总和法"}}) {
        ChartSeries bookValue{name, ChartSeries::Style::Line, {{0, yuan(asset.cost)}}};
        Cents value = asset.cost;
        for (const Cents amount : depreciation(asset, method))
            bookValue.points.push_back({double(bookValue.points.size()), yuan(value -= amount)});
        plot.series.push_back(std::move(bookValue));
    }
    fitAxes(plot, "年份", "年末账面价值");
    return {.plots = {std::move(plot)}};
}

namespace {

// The combined balance month by month, from the amounts borrowed.
ChartSeries mortgageBalances(std::string name, const Mortgage& m, const MortgageSchedule& s) {
    Cents borrowed = 0;
    for (const auto& loan : {m.commercial, m.provident})
        borrowed += loan ? loan->amount : 0;
    ChartSeries series{std::move(name), ChartSeries::Style::Line, {{0, yuan(borrowed)}}};
    for (const Cents balance : s.balances())
        series.points.push_back({double(series.points.size()), yuan(balance)});
    return series;
}

} // namespace

Chart mortgageChart(const Fields& f) {
    const MortgageReading reading = readMortgage(f);
    if (!reading.mortgage)
        return noteOnly(reading.problem);
    const Mortgage& m = *reading.mortgage;
    Chart chart;
    ChartPlot plot{.title = "每月末的剩余本金"};
    plot.series.push_back(mortgageBalances("不提前还款", m, scheduleMortgage(m)));
    const PrepaymentReading prepayment = readPrepayment(f, m.months);
    if (prepayment.prepayment)
        plot.series.push_back(mortgageBalances("提前还款", m, scheduleMortgage(m, prepayment.prepayment)));
    else
        chart.note = f.filled(7) || f.filled(8) ? prepayment.problem
                                                : "输入提前还款期次和金额，可与提前还款后的剩余本金对比。";
    fitAxes(plot, "月份", "剩余本金");
    chart.plots = {std::move(plot)};
    return chart;
}

} // namespace fincalc
