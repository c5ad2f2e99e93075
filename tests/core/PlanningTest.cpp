// The planning tools: depreciation, dated cash flows, bonds between dates, mortgages. Expected values
// are the spreadsheet functions' definitions (SLN, SYD, DDB, XNPV, XIRR, MIRR, PRICE, YIELD, DURATION,
// MDURATION, COUPDAYBS, COUPDAYS, PMT, IPMT, PPMT) worked to 40 digits, their documented examples,
// and a textbook's worked example where named.
#include "ScreenCases.h"

#include "app/Date.h"
#include "home/SearchTable.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace fincalc;
using namespace fincalc::test;

std::vector<std::string> printed(int screen, const Inputs& inputs, const char* button) {
    return printedTexts(press(screen, inputs, button));
}

// The first two runs share one Cli, so the reads see the screen the click opened. Each keyword
// below gets a fresh Cli, so it starts from the search screen and must produce exactly two lines:
// Form1 hidden, then the target shown.
TEST(PlanningTools, ReachedFromTheToolsMenuAndEachOfTheirKeywords) {
    Cli cli;
    // Opening the tools menu and clicking this button must hide Form166 and then show Form170,
    // with nothing else printed.
    EXPECT_EQ(cli.run("menu 工具\nclick Form166.Command8\n"),
              "show\tForm166\nhide\tForm166\nshow\tForm170\n");
    // Both fields of the screen just opened must already hold 1 before anything is typed into
    // them.
    EXPECT_EQ(cli.run("read Form170.Text6\nread Form170.Text9\n"),
              "text\tForm170.Text6\t1\ntext\tForm170.Text9\t1\n");
    for (const SearchEntry& row : toolRows()) {
        // Only rows whose target is screen 167 or above are checked here. The expected line names
        // the screen through form(row.target).
        if (row.target < 167)
            continue;
        // Typed into the search box, the keyword opens its screen and nothing else.
        EXPECT_EQ(Cli().run("type Form1.Text1 " + std::string(row.keyword) + "\nclick Form1.Command1\n"),
                  "hide\tForm1\nshow\t" + form(row.target) + "\n")
            << row.keyword;
    }
}

// Dashed, slashed, dotted, 年月日, eight-digit and full-width forms are accepted, with surrounding
// spaces and one-digit month and day. The date must exist. Refused are mixed separators, two-digit
// years, years before 1900, trailing characters, a three-digit month, a missing day and six
// digits.
TEST(Dates, ReadAsPeopleWriteThem) {
    const struct {
        const char* text;
        const char* read; // "" when refused
    } cases[] = {
        {"2026-12-12", "2026-12-12"},
        {"2026/12/12", "2026-12-12"},
        {"2026.12.12", "2026-12-12"},
        {"2026年12月12日", "2026-12-12"},
        {"20261212", "2026-12-12"},
        {" 2026-1-5 ", "2026-01-05"},
        {"2026年1月5日", "2026-01-05"},
        {"２０２６－０１－０５", "2026-01-05"},
        {"2024-02-29", "2024-02-29"},
        {"2026-02-29", ""},
        {"2026-13-01", ""},
        {"2026-04-31", ""},
        {"2026-01/05", ""},
        {"26-1-5", ""},
        {"1899-12-31", ""},
        {"2026-1-5x", ""},
        {"", ""},
        {"2026-001-05", ""},
        {"202612", ""},
        {"2026年12月", ""},
    };
    for (const auto& c : cases) {
        // ReadDate gives an empty result for refused text. FormatDate pads month and day to two
        // digits, so " 2026-1-5 " reads back as 2026-01-05.
        const auto date = ReadDate(c.text);
        // Comparing against "" works because every accepted date in the table formats to ten
        // characters. The input text is streamed so a failure names the case.
        EXPECT_EQ(date ? FormatDate(*date) : "", c.read) << c.text;
    }
}

// Form167: cost, salvage, life, tax rate.
Inputs asset(std::string C, std::string S, std::string n, std::string t = "") {
    // A missing tax rate goes in as an empty field, which drops the tax column from the schedule.
    // "0" keeps the column, filled with 0.00.
    return fields({std::move(C), std::move(S), std::move(n), std::move(t)});
}

// Command1 is straight line, Command2 double declining and Command3 sum of the years' digits. With
// a tax rate each row also shows depreciation times the rate, as 40000 × 0.25 = 10000 in the
// textbook case. Inputs are checked whichever button is pressed: a bad salvage is refused from
// Command2 and Command3 alike.
TEST(Depreciation, ScheduleLinesFromTheDefinitions) {
    // The tax column is appended to this heading only in cases given a tax rate. The 合计 line then
    // also carries the total of that column.
    const char* kHeading = "年份  折旧额  累计折旧  年末账面价值";
    const struct {
        const char* what;
        Inputs inputs;
        const char* button;
        std::vector<std::string> printed;
    } cases[] = {
        // The textbook asset: 100000, salvage 4000, five years, tax 25 %. Double declining: 40 % of the
        // book value for three years, then (21600 - 4000) / 2 in each of the last two.
        {"double declining, turning straight-line for the last two years",
         asset("100000", "4000", "5", "0.25"),
         "Command2",
         {"年折旧率=2/n=0.4", "前n-2年：折旧额=年初账面价值*2/n；最后两年：各为(第n-1年年初账面价值-S)/2",
          std::string(kHeading) + "  折旧抵税额", "1  40000.00  40000.00  60000.00  10000.00",
          "2  24000.00  64000.00  36000.00  6000.00", "3  14400.00  78400.00  21600.00  3600.00",
          "4  8800.00  87200.00  12800.00  2200.00", "5  8800.00  96000.00  4000.00  2200.00",
          "合计  96000.00  折旧抵税额合计  24000.00"}},
        // DDB(2400, 300, 10, k) for k = 1 to 8: 480, 384, 307.20, 245.76, 196.61, 157.29, 125.83, 100.66;
        // the last two years share 402.65 - 300.
        {"double declining over ten years",
         asset("2400", "300", "10"),
         "Command2",
         {"年折旧率=2/n=0.2", "前n-2年：折旧额=年初账面价值*2/n；最后两年：各为(第n-1年年初账面价值-S)/2",
          kHeading, "1  480.00  480.00  1920.00", "2  384.00  864.00  1536.00", "3  307.20  1171.20  1228.80",
          "4  245.76  1416.96  983.04", "5  196.61  1613.57  786.43", "6  157.29  1770.86  629.14",
          "7  125.83  1896.69  503.31", "8  100.66  1997.35  402.65", "9  51.33  2048.68  351.32",
          "10  51.32  2100.00  300.00", "合计  2100.00"}},
        // 40 % of 1000 would leave 360 < 500: the second year stops at S, the later years are 0.
        {"double declining never below the salvage value",
         asset("1000", "500", "5"),
         "Command2",
         {"年折旧率=2/n=0.4", "前n-2年：折旧额=年初账面价值*2/n；最后两年：各为(第n-1年年初账面价值-S)/2",
          kHeading, "1  400.00  400.00  600.00", "2  100.00  500.00  500.00", "3  0.00  500.00  500.00",
          "4  0.00  500.00  500.00", "5  0.00  500.00  500.00", "合计  500.00"}},
        {"double declining over one year: C - S",
         asset("1000", "100", "1"),
         "Command2",
         {"年折旧率=2/n=2", "前n-2年：折旧额=年初账面价值*2/n；最后两年：各为(第n-1年年初账面价值-S)/2",
          kHeading, "1  900.00  900.00  100.00", "合计  900.00"}},
        {"double declining over two years: (C - S) / 2 a year",
         asset("1000", "100", "2"),
         "Command2",
         {"年折旧率=2/n=1", "前n-2年：折旧额=年初账面价值*2/n；最后两年：各为(第n-1年年初账面价值-S)/2",
          kHeading, "1  450.00  450.00  550.00", "2  450.00  900.00  100.00", "合计  900.00"}},
        // SYD(30000, 7500, 10, k) = 22500 × (11 - k) / 55: 4090.91, 3681.82, ...; the last year takes
        // up the rounding so the book value ends at 7500.00.
        {"sum of the years' digits",
         asset("30000", "7500", "10"),
         "Command3",
         {"年数总和=n(n+1)/2=55", "第k年折旧额=(C-S)*(n-k+1)/(n(n+1)/2)", kHeading,
          "1  4090.91  4090.91  25909.09", "2  3681.82  7772.73  22227.27", "3  3272.73  11045.46  18954.54",
          "4  2863.64  13909.10  16090.90", "5  2454.55  16363.65  13636.35",
          "6  2045.45  18409.10  11590.90", "7  1636.36  20045.46  9954.54", "8  1227.27  21272.73  8727.27",
          "9  818.18  22090.91  7909.09", "10  409.09  22500.00  7500.00", "合计  22500.00"}},
        // SLN(100, 0, 3) = 33.333…: 33.33 twice, the last year 33.34.
        {"straight line, the last year taking up the rounding",
         asset("100", "0", "3", "0"),
         "Command1",
         {"年折旧额=(C-S)/n=33.3333333333333", std::string(kHeading) + "  折旧抵税额",
          "1  33.33  33.33  66.67  0.00", "2  33.33  66.66  33.34  0.00", "3  33.34  100.00  0.00  0.00",
          "合计  100.00  折旧抵税额合计  0.00"}},
        // 0.07 over ten years rounds to 0.01 a year: never more than is left, so no year goes negative.
        {"straight line of a few cents",
         asset("0.07", "0", "10"),
         "Command1",
         {"年折旧额=(C-S)/n=0.007", kHeading, "1  0.01  0.01  0.06", "2  0.01  0.02  0.05",
          "3  0.01  0.03  0.04", "4  0.01  0.04  0.03", "5  0.01  0.05  0.02", "6  0.01  0.06  0.01",
          "7  0.01  0.07  0.00", "8  0.00  0.07  0.00", "9  0.00  0.07  0.00", "10  0.00  0.07  0.00",
          "合计  0.07"}},
        {"no cost", asset("", "0", "5"), "Command1", {"message\t固定资产原值C须大于0，且不超过1万亿。"}},
        {"salvage above cost",
         asset("100", "200", "5"),
         "Command2",
         {"message\t预计净残值S须在0至固定资产原值C之间。"}},
        {"negative salvage",
         asset("100", "-1", "5"),
         "Command3",
         {"message\t预计净残值S须在0至固定资产原值C之间。"}},
        {"life not whole",
         asset("100", "0", "2.5"),
         "Command1",
         {"message\t使用年限n须为1至100之间的整数。"}},
        {"life too long", asset("100", "0", "101"), "Command2", {"message\t使用年限n须为1至100之间的整数。"}},
        {"tax rate of 1",
         asset("100", "0", "5", "1"),
         "Command3",
         {"message\t所得税税率t须大于等于0且小于1。"}},
    };
    // Every case runs on screen 167 and compares the whole printed output. The case name is
    // streamed so a failure says which schedule broke.
    for (const auto& c : cases)
        EXPECT_EQ(printed(167, c.inputs, c.button), c.printed) << c.what;
}

// Form168: rates, then rows of (date, amount).
Inputs dated(const std::string& rate, const std::vector<std::pair<std::string, std::string>>& rows,
             const std::string& financeRate = "", const std::string& reinvestRate = "") {
    // The three rates fill the first fields. Row k puts its date in Text(11 + k) and its amount in
    // Text(41 + k). So row 0 uses Text11 and Text41, and the thirtieth row uses Text40 and Text70,
    // the pair the test below fills by hand.
    Inputs inputs = fields({rate, financeRate, reinvestRate});
    for (std::size_t k = 0; k < rows.size(); ++k) {
        inputs.emplace_back("Text" + std::to_string(11 + k), rows[k].first);
        inputs.emplace_back("Text" + std::to_string(41 + k), rows[k].second);
    }
    // Rows left out of the vector leave their fields untouched, which the screen reads as empty
    // rows.
    return inputs;
}

// The documented example of XNPV and XIRR, its dates written in every form a user might.
const std::vector<std::pair<std::string, std::string>> kDatedFlows = {{"2008-01-01", "-10000"},
                                                                      {"2008/3/1", "2750"},
                                                                      {"2008.10.30", "4250"},
                                                                      {"2009年2月15日", "3250"},
                                                                      {"20090401", "2750"}};

TEST(DatedCashFlows, LinesFromTheDefinitions) {
    // MIRR rows carry no dates: only the order of the amounts counts. The printed exponent 1/(n-1)
    // is 1/5 for these six flows.
    const std::vector<std::pair<std::string, std::string>> kMirr = {
        {"", "-120000"}, {"", "39000"}, {"", "30000"}, {"", "21000"}, {"", "37000"}, {"", "46000"}};
    // Command1 gives XNPV, Command2 XIRR and Command3 MIRR. The printed formula divides day counts
    // by 365, so a leap year's 366 days count as slightly more than one year. Refusals come out as
    // a single line starting with "message" and a tab.
    const struct {
        const char* what;
        Inputs inputs;
        const char* button;
        std::vector<std::string> printed;
    } cases[] = {
        // XNPV(0.09, …) = 2086.64760203154; XIRR(…) = 0.373362533518832 (documented as 0.373362535).
        {"XNPV",
         dated("0.09", kDatedFlows),
         "Command1",
         {"XNPV=∑a_k/(1+r)^((d_k-d_1)/365)=2086.64760203154"}},
        {"XIRR", dated("", kDatedFlows), "Command2", {"XIRR=0.373362533518832"}},
        // 2024 is a leap year: 366 days are 366/365 of a year, so XNPV = -1000 + 1100 / 1.05^(366/365)
        // and XIRR = 1.1^(365/366) - 1.
        {"XNPV over a leap year",
         dated("0.05", {{"2024-01-01", "-1000"}, {"2025-01-01", "1100"}}),
         "Command1",
         {"XNPV=∑a_k/(1+r)^((d_k-d_1)/365)=47.4790199772437"}},
        {"XIRR over a leap year",
         dated("", {{"2024-01-01", "-1000"}, {"2025-01-01", "1100"}}),
         "Command2",
         {"XIRR=0.0997135859341412"}},
        // -100, +230, -132 a year apart (365 days each): the roots 10 % and 20 %.
        {"XIRR with two roots",
         dated("", {{"2025-01-01", "-100"}, {"2026-01-01", "230"}, {"2027-01-01", "-132"}}),
         "Command2",
         {"XIRR=0.1", "XIRR=0.2", "现金流量多次改变符号，内含报酬率可能不唯一"}},
        {"XIRR with no root in the range",
         dated("", {{"2025-01-01", "-100"}, {"2026-01-01", "1e6"}}),
         "Command2",
         {"在-99%至1000%之间没有使XNPV=0的折现率"}},
        // The documented MIRR examples: 12.61 %, the first three years -4.80 %, at 14 % 13.48 %.
        {"MIRR",
         dated("", kMirr, "0.1", "0.12"),
         "Command3",
         {"MIRR=(FV正金额/|PV负金额|)^(1/(n-1))-1=0.126094130365905"}},
        {"MIRR of the first rows",
         dated("", {kMirr.begin(), kMirr.begin() + 4}, "0.1", "0.12"),
         "Command3",
         {"MIRR=(FV正金额/|PV负金额|)^(1/(n-1))-1=-0.0480446552499808"}},
        {"MIRR reinvested at 14 %",
         dated("", kMirr, "0.1", "0.14"),
         "Command3",
         {"MIRR=(FV正金额/|PV负金额|)^(1/(n-1))-1=0.134759110828315"}},
        {"a date before the first",
         dated("0.1", {{"2026-01-01", "-100"}, {"2025-12-31", "110"}}),
         "Command1",
         {"message\t第2行的日期早于第一笔现金流量（第1行）的日期。"}},
        {"a date that does not exist",
         dated("0.1", {{"2026-01-01", "-100"}, {"2026-02-29", "110"}}),
         "Command2",
         {"message\t第2行的日期无法识别或不存在（可写作2026-12-12、2026/12/"
          "12、2026.12.12、2026年12月12日或20261212）。"}},
        {"no rows", dated("0.1", {}), "Command1", {"message\t请输入各行的日期和金额。"}},
        {"no money paid",
         dated("", {{"2026-01-01", "100"}, {"2027-01-01", "110"}}),
         "Command2",
         {"message\tXIRR须至少有一笔正金额和一笔负金额。"}},
        {"rate at -100 %", dated("-1", kDatedFlows), "Command1", {"message\t年折现率r须大于-1。"}},
        {"finance rate at -100 %",
         dated("", kMirr, "-1", "0.1"),
         "Command3",
         {"message\t融资利率须大于-1。"}},
    };
    // Each result is one line, except XIRR with flows that change sign more than once. As in the
    // two-root case, that prints each root and then a warning.
    for (const auto& c : cases)
        EXPECT_EQ(printed(168, c.inputs, c.button), c.printed) << c.what;
}

// Such rows are skipped rather than making the screen refuse the form. The result equals the
// leap-year XIRR of the two rows left.
TEST(DatedCashFlows, RowsWithoutAnAmountDoNotCount) {
    // Row 2 holds only a date, row 3 a date that cannot be read and no amount; rows 4 and 30 count.
    Inputs inputs =
        dated("", {{"2024-01-01", "-1000"}, {"2030-01-01", ""}, {"garbage", ""}, {"2025-01-01", "1100"}});
    // -1000 on 2024-01-01 and 1100 on 2025-01-01 give 1.1^(365/366) - 1.
    EXPECT_EQ(printed(168, inputs, "Command2"), std::vector<std::string>{"XIRR=0.0997135859341412"});
    // A zero amount in row 30 counts as a row but adds nothing to the sum, so XIRR stays the same.
    inputs.emplace_back("Text70", "0");
    // Its date, later than row 1's, passes the check that no row is dated before the first.
    inputs.emplace_back("Text40", "2026-01-01");
    EXPECT_EQ(printed(168, inputs, "Command2"), std::vector<std::string>{"XIRR=0.0997135859341412"});
}

// Form169: settlement, maturity, coupon rate, yield, clean price, redemption, frequency, basis.
Inputs bond(std::string settlement, std::string maturity, std::string rate, std::string yield,
            std::string price, std::string frequency, std::string basis) {
    // Redemption is fixed at 100, matching the 100 in the accrued-interest formula the screen
    // prints. Frequency and basis go in as text so refused values such as 3 and 4 can be tried.
    return fields({std::move(settlement), std::move(maturity), std::move(rate), std::move(yield),
                   std::move(price), "100", std::move(frequency), std::move(basis)});
}

// Command1 prints the coupon dates, the counts N, A, E and DSC, then the clean price, accrued
// interest and dirty price. Command2 solves the yield from the clean price, and Command3 gives
// durations and convexity. In the first case A = 90 and E = 180 give accrued 100 × 0.0575 / 2 ×
// 90/180 = 1.4375. Adding it to 94.6343616213221 gives 96.0718616213221.
TEST(Bonds, LinesFromTheDefinitions) {
    const struct {
        const char* what;
        Inputs inputs;
        const char* button;
        std::vector<std::string> printed;
    } cases[] = {
        // The documented PRICE example: 94.6343616213221 (30/360, half-yearly).
        {"clean price, accrued interest and dirty price",
         bond("2008-02-15", "2017-11-15", "0.0575", "0.065", "", "2", "0"),
         "Command1",
         {"上一付息日=2007-11-15，下一付息日=2008-05-15", "剩余付息次数N=20", "上一付息日至结算日天数A=90",
          "付息期天数E=180", "结算日至下一付息日天数DSC=90", "净价=94.6343616213221",
          "应计利息=100*票面利率/年付息次数*A/E=1.4375", "全价=净价+应计利息=96.0718616213221"}},
        // The documented YIELD example: a price of 95.04287 gives 6.5 %.
        {"yield",
         bond("2008-02-15", "2016-11-15", "0.0575", "", "95.04287", "2", "0"),
         "Command2",
         {"到期收益率=0.0650000068807546"}},
        // COUPDAYBS(2011-01-25, 2011-11-15, 2, 1) = 71 and COUPDAYS = 181.
        {"coupon days, actual/actual",
         bond("2011-01-25", "2011-11-15", "0.06", "0.06", "", "2", "1"),
         "Command1",
         {"上一付息日=2010-11-15，下一付息日=2011-05-15", "剩余付息次数N=2", "上一付息日至结算日天数A=71",
          "付息期天数E=181", "结算日至下一付息日天数DSC=110", "净价=99.9894414765128",
          "应计利息=100*票面利率/年付息次数*A/E=1.1767955801105", "全价=净价+应计利息=101.166237056623"}},
        // DURATION(2018-07-01, 2048-01-01, 8 %, 9 %, 2, 1) = 10.9191453 as documented.
        {"duration and convexity",
         bond("2018-07-01", "2048-01-01", "0.08", "0.09", "", "2", "1"),
         "Command3",
         {"麦考利久期=∑t*PV/P/f=10.9191452815919", "修正久期=麦考利久期/(1+y/f)=10.448942853198",
          "凸性=∑CF*t(t+1)/(1+y/f)^(t+2)/(P*f^2)=187.585275705387"}},
        // MDURATION(2008-01-01, 2016-01-01, 8 %, 9 %, 2, 1) = 5.73567 as documented.
        {"modified duration",
         bond("2008-01-01", "2016-01-01", "0.08", "0.09", "", "2", "1"),
         "Command3",
         {"麦考利久期=∑t*PV/P/f=5.99377495554518", "修正久期=麦考利久期/(1+y/f)=5.73566981391884",
          "凸性=∑CF*t(t+1)/(1+y/f)^(t+2)/(P*f^2)=41.9576028358352"}},
        // Settlement on a coupon date: no accrued interest, and at a yield equal to the coupon rate the
        // bond sells at par.
        {"settlement on a coupon date",
         bond("2026-05-15", "2030-11-15", "0.05", "0.05", "", "2", "1"),
         "Command1",
         {"上一付息日=2026-05-15，下一付息日=2026-11-15", "剩余付息次数N=9", "上一付息日至结算日天数A=0",
          "付息期天数E=184", "结算日至下一付息日天数DSC=184", "净价=100",
          "应计利息=100*票面利率/年付息次数*A/E=0", "全价=净价+应计利息=100"}},
        // Within the last coupon period PRICE discounts at simple interest: (100 + 2.5) / (1 + 106/184
        // × 0.03) - 2.5 × 78/184.
        {"within the last coupon period",
         bond("2026-08-01", "2026-11-15", "0.05", "0.06", "", "2", "1"),
         "Command1",
         {"上一付息日=2026-05-15，下一付息日=2026-11-15", "剩余付息次数N=1", "上一付息日至结算日天数A=78",
          "付息期天数E=184", "结算日至下一付息日天数DSC=106", "净价=99.6988454498576",
          "应计利息=100*票面利率/年付息次数*A/E=1.05978260869565", "全价=净价+应计利息=100.758628058553"}},
        {"the yield within the last coupon period, back from that price",
         bond("2026-08-01", "2026-11-15", "0.05", "", "99.6988454498576", "2", "1"),
         "Command2",
         {"到期收益率=0.0600000000000004"}},
        // A zero-coupon bond lasts exactly until its one payment: (N - 1 + DSC/E) / f years.
        {"zero coupon",
         bond("2026-01-10", "2031-03-01", "0", "0.04", "", "1", "1"),
         "Command3",
         {"麦考利久期=∑t*PV/P/f=5.13698630136986", "修正久期=麦考利久期/(1+y/f)=4.93940990516333",
          "凸性=∑CF*t(t+1)/(1+y/f)^(t+2)/(P*f^2)=29.1472028123442"}},
        // A bond maturing on a month's last day pays on every month's last day, 29 February included.
        {"end of month coupons in a leap year",
         bond("2024-02-29", "2027-08-31", "0.04", "0.04", "", "4", "0"),
         "Command1",
         {"上一付息日=2024-02-29，下一付息日=2024-05-31", "剩余付息次数N=14", "上一付息日至结算日天数A=0",
          "付息期天数E=90", "结算日至下一付息日天数DSC=90", "净价=100",
          "应计利息=100*票面利率/年付息次数*A/E=0", "全价=净价+应计利息=100"}},
        {"a price no yield in the range gives",
         bond("2026-01-01", "2036-01-01", "0.05", "", "1e-9", "1", "1"),
         "Command2",
         {"在-99%至1000%之间没有与净价相符的到期收益率"}},
        {"settlement not before maturity",
         bond("2026-01-01", "2026-01-01", "0.05", "0.05", "", "1", "1"),
         "Command1",
         {"message\t结算日须早于到期日。"}},
        {"maturity that does not exist",
         bond("2026-01-01", "2027-02-29", "0.05", "0.05", "", "1", "1"),
         "Command3",
         {"message\t到期日无法识别或不存在（可写作2026-12-12、2026/12/"
          "12、2026.12.12、2026年12月12日或20261212）。"}},
        {"frequency 3",
         bond("2026-01-01", "2030-01-01", "0.05", "0.05", "", "3", "1"),
         "Command1",
         {"message\t年付息次数须为1、2或4。"}},
        {"basis 4",
         bond("2026-01-01", "2030-01-01", "0.05", "0.05", "", "1", "4"),
         "Command1",
         {"message\t计息基准须为0、1、2或3（0=30/360，1=实际/实际，2=实际/360，3=实际/365）。"}},
        {"negative yield",
         bond("2026-01-01", "2030-01-01", "0.05", "-0.01", "", "1", "1"),
         "Command1",
         {"message\t到期收益率不能为负数。"}},
        {"no price",
         bond("2026-01-01", "2030-01-01", "0.05", "", "", "1", "1"),
         "Command2",
         {"message\t净价须大于0。"}},
    };
    // Each case is compared line by line on screen 169.
    for (const auto& c : cases)
        EXPECT_EQ(printed(169, c.inputs, c.button), c.printed) << c.what;
}

// Pricing at 5.2 % and then solving the yield back from the printed price must return 5.2 %. This
// is checked for every basis and frequency, twelve pairs in all, with settlement falling between
// coupon dates.
TEST(Bonds, TheYieldOfThePriceAtAYieldIsThatYield) {
    for (const char* basis : {"0", "1", "2", "3"})
        for (const char* frequency : {"1", "2", "4"}) {
            // Index 5 is the sixth printed line, the clean price. It follows the coupon-date line
            // and the N, A, E and DSC lines.
            const auto price = printed(
                169, bond("2026-03-10", "2041-06-30", "0.045", "0.052", "", frequency, basis), "Command1")[5];
            // ASSERT ends this pass if the layout has shifted, before substr runs on a line that
            // is not the price.
            ASSERT_TRUE(price.starts_with("净价=")) << price;
            // The price goes back as the printed digits with the yield left blank. The round trip
            // therefore also shows that the rounding of that text moves the yield by less than
            // 1e-12.
            const auto yield = printed(169,
                                       bond("2026-03-10", "2041-06-30", "0.045", "",
                                            price.substr(std::string("净价=").size()), frequency, basis),
                                       "Command2");
            // A successful yield is a single line, so anything else here means a refusal or a
            // message.
            ASSERT_EQ(yield.size(), 1u);
            // The number after '=' is parsed. Basis and frequency are streamed to name the failing
            // pair.
            EXPECT_NEAR(std::stod(yield[0].substr(yield[0].find('=') + 1)), 0.052, 1e-12)
                << basis << frequency;
        }
}

// Form170: commercial amount and rate, provident amount and rate, years, method, then the prepayment
// (month, amount, what follows) and the rate change (month, new commercial rate, new provident rate).
Inputs mortgage(std::vector<std::string> texts) { return fields(std::move(texts)); }

// Command1 prints the schedule and Command2 reruns it with a prepayment. In the combined case the
// first row is 85561.66 + 42403.81 = 127965.47. Of that, 4083.33 + 1354.17 = 5437.50 is interest
// and 122527.97 principal, leaving 1500000 - 122527.97 = 1377472.03. The zero-rate provident loan
// of 1200 over twelve months pays 100 a month, leaving 1100 after the first.
TEST(Mortgages, ScheduleLinesFromTheDefinitions) {
    // Most cases stop right after this heading. The combined and zero-rate cases also check the
    // first month's row.
    const char* kHeading = "月份  商业贷款月供  公积金贷款月供  月供合计  本金  利息  剩余本金";
    const struct {
        const char* what;
        Inputs inputs;
        const char* button;
        std::vector<std::string> printed; // the first lines
    } cases[] = {
        // PMT(4.9%/12, 12, -1000000) = 85561.66 and PMT(3.25%/12, 12, -500000) = 42403.81; the first
        // month's interest IPMT = 4083.33 + 1354.17, the principal PPMT = 81478.33 + 41049.64.
        {"a combined loan",
         mortgage({"1000000", "0.049", "500000", "0.0325", "1"}),
         "Command1",
         {"首月还款额=127965.47", "商业贷款利息总额=26739.96", "公积金贷款利息总额=8845.72",
          "利息总额=35585.68", kHeading, "1  85561.66  42403.81  127965.47  122527.97  5437.50  1377472.03"}},
        {"a provident-fund loan alone at a zero rate",
         mortgage({"", "", "1200", "0", "1", "2"}),
         "Command1",
         {"首月还款额=100.00", "公积金贷款利息总额=0.00", "利息总额=0.00", kHeading,
          "1  0.00  100.00  100.00  100.00  0.00  1100.00"}},
        // From month 7 the commercial rate is 6 %: PMT(0.5 %, 6, -balance after month 6).
        {"a rate change",
         mortgage({"12000", "0.06", "", "", "1", "1", "", "", "", "7", "0.12"}),
         "Command1",
         {"首月还款额=1032.80", "商业贷款利息总额=501.46", "利息总额=501.46", kHeading}},
        // 100000 prepaid after month 6 of 12: the commercial loan keeps its payment and ends in month 7.
        {"a prepayment shortening the term",
         mortgage({"200000", "0.06", "", "", "1", "1", "6", "100000", "1"}),
         "Command2",
         {"提前还款前利息总额=6559.41", "提前还款后利息总额=4783.33", "节省利息=1776.08",
          "商业贷款还款期缩短5个月，最后一期为第7月", kHeading}},
        // In the last month allowed, k = N - 1: the last month pays what is left.
        {"a prepayment in the last month allowed, lowering the payment",
         mortgage({"1200", "0", "", "", "1", "2", "11", "50", "2"}),
         "Command2",
         {"提前还款前利息总额=0.00", "提前还款后利息总额=0.00", "节省利息=0.00", "提前还款后首月月供=50.00",
          kHeading}},
        {"a prepayment at or above the balance",
         mortgage({"1000", "0.12", "500", "0.06", "1", "1", "3", "5000"}),
         "Command2",
         {"提前还款前利息总额=82.59", "提前还款后利息总额=34.52", "节省利息=48.07",
          "提前还款金额不低于剩余本金1138.88，贷款于第3月全部还清",
          "商业贷款还款期缩短9个月，最后一期为第3月", "公积金贷款还款期缩短9个月，最后一期为第3月",
          kHeading}},
        {"no loan",
         mortgage({"", "0.05", "0", "0.03", "30"}),
         "Command1",
         {"message\t请输入商业贷款金额或公积金贷款金额。"}},
        {"negative amount",
         mortgage({"-1", "0.05", "", "", "30"}),
         "Command1",
         {"message\t商业贷款金额须在0至1万亿之间。"}},
        {"provident rate too high",
         mortgage({"", "", "100", "11", "30"}),
         "Command1",
         {"message\t公积金贷款年利率须在0至1000%之间。"}},
        {"years",
         mortgage({"100", "0.05", "", "", "51"}),
         "Command1",
         {"message\t贷款年限须为1至50之间的整数。"}},
        {"method",
         mortgage({"100", "0.05", "", "", "1", "3"}),
         "Command1",
         {"message\t还款方式须为1（等额本息）或2（等额本金）。"}},
        {"rate change in the first month",
         mortgage({"100", "0.05", "", "", "1", "1", "", "", "", "1", "0.04"}),
         "Command1",
         {"message\t利率调整期次m须为2至12之间的整数（贷款月数）。"}},
        {"new rate without a month",
         mortgage({"100", "0.05", "", "", "1", "1", "", "", "", "", "0.04"}),
         "Command1",
         {"message\t请输入利率调整期次m。"}},
        {"prepayment in the last month",
         mortgage({"100", "0.05", "", "", "1", "1", "12", "10"}),
         "Command2",
         {"message\t提前还款期次k须为1至11之间的整数（贷款月数减1）。"}},
        {"no prepayment amount",
         mortgage({"100", "0.05", "", "", "1", "1", "3", ""}),
         "Command2",
         {"message\t提前还款金额须大于0，且不超过1万亿。"}},
        {"what follows the prepayment",
         mortgage({"100", "0.05", "", "", "1", "1", "3", "10", "3"}),
         "Command2",
         {"message\t提前还款后须为1（缩短期限）或2（减少月供）。"}},
    };
    // Only the first lines are compared. Longer output is cut to the expected length, so later
    // schedule rows go unchecked, while shorter output still fails. A refused input prints one
    // message line, compared whole.
    for (const auto& c : cases) {
        auto got = printed(170, c.inputs, c.button);
        if (got.size() > c.printed.size())
            got.resize(c.printed.size());
        EXPECT_EQ(got, c.printed) << c.what;
    }
}

} // namespace
