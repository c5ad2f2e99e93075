// The income statement, condensed balance sheet and cash flow worksheet: the statements'
// subtotals, and an analysis of profitability, turnover, solvency and cash flow.
#include "calc/statements/Worksheet.h"

#include <algorithm>

namespace fincalc {

namespace {

using namespace statements;

// Positions of the four Statements in kStatements, as Figures::at takes them.
enum Sheet : std::size_t { kIncome, kAssets, kLiabilities, kCashFlow };

// Here firstLine = 1, so lines count from 1, and a minus sign in a total subtracts that line:
// 主营业务利润 {1, -2, -3} with 1000 revenue, 600 cost and 50 tax is 350, and 净利润 {11, -12} is 利润总额 less
// 所得税. Amount boxes run from 1 to 13 for 上年 and from 14 to 26 for 本期.
const std::array kStatements{
    // Income statement: last year, current period.
    Statement{.headings = {{{42, "项目"}, {40, "上年"}, {41, "本期"}}},
              .left = 5040,
              .top = 960,
              .firstLine = 1,
              .lines =
                  {
                      item(27, "主营业务收入", 1, 14),
                      item(28, "主营业务成本", 2, 15),
                      item(29, "营业税金及附加", 3, 16),
                      total(30, "主营业务利润", 4, 17, {1, -2, -3}),
                      item(31, "其他业务利润", 5, 18),
                      item(32, "销售费用", 6, 19),
                      item(33, "管理费用", 7, 20),
                      item(34, "财务费用", 8, 21),
                      total(35, "营业利润", 9, 22, {5, 4, -6, -7, -8}),
                      item(36, "投资收益", 10, 23),
                      total(37, "利润总额", 11, 24, {10, 9}),
                      item(38, "所得税", 12, 25),
                      total(39, "净利润", 13, 26, {11, -12}),
                  }},
    // Condensed balance sheet, assets: start and end of the period.
    Statement{.headings = {{{114, "项目"}, {109, "期初"}, {110, "期末"}}},
              .left = 5040,
              .top = 7680,
              .firstLine = 1,
              .lines =
                  {
                      item(98, "货币资金", 43, 54),
                      item(99, "交易性金融资产", 44, 55),
                      item(100, "应收款项", 45, 56),
                      item(101, "存货", 46, 57),
                      total(102, "流动资产合计", 47, 58, sum(1, 4)),
                      item(103, "长期投资", 48, 59),
                      item(104, "固定资产净值", 49, 60),
                      item(105, "无形资产", 50, 61),
                      item(106, "其他资产", 51, 62),
                      total(107, "长期资产合计", 52, 63, sum(6, 9)),
                      total(108, "总计", 53, 64, {5, 10}),
                  }},
    // Condensed balance sheet, liabilities and owners' equity.
    Statement{.headings = {{{113, "项目"}, {111, "期初"}, {112, "期末"}}},
              .left = 8400,
              .top = 7680,
              .firstLine = 1,
              .lines =
                  {
                      item(87, "流动负债", 65, 76),
                      item(88, "长期负债", 66, 77),
                      total(89, "负债合计", 67, 78, {1, 2}),
                      blank(90, 68, 79),
                      blank(91, 69, 80),
                      item(92, "资本公积", 70, 81),
                      item(93, "实收资本", 71, 82),
                      item(94, "盈余公积", 72, 83),
                      item(95, "未分配利润", 73, 84),
                      total(96, "所有者权益合计", 74, 85, sum(6, 9)),
                      total(97, "总计", 75, 86, {10, 3}),
                  }},
    // Cash flow statement: last year, current period. Its box numbers leave line order from line 17 on.
    Statement{.headings = {{{165, "项目"}, {163, "上年"}, {164, "本期"}}},
              .left = 12000,
              .top = 1080,
              .firstLine = 1,
              .lines =
                  {
                      heading(147, "一、经营活动产生的现金流量", 115, 131),
                      item(148, "销售现金", 116, 132),
                      item(149, "收到其他现金", 117, 133),
                      item(150, "支付现金", 118, 134),
                      item(151, "支付工薪", 119, 135),
                      item(152, "支付税费", 120, 136),
                      item(153, "支付其他现金", 121, 137),
                      total(154, "经营活动产生的现金流量净额", 122, 138, {2, 3, -4, -5, -6, -7}),
                      heading(155, "二、投资活动产生的现金流量", 123, 139),
                      item(156, "收回长期现金", 124, 140),
                      item(157, "取得投资现金", 125, 141),
                      item(158, "处置资产回收现金", 126, 142),
                      item(159, "投资支付现金", 127, 143),
                      item(160, "构建非流动资产支付现金", 128, 144),
                      total(161, "投资活动产生的现金流量净额", 129, 145, {10, 11, 12, -13, -14}),
                      heading(162, "三、筹资活动产生的现金流量", 130, 146),
                      item(172, "吸收投资、借款取得现金", 166, 169),
                      item(173, "偿还债务、股利支付现金", 167, 170),
                      total(174, "筹资活动产生的现金流量净额", 168, 171, {17, -18}),
                      unread(176, "四、汇率变动的影响", 180, 178),
                      unread(175, "五、现金及等价物的净增加额", 179, 177),
                  }},
};

const std::array<Caption, 3> kCaptions{{
    {"Label1", "利润表", 120, 0},
    {"Label2", "资产负债表（简）", 6720, 0, 2},
    {"Label3", "现金流量表", 240, 2},
}};

// Every amount box, in the order "清空" empties them.
constexpr std::array<std::pair<int, int>, 5> kAmountBoxes{
    {{1, 26}, {43, 86}, {115, 146}, {166, 171}, {177, 180}}};

// This is also the last line that emptyBalanceSheet checks on each side.
constexpr int kBalanceTotal = 11; // both sides' 总计

// The totals written back, then a note for a date whose balance sheet does not balance.
void writeCheckedTotals(Ctx& c, const Figures& f) {
    f.writeTotals(c);
    checkBalance(c, f, kStatements, kAssets, kBalanceTotal, kLiabilities, kBalanceTotal);
}

void writeTotals(Ctx& c) { writeCheckedTotals(c, Figures(c, kStatements)); }

// Whether every amount of the balance sheet's two sides is 0 (or empty).
bool emptyBalanceSheet(const Figures& f) {
    // Every line from 1 to 11 of both sides is checked, blank lines included, at both dates; the
    // first nonzero amount ends the search.
    for (const Sheet side : {kAssets, kLiabilities})
        for (int line = 1; line <= kBalanceTotal; ++line)
            for (const int column : {kOpening, kClosing})
                if (f.at(side, line, column) != 0)
                    return false;
    return true;
}

// The current period's income and cash flow against the balance sheet at both dates (0: start,
// 1: end), from the totals just computed, not from the boxes.
void analyse(Ctx& c) {
    const Figures f(c, kStatements);
    writeCheckedTotals(c, f);
    // now reads the 本期 column of the income and cash flow statements, which on the balance sheet
    // is 期末.
    const auto now = [&](Sheet sheet, int line) { return f.at(sheet, line, kClosing); };
    const Num R = now(kIncome, 1), C = now(kIncome, 2), G = now(kIncome, 4), selling = now(kIncome, 6),
              admin = now(kIncome, 7), I = now(kIncome, 8), P = now(kIncome, 11), T = now(kIncome, 12),
              N = now(kIncome, 13), O = now(kCashFlow, 8);
    const Num A0 = f.at(kAssets, 11, kOpening), A1 = f.at(kAssets, 11, kClosing);
    const Num CA0 = f.at(kAssets, 5, kOpening), CA1 = f.at(kAssets, 5, kClosing);
    const Num V0 = f.at(kAssets, 4, kOpening), V1 = f.at(kAssets, 4, kClosing);
    const Num AR0 = f.at(kAssets, 3, kOpening), AR1 = f.at(kAssets, 3, kClosing);
    const Num M1 = f.at(kAssets, 1, kClosing);
    const Num CL1 = f.at(kLiabilities, 1, kClosing), LL1 = f.at(kLiabilities, 2, kClosing);
    const Num L1 = CL1 + LL1;
    const Num E0 = f.at(kLiabilities, 10, kOpening), E1 = f.at(kLiabilities, 10, kClosing);
    // A ratio on the balance sheet: with that part left empty, filling it in is what is missing.
    const bool noBalanceSheet = emptyBalanceSheet(f);
    // Only reasons about the balance sheet are wrapped; the revenue and interest reasons stay as
    // written, since the income statement alone decides them.
    const auto onBalanceSheet = [&](const char* reason) {
        return noBalanceSheet ? "请先填写资产负债表部分" : reason;
    };
    // Reasons are chosen once and shared by the ratios with the same denominator.
    const char* equityBoth = onBalanceSheet("期初与期末所有者权益合计之和须大于0");
    const char* assetsBoth = onBalanceSheet("期初与期末资产总计之和须大于0");
    const char* currentLiabilities = onBalanceSheet("期末流动负债须大于0");
    const char* equityEnd = onBalanceSheet("期末所有者权益合计须大于0");
    const char* revenue = "本期主营业务收入须大于0";
    const char* interest = "本期财务费用须大于0";

    // 22 equals the number of out.line calls below.
    Analysis out(c, 22);
    // Uses average equity: N = 120, E0 = 900 and E1 = 1100 give 120 / 1000 = 0.12.
    out.line("净资产收益率", when(E0 + E1 > 0, equityBoth, [&] { return N / ((E0 + E1) / 2); }));
    // Profit before tax plus 财务费用, over average total assets.
    out.line("总资产报酬率", when(A0 + A1 > 0, assetsBoth, [&] { return (P + I) / ((A0 + A1) / 2); }));
    out.line("资本保值增值率",
             when(E0 > 0, onBalanceSheet("期初所有者权益合计须大于0"), [&] { return E1 / E0; }));
    out.line("主营业务利润率", when(R > 0, revenue, [&] { return G / R; }));
    // Costs add 主营业务成本 and the selling, administrative and financial expenses.
    const Num costs = selling + C + admin + I;
    out.line("成本费用利润率", when(costs > 0, "本期成本费用之和须大于0", [&] { return P / costs; }));
    // Each turnover ratio averages the two dates' balance and passes the result through days().
    out.line("总资产周转率", when(A0 + A1 > 0, assetsBoth, [&] { return days(R / ((A0 + A1) / 2)); }));
    out.line("流动资产周转率", when(CA1 + CA0 > 0, onBalanceSheet("期初与期末流动资产合计之和须大于0"),
                                    [&] { return days(R / ((CA1 + CA0) / 2)); }));
    out.line("存货周转率", when(V1 + V0 > 0, onBalanceSheet("期初与期末存货之和须大于0"),
                                [&] { return days(C / ((V1 + V0) / 2)); }));
    out.line("应收账款周转率", when(AR1 + AR0 > 0, onBalanceSheet("期初与期末应收款项之和须大于0"),
                                    [&] { return days(R / ((AR1 + AR0) / 2)); }));
    // Total capital is taken as L1 + E1 rather than the assets' 总计.
    out.line("资产负债率", when(L1 + E1 > 0, onBalanceSheet("期末负债与所有者权益之和须大于0"),
                                [&] { return L1 / (L1 + E1); }));
    out.line("流动比率", when(CL1 > 0, currentLiabilities, [&] { return CA1 / CL1; }));
    out.line("速动比率", when(CL1 > 0, currentLiabilities, [&] { return (CA1 - V1) / CL1; }));
    out.line("现金比率", when(CL1 > 0, currentLiabilities, [&] { return M1 / CL1; }));
    out.line("产权比率", when(E1 > 0, equityEnd, [&] { return L1 / E1; }));
    out.line("权益乘数", when(E1 > 0, equityEnd, [&] { return (L1 + E1) / E1; }));
    // A zero long-term liability with positive equity still yields 0; the inner reason shows only
    // if LL1 + E1 is not positive, which E1 > 0 allows only when LL1 is negative.
    out.line("长期资本负债率", when(E1 > 0, equityEnd, [&] {
                 return when(LL1 + E1 > 0, "期末长期负债与所有者权益合计之和须大于0",
                             [&] { return LL1 / (LL1 + E1); });
             }));
    out.line("利息保障倍数", when(I > 0, interest, [&] { return (I + N + T) / I; }));
    out.line("利息保障倍数", when(I > 0, interest, [&] { return O / I; }));
    // Operating cash flow over all liabilities at the period end.
    out.line("现金流量与负债比率",
             when(L1 > 0, onBalanceSheet("期末负债合计须大于0"), [&] { return O / L1; }));
    out.line("营业净利率", when(R > 0, revenue, [&] { return N / R; }));
    out.line("权益净利率", when(E1 > 0, equityEnd, [&] { return N / E1; }));
    out.line("现金流量比率", when(CL1 > 0, currentLiabilities, [&] { return O / CL1; }));
}

} // namespace

// Takes income and cash flow lines from the 本期 column; the condensed balance sheet's 期末 lines
// follow only when at least one of them is nonzero.
std::vector<NamedAmount> statements::currentStatements(const Fields& sheet) {
    const Figures figures(sheet, kStatements);
    std::vector<NamedAmount> lines = figures.named(sheet, {kIncome, kCashFlow}, kClosing);
    // The condensed balance sheet when it is filled in. Both its sides end in "总计": the assets' is the
    // total assets, the other side's the same figure again.
    std::vector<NamedAmount> balance = figures.named(sheet, {kAssets, kLiabilities}, kClosing);
    if (std::none_of(balance.begin(), balance.end(),
                     [](const NamedAmount& l) { return l.amount.num() != 0; }))
        return lines;
    // Of the 总计 lines met, the first is renamed 资产总计 and kept and any later one is dropped, so
    // matchItem sees total assets once.
    bool assetsTotal = true;
    for (NamedAmount& line : balance) {
        if (line.name == "总计") {
            if (!assetsTotal)
                continue;
            line.name = "资产总计";
            assetsTotal = false;
        }
        lines.push_back(line);
    }
    return lines;
}

ScreenDesign declareForm63() {
    // cancel is attached first here; 财务分析 has no handler of its own.
    ScreenDesign design(63);
    layOut(design, kCaptions, kStatements);
    return design.cancel("Command5")
        .button("Command1", "确定", writeTotals)
        .side("Command2", "清空",
              [](Ctx& c) {
                  // The pairs cover the income boxes 1 to 26, the balance sheet's 43 to 86, the
                  // cash flow's 115 to 146 and 166 to 171, and 177 to 180 for its last two lines;
                  // label boxes and the printed output are left as they are.
                  for (const auto& [first, last] : kAmountBoxes)
                      c.clearFields(first, last);
              })
        .button("Command3", "分析", analyse)
        .button("Command6", "财务分析")
        .exit("Command4");
}

} // namespace fincalc
