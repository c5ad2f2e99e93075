// The statement analysis (Form171): each ratio of a small statement worked by hand, the averages with the
// period before, the DuPont product against the return on equity, agreement with the ratio screens and the
// statement worksheets, and statement files good and bad.
#include "Cli.h"
#include "Files.h"

#include "app/Number.h"
#include "calc/statements/AnalysisSheet.h"
#include "calc/statements/StatementFile.h"
#ifdef FINCALC_WORKBOOK_SHEET
#include "export/WorkbookSheet.h"
#include <xlsxwriter.h>
#endif

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace fincalc;
using namespace fincalc::statements;
using fincalc::test::Cli;
using fincalc::test::TempDir;
using enum Item;

// The example company of data/examples/statement.csv, 2024 and 2025, in 元 (amounts in 万元 × 10,000).
Period period(std::size_t column, std::string label, std::map<Item, double> amounts) {
    // Each amount is multiplied by 1e4 except the share count and the share price, which are
    // stored as given; Revenue 5400 becomes 54,000,000 元, while SharePrice 4.5 stays 4.5.
    Period p{.column = column, .label = std::move(label)};
    for (const auto& [item, amount] : amounts)
        p[item] = item == Shares || item == SharePrice ? amount : amount * 1e4;
    return p;
}

// column is the period's place in the table. 2024 at 0 and 2025 at 1 make 2024 the period just
// before 2025, which is what lets the tests below average balance-sheet figures.
const Period k2024 = period(0, "2024",
                            {{Cash, 240},
                             {TradingAssets, 60},
                             {Receivables, 400},
                             {Inventory, 420},
                             {CurrentAssets, 1200},
                             {TotalAssets, 3400},
                             {CurrentLiabilities, 800},
                             {TotalLiabilities, 1800},
                             {Equity, 1600},
                             {Revenue, 4500},
                             {CostOfSales, 3300},
                             {InterestExpense, 60},
                             {ProfitBeforeTax, 540},
                             {NetProfit, 405},
                             {OperatingCashFlow, 500},
                             {Shares, 1e7},
                             {CashDividends, 120},
                             {SharePrice, 4.5}});
const Period k2025 = period(1, "2025",
                            {{Cash, 300},
                             {TradingAssets, 100},
                             {Receivables, 400},
                             {Inventory, 600},
                             {CurrentAssets, 1500},
                             {TotalAssets, 4000},
                             {CurrentLiabilities, 1000},
                             {TotalLiabilities, 2000},
                             {Equity, 2000},
                             {Revenue, 5400},
                             {CostOfSales, 3900},
                             {InterestExpense, 75},
                             {ProfitBeforeTax, 750},
                             {NetProfit, 562.5},
                             {OperatingCashFlow, 700},
                             {Shares, 1e7},
                             {CashDividends, 180},
                             {SharePrice, 6}});

// Every ratio of a period by its group and name.
std::map<std::string, Ratio> ratiosOf(const Statements& s, std::size_t k) {
    // Keys join group and ratio name with '/', because some names, such as 权益乘数 and 净资产收益率, occur
    // in two groups. emplace keeps the first entry if a key repeats.
    std::map<std::string, Ratio> ratios;
    for (const RatioGroup& group : analysePeriod(s, k).groups)
        for (const Ratio& r : group.ratios)
            ratios.emplace(std::string(group.name) + "/" + r.name, r);
    return ratios;
}

TEST(AnalysisTest, EveryRatioOfASmallStatementWorkedByHand) {
    const Statements s{{k2024, k2025}};
    // Index 1 is 2025, analysed with 2024 as the period before it.
    const auto ratios = ratiosOf(s, 1);
    // 2025, the balance-sheet figures of the turnover and return ratios averaged with 2024's: receivables
    // 400, inventory 510, current assets 1350, total assets 3700, equity 1800.
    const std::vector<std::pair<std::string, double>> expected{
        {"偿债能力/流动比率", 1500.0 / 1000},
        {"偿债能力/速动比率", 900.0 / 1000},
        {"偿债能力/现金比率", 400.0 / 1000},
        {"偿债能力/资产负债率", 0.5},
        {"偿债能力/产权比率", 1},
        {"偿债能力/权益乘数", 2},
        {"偿债能力/利息保障倍数", 825.0 / 75},
        {"偿债能力/现金流量比率", 0.7},
        {"营运能力/应收账款周转率", 13.5},
        {"营运能力/应收账款周转天数", 360 / 13.5},
        {"营运能力/存货周转率", 3900.0 / 510},
        {"营运能力/存货周转天数", 360 * 510.0 / 3900},
        {"营运能力/流动资产周转率", 4},
        {"营运能力/流动资产周转天数", 90},
        {"营运能力/总资产周转率", 5400.0 / 3700},
        {"营运能力/总资产周转天数", 360 * 3700.0 / 5400},
        {"盈利能力/营业毛利率", 1500.0 / 5400},
        {"盈利能力/营业净利率", 562.5 / 5400},
        {"盈利能力/总资产净利率", 562.5 / 3700},
        {"盈利能力/净资产收益率", 0.3125},
        {"每股指标/每股收益", 0.5625},
        {"每股指标/每股净资产", 2},
        {"每股指标/市盈率", 6 / 0.5625},
        {"每股指标/市净率", 3},
        {"每股指标/股利支付率", 0.32},
        {"发展能力/营业收入增长率", 0.2},
        {"发展能力/净利润增长率", 157.5 / 405},
        {"发展能力/总资产增长率", 600.0 / 3400},
        {"发展能力/所有者权益增长率", 0.25},
        {"杜邦分析/营业净利率", 562.5 / 5400},
        {"杜邦分析/总资产周转率", 5400.0 / 3700},
        {"杜邦分析/权益乘数", 3700.0 / 1800},
        {"杜邦分析/总资产净利率", 562.5 / 3700},
        {"杜邦分析/净资产收益率", 0.3125},
    };
    // Worked from 2025 in 万元: quick ratio (1500 − 600 inventory) / 1000 = 0.9 and cash ratio (300
    // + 100 trading assets) / 1000 = 0.4. Interest cover is (750 + 75) / 75 = 11, and
    // current-asset turnover is 5400 / 1350 = 4, which is 360 / 4 = 90 days. ROE is 562.5 / 1800 =
    // 0.3125, EPS 5,625,000 / 1e7 = 0.5625 and payout 180 / 562.5 = 0.32. The size check fails if
    // the analysis has a ratio not listed here.
    EXPECT_EQ(ratios.size(), expected.size());
    for (const auto& [name, value] : expected) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(ratios.contains(name));
        ASSERT_FALSE(ratios.at(name).value.empty()) << ratios.at(name).value.reason();
        // The tolerance is relative above 1 and an absolute 1e-12 below it, so day counts near 90
        // and ratios near 0.3 are both held tight.
        EXPECT_NEAR(ratios.at(name).value.num().toDouble(), value, 1e-12 * std::max(1.0, value));
    }
    // The verdicts of the liquidity and solvency screens.
    EXPECT_EQ(ratios.at("偿债能力/流动比率").verdicts,
              std::vector<std::string_view>{"流动比率正常，在1.5与2之间，短期偿债能力正常"});
    // The current ratio of 1.5 sits in the 1.5–2 band, the quick ratio of 0.9 is below 1, and a
    // debt ratio of 0.5 lies in the 40%–60% band.
    EXPECT_EQ(ratios.at("偿债能力/速动比率").verdicts,
              std::vector<std::string_view>{"速动比率较低，小于1，短期偿债压力较高"});
    EXPECT_EQ(ratios.at("偿债能力/资产负债率").verdicts,
              std::vector<std::string_view>{"资产负债率适宜，在40%-60%之间"});
}

TEST(AnalysisTest, BalanceSheetFiguresAreAveragedOnlyWithThePeriodJustBefore) {
    // The first period, and a period whose left neighbour column is empty, use their own figures.
    Period gapped = k2025;
    // Column 2 leaves column 1 empty, so 2025 no longer sits just after 2024 and must be analysed
    // as if it stood alone.
    gapped.column = 2;
    // Both the single-period statement and the gapped one must give the unaveraged turnover 5400 /
    // 4000 = 1.35 with the end-of-period formula, and no growth rate for want of a prior period.
    for (const Statements& s : {Statements{{k2025}}, Statements{{k2024, gapped}}}) {
        const std::size_t last = s.periods.size() - 1;
        const PeriodAnalysis analysis = analysePeriod(s, last);
        EXPECT_FALSE(analysis.averaged);
        const auto ratios = ratiosOf(s, last);
        EXPECT_DOUBLE_EQ(ratios.at("营运能力/总资产周转率").value.num().toDouble(), 5400.0 / 4000);
        EXPECT_EQ(ratios.at("营运能力/总资产周转率").formula, "营业收入/资产总计");
        EXPECT_STREQ(ratios.at("发展能力/营业收入增长率").value.reason(), "表中没有上一期");
    }
    // With 2024 just before, the turnover and DuPont ratios use averages, while the solvency
    // group's equity multiplier keeps the period-end figures.
    const auto averaged = ratiosOf(Statements{{k2024, k2025}}, 1);
    EXPECT_EQ(averaged.at("营运能力/总资产周转率").formula, "营业收入/平均资产总计");
    EXPECT_EQ(averaged.at("杜邦分析/权益乘数").formula, "平均资产总计/平均所有者权益合计");
    EXPECT_EQ(averaged.at("偿债能力/权益乘数").formula,
              "资产总计/所有者权益合计"); // solvency: the period's end

    // A figure the period before lacks leaves its averaged ratios empty, with a note saying so.
    Period withoutInventory = k2024;
    // Only the prior period's inventory is removed. Ratios that average inventory become empty
    // with a reason, while the quick ratio, which uses 2025's own figures, still has a value.
    withoutInventory[Inventory].reset();
    const auto ratios = ratiosOf(Statements{{withoutInventory, k2025}}, 1);
    EXPECT_STREQ(ratios.at("营运能力/存货周转率").value.reason(), "上一期缺少存货");
    EXPECT_STREQ(ratios.at("营运能力/存货周转天数").value.reason(), "上一期缺少存货");
    EXPECT_FALSE(ratios.at("偿债能力/速动比率").value.empty());
}

TEST(AnalysisTest, DuPontProductIsTheReturnOnEquity) {
    // loss gives a negative ROE and thin gives large, unround figures, so the identity is checked
    // beyond the tidy example, for every period of every statement set.
    Period loss = k2025, thin = k2025;
    loss[NetProfit] = -1234567.89;
    thin[Revenue] = 3.3e9;
    thin[TotalAssets] = 7.77e8;
    thin[Equity] = 1.1e8;
    for (const Statements& s : {Statements{{k2025}}, Statements{{k2024, k2025}}, Statements{{k2024, loss}},
                                Statements{{k2024, thin}}})
        for (std::size_t k = 0; k < s.periods.size(); ++k) {
            const auto ratios = ratiosOf(s, k);
            const double product = ratios.at("杜邦分析/净资产收益率").value.num().toDouble();
            const double roe = ratios.at("盈利能力/净资产收益率").value.num().toDouble();
            // Besides the relative tolerance, the formatted texts must match, so the DuPont
            // product and the direct ROE have to print the same digits.
            EXPECT_NEAR(product, roe, 1e-14 * std::abs(roe));
            EXPECT_EQ(FormatNumber(product), FormatNumber(roe));
        }
}

TEST(AnalysisTest, MissingFiguresAndZeroDivisorsAreNotedNotFaults) {
    struct Case {
        const char* what;
        Item item;
        std::optional<double> amount;
        const char* ratio;
        const char* reason;
    };
    const Case cases[] = {
        {"no interest expense", InterestExpense, std::nullopt, "偿债能力/利息保障倍数", "缺少利息费用"},
        {"current liabilities of 0", CurrentLiabilities, 0, "偿债能力/流动比率", "流动负债合计须大于0"},
        {"negative equity", Equity, -5, "偿债能力/产权比率", "所有者权益合计须大于0"},
        {"no revenue", Revenue, std::nullopt, "营运能力/应收账款周转天数", "缺少营业收入"},
        {"revenue of 0", Revenue, 0, "营运能力/总资产周转天数", "周转率为0，无周转天数"},
        {"no shares", Shares, std::nullopt, "每股指标/市盈率", "缺少普通股股数"},
        {"a loss", NetProfit, -100, "每股指标/市盈率", "每股收益须大于0"},
        {"no price", SharePrice, std::nullopt, "每股指标/市净率", "缺少每股市价"},
        {"total assets of 0", TotalAssets, 0, "杜邦分析/净资产收益率", "资产总计须大于0"},
    };
    // Each case changes one 2025 item alone, where nullopt removes it, and expects the named ratio
    // to be empty with that reason rather than a failure. For example, revenue of 0 gives a
    // turnover of 0, so no days figure can be derived from it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Period p = k2025;
        p[c.item] = c.amount;
        const auto ratios = ratiosOf(Statements{{p}}, 0);
        EXPECT_STREQ(ratios.at(c.ratio).value.reason(), c.reason);
    }
    // Averaged, a total of 0 names the average.
    Period empty = k2024, zero = k2025;
    // Both periods' total assets at 0 make the average 0, and the reason then names the average
    // rather than the period's figure.
    empty[TotalAssets] = 0;
    zero[TotalAssets] = 0;
    EXPECT_STREQ(ratiosOf(Statements{{empty, zero}}, 1).at("营运能力/总资产周转率").value.reason(),
                 "平均资产总计须大于0");
}

// ---- through the screens

// The value printed after `prefix` on a line of the events, or "<none>".
std::string printedAfter(const std::string& events, int screen, const std::string& prefix) {
    const std::string start = "print\tForm" + std::to_string(screen) + "\t" + prefix;
    std::istringstream in(events);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(start))
            return line.substr(start.size());
    return "<none>";
}

// The lines printed right after the line that begins with `prefix`, up to the next line holding "=".
std::vector<std::string> linesAfter(const std::string& events, int screen, const std::string& prefix) {
    // Only print lines of this screen are looked at; other events in between neither stop the run
    // nor join it.
    const std::string print = "print\tForm" + std::to_string(screen) + "\t";
    std::istringstream in(events);
    std::vector<std::string> lines;
    bool found = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with(print))
            continue;
        const std::string text = line.substr(print.size());
        // A line holding '=', the full-width colon or nothing ends the run, so the next ratio, a
        // heading or a blank line stops it. The loop then ends, so only the first matching prefix
        // is ever followed.
        if (found &&
            (text.find('=') != std::string::npos || text.find("：") != std::string::npos || text.empty()))
            break;
        if (found)
            lines.push_back(text);
        // found is set after the test above, so the prefix line itself is never collected.
        found = found || text.starts_with(prefix);
    }
    return lines;
}

// The example's 2025 column typed into the worksheet's first period.
std::string typed2025() {
    // Only items that 2025 has are typed. amountBox maps an item and period index 0 to the
    // worksheet's text box, and the amounts are typed in 元 as FormatNumber writes them.
    std::string script = "open Form171\n";
    for (std::size_t i = 0; i < kItemCount; ++i)
        if (const auto& amount = k2025[static_cast<Item>(i)])
            script += "type Form171.Text" + std::to_string(amountBox(static_cast<Item>(i), 0)) + " " +
                      FormatNumber(double(*amount)) + "\n";
    return script;
}

TEST(AnalysisTest, AgreesWithEachRatioScreen) {
    Cli cli;
    cli.run(typed2025());
    // The analysis runs once from 2025 alone. Each case below presses one ratio screen with the
    // same figures in 元, for example 15,000,000 over 10,000,000 for the current ratio of 1.5.
    const std::string analysis = cli.run("click Form171.Command1\n");
    struct Case {
        int screen;
        fincalc::test::Fields inputs;
        std::string printed; // the screen's formula text, before its value
        std::string ratio;   // the analysis's name for the same ratio
    };
    const Case cases[] = {
        {56,
         {{"Text1", "15000000"}, {"Text2", "10000000"}},
         "流动比率＝（流动资合计产÷流动负债合计）×100%",
         "流动比率"},
        {59,
         {{"Text1", "9000000"}, {"Text2", "10000000"}},
         "速动比率＝（速动资合计产÷流动负债合计）×100%",
         "速动比率"},
        {53,
         {{"Text1", "20000000"}, {"Text2", "40000000"}},
         "资产负债率＝（负债总额÷资产总额）×100%=",
         "资产负债率"},
        {55,
         {{"Text1", "20000000"}, {"Text2", "20000000"}},
         "产权比率＝（负债总额÷所有者权益总额）×100%",
         "产权比率"},
        {60,
         {{"Text1", "8250000"}, {"Text2", "750000"}},
         "已获利息倍数＝息税前利润÷利息支出",
         "利息保障倍数"},
        {44,
         {{"Text1", "5625000"}, {"Text3", "10000000"}},
         "每股收益＝净利润÷年末普通股份总数＝（净利润－优先股股利）÷（年度股份总数－年度末优先股数）",
         "每股收益"},
        {50,
         {{"Text1", "20000000"}, {"Text2", "10000000"}},
         "每股净资产＝年度末股东权益÷年度末普通股数",
         "每股净资产"},
        {45,
         {{"Text1", "6"}, {"Text2", "0.5625"}},
         "市盈率（倍数）＝普通股每股市价÷普通股每股收益",
         "市盈率"},
        {51, {{"Text1", "6"}, {"Text2", "2"}}, "市净率（倍数）＝每股市价÷每股净资产", "市净率"},
        {48,
         {{"Text1", "0.18"}, {"Text2", "0.5625"}},
         "股利支付率＝（普通股每股股利÷普通股每股净收益）×100%",
         "股利支付率"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        // The screen's value is what follows its formula text, and it must not be empty. The
        // analysis prints name=formula=value, so the text after its last '=' is compared with it.
        const std::string events = cli.press(c.screen, c.inputs, "Command1");
        const std::string value = printedAfter(events, c.screen, c.printed);
        EXPECT_NE(value, "");
        EXPECT_EQ(printedAfter(analysis, 171, c.ratio + "=")
                      .substr(printedAfter(analysis, 171, c.ratio + "=").rfind('=') + 1),
                  value);
        // Whatever lines each side prints after the value, up to the next line with '=', a
        // full-width colon or nothing, must be the same on both.
        EXPECT_EQ(linesAfter(analysis, 171, c.ratio + "="), linesAfter(events, c.screen, c.printed));
    }
}

// The income statement worksheet's current period and its condensed balance sheet at both dates.
const std::string kIncomeStatement =
    "open Form63\n"
    "type Form63.Text14 5400\ntype Form63.Text15 3900\ntype Form63.Text16 54\ntype Form63.Text19 260\n"
    "type Form63.Text20 360\ntype Form63.Text21 75\ntype Form63.Text23 -1\ntype Form63.Text25 187.5\n"
    "type Form63.Text43 300\ntype Form63.Text45 400\ntype Form63.Text46 420\ntype Form63.Text49 2280\n"
    "type Form63.Text54 400\ntype Form63.Text56 400\ntype Form63.Text57 600\ntype Form63.Text60 2600\n"
    "type Form63.Text65 800\ntype Form63.Text66 1000\ntype Form63.Text71 1600\n"
    "type Form63.Text76 1000\ntype Form63.Text77 1000\ntype Form63.Text82 2000\ntype Form63.Text132 700\n";

TEST(AnalysisTest, FillsFromTheIncomeStatementWorksheetAlone) {
    Cli cli;
    cli.run(kIncomeStatement);
    // With Form171.Text7 set to 2, the amounts are expected in the boxes of period index 1.
    const std::string filled = cli.run("open Form171\ntype Form171.Text7 2\nclick Form171.Command2\n");
    // Its condensed balance sheet's end of period, its only "总计" the assets'; income and cash flow.
    for (const auto& [item, text] : std::vector<std::pair<Item, std::string>>{{Receivables, "400"},
                                                                              {CurrentAssets, "1400"},
                                                                              {FixedAssets, "2600"},
                                                                              {NonCurrentAssets, "2600"},
                                                                              {TotalAssets, "4000"},
                                                                              {CurrentLiabilities, "1000"},
                                                                              {NonCurrentLiabilities, "1000"},
                                                                              {TotalLiabilities, "2000"},
                                                                              {Equity, "2000"},
                                                                              {Revenue, "5400"},
                                                                              {IncomeTax, "187.5"},
                                                                              {NetProfit, "562.5"},
                                                                              {OperatingCashFlow, "700"}})
        EXPECT_NE(
            filled.find("write\tForm171.Text" + std::to_string(amountBox(item, 1)) + "\t" + text + "\n"),
            std::string::npos)
            << nameOf(item) << filled;
    EXPECT_EQ(filled.find("Form171.Text1"), std::string::npos); // the first period stays as it was
    // A fresh console with neither worksheet filled gets a message instead of any writes.
    EXPECT_EQ(Cli().run("open Form171\nclick Form171.Command2\n"),
              "show\tForm171\nmessage\t资产负债表（Form62）的年末数和利润表（Form63）的本期数都是空的。\n");
}

TEST(AnalysisTest, AgreesWithTheStatementWorksheetsAndFillsFromThem) {
    Cli cli;
    // The balance sheet's year end: cash 300, receivables 400, inventory 600, fixed assets 2,700;
    // short-term loans 1,000, long-term loans 1,000, paid-in capital 2,000.
    cli.run("open Form62\ntype Form62.Text35 300\ntype Form62.Text38 400\ntype Form62.Text43 600\n"
            "type Form62.Text53 2700\ntype Form62.Text101 1000\ntype Form62.Text115 1000\n"
            "type Form62.Text125 2000\n");
    // Command3 on each worksheet prints that worksheet's own ratios, and those texts are compared
    // with the analysis's below.
    const std::string balanceSheet = cli.run("click Form62.Command3\n");
    cli.run(kIncomeStatement);
    const std::string statements = cli.run("click Form63.Command3\n");

    // Filled from both worksheets into the first period: the balance sheet's year end (before the
    // condensed one) and the income statement's current period.
    const std::string filled = cli.run("open Form171\nclick Form171.Command2\n");
    // 1300 is cash 300 + receivables 400 + inventory 600 from Form62, where the income statement's
    // condensed sheet alone gave 1400 in the test above.
    EXPECT_NE(filled.find("write\tForm171.Text108\t1300\n"), std::string::npos) << filled; // 流动资产合计
    EXPECT_NE(filled.find("write\tForm171.Text120\t5400\n"), std::string::npos) << filled;  // 营业收入
    EXPECT_NE(filled.find("write\tForm171.Text130\t562.5\n"), std::string::npos) << filled; // 净利润
    const std::string oneYear = cli.run("click Form171.Command1\n");
    // The value after the last '=' on the analysis's line for a ratio, the same extraction as in
    // the ratio-screen test.
    const auto valueOf = [](const std::string& events, const std::string& ratio) {
        const std::string line = printedAfter(events, 171, ratio + "=");
        return line.substr(line.rfind('=') + 1);
    };
    for (const auto& [label, ratio] :
         {std::pair{"年末流动比率", "流动比率"}, std::pair{"年末速动比率", "速动比率"},
          std::pair{"年末资产负债率", "资产负债率"}}) {
        SCOPED_TRACE(ratio);
        // Form62 prints its year-end ratios under its own labels, and each text must equal the
        // analysis's exactly, formatting included.
        EXPECT_EQ(printedAfter(balanceSheet, 62, label), valueOf(oneYear, ratio));
    }

    // Form63's condensed balance sheet as two periods, so the averages are those of its two dates.
    std::string script = "click Form171.Command3\n";
    // Period 0 holds the condensed sheet's opening figures and period 1 its closing ones, so
    // averages such as total assets (3400 + 4000) / 2 = 3700 match Form63's. The income and
    // cash-flow items are typed empty in period 0.
    const std::vector<std::tuple<Item, const char*, const char*>> columns{
        {Cash, "300", "400"},
        {Receivables, "400", "400"},
        {Inventory, "420", "600"},
        {CurrentAssets, "1120", "1400"},
        {TotalAssets, "3400", "4000"},
        {CurrentLiabilities, "800", "1000"},
        {TotalLiabilities, "1800", "2000"},
        {Equity, "1600", "2000"},
        {Revenue, "", "5400"},
        {CostOfSales, "", "3900"},
        {InterestExpense, "", "75"},
        {ProfitBeforeTax, "", "750"},
        {NetProfit, "", "562.5"},
        {OperatingCashFlow, "", "700"},
    };
    for (const auto& [item, before, now] : columns)
        script += "type Form171.Text" + std::to_string(amountBox(item, 0)) + " " + before + "\n" +
                  "type Form171.Text" + std::to_string(amountBox(item, 1)) + " " + now + "\n";
    const std::string twoYears = cli.run(script + "click Form171.Command1\n");
    // Only the text from the second period's heading onwards is searched, so each value found is
    // the averaged 2025 ratio and not the first period's.
    const std::string secondYear = twoYears.substr(twoYears.find("第2期："));
    // Pairs of Form63's label and the analysis's ratio name. For turnovers, the analysis's days
    // ratio is the one whose printed value must equal what Form63 prints under its turnover label.
    for (const auto& [label, ratio] : std::vector<std::pair<std::string, std::string>>{
             {"净资产收益率", "净资产收益率"},
             {"总资产周转率", "总资产周转天数"},
             {"流动资产周转率", "流动资产周转天数"},
             {"存货周转率", "存货周转天数"},
             {"应收账款周转率", "应收账款周转天数"},
             {"资产负债率", "资产负债率"},
             {"流动比率", "流动比率"},
             {"速动比率", "速动比率"},
             {"现金比率", "现金比率"},
             {"产权比率", "产权比率"},
             {"权益乘数", "权益乘数"},
             {"利息保障倍数", "利息保障倍数"},
             {"营业净利率", "营业净利率"},
             {"现金流量比率", "现金流量比率"},
         }) {
        SCOPED_TRACE(label);
        const std::string ours = valueOf(secondYear, ratio);
        EXPECT_NE(ours, "");
        EXPECT_EQ(printedAfter(statements, 63, label), ours);
    }
}

TEST(AnalysisTest, ReportsEveryPeriodAndTheTableOfRatiosAgainstPeriods) {
    Cli cli;
    // FINCALC_SOURCE_DIR is joined to the script by literal concatenation, so the example CSV is
    // read from the source tree.
    const std::string events = cli.run("open Form171\nimport Form171 " FINCALC_SOURCE_DIR
                                       "/data/examples/statement.csv\nclick Form171.Command1\n");
    EXPECT_NE(events.find("print\tForm171\t已导入statement.csv：3期\n"), std::string::npos) << events;
    // Expects a heading for each of the three periods, the note on averaging, and the trend table:
    // for example, ROE of 0.2, 0.2612… and 0.3125, marked as rising. 2023 shows — for growth,
    // having no period before it. The equity multiplier is 3700 / 1800 = 2.0555….
    for (const char* line :
         {"2023：", "2024：", "2025：", "周转率、收益率和杜邦分析中的资产负债表项目取2024与2025的平均数",
          "指标  2023  2024  2025  趋势", "净资产收益率  0.2  0.261290322580645  0.3125  上升",
          "营业收入增长率  —  0.125  0.2  上升",
          "└─权益乘数=平均资产总计/平均所有者权益合计=2.05555555555556",
          "流动比率  1.66666666666667  1.5  1.5  下降"})
        EXPECT_NE(events.find(std::string("\tForm171\t") + line + "\n"), std::string::npos) << line;
    // Nothing typed: a message, not a report.
    EXPECT_EQ(Cli().run("open Form171\nclick Form171.Command1\n"),
              "show\tForm171\nmessage\t请先填写至少一期的报表项目，或从报表填入、导入报表文件。\n");
}

// ---- statement files

constexpr std::string_view
    kGb18030 = // "项目,2024 / 營業收入,100 / 净利润,10" in GB18030, traditional characters
    "\xCF\xEE\xC4\xBF,2024\r\n\xA0I\x98I\xCA\xD5\xC8\xEB,100\r\n\xBE\xBB\xC0\xFB\xC8\xF3,10\r\n";

// One file and what reading it must give. Fields left at {} expect nothing, so any unknown row
// that is not listed fails the case.
struct FileCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> labels;                              // the periods read, oldest first
    std::vector<std::tuple<Item, std::size_t, double>> amounts{}; // (item, period, amount in 元)
    std::vector<std::string> unknown{};
    std::vector<Item> none{}; // items with no amount in the first period
};

TEST(AnalysisTest, ReadsTheStatementFilesPeopleHave) {
    // Amounts are in 元 unless a unit scales them: 万元 multiplies by 1e4 (1.5 gives 15,000), 万股 and
    // 亿股 scale shares by 1e4 and 1e8, and the price is never scaled. Parentheses, full-width ones
    // included, mean a negative.
    const FileCase cases[] = {
        {"UTF-8",
         "项目,2024,2025\n营业收入,100,120\n净利润,10,12\n",
         {"2024", "2025"},
         {{Revenue, 0, 100}, {Revenue, 1, 120}, {NetProfit, 1, 12}}},
        {"byte-order mark and CRLF",
         "\xEF\xBB\xBF项目,2025\r\n营业收入,100\r\n",
         {"2025"},
         {{Revenue, 0, 100}}},
        {"GB18030 with traditional characters",
         std::string(kGb18030),
         {"2024"},
         {{Revenue, 0, 100}, {NetProfit, 0, 10}}},
        {"thousands, parentheses, dashes and empty cells",
         "项目,2025\n营业收入,\"1,234,567.5\"\n净利润,\"(1,234)\"\n财务费用,（12）\n存货,-\n应收票据,--"
         "\n应付债券,\n",
         {"2025"},
         {{Revenue, 0, 1234567.5}, {NetProfit, 0, -1234}, {FinanceExpenses, 0, -12}},
         {},
         {Inventory, NotesReceivable, BondsPayable}},
        {"units: amounts scaled, shares by their own row, the price not at all",
         "资产负债表\n单位：万元\n项目,2025\n营业收入,1.5\n普通股股数（万股）,100\n每股市价,8.5\n",
         {"2025"},
         {{Revenue, 0, 15000}, {Shares, 0, 1e6}, {SharePrice, 0, 8.5}}},
        {"a unit beside the labels, shares in 亿股",
         "项目,2025,单位：亿元\n营业收入,2\n总股本(亿股),3\n",
         {"2025"},
         {{Revenue, 0, 2e8}, {Shares, 0, 3e8}}},
        {"name variants",
         "项目,2025\n一、营业总收入,1\n应收帐款,2\n所有者权益（或股东权益）合计,3\n其中：利息费用,"
         "4\n减：营业成本,5\n"
         "（二）资产合计,6\n净利润(万元),7\n",
         {"2025"},
         {{Revenue, 0, 1},
          {Receivables, 0, 2},
          {Equity, 0, 3},
          {InterestExpense, 0, 4},
          {CostOfSales, 0, 5},
          {TotalAssets, 0, 6},
          {NetProfit, 0, 7}}},
        {"unknown rows listed, headings passed over",
         "项目,2025\n流动资产：,\n流动负债：\n研发费用,5\n营业收入,1\n商誉,-\n其他收益,3\n流动负债合计,2\n",
         {"2025"},
         {{Revenue, 0, 1}, {CurrentLiabilities, 0, 2}},
         {"研发费用", "其他收益"}},
        {"remarks in rows the program does not know",
         "项目,2025\n报表类型,合并\n审计意见,标准无保留意见,见附注\n营业收入,1\n说明,见第3页,2\n",
         {"2025"},
         {{Revenue, 0, 1}},
         {"说明"}},
        {"newest first, turned round",
         "项目,2025年,2024年,2023年\n营业收入,3,2,1\n",
         {"2023年", "2024年", "2025年"},
         {{Revenue, 0, 1}, {Revenue, 2, 3}}},
        {"tab-separated, GBK-style export",
         "项目\t2024\t2025\n营业收入\t1,000\t1,200\n",
         {"2024", "2025"},
         {{Revenue, 0, 1000}, {Revenue, 1, 1200}}},
        {"quoted names with commas and quotes",
         "\"项目\",\"2025\"\n\"营业收入\",\"1,000\"\n\"a \"\"b\"\", c\",1\n",
         {"2025"},
         {{Revenue, 0, 1000}},
         {"a \"b\", c"}},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        // No workbook reader is passed, so only text files can be read here.
        const StatementRead read = readStatementFile(c.bytes, nullptr);
        ASSERT_EQ(read.problem, "");
        std::vector<std::string> labels;
        for (const Period& p : read.statements.periods)
            labels.push_back(p.label);
        EXPECT_EQ(labels, c.labels);
        for (const auto& [item, period, amount] : c.amounts) {
            SCOPED_TRACE(std::string(nameOf(item)));
            // ASSERT ends the case when the amount is missing, before the optional is
            // dereferenced.
            ASSERT_TRUE(read.statements.periods[period][item].has_value());
            EXPECT_DOUBLE_EQ(double(*read.statements.periods[period][item]), amount);
        }
        // These items appear in the file with a dash or an empty cell and must be left without an
        // amount rather than read as 0.
        for (const Item item : c.none)
            EXPECT_FALSE(read.statements.periods[0][item].has_value()) << nameOf(item);
        EXPECT_EQ(read.unknown, c.unknown);
    }
}

TEST(AnalysisTest, RefusesFilesThatAreNoStatementNamingRowAndColumn) {
    // Rows and columns are counted from 1, as a user sees them. A duplicate is found across name
    // variants, since 营业总收入 also reads as 营业收入. 1e301 亿元 is refused because scaling it by 1e8
    // exceeds a double's range, and the 4194305 in the size message is the limit plus one byte.
    const std::pair<std::string, std::string> cases[] = {
        {"", "文件是空的。"},
        {std::string("项目\0\x01", 8), "文件不是文本，也不是Excel工作簿（.xlsx）：请导入CSV或.xlsx文件。"},
        {std::string(kMaxStatementFileBytes + 1, 'a'), "文件太大（4194305字节），报表文件不超过4MB。"},
        {"项目,2025\n营业收入,\xFF\xFE\x80\n", "无法识别文件的编码：应是UTF-8或GB18030/GBK的CSV文件。"},
        {"项目,2024,2025\n营业收入,1,2\n净利润,1,1\n营业总收入,3,4\n", "第2行与第4行都是“营业收入”。"},
        {"项目,2025\n营业收入,abc\n", "第2行第2列（营业收入）应是数字，却是“abc”。"},
        {"项目,2025\n营业收入,=1+1\n", "第2行第2列（营业收入）应是数字，却是“=1+1”。"},
        {"项目,2025\n营业收入,\"(-5)\"\n", "第2行第2列（营业收入）应是数字，却是“(-5)”。"},
        {"项目,2025\n营业收入,1,2\n", "第2行第3列的数字不在任何一期之下：第1行这一列没有期间名称。"},
        {"项目,2025\n,5\n", "第2行第1列没有项目名称，这一行却有数字。"},
        {"name,age\nAlice,30\nBob,41\n",
         "文件中没有可以识别的报表项目（第一列应是货币资金、营业收入等项目名称）。"},
        {"营业收入\n净利润\n", "文件中没有各期的标题行：第一行应是各期的名称（如2024），第一列是报表项目。"},
        {"项目,1,2,3,4,5,6\n营业收入,1,1,1,1,1,1\n", "文件有6期（第1行），本表最多5期。"},
        {"单位：美元\n项目,2025\n营业收入,1\n",
         "第1行第1列的单位“单位：美元”无法识别（可用元、千元、万元、百万元、亿元）。"},
        {"单位：亿元\n项目,2025\n营业收入,1e301\n", "第3行第2列的数值换算为元后超出了可以计算的范围。"},
        {"PK\x03\x04 not really a workbook",
         "本程序构建时没有读取Excel工作簿的模块，请把文件另存为CSV后导入。"},
    };
    for (const auto& [bytes, problem] : cases) {
        SCOPED_TRACE(problem);
        // Only the problem text is compared; each case must fail with exactly that message.
        EXPECT_EQ(readStatementFile(bytes, nullptr).problem, problem);
    }
}

TEST(AnalysisTest, ImportReplacesTheWholeTableOrNothing) {
    TempDir dir;
    // Writes the bytes unchanged in binary mode, so line ends stay as given, and returns the
    // file's path.
    const auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    };
    const std::string good = write("good.csv", "项目,2024,2025\n营业收入,100,120\n研发费用,1,2\n");
    const std::string bad = write("bad.csv", "项目,2025\n营业收入,100\n净利润,abc\n");
    Cli cli;
    // Text3 and Text330 hold values in boxes the good file has no data for. They must come back
    // empty, which shows that the import replaces the table instead of merging into it.
    cli.run("open Form171\ntype Form171.Text3 旧标签\ntype Form171.Text330 9\n");
    const std::string imported = cli.run("import Form171 " + good + "\n");
    for (const char* event :
         {"write\tForm171.Text1\t2024\n", "write\tForm171.Text2\t2025\n", "write\tForm171.Text3\t\n",
          "write\tForm171.Text120\t100\n", "write\tForm171.Text220\t120\n", "write\tForm171.Text330\t\n",
          "print\tForm171\t已导入good.csv：2期\n", "note\tForm171\t未能识别、没有导入的行：研发费用\n"})
        EXPECT_NE(imported.find(event), std::string::npos) << event << imported;
    // The bad file fails at row 3 and changes nothing: Text220 still reads 120 from the good
    // import afterwards.
    EXPECT_EQ(cli.run("import Form171 " + bad + "\n"),
              "message\t无法导入bad.csv：第3行第2列（净利润）应是数字，却是“abc”。\n");
    EXPECT_EQ(cli.run("import Form171 " + (dir / "missing.csv").string() + "\n"),
              "message\t无法导入missing.csv：文件不存在。\n");
    // A directory gets its own message, naming the directory by its last path component.
    EXPECT_EQ(cli.run("import Form171 " + dir.path().string() + "\n"),
              "message\t无法导入" + dir.path().filename().string() + "：这是一个文件夹，不是文件。\n");
    EXPECT_EQ(cli.run("read Form171.Text220\n"), "text\tForm171.Text220\t120\n");
    // A screen without import answers with an error event instead of a message.
    EXPECT_EQ(cli.run("open Form2\nimport Form2 " + good + "\n"),
              "show\tForm2\nerror\tno import on this screen: Form2 " + good + "\n");
}

#ifdef FINCALC_WORKBOOK_SHEET
TEST(AnalysisTest, ReadsTheFirstSheetOfAWorkbook) {
    TempDir dir;
    const std::string path = (dir / "statement.xlsx").string();
    // Builds a workbook with libxlsxwriter. The first sheet has a unit row, a header row with
    // numeric, text and date period names, and a formula cell; the second sheet's row must be
    // ignored.
    lxw_workbook* book = workbook_new(path.c_str());
    lxw_worksheet* first = workbook_add_worksheet(book, "利润表");
    lxw_worksheet* second = workbook_add_worksheet(book, "其他");
    worksheet_write_string(first, 0, 0, "单位：万元", nullptr);
    worksheet_write_string(first, 2, 0, "项目", nullptr);
    worksheet_write_number(first, 2, 1, 2024, nullptr);
    worksheet_write_string(first, 2, 2, "2025", nullptr);
    lxw_format* day = workbook_add_format(book);
    format_set_num_format(day, "yyyy\"年\"m\"月\"d\"日\"");
    lxw_datetime closing{2026, 6, 30, 0, 0, 0};
    worksheet_write_datetime(first, 2, 3, &closing, day);
    worksheet_write_string(first, 3, 0, "營業收入", nullptr);
    worksheet_write_number(first, 3, 1, 100, nullptr);
    worksheet_write_formula_num(first, 3, 2, "=B4*1.2", nullptr, 120);
    worksheet_write_string(first, 4, 0, "净利润", nullptr);
    worksheet_write_string(first, 4, 1, "(1,234.5)", nullptr);
    worksheet_write_number(first, 4, 2, 0.000012345, nullptr);
    worksheet_write_string(second, 0, 0, "营业收入", nullptr);
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);

    const StatementRead read = readStatementFile(fincalc::test::readAll(path), &readFirstSheet);
    ASSERT_EQ(read.problem, "");
    ASSERT_EQ(read.statements.periods.size(), 3u);
    EXPECT_EQ(read.statements.periods[0].label, "2024");
    EXPECT_EQ(read.statements.periods[1].label, "2025");
    EXPECT_EQ(read.statements.periods[2].label, "2026-06-30"); // a date cell, by its date
    // The 万元 unit scales every amount by 1e4: 100 gives 1e6, (1,234.5) gives −12,345,000 and
    // 0.000012345 gives 0.12345.
    EXPECT_DOUBLE_EQ(double(*read.statements.periods[0][Revenue]), 1e6);
    EXPECT_DOUBLE_EQ(double(*read.statements.periods[1][Revenue]), 1.2e6); // the stored result, not evaluated
    EXPECT_DOUBLE_EQ(double(*read.statements.periods[0][NetProfit]), -12345000);
    EXPECT_NEAR(double(*read.statements.periods[1][NetProfit]), 0.12345, 1e-12);

    // The console driver's import of the same workbook, and a damaged one refused.
    Cli cli;
    EXPECT_NE(cli.run("open Form171\nimport Form171 " + path + "\n")
                  .find("print\tForm171\t已导入statement.xlsx：3期\n"),
              std::string::npos);
    // A truncated copy keeps only the workbook's first 200 bytes, which must be refused with the
    // workbook message.
    const std::string damaged = fincalc::test::readAll(path).substr(0, 200);
    EXPECT_EQ(readStatementFile(damaged, &readFirstSheet).problem,
              "文件不是可以读取的Excel工作簿（.xlsx）。");
}
#endif

} // namespace
