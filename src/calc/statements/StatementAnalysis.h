// The financial analysis of a company's statements over up to five periods: the statement items it
// reads, the figures of each period, and every ratio group computed from them.
#pragma once

#include "app/Arith.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fincalc::statements {

enum class Item {
    Cash,
    TradingAssets,
    NotesReceivable,
    Receivables,
    Prepayments,
    OtherReceivables,
    Inventory,
    CurrentAssets,
    FixedAssets,
    NonCurrentAssets,
    TotalAssets,
    ShortTermLoans,
    Payables,
    CurrentLiabilities,
    LongTermLoans,
    BondsPayable,
    NonCurrentLiabilities,
    TotalLiabilities,
    Equity,
    Revenue,
    CostOfSales,
    TaxesAndSurcharges,
    SellingExpenses,
    AdminExpenses,
    FinanceExpenses,
    InterestExpense,
    OperatingProfit,
    ProfitBeforeTax,
    IncomeTax,
    NetProfit,
    OperatingCashFlow,
    Shares,
    CashDividends,
    SharePrice,
};

constexpr std::size_t kItemCount = static_cast<std::size_t>(Item::SharePrice) + 1;
constexpr std::size_t kPeriodCount = 5;

// The items' names, in the order of the worksheet's rows.
constexpr std::array<std::string_view, kItemCount> kItemNames{
    "货币资金",
    "交易性金融资产",
    "应收票据",
    "应收账款",
    "预付款项",
    "其他应收款",
    "存货",
    "流动资产合计",
    "固定资产",
    "非流动资产合计",
    "资产总计",
    "短期借款",
    "应付账款",
    "流动负债合计",
    "长期借款",
    "应付债券",
    "非流动负债合计",
    "负债合计",
    "所有者权益合计",
    "营业收入",
    "营业成本",
    "税金及附加",
    "销售费用",
    "管理费用",
    "财务费用",
    "利息费用",
    "营业利润",
    "利润总额",
    "所得税费用",
    "净利润",
    "经营活动产生的现金流量净额",
    "普通股股数",
    "现金股利",
    "每股市价",
};

constexpr std::string_view nameOf(Item item) { return kItemNames[static_cast<std::size_t>(item)]; }

// Whether an item is a balance-sheet figure: a stock at the period's end, averaged with the period
// before in the turnover and return ratios.
constexpr bool onBalanceSheet(Item item) { return item <= Item::Equity; }

// One column of the worksheet: its label and each item's amount (none where the box is empty).
struct Period {
    std::size_t column = 0; // the worksheet's column, from 0
    std::string label{};
    std::array<std::optional<Real>, kItemCount> amounts{};

    const std::optional<Real>& operator[](Item item) const { return amounts[static_cast<std::size_t>(item)]; }
    std::optional<Real>& operator[](Item item) { return amounts[static_cast<std::size_t>(item)]; }
    bool used() const;
};

// The statements of several periods, oldest first; an unused column is left out, and a period's
// predecessor is the column just left of it when that column is used.
struct Statements {
    std::vector<Period> periods{};
    // Whether periods[k - 1] is the period just before periods[k] (their columns are neighbours).
    bool follows(std::size_t k) const { return k > 0 && periods[k].column == periods[k - 1].column + 1; }
};

// One computed ratio of a period: its name, its formula in the figures' names, its value (empty with
// the reason when a figure is missing or a divisor is not positive) and the verdicts it meets. In the
// DuPont tree, `branch` draws the ratio's place ("├─", "│  └─"), and `repeated` marks a factor that
// is the ratio of its name in another group.
struct Ratio {
    std::string_view branch;
    bool repeated;
    std::string name;
    std::string formula;
    Value value;
    std::vector<std::string_view> verdicts{};
};

struct RatioGroup {
    std::string_view name;
    std::vector<Ratio> ratios{};
};

// Every ratio group of period k of the statements, and whether its balance-sheet figures in the
// turnover, return and DuPont ratios are averages with the period before.
struct PeriodAnalysis {
    bool averaged = false;
    std::vector<RatioGroup> groups{};
};
PeriodAnalysis analysePeriod(const Statements& statements, std::size_t k);

// The period's name in the report: its label, or "第k期" for the k-th column left unlabelled.
std::string periodName(const Period& period);

// Every ratio of every period, for the table of ratios against periods: one row per ratio,
// in the order of the groups; the DuPont tree's own rows are named with "（杜邦）".
struct RatioRow {
    std::string name;
    std::vector<Value> values; // one per period
};
std::vector<RatioRow> ratioTable(const Statements& statements);

} // namespace fincalc::statements
