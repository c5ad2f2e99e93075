// The cost-of-capital calculators: worked values, failed guards, the faults of a fee rate of 1 and
// of huge inputs, the average-cost table with its placeholders, and how the screens are reached.
#include "ScreenCases.h"

#include "home/SearchTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace fincalc::test;

// The loan screen's fields: the amount borrowed (or the net amount raised), a rate of 10%, the
// borrowing fee rate, a tax rate of 25% and the fund-raising fee rate.
Inputs loan(const char* L, const char* f, const char* F) { return fields({L, "0.1", f, "0.25", F}); }

// Each constant is the text a screen prints ahead of its result. An expected line is that text
// with the number appended, or the text alone where the screen refuses the inputs, as with a bond
// whose price is missing or negative.
const std::string kLoanInterest = "长期借款资本成本率=长期借款*年利率*（1-所得税税率）=";
const std::string kBond = "债券资金成本率=发行面值*票面利率/发行价格*（1-所得税税率）=";
const std::string kStockByPricing = "普通股资本成本率=无风险收益率+β*（市场平均收益率-无风险收益率）=";
const std::string kLoanWithFees = "长期借款资本成本率=年利率*（1-所得税税率）/（1-借款费用率）=";
const std::string kFinancing = "筹资成本=筹资总额*年利率*（1-所得税税率）/筹资净额=";
const std::string kBondNetOfCosts =
    "债券资本成本率=债券面值*票面利率*（1-所得税税率）/（发行价格*（1-发行费用率））=";
const std::string kPreferred = "优先股资本成本率=面值总额*年股息率/（发行价值*（1-发行费用率））=";
const std::string kStockByGrowth =
    "普通股资本成本率=普通股股利*（1+股利年增长率）/（普通股市价*（1-筹资费用率））+股利年增长率=";
const std::string kStockByTreasuryRate =
    "普通股资本成本率=无风险收益率+β系数*（市场平均收益率-无风险收益率）=";
const std::string kRetained = "留存收益资本成本率=每股股利*（1+股利固定增长率）/股价+股利固定增长率=";

// These are the labels of the averaging and firm-value screens. The weighted-by-amounts label has
// no equals sign, so its expected lines read the label followed directly by the number.
const std::string kWeighted = "平均资本成本率";
const std::string kBookValue = "账面平均资本成本=";
const std::string kMarketValue = "市场平均资本成本=";
const std::string kMarginal = "边际资本成本=";
const std::string kAverage = "平均资本成本=";
const std::string kDebt = "债务税后资本成本=";
const std::string kEquity = "普通股资本成本=";
const std::string kStockValue = "股票市场价值=";
const std::string kFirmValue = "债券融资公司总价值=";

// Worked values: the loan gives 1000*0.1*(1-0.25) = 75, stock by asset pricing gives 0.04 +
// 1.2*(0.1-0.04) = 0.112, and the bond gives 1000*0.1/1100*0.75 = 0.0681818. Empty fields read as
// zero, so 0 is printed wherever nothing divides by them.
TEST(CapitalTest, IndividualCosts) {
    // Each case gives its name, the screen number, the field texts, the button pressed and the
    // lines expected. With borrowing fees the loan costs 0.1*0.75/(1-0.05) = 0.0789; the financing
    // cost grosses 950 up to 950/(1-0.05) = 1000, and 1000*0.1*0.75/950 gives the same figure. The
    // bond net of costs gives 75/(1100*0.95) = 0.07177, preferred stock 10/(110*0.95) = 0.09569,
    // growth 2*1.05/(20*0.96) + 0.05 = 0.159375, and retained earnings 2*1.05/20 + 0.05 = 0.155.
    expectLines({
        {"loan: the after-tax interest amount",
         67,
         fields({"1000", "0.1", "0.25"}),
         "Command1",
         {kLoanInterest + "75"}},
        {"loan, every field empty", 67, {}, "Command1", {kLoanInterest + "0"}},
        {"bond", 68, fields({"1000", "0.1", "1100", "0.25"}), "Command1", {kBond + "0.0681818181818182"}},
        {"bond without a price", 68, fields({"1000", "0.1", "", "0.25"}), "Command1", {kBond}},
        {"bond with a negative price", 68, fields({"1000", "0.1", "-1100", "0.25"}), "Command1", {kBond}},
        {"stock by asset pricing",
         69,
         fields({"0.04", "1.2", "0.1"}),
         "Command1",
         {kStockByPricing + "0.112"}},
        {"stock by asset pricing, every field empty", 69, {}, "Command1", {kStockByPricing + "0"}},
        // Each button of the loan screen reads one of the two fee rates and ignores the other.
        {"loan with borrowing fees",
         71,
         loan("950", "0.05", "1"),
         "Command1",
         {kLoanWithFees + "0.0789473684210526"}},
        {"loan with borrowing fees, every field empty", 71, {}, "Command1", {kLoanWithFees + "0"}},
        {"financing cost", 71, loan("950", "1", "0.05"), "Command2", {kFinancing + "0.0789473684210526"}},
        {"financing cost without an amount", 71, loan("", "0.05", "0.05"), "Command2", {kFinancing}},
        {"financing cost of a negative amount", 71, loan("-950", "0.05", "0.05"), "Command2", {kFinancing}},
        {"bond net of issue costs",
         72,
         fields({"1000", "0.1", "0.25", "1100", "0.05"}),
         "Command1",
         {kBondNetOfCosts + "0.0717703349282297"}},
        {"bond net of issue costs without a price: the guard keeps a fee rate of 1 from faulting",
         72,
         fields({"1000", "0.1", "0.25", "0", "1"}),
         "Command1",
         {kBondNetOfCosts}},
        {"preferred stock",
         73,
         fields({"100", "0.1", "110", "0.05"}),
         "Command1",
         {kPreferred + "0.0956937799043062"}},
        {"preferred stock without a price", 73, fields({"100", "0.1", "", "1"}), "Command1", {kPreferred}},
        {"common stock by dividend growth",
         74,
         fields({"2", "0.05", "20", "0.04"}),
         "Command1",
         {kStockByGrowth + "0.159375"}},
        {"common stock by dividend growth, negative price",
         74,
         fields({"2", "0.05", "-20", "1"}),
         "Command1",
         {kStockByGrowth}},
        {"common stock by the treasury rate: the same cost as by the risk-free rate",
         75,
         fields({"1.2", "0.04", "0.1"}),
         "Command1",
         {kStockByTreasuryRate + "0.112"}},
        {"common stock by the treasury rate, every field empty",
         75,
         {},
         "Command1",
         {kStockByTreasuryRate + "0"}},
        {"retained earnings", 76, fields({"2", "0.05", "20"}), "Command1", {kRetained + "0.155"}},
        {"retained earnings without a price", 76, fields({"2", "0.05"}), "Command1", {kRetained}},
    });
}

// A fee rate of 1 makes the denominator 1-1 = 0. A nonzero numerator over it is a division by
// zero, while an empty amount reads as 0 and 0/0 is an invalid operation in IEEE floating point.
// 1e300*1e300 exceeds the largest double and overflows.
TEST(CapitalTest, FeeRatesOfOneAndHugeInputsAreFaults) {
    // Here each case adds a sixth item, the fault expected, and the expected lines are only those
    // printed before the fault. For the stock value, a figure near 1e300 divided by 1e-300 cannot
    // be held in a double.
    expectLines({
        {"borrowing fee rate of 1", 71, loan("950", "1", "0.05"), "Command1", {}, "division-by-zero"},
        {"fund-raising fee rate of 1", 71, loan("950", "0.05", "1"), "Command2", {}, "division-by-zero"},
        // The gross amount is worked out before the amount's guard.
        {"fund-raising fee rate of 1, negative amount",
         71,
         loan("-950", "0.05", "1"),
         "Command2",
         {},
         "division-by-zero"},
        {"fund-raising fee rate of 1, no amount",
         71,
         loan("", "0.05", "1"),
         "Command2",
         {},
         "invalid-operation"},
        {"bond issue cost rate of 1",
         72,
         fields({"1000", "0.1", "0.25", "1100", "1"}),
         "Command1",
         {},
         "division-by-zero"},
        {"preferred issue cost rate of 1",
         73,
         fields({"100", "0.1", "110", "1"}),
         "Command1",
         {},
         "division-by-zero"},
        {"common stock fee rate of 1",
         74,
         fields({"2", "0.05", "20", "1"}),
         "Command1",
         {},
         "division-by-zero"},
        {"huge loan", 67, fields({"1e300", "1e300"}), "Command1", {}, "overflow"},
        {"huge weights", 77, fields({"1e300", "1e300"}), "Command1", {}, "overflow"},
        // The firm-value lines print as they are worked out: those before the fault stay.
        {"stock value beyond the range",
         93,
         {{"Text9", "1e300"}, {"Text12", "1e-300"}},
         "Command1",
         {kDebt + "0", kEquity + "0", kAverage},
         "overflow"},
    });
}

// Worked values: 200*0.06 + 300*0.08 + 500*0.15 = 111 over a total of 1000 gives 0.111, and the
// same costs under weights 0.2, 0.3 and 0.5 give 0.111 again. Market values weigh 12 + 32 + 90 =
// 134 over 1200 = 0.111666, and book weights of 1 each simply add the costs to 0.29.
TEST(CapitalTest, AveragesAndFirmValue) {
    // Loans, bonds and stock: each source's cost above its weight.
    const Inputs costsAndShares = fields({"0.06", "0.2", "0.08", "0.3", "0.15", "0.5"});
    // The firm's figures trace as follows: debt costs 0.08*(1-0.25) = 0.06 and stock 0.04 +
    // 1.5*(0.12-0.04) = 0.16. The average is 0.06*400/1000 + 0.16*600/1000 = 0.12, the stock is
    // worth (200 - 500*0.08)*(1-0.25)/0.16 = 750, and the firm 750 + 500 = 1250.
    const Inputs firm =
        fields({"0.08", "0.25", "0.04", "0.12", "1.5", "400", "1000", "600", "200", "500", "0.08", "0.16"});
    // A negative cost of stock in the last field leaves the stock value blank, so the firm value
    // falls back to the 500 of bonds, while the debt and equity lines still print.
    Inputs noStockCost = firm;
    noStockCost.back().second = "-0.16";
    // Zeroing the seventh field, the total the weights divide by, blanks only the average; the
    // stock and firm values are printed as before.
    Inputs noFirmValue = firm;
    noFirmValue[6].second = "0";
    // With each box holding its own number the table gives 1*4 + 2*5 + 3*6 = 32, so the first
    // three boxes act as weights and the next three as costs. The heading boxes Text7, Text8,
    // Text9 and Text12 leave that sum unchanged.
    expectLines({
        {"weighted by amounts",
         70,
         fields({"200", "0.06", "300", "0.08", "500", "0.15"}),
         "Command1",
         {kWeighted + "0.111"}},
        {"weighted by amounts, every field empty", 70, {}, "Command1", {kWeighted}},
        {"weighted by amounts, negative total", 70, fields({"-200", "0.06"}), "Command1", {kWeighted}},
        {"book values", 77, costsAndShares, "Command1", {kBookValue + "0.111"}},
        {"book values not summing to 1 are used as typed",
         77,
         fields({"0.06", "1", "0.08", "1", "0.15", "1"}),
         "Command1",
         {kBookValue + "0.29"}},
        {"book values, every field empty", 77, {}, "Command1", {kBookValue + "0"}},
        {"market values",
         78,
         fields({"0.06", "200", "0.08", "400", "0.15", "600"}),
         "Command1",
         {kMarketValue + "0.111666666666667"}},
        {"market values, every field empty", 78, {}, "Command1", {kMarketValue}},
        {"marginal cost", 79, costsAndShares, "Command1", {kMarginal + "0.111"}},
        {"marginal cost, every field empty", 79, {}, "Command1", {kMarginal + "0"}},
        {"each box its own number", 92, ownNumbers({{1, 6}}), "Command1", {kAverage + "32"}},
        {"table as first shown: empty", 92, {}, "Command1", {kAverage + "0"}},
        {"table",
         92,
         fields({"0.2", "0.3", "0.5", "0.06", "0.08", "0.15"}),
         "Command1",
         {kAverage + "0.111"}},
        {"table: the heading boxes are not read",
         92,
         ownNumbers({{1, 6}}) + Inputs{{"Text7", "100"}, {"Text8", "100"}, {"Text9", "1"}, {"Text12", "7"}},
         "Command1",
         {kAverage + "32"}},
        {"firm value",
         93,
         firm,
         "Command1",
         {kDebt + "0.06", kEquity + "0.16", kAverage + "0.12", kStockValue + "750", kFirmValue + "1250"}},
        {"firm value, every field empty",
         93,
         {},
         "Command1",
         {kDebt + "0", kEquity + "0", kAverage, kStockValue, kFirmValue + "0"}},
        {"firm value without a cost of stock: the bonds alone",
         93,
         noStockCost,
         "Command1",
         {kDebt + "0.06", kEquity + "0.16", kAverage + "0.12", kStockValue, kFirmValue + "500"}},
        {"firm value without a total value",
         93,
         noFirmValue,
         "Command1",
         {kDebt + "0.06", kEquity + "0.16", kAverage, kStockValue + "750", kFirmValue + "1250"}},
    });
}

// Pressing Command2 on the average-cost table writes an empty text into the six figure boxes only.
// The heading boxes keep their text, and the line printed earlier stays on the screen.
TEST(CapitalTest, TableClearingEmptiesTheFiguresOnly) {
    Cli cli;
    cli.run("open Form92\n");
    EXPECT_EQ(cli.run("click Form92.Command1\n"), "print\tForm92\t" + kAverage + "0\n"); // it starts empty
    // Filling the figures 1 to 6 gives 1*4 + 2*5 + 3*6 = 32, so the dump can show that this line
    // survives the clearing.
    cli.press(92, fields({"1", "2", "3", "4", "5", "6"}), "Command1");
    std::string emptied;
    // The clear is expected as exactly one write per figure box, in order, each with an empty text
    // after the tab.
    for (int k = 1; k <= 6; ++k)
        emptied += "write\tForm92.Text" + std::to_string(k) + "\t\n";
    EXPECT_EQ(cli.run("click Form92.Command2\n"), emptied);
    const std::string dump = cli.run("dump Form92\n");
    EXPECT_NE(dump.find("text\tForm92.Text7\t" + std::string("资本结构") + "\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("text\tForm92.Text12\t" + std::string("筹资方式") + "\n"), std::string::npos) << dump;
    // The last line the screen printed is still the 32 from before the clear: clearing changes
    // fields, not printed output.
    EXPECT_TRUE(dump.ends_with("line\tForm92\t" + kAverage + "32\n")) << dump;
    // Clicked again, the emptied figures read as zero and the average is 0, as on a fresh screen.
    EXPECT_EQ(cli.run("click Form92.Command1\n"), "print\tForm92\t" + kAverage + "0\n");
}

// Command2 of the dividend-growth screen opens the asset-pricing screen beside it. Leaving that
// screen by its Command4 returns to Form1 without hiding Form74.
TEST(CapitalTest, OrOpensTheAssetPricingCostBesideTheGrowthCost) {
    Cli cli;
    cli.run("open Form74\n");
    EXPECT_EQ(cli.run("click Form74.Command2\n"), "show\tForm75\n");
    EXPECT_EQ(cli.run("click Form75.Command4\n"), "hide\tForm75\nshow\tForm1\n");
    // Form74 is still showing: it still computes.
    EXPECT_EQ(cli.run("click Form74.Command1\n"),
              "print\tForm74\t" + kStockByGrowth + "\nnote\tForm74\t普通股市价须大于0\n");
}

// Each search row that targets a capital screen must reach it from Form1: typing the row's keyword
// and clicking Command1 has to hide Form1 and then show the target.
TEST(CapitalTest, EveryScreenIsFoundByItsKeywords) {
    const std::set<int> screens = {67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 92, 93};
    std::set<int> opened;
    for (const fincalc::SearchEntry& row : fincalc::openScreenRows()) {
        // Rows leading to other screens are skipped. The set comparison at the end still fails if
        // some capital screen has no row at all.
        if (!screens.contains(row.target))
            continue;
        // A fresh console is used per keyword, so a screen opened for an earlier row cannot change
        // what this one shows.
        const std::string events =
            Cli().run("type Form1.Text1 " + std::string(row.keyword) + "\nclick Form1.Command1\n");
        // Only the start of the events is checked, since the opened screen may emit more after
        // showing.
        EXPECT_TRUE(events.starts_with("hide\tForm1\nshow\t" + form(row.target) + "\n"))
            << row.keyword << "\n"
            << events;
        opened.insert(row.target);
    }
    EXPECT_EQ(opened, screens);
}

} // namespace
