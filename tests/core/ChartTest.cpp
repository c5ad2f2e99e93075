// The charts' series, marks and notes, on the screens' worked examples: the same numbers the
// screens print must be where the charts put their marks.
#include "../ChartExamples.h"
#include "Cli.h"

#include "app/Chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace fincalc;
using fincalc::test::chartExample;
using fincalc::test::Cli;

// Builds the chart straight from field texts, without a console. The agreement tests compare it
// with what the console's chart command and the screens' buttons print.
Chart chart(int screen, const FieldTexts& texts) { return chartOf(screen, Fields(texts)); }

// The console script that opens the screen and types the texts into its fields.
std::string typing(int screen, const FieldTexts& texts) {
    // The screen must be opened first: the console refuses to chart a screen that is not shown, as
    // the error test checks.
    const std::string form = "Form" + std::to_string(screen);
    std::string script = "open " + form + "\n";
    for (const auto& [field, text] : texts)
        script += "type " + form + "." + field + " " + text + "\n";
    return script;
}

// Searches all plots in order and returns the first series with that name. Throwing on a miss
// makes a missing series fail the test instead of yielding an empty range.
const ChartSeries& series(const Chart& c, const std::string& name) {
    for (const ChartPlot& plot : c.plots)
        for (const ChartSeries& s : plot.series)
            if (s.name == name)
                return s;
    throw std::runtime_error("no series " + name);
}

// Labels come plot by plot and, within a plot, in mark order, so the expected vectors fix that
// order too.
std::vector<std::string> markLabels(const Chart& c) {
    std::vector<std::string> labels;
    for (const ChartPlot& plot : c.plots)
        for (const ChartMark& m : plot.marks)
            labels.push_back(m.label);
    return labels;
}

// Every point and mark inside its plot's axes, and every axis titled and labelled.
void expectDrawable(const Chart& c) {
    // For each plot, checks both axes and then every point. The ASSERT on the tick count returns
    // from the whole function when it fails.
    for (const ChartPlot& plot : c.plots) {
        for (const ChartAxis* axis : {&plot.x, &plot.y}) {
            EXPECT_FALSE(axis->title.empty());
            ASSERT_GE(axis->ticks.size(), 1u); // one bar has one tick
            EXPECT_LE(axis->ticks.size(), 13u);
            // Keeping min below max gives the axis a nonzero span along which points can be
            // placed.
            EXPECT_LT(axis->min, axis->max);
        }
        const auto inside = [&](ChartPoint p) {
            EXPECT_TRUE(p.x >= plot.x.min && p.x <= plot.x.max && p.y >= plot.y.min && p.y <= plot.y.max)
                << plot.title << " (" << p.x << ", " << p.y << ")";
        };
        // Dots and marks clear of the edges, which would cut them in half.
        const auto clear = [&](ChartPoint p) {
            // The margin is 2 % of each span, so on an axis from 0 to 1000 a dot must lie between
            // 20 and 980. When a span overflows to infinity the margin is infinite too, and the
            // check is skipped.
            const double dx = (plot.x.max - plot.x.min) * 0.02, dy = (plot.y.max - plot.y.min) * 0.02;
            if (!std::isfinite(dx) || !std::isfinite(dy))
                return;
            EXPECT_TRUE(p.x >= plot.x.min + dx && p.x <= plot.x.max - dx && p.y >= plot.y.min + dy &&
                        p.y <= plot.y.max - dy)
                << plot.title << " (" << p.x << ", " << p.y << ") at an edge";
        };
        for (const ChartSeries& s : plot.series) {
            std::for_each(s.points.begin(), s.points.end(), inside);
            // Lines and bars may run to the axis ends; only dots and marks are kept clear of them.
            if (s.style == ChartSeries::Style::Dots)
                std::for_each(s.points.begin(), s.points.end(), clear);
        }
        for (const ChartMark& m : plot.marks) {
            inside(m.at);
            clear(m.at);
        }
    }
}

// The break-even example has price 10, variable cost 6 and fixed cost 2000, as the slopes and
// intercepts checked below show.
const FieldTexts& kProfit = chartExample(128);

TEST(ChartTest, BreakEvenChartMarksTheBreakEvenPointAndTheCurrentVolume) {
    // The break-even volume is 2000/(10-6) = 500 with revenue 500*10 = 5000. At the current volume
    // of 800 the profit is 800*(10-6) - 2000 = 1200.
    const Chart c = chart(128, kProfit);
    EXPECT_EQ(c.title, "本量利图");
    EXPECT_TRUE(c.note.empty());
    EXPECT_EQ(markLabels(c),
              (std::vector<std::string>{"保本点：q=500，收入=成本=5000", "当前销售量：q=800，利润=1200"}));
    EXPECT_DOUBLE_EQ(c.plots[0].marks[0].at.x, 500);
    EXPECT_DOUBLE_EQ(c.plots[0].marks[0].at.y, 5000);
    // Revenue from the origin with slope p, cost from F with slope v.
    const auto& revenue = series(c, "销售收入p×q").points;
    const auto& cost = series(c, "总成本F+v×q").points;
    EXPECT_DOUBLE_EQ(revenue.front().y, 0);
    EXPECT_DOUBLE_EQ(cost.front().y, 2000);
    EXPECT_DOUBLE_EQ(revenue.back().y, 10 * revenue.back().x);
    EXPECT_DOUBLE_EQ(cost.back().y, 2000 + 6 * cost.back().x);
    EXPECT_EQ(c.plots[0].x.title, "销售量q");
    expectDrawable(c);
}

TEST(ChartTest, FieldsThatGiveNoPictureGiveANote) {
    struct Case {
        int screen;
        FieldTexts texts;
        std::string note;
    };
    // Each case's fields leave nothing to draw, so the chart must carry exactly the given note and
    // no plot. Examples are a price not above the variable cost, missing or negative inputs, and
    // screen 2, which has no chart.
    const Case cases[] = {
        {128,
         {{"Text1", "6"}, {"Text2", "6"}, {"Text4", "100"}},
         "单价不大于单位变动成本，收入追不上成本，没有保本点。"},
        {128, {{"Text2", "6"}}, "请输入单价。"},
        {128, {{"Text1", "10"}, {"Text4", "-1"}}, "固定成本不能为负数。"},
        {90, {{"Text7", "100"}}, "已发行普通股和增发普通股须大于0，才有每股收益无差别点。"},
        {90, {{"Text6", "1"}, {"Text7", "100"}, {"Text8", "50"}}, "所得税税率须小于1。"},
        {14, {{"Text1", "0.1"}, {"Text4", "0.2"}}, "请输入A、B两个项目的σ和相关系数。"},
        {14, {{"Text1", "0.1"}, {"Text4", "0.2"}, {"Text13", "1.5"}}, "相关系数须在-1至1之间。"},
        {14, {{"Text1", "-0.1"}, {"Text4", "0.2"}, {"Text13", "0"}}, "σ不能为负数。"},
        {163, {{"Text1", "0.1"}}, "请输入各期现金净流量。"},
        {165,
         {{"Text1", "1000"}, {"Text2", "0.05"}, {"Text3", "0.5"}, {"Text4", "3"}},
         "贷款年数与每年还款次数须为正数，二者之积（还款期数）须为1至1200之间的整数。"},
        {165, {{"Text2", "0.05"}, {"Text3", "1"}, {"Text4", "12"}}, "贷款金额须大于0，且不超过1万亿。"},
        {128, {{"Text1", "1E300"}, {"Text3", "1E300"}}, "数值超出计算范围，无法作图。"},
        {167, {{"Text1", "100"}, {"Text2", "0"}, {"Text3", "0"}}, "使用年限n须为1至100之间的整数。"},
        {170, {{"Text5", "30"}}, "请输入商业贷款金额或公积金贷款金额。"},
        {2, {}, "这个界面没有图表。"},
    };
    for (const Case& c : cases) {
        const Chart drawn = chart(c.screen, c.texts);
        EXPECT_EQ(drawn.note, c.note) << "Form" << c.screen;
        EXPECT_TRUE(drawn.plots.empty()) << "Form" << c.screen;
    }
}

const FieldTexts& kPlans = chartExample(90);

TEST(ChartTest, EbitEpsChartMarksTheIndifferencePoint) {
    const Chart c = chart(90, kPlans);
    // There are three marks: the indifference point, the expected EBIT with both plans' EPS in one
    // label, and an unlabelled third mark that the next line places at the second plan's EPS of
    // 0.525.
    EXPECT_EQ(markLabels(c), (std::vector<std::string>{"无差别点：EBIT=230，EPS=0.75",
                                                       "预计EBIT=200：甲EPS=0.6，乙EPS=0.525", ""}));
    EXPECT_DOUBLE_EQ(c.plots[0].marks[2].at.y, 0.525);
    // Both plans' lines pass through the indifference point.
    const auto at = [&](const char* name, double ebit) {
        const auto& p = series(c, name).points;
        return p.front().y + (p.back().y - p.front().y) * (ebit - p.front().x) / (p.back().x - p.front().x);
    };
    EXPECT_NEAR(at("甲方案（增发普通股）", 230), 0.75, 1e-12);
    EXPECT_NEAR(at("乙方案（借债）", 230), 0.75, 1e-12);
    EXPECT_EQ(c.plots[0].x.title, "息税前利润EBIT");
    expectDrawable(c);
}

TEST(ChartTest, EbitEpsChartAgreesWithTheScreen) {
    Cli cli;
    cli.run(typing(90, kPlans));
    // The console writes a mark as tab-separated screen, label, x and y, so the indifference point
    // appears at 230, 0.75.
    EXPECT_NE(cli.run("chart Form90\n").find("mark\tForm90\t无差别点：EBIT=230，EPS=0.75\t230\t0.75\n"),
              std::string::npos);
    // What the screen prints at the expected EBIT is what the chart marks there.
    const std::string printed = cli.run("click Form90.Command2\n");
    EXPECT_NE(printed.find("=0.6\n"), std::string::npos);
    EXPECT_NE(printed.find("=0.525\n"), std::string::npos);
}

TEST(ChartTest, BreakEvenChartAgreesWithTheScreen) {
    Cli cli;
    cli.run(typing(128, kProfit));
    const std::string events = cli.run("chart Form128\n");
    EXPECT_NE(events.find("mark\tForm128\t保本点：q=500，收入=成本=5000\t500\t5000\n"), std::string::npos);
    // The current-volume mark sits on the revenue line at 800*10 = 8000, while its label gives the
    // profit of 1200 that the screen prints.
    EXPECT_NE(events.find("mark\tForm128\t当前销售量：q=800，利润=1200\t800\t8000\n"), std::string::npos);
    EXPECT_EQ(Cli::lastPrint(cli.run("click Form128.Command1\n")),
              "利润=（单价-单位变动成本）*销售量-固定成本=1200");
}

const FieldTexts& kTwoAssets = chartExample(14);

TEST(ChartTest, PortfolioChartRunsFromBToAAndMarksTheTypedWeight) {
    const Chart c = chart(14, kTwoAssets);
    // The curve is sampled at 51 weights of A. Its first point puts the whole portfolio in B and
    // its last the whole in A, so its ends are the two σ values.
    const auto& curve = series(c, "组合标准差σp").points;
    ASSERT_EQ(curve.size(), 51u);
    EXPECT_DOUBLE_EQ(curve.front().y, 0.2); // all in B
    EXPECT_DOUBLE_EQ(curve.back().y, 0.1);  // all in A
    EXPECT_EQ(markLabels(c), std::vector<std::string>{"输入的比重：wA=0.6，σp=0.121655250605964"});
    // The screen's Command2 result and the mark's label must carry the same digits.
    EXPECT_EQ(Cli::lastPrint(Cli().press(14, kTwoAssets, "Command2")),
              "σp=√(w1^2*σ1^2+w2^2*σ2^2+ 2*w1*w2*σ1*σ2)=0.121655250605964");
    EXPECT_TRUE(c.note.empty());
    expectDrawable(c);
}

TEST(ChartTest, PortfolioChartShowsWhereDiversificationRemovesTheRisk) {
    // ρ = −1: wA = σB / (σA + σB) = 2/3 leaves no risk at all.
    const Chart hedged = chart(14, {{"Text1", "0.1"}, {"Text4", "0.2"}, {"Text13", "-1"}});
    ASSERT_EQ(hedged.plots[0].marks.size(), 1u);
    EXPECT_NEAR(hedged.plots[0].marks[0].at.x, 2.0 / 3, 1e-12);
    EXPECT_NEAR(hedged.plots[0].marks[0].at.y, 0, 1e-9);
    // Weights that do not add up to 1 are drawn on the curve, with a note that says so.
    const Chart odd =
        chart(14, {{"Text1", "0.1"}, {"Text2", "0.5"}, {"Text4", "0.2"}, {"Text5", "0.7"}, {"Text13", "1"}});
    EXPECT_EQ(odd.note, "曲线按wB=1-wA画出，输入的wA+wB不等于1。");
    EXPECT_EQ(odd.plots.size(), 1u);
}

TEST(ChartTest, RegressionChartShowsTheTwelvePointsAndTheFittedLine) {
    // Row k holds x = k and y = 13 + k: the line y = 13 + x through all of them.
    Cli cli;
    // Rows 1 to 12 put x into Text1 to Text12 and y = 13 + x into Text14 to Text25, so every point
    // lies on y = 13 + x and the fit must give a = 13, b = 1.
    std::string typed = "open Form125\n";
    for (int row = 1; row <= 12; ++row)
        typed += "type Form125.Text" + std::to_string(row) + " " + std::to_string(row) +
                 "\ntype Form125.Text" + std::to_string(13 + row) + " " + std::to_string(13 + row) + "\n";
    cli.run(typed);
    const std::string events = cli.run("chart Form125\n");
    // The plot line carries the title with a and b, then the two axis titles.
    EXPECT_NE(events.find("plot\tForm125\t回归直线y=a+bx：a=13，b=1\t变量X\t成本Y\n"), std::string::npos);
    EXPECT_NE(events.find("point\tForm125\t观测值\t12\t25\n"), std::string::npos);
    EXPECT_NE(events.find("point\tForm125\t回归直线\t1\t14\n"), std::string::npos);
    EXPECT_NE(events.find("point\tForm125\t回归直线\t12\t25\n"), std::string::npos);
    // The screen's own fit agrees.
    const std::string printed = cli.run("click Form125.Command1\n");
    // The screen prints b as the unit variable cost of 1 and a as the fixed cost of 13, matching
    // the chart's fit.
    EXPECT_NE(printed.find("print\tForm125\t单位变动成本1\n"), std::string::npos);
    EXPECT_NE(printed.find("print\tForm125\t固定成本13\n"), std::string::npos);

    // One x for every row fixes no line: the points alone, and a note.
    FieldTexts sameX;
    // Every x is 5, so the x values have no spread and no slope can be fitted; only the series of
    // observations is left.
    for (int row = 1; row <= 12; ++row) {
        sameX[fieldName(row)] = "5";
        sameX[fieldName(13 + row)] = std::to_string(row);
    }
    const Chart flat = chart(125, sameX);
    EXPECT_EQ(flat.note, "变量X全部相同，回归直线无法确定。");
    ASSERT_EQ(flat.plots.size(), 1u);
    EXPECT_EQ(flat.plots[0].series.size(), 1u);
    expectDrawable(flat);
}

// The rate goes in Text1, and the cash flows fill consecutive fields from Text2 onward, period 0
// first.
FieldTexts cashFlowFields(const char* rate, std::initializer_list<const char*> ncf) {
    FieldTexts texts{{"Text1", rate}};
    int k = 2;
    for (const char* x : ncf)
        texts[fieldName(k++)] = x;
    return texts;
}

TEST(ChartTest, NpvCurveCrossesZeroAtTheIrrTheScreenPrints) {
    // The textbook project: NPV at 10 % is 78.8197527491292, the IRR 0.144888442785856.
    const Chart c = chart(163, chartExample(163));
    EXPECT_EQ(markLabels(c),
              (std::vector<std::string>{"IRR=0.144888442785856", "i=0.1，NPV=78.8197527491292"}));
    // The sampled curve changes sign once, around the IRR.
    const auto& curve = series(c, "净现值NPV").points;
    // Counts sign changes between neighbouring samples. Each change must straddle the IRR, and
    // there must be exactly one.
    int crossings = 0;
    for (std::size_t k = 1; k < curve.size(); ++k)
        if ((curve[k - 1].y > 0) != (curve[k].y > 0)) {
            ++crossings;
            EXPECT_LE(curve[k - 1].x, 0.144888442785856);
            EXPECT_GE(curve[k].x, 0.144888442785856);
        }
    EXPECT_EQ(crossings, 1);
    // The second plot shows the five cash flows as bars at periods 0 to 4, starting with the
    // outlay of -1000.
    const auto& flows = series(c, "现金净流量NCFt").points;
    ASSERT_EQ(flows.size(), 5u);
    EXPECT_DOUBLE_EQ(flows[0].y, -1000);
    EXPECT_DOUBLE_EQ(flows[4].x, 4);
    EXPECT_EQ(c.plots[1].series[0].style, ChartSeries::Style::Bars);
    expectDrawable(c);

    EXPECT_EQ(Cli::lastPrint(Cli().press(163, chartExample(163), "Command1")),
              "NPV=∑NCFt/(1+i)^t=78.8197527491292");
}

TEST(ChartTest, NpvCurveMarksEveryIrrOrSaysThereIsNone) {
    // For -100, 230 and -132 the NPV at 10 % is -100 + 209.09 - 109.09 = 0, and at 20 % it is -100
    // + 191.67 - 91.67 = 0, so both rates are marked. With the rate field empty, only the IRR
    // marks appear.
    const Chart twice = chart(163, cashFlowFields("", {"-100", "230", "-132"}));
    EXPECT_EQ(markLabels(twice), (std::vector<std::string>{"IRR=0.1", "IRR=0.2"}));
    // Flows of 100 and 100 keep the NPV positive at every rate, so a note is given, yet both plots
    // are still drawn.
    const Chart never = chart(163, cashFlowFields("", {"100", "100"}));
    EXPECT_EQ(never.note, "在-99%至1000%之间没有使NPV=0的折现率。");
    EXPECT_EQ(never.plots.size(), 2u);
    expectDrawable(never);
}

TEST(ChartTest, LoanChartFollowsBothSchedules) {
    // 1200 over one year of monthly payments at 12 %: the screen's level payment is 106.62.
    const Chart c = chart(165, {{"Text1", "1200"}, {"Text2", "0.12"}, {"Text3", "1"}, {"Text4", "12"}});
    ASSERT_EQ(c.plots.size(), 3u);
    for (const char* method : {"等额本息", "等额本金"}) {
        const auto& balance = series(c, std::string(method) + "剩余本金").points;
        // There are thirteen balances: the loan before the first payment and after each of the
        // twelve.
        ASSERT_EQ(balance.size(), 13u);
        EXPECT_DOUBLE_EQ(balance.front().y, 1200);
        EXPECT_DOUBLE_EQ(balance.back().y, 0);
        const auto& principal = series(c, std::string(method) + "本金").points;
        const auto& interest = series(c, std::string(method) + "利息").points;
        ASSERT_EQ(principal.size(), 12u);
        // Each period's principal is what the balance fell by; the interest is 1 % of the balance before.
        for (std::size_t k = 0; k < 12; ++k) {
            EXPECT_NEAR(principal[k].y, balance[k].y - balance[k + 1].y, 1e-9);
            // The interest is checked against the balance rounded to whole units and divided by
            // 100, within a cent.
            EXPECT_NEAR(interest[k].y, std::round(balance[k].y) / 100, 0.01);
        }
    }
    // In the first period, principal plus interest under the level-payment method equals the
    // payment itself.
    EXPECT_NEAR(series(c, "等额本息本金").points[0].y + series(c, "等额本息利息").points[0].y, 106.62, 1e-9);
    EXPECT_NE(
        Cli()
            .press(165, {{"Text1", "1200"}, {"Text2", "0.12"}, {"Text3", "1"}, {"Text4", "12"}}, "Command1")
            .find("print\tForm165\t每期还款额=106.62\n"),
        std::string::npos);
    expectDrawable(c);
}

TEST(ChartTest, DepreciationChartFollowsTheBookValueOfEachMethod) {
    const Chart c = chart(167, chartExample(167));
    ASSERT_EQ(c.plots.size(), 1u);
    // The screen's lines: double declining leaves 60000, 36000, 21600, 12800, 4000.
    const std::vector<double> declining = {100000, 60000, 36000, 21600, 12800, 4000};
    // Double declining at 2/5 = 40 % a year gives 60000, 36000 and 21600. The last two years split
    // 21600 - 4000 = 17600 into 8800 each.
    const auto& points = series(c, "双倍余额递减法").points;
    ASSERT_EQ(points.size(), declining.size());
    for (std::size_t k = 0; k < points.size(); ++k)
        EXPECT_DOUBLE_EQ(points[k].y, declining[k]) << k;
    for (const char* method : {"直线法", "年数总和法"}) {
        EXPECT_DOUBLE_EQ(series(c, method).points.front().y, 100000);
        EXPECT_DOUBLE_EQ(series(c, method).points.back().y, 4000);
    }
    // The screen's table row for year 3 holds that year's 36000*0.4 = 14400, the 78400 written off
    // so far and the 21600 left.
    EXPECT_NE(Cli().press(167, chartExample(167), "Command2").find("\t3  14400.00  78400.00  21600.00\n"),
              std::string::npos);
    expectDrawable(c);
}

TEST(ChartTest, MortgageChartComparesTheBalanceWithAndWithoutThePrepayment) {
    const Chart c = chart(170, chartExample(170));
    const auto& without = series(c, "不提前还款").points;
    const auto& with = series(c, "提前还款").points;
    // There are 361 balances: the loan at the start and after each of 360 monthly payments.
    ASSERT_EQ(without.size(), 361u);
    EXPECT_DOUBLE_EQ(without.front().y, 1500000);
    EXPECT_DOUBLE_EQ(without.back().y, 0);
    // The same until month 59; after month 60 lower by the 1000000 prepaid, and paid off sooner.
    EXPECT_DOUBLE_EQ(with[59].y, without[59].y);
    EXPECT_NEAR(without[60].y - with[60].y, 1000000, 1e-6);
    EXPECT_LT(with.size(), without.size());
    EXPECT_DOUBLE_EQ(with.back().y, 0);
    EXPECT_TRUE(c.note.empty());
    expectDrawable(c);
    // Without a prepayment, the plan alone and a note on how to compare.
    FieldTexts plain = chartExample(170);
    // Removing Text7 and Text8 takes away the prepayment, leaving the plan's balance as the only
    // series.
    plain.erase("Text7");
    plain.erase("Text8");
    const Chart alone = chart(170, plain);
    EXPECT_EQ(alone.plots.at(0).series.size(), 1u);
    EXPECT_EQ(alone.note, "输入提前还款期次和金额，可与提前还款后的剩余本金对比。");
}

// More than 60 payments are drawn a year to a bar, or as many payments as keep 60 bars at most;
// each bar sums its payments, so the bars add up to the loan and its interest.
TEST(ChartTest, LongLoansAreDrawnByTheYear) {
    // Worked counts: 5*12 = 60 payments fit 60 bars, and 30*12 = 360 go a year to a bar, giving 30
    // bars. 100*12 = 1200 would need 100 yearly bars, so 20 payments a bar give 60. 61 yearly
    // payments go 2 to a bar, giving 31 bars, and 1e-300*1e302 = 100 payments go 2 to a bar,
    // giving 50.
    const struct {
        const char *years, *perYear;
        std::size_t bars;
        const char* title;
    } cases[] = {
        {"5", "12", 60, "等额本息：每期还款额中的本金与利息"},
        {"30", "12", 30, "等额本息：每年还款额中的本金与利息"},
        {"100", "12", 60, "等额本息：每20期还款额中的本金与利息"},
        {"61", "1", 31, "等额本息：每2期还款额中的本金与利息"}, // 61 years would be 61 bars
        // 100 payments in a sliver of a year: more payments a year than there are, so no year's bar.
        {"1e-300", "1e302", 50, "等额本息：每2期还款额中的本金与利息"},
    };
    for (const auto& c : cases) {
        const Chart loan =
            chart(165, {{"Text1", "200000"}, {"Text2", "0.05"}, {"Text3", c.years}, {"Text4", c.perYear}});
        ASSERT_EQ(loan.plots.size(), 3u) << c.years;
        const ChartPlot& split = loan.plots[1];
        EXPECT_EQ(split.title, c.title);
        const auto& principal = series(loan, "等额本息本金").points;
        EXPECT_EQ(principal.size(), c.bars) << c.years;
        // The bars' principal must add up to the loan of 200000 whatever the grouping.
        double paid = 0;
        for (const ChartPoint& p : principal)
            paid += p.y;
        EXPECT_NEAR(paid, 200000, 1e-6) << c.years;
        expectDrawable(loan);
    }
}

TEST(ChartTest, AxesEndOnRoundNumbers) {
    struct Case {
        double low, high;
        bool whole;
        double min, max, step;
    };
    // For 0 to 1000 the step is 200, and for -1000 to 500 it is 500. A single value is widened
    // around itself: 0 to -1..1 and 5 to 2..8. Whole numbers from 0 to 4 step by 1, and 0.07 to
    // 0.93 rounds out to 0..1 in steps of 0.2.
    const Case cases[] = {
        {0, 1000, false, 0, 1000, 200}, {-1000, 500, false, -1000, 500, 500},
        {0, 0, false, -1, 1, 0.5},      {5, 5, false, 2, 8, 1},
        {0, 4, true, 0, 4, 1},          {0.07, 0.93, false, 0, 1, 0.2},
    };
    for (const Case& c : cases) {
        // Every axis must cover the data, start and end on a tick, and have 4 to 7 ticks.
        const ChartAxis axis = makeAxis("x", c.low, c.high, c.whole);
        EXPECT_LE(axis.min, c.low);
        EXPECT_GE(axis.max, c.high);
        EXPECT_DOUBLE_EQ(axis.ticks.front(), axis.min);
        EXPECT_DOUBLE_EQ(axis.ticks.back(), axis.max);
        EXPECT_GE(axis.ticks.size(), 4u);
        EXPECT_LE(axis.ticks.size(), 7u);
        EXPECT_DOUBLE_EQ(axis.min, c.min) << c.low << " " << c.high;
        EXPECT_DOUBLE_EQ(axis.max, c.max) << c.low << " " << c.high;
        EXPECT_NEAR(axis.ticks[1] - axis.ticks[0], c.step, 1e-12) << c.low << " " << c.high;
    }
}

TEST(ChartTest, ConsoleChartOfAScreenNotShownOrWithoutAChartIsAnError) {
    Cli cli;
    // Charting needs the screen to be open, to have a chart and to exist; each failure gives its
    // own error line.
    EXPECT_EQ(cli.run("chart Form14\n"), "error\tscreen not shown: Form14\n");
    EXPECT_EQ(cli.run("chart Form1\n"), "error\tno chart: Form1\n");
    EXPECT_EQ(cli.run("chart Form999\n"), "error\tunknown screen: Form999\n");
    // Opened with empty fields, Form14 still answers with its chart title, followed by the note
    // asking for the inputs.
    EXPECT_EQ(cli.run("open Form14\nchart Form14\n"), "show\tForm14\nchart\tForm14\t组合标准差与A项目比重\n"
                                                      "note\tForm14\t请输入A、B两个项目的σ和相关系数。\n");
}

} // namespace

namespace {

// A note alone, or a picture of finite numbers that fits its axes.
void expectNoteOrPicture(const Chart& c, const std::string& context) {
    // With no plots a note is required. With plots, drawable must accept the chart, and every axis
    // end and point must be finite before expectDrawable applies its range checks.
    if (c.plots.empty()) {
        EXPECT_FALSE(c.note.empty()) << context;
        return;
    }
    EXPECT_TRUE(drawable(c)) << context;
    for (const ChartPlot& plot : c.plots) {
        for (const double end : {plot.x.min, plot.x.max, plot.y.min, plot.y.max})
            ASSERT_TRUE(std::isfinite(end)) << context;
        for (const ChartSeries& s : plot.series)
            for (const ChartPoint& p : s.points)
                ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << context << " " << s.name;
    }
    expectDrawable(c);
}

// Any texts in the fields give a note, or a picture of finite numbers that fits its axes.
TEST(ChartTest, AnyFieldsGiveANoteOrAPictureOfFiniteNumbers) {
    // The texts are empty text, the boundaries 0, 1 and -1, a rate near -1, huge and tiny
    // magnitudes, and a non-number, picked at random for each field.
    const char* texts[] = {"",    "0",     "1",      "-1",     "0.5", "-0.99", "12",
                           "100", "1E300", "-1E300", "1E-300", "abc", "1.5"};
    // A fixed seed gives the same field texts on every run, so a failure repeats.
    std::mt19937 random(20);
    for (const int screen : {14, 90, 125, 128, 163, 165, 167, 170}) {
        for (int round = 0; round < 300; ++round) {
            FieldTexts fields;
            // All 65 fields are filled on every screen, whether or not the screen reads them.
            for (int k = 1; k <= 65; ++k)
                fields[fieldName(k)] = texts[random() % std::size(texts)];
            expectNoteOrPicture(chart(screen, fields), "Form" + std::to_string(screen));
            // Stops at the first failing chart so that one fault does not repeat over all the
            // rounds.
            if (HasFailure())
                return;
        }
    }
}

// Numbers below the normal doubles leave no round step to cut an axis into, and numbers near the
// largest overflow its range: either way a note, never an endless axis.
TEST(ChartTest, SubnormalAndHugeNumbersGiveANoteOrAPicture) {
    // 5e-324 is the smallest positive double and 1e-310 also lies below the normal range, while
    // 1.7976931348623157e308 is the largest finite double.
    const char* extremes[] = {"5e-324", "-5e-324", "1e-323", "5e-323",
                              "1e-310", "1e308",   "-1e308", "1.7976931348623157e308"};
    // For each worked example, the extreme goes into every field at once, then into each of the
    // first 25 fields alone with the rest of the example kept.
    for (const test::ChartExample& example : test::chartExamples())
        for (const char* extreme : extremes) {
            const std::string context = "Form" + std::to_string(example.screen) + " at " + extreme;
            FieldTexts everyField;
            for (int k = 1; k <= 65; ++k)
                everyField[fieldName(k)] = extreme;
            expectNoteOrPicture(chart(example.screen, everyField), context);
            for (int k = 1; k <= 25; ++k) {
                FieldTexts oneField = example.fields;
                oneField[fieldName(k)] = extreme;
                expectNoteOrPicture(chart(example.screen, oneField), context + " in " + fieldName(k));
            }
            if (HasFailure())
                return;
        }

    const std::string outOfRange = "数值超出可以作图的范围。";
    // Twelve identical subnormal x values on the regression screen must give the out-of-range note
    // instead of a plot.
    for (const char* x : {"5e-324", "-5e-324", "1e-323", "5e-323"}) {
        FieldTexts twelveX;
        for (int k = 1; k <= 12; ++k)
            twelveX[fieldName(k)] = x;
        EXPECT_EQ(chart(125, twelveX).note, outOfRange) << x;
    }
    // A break-even case with a subnormal fixed cost in Text4 must also end in that note.
    EXPECT_EQ(chart(128, {{"Text1", "2"}, {"Text2", "-388"}, {"Text4", "1e-323"}}).note, outOfRange);
}

} // namespace
