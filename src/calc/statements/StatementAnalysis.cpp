#include "calc/statements/StatementAnalysis.h"

#include "calc/statements/Verdicts.h"
#include "calc/statements/Worksheet.h"

#include <algorithm>
#include <set>

namespace fincalc::statements {

namespace {

// A note's text kept for the life of the program, as an empty value's reason must be.
const char* reason(std::string text) {
    static std::set<std::string, std::less<>> texts;
    return texts.insert(std::move(text)).first->c_str();
}

// A figure of the analysis: its value (empty with the reason when missing) and its name in formulas.
struct Figure {
    Value value;
    std::string name;
};

// The figures of one period, and of the period before it where the table has one.
class PeriodFigures {
public:
    PeriodFigures(const Statements& s, std::size_t k)
        : now_(s.periods[k]), before_(s.follows(k) ? &s.periods[k - 1] : nullptr) {}

    bool averaged() const { return before_ != nullptr; }

    Figure own(Item item) const {
        const std::string name(nameOf(item));
        if (const auto& amount = now_[item])
            return {Num(*amount), name};
        return {Value::unmet(reason("缺少" + name)), name};
    }

    // A balance-sheet figure of a turnover, return or DuPont ratio: the average of the period and
    // the one before when the table has it, else the period's own.
    Figure average(Item item) const {
        Figure figure = own(item);
        if (!before_)
            return figure;
        figure.name = "平均" + figure.name;
        if (figure.value.empty())
            return figure;
        const auto& earlier = (*before_)[item];
        if (!earlier)
            figure.value = Value::unmet(reason("上一期缺少" + std::string(nameOf(item))));
        else
            figure.value = (figure.value.num() + Num(*earlier)) / 2;
        return figure;
    }

    // The period before's figure, for growth; empty when the table has no period just before.
    Figure earlier(Item item) const {
        const std::string name = "上期" + std::string(nameOf(item));
        if (!before_)
            return {Value::unmet("表中没有上一期"), name};
        if (const auto& amount = (*before_)[item])
            return {Num(*amount), name};
        return {Value::unmet(reason("上一期缺少" + std::string(nameOf(item)))), name};
    }

private:
    const Period& now_;
    const Period* before_;
};

// Two figures joined by an operation into one named `name`: empty with the reason of the first of
// them that is missing.
template <class Operation>
Figure joined(const Figure& a, const Figure& b, std::string name, Operation operation) {
    if (a.value.empty())
        return {a.value, std::move(name)};
    if (b.value.empty())
        return {b.value, std::move(name)};
    return {operation(a.value.num(), b.value.num()), std::move(name)};
}

// a ÷ b, computed only when both are given and b is positive.
Figure over(const Figure& a, const Figure& b) {
    return joined(a, b, a.name + "/" + b.name, [&](Num x, Num y) {
        return y > 0 ? Value(x / y) : Value::unmet(reason(b.name + "须大于0"));
    });
}

// a + b or a - b in parentheses: a must be given; a missing b counts as none (no inventory, no
// trading assets).
Figure combined(const Figure& a, const Figure& b, bool subtract) {
    const std::string name = "(" + a.name + (subtract ? "-" : "+") + b.name + ")";
    if (a.value.empty())
        return {a.value, name};
    const Num other = b.value.num();
    return {subtract ? a.value.num() - other : a.value.num() + other, name};
}
Figure plus(const Figure& a, const Figure& b) { return combined(a, b, false); }
Figure minus(const Figure& a, const Figure& b) { return combined(a, b, true); }

Figure times(const Figure& a, const Figure& b) {
    return joined(a, b, a.name + "×" + b.name, [](Num x, Num y) { return Value(x * y); });
}

// The growth of a figure over the period before: (this - last) ÷ last, last positive.
Figure growth(const PeriodFigures& f, Item item) {
    const Figure now = f.own(item), before = f.earlier(item);
    return over(minus(now, before), before);
}

Ratio ratio(std::string name, const Figure& f, const Verdicts* verdicts = nullptr) {
    Ratio r{{}, false, std::move(name), f.name, f.value};
    if (verdicts && !r.value.empty())
        r.verdicts = verdictsFor(*verdicts, r.value.num().toDouble());
    return r;
}

// A ratio as a figure of another: named by the ratio.
Figure named(const Ratio& r) { return {r.value, r.name}; }

// Times and days of a turnover.
void turnover(RatioGroup& group, std::string name, const Figure& times) {
    const Ratio rate = ratio(name + "周转率", times);
    group.ratios.push_back(rate);
    const Value d = rate.value.empty() ? rate.value : days(rate.value.num());
    group.ratios.push_back(ratio(name + "周转天数", {d, "360/" + rate.name}));
}

} // namespace

bool Period::used() const {
    return std::any_of(amounts.begin(), amounts.end(), [](const auto& a) { return a.has_value(); });
}

std::string periodName(const Period& period) {
    return period.label.empty() ? "第" + std::to_string(period.column + 1) + "期" : period.label;
}

PeriodAnalysis analysePeriod(const Statements& statements, std::size_t k) {
    using enum Item;
    const PeriodFigures f(statements, k);
    PeriodAnalysis out{f.averaged()};

    RatioGroup& solvency = out.groups.emplace_back(RatioGroup{"偿债能力"});
    const Figure currentLiabilities = f.own(CurrentLiabilities);
    solvency.ratios = {
        ratio("流动比率", over(f.own(CurrentAssets), currentLiabilities), &currentRatioVerdicts()),
        ratio("速动比率", over(minus(f.own(CurrentAssets), f.own(Inventory)), currentLiabilities),
              &quickRatioVerdicts()),
        ratio("现金比率", over(plus(f.own(Cash), f.own(TradingAssets)), currentLiabilities)),
        ratio("资产负债率", over(f.own(TotalLiabilities), f.own(TotalAssets)), &debtRatioVerdicts()),
        ratio("产权比率", over(f.own(TotalLiabilities), f.own(Equity))),
        ratio("权益乘数", over(f.own(TotalAssets), f.own(Equity))),
        ratio("利息保障倍数",
              over(plus(f.own(ProfitBeforeTax), f.own(InterestExpense)), f.own(InterestExpense)),
              &interestCoverageVerdicts()),
        ratio("现金流量比率", over(f.own(OperatingCashFlow), currentLiabilities)),
    };

    RatioGroup& activity = out.groups.emplace_back(RatioGroup{"营运能力"});
    turnover(activity, "应收账款", over(f.own(Revenue), f.average(Receivables)));
    turnover(activity, "存货", over(f.own(CostOfSales), f.average(Inventory)));
    turnover(activity, "流动资产", over(f.own(Revenue), f.average(CurrentAssets)));
    turnover(activity, "总资产", over(f.own(Revenue), f.average(TotalAssets)));

    RatioGroup& profitability = out.groups.emplace_back(RatioGroup{"盈利能力"});
    const Ratio netMargin = ratio("营业净利率", over(f.own(NetProfit), f.own(Revenue)));
    profitability.ratios = {
        ratio("营业毛利率", over(minus(f.own(Revenue), f.own(CostOfSales)), f.own(Revenue))),
        netMargin,
        ratio("总资产净利率", over(f.own(NetProfit), f.average(TotalAssets))),
        ratio("净资产收益率", over(f.own(NetProfit), f.average(Equity))),
    };

    RatioGroup& perShare = out.groups.emplace_back(RatioGroup{"每股指标"});
    const Ratio earnings = ratio("每股收益", over(f.own(NetProfit), f.own(Shares)));
    const Ratio bookValue = ratio("每股净资产", over(f.own(Equity), f.own(Shares)));
    perShare.ratios = {
        earnings,
        bookValue,
        ratio("市盈率", over(f.own(SharePrice), named(earnings))),
        ratio("市净率", over(f.own(SharePrice), named(bookValue))),
        ratio("股利支付率", over(f.own(CashDividends), f.own(NetProfit))),
    };

    RatioGroup& growthGroup = out.groups.emplace_back(RatioGroup{"发展能力"});
    growthGroup.ratios = {
        ratio("营业收入增长率", growth(f, Revenue)),
        ratio("净利润增长率", growth(f, NetProfit)),
        ratio("总资产增长率", growth(f, TotalAssets)),
        ratio("所有者权益增长率", growth(f, Equity)),
    };

    // ROE = net margin × asset turnover × equity multiplier, the balance-sheet figures averaged
    // alike, so the product is the period's return on equity.
    RatioGroup& dupont = out.groups.emplace_back(RatioGroup{"杜邦分析"});
    Ratio assetTurnover = ratio("总资产周转率", over(f.own(Revenue), f.average(TotalAssets)));
    Ratio multiplier = ratio("权益乘数", over(f.average(TotalAssets), f.average(Equity)));
    Ratio returnOnAssets = ratio("总资产净利率", times(named(netMargin), named(assetTurnover)));
    Ratio returnOnEquity = ratio("净资产收益率", times(named(returnOnAssets), named(multiplier)));
    returnOnEquity.formula = netMargin.name + "×" + assetTurnover.name + "×" + multiplier.name;
    Ratio margin = netMargin;
    margin.repeated = assetTurnover.repeated = true;
    returnOnAssets.branch = "├─";
    margin.branch = "│  ├─";
    assetTurnover.branch = "│  └─";
    multiplier.branch = "└─";
    dupont.ratios = {returnOnEquity, returnOnAssets, margin, assetTurnover, multiplier};
    return out;
}

std::vector<RatioRow> ratioTable(const Statements& statements) {
    std::vector<RatioRow> rows;
    const std::size_t n = statements.periods.size();
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t row = 0;
        for (const RatioGroup& group : analysePeriod(statements, k).groups)
            for (const Ratio& r : group.ratios) {
                if (r.repeated)
                    continue;
                if (k == 0)
                    rows.push_back(
                        {group.name == "杜邦分析" ? r.name + "（杜邦）" : r.name, std::vector<Value>(n)});
                rows[row++].values[k] = r.value;
            }
    }
    return rows;
}

} // namespace fincalc::statements
