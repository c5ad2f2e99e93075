// Data entry that cannot silently give a wrong answer: figure boxes start empty, computed boxes are
// never read, the entry order follows the meaning of a table, an empty result says why, and a
// balance sheet checks itself.
#include "ScreenCases.h"

#include "app/Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fincalc::test {
namespace {

std::vector<std::string> names(const std::vector<const Control*>& controls) {
    std::vector<std::string> out;
    for (const Control* c : controls)
        out.push_back(c->name);
    return out;
}

std::vector<std::string> boxes(std::initializer_list<int> numbers) {
    std::vector<std::string> out;
    for (const int k : numbers)
        out.push_back(fieldName(k));
    return out;
}

// The figure boxes of the entry order, in order.
std::vector<std::string> figureOrder(const ScreenDesign& design) {
    std::vector<const Control*> order = design.entryOrder();
    std::erase_if(order, [](const Control* c) { return c->kind != ControlKind::Field; });
    return names(order);
}

TEST(DataEntry, NoBoxReadAsAFigureStartsWithANumber) {
    // The real defaults a user keeps more often than not.
    const std::map<std::pair<int, std::string>, std::string> defaults{
        {{165, "Text4"}, "12"}, {{169, "Text6"}, "100"}, {{169, "Text7"}, "1"},
        {{169, "Text8"}, "1"},  {{170, "Text6"}, "1"},   {{170, "Text9"}, "1"}};
    for (int screen = 1; screen <= kScreenCount; ++screen) {
        const auto design = declareScreen(screen);
        ASSERT_TRUE(design) << screen;
        for (const Control& c : design->controls()) {
            if (c.kind != ControlKind::Field || c.nameBox)
                continue;
            const auto kept = defaults.find({screen, c.name});
            EXPECT_EQ(c.text, kept == defaults.end() ? "" : kept->second) << form(screen) << "." << c.name;
        }
    }
}

TEST(DataEntry, EveryFigureBoxIsEnteredOnceAndNoComputedBoxAtAll) {
    for (int screen = 1; screen <= kScreenCount; ++screen) {
        const auto design = declareScreen(screen);
        const std::vector<std::string> order = figureOrder(*design);
        const std::multiset<std::string> visited(order.begin(), order.end());
        for (const Control& c : design->controls())
            if (c.kind == ControlKind::Field) {
                EXPECT_EQ(visited.count(c.name), isFigureBox(c) ? 1u : 0u) << form(screen) << "." << c.name;
            }
    }
}

// Whatever stands in a computed box, no button gives another result: the handlers never read it.
TEST(DataEntry, ComputedBoxesAreNeverRead) {
    int checked = 0;
    for (int screen = 1; screen <= kScreenCount; ++screen) {
        const auto design = declareScreen(screen);
        Inputs figures, junk;
        for (const Control& c : design->controls()) {
            if (isFigureBox(c))
                figures.emplace_back(c.name, std::to_string(controlNumber(c.name) % 7 + 2));
            else if (c.computed)
                junk.emplace_back(c.name, "7");
        }
        if (junk.empty())
            continue;
        ++checked;
        for (const Control& c : design->controls())
            if (c.kind == ControlKind::Button && c.area == Area::Buttons) {
                EXPECT_EQ(press(screen, figures + junk, c.name.c_str()),
                          press(screen, figures, c.name.c_str()))
                    << form(screen) << "." << c.name;
            }
    }
    EXPECT_GE(checked, 9); // the worksheets, the regression sheets and the cost and budget tables
}

TEST(DataEntry, TablesAreEnteredInTheOrderTheyAreFilledIn) {
    // The rate, then the flows period by period, though the periods run down three columns.
    std::vector<std::string> flows = boxes({1});
    for (int t = 0; t <= 20; ++t)
        flows.push_back(fieldName(2 + t));
    EXPECT_EQ(figureOrder(*declareScreen(163)), flows);

    // The three rates, then each dated flow's date and amount, row by row through both blocks.
    std::vector<std::string> dated = boxes({1, 2, 3});
    for (int row = 1; row <= 30; ++row) {
        dated.push_back(fieldName(10 + row));
        dated.push_back(fieldName(40 + row));
    }
    EXPECT_EQ(figureOrder(*declareScreen(168)), dated);

    // x1, y1, x2, y2, ... and then the fields below the grid.
    std::vector<std::string> pairs;
    for (int row = 1; row <= 12; ++row) {
        pairs.push_back(fieldName(row));
        pairs.push_back(fieldName(13 + row));
    }
    EXPECT_EQ(figureOrder(*declareScreen(125)), pairs);
    pairs.push_back("Text85");
    pairs.push_back("Text87");
    EXPECT_EQ(figureOrder(*declareScreen(158)), pairs);

    // A statement line by line, each line's opening amount before its closing one, skipping the
    // totals; the assets before the liabilities beside them.
    const std::vector<std::string> balance = figureOrder(*declareScreen(62));
    ASSERT_GE(balance.size(), 6u);
    EXPECT_EQ(std::vector(balance.begin(), balance.begin() + 6), boxes({1, 34, 2, 35, 3, 36}));
    const auto after = [&](int k) { return *(std::find(balance.begin(), balance.end(), fieldName(k)) + 1); };
    EXPECT_EQ(after(45), "Text14"); // 其他流动资产, past 流动资产合计, to 非流动资产：
    EXPECT_EQ(after(64), "Text67"); // the last asset, then the first line of the other side

    // A budget table row by row, past the computed rows.
    EXPECT_EQ(figureOrder(*declareScreen(22)), boxes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 17, 18, 19, 20}));
}

// An empty result says why, right after its line; the line itself is printed as before.
TEST(DataEntry, AnEmptyResultIsNoted) {
    expectLines({
        {"compound interest, n = 0",
         2,
         fields({"0.1", "", "1000", "0"}),
         "Command1",
         {"P=F(P/F,i,n)=F*(1+i)^(-n)=", note("n不能为0")}},
        {"annuity, n = 0",
         3,
         fields({"", "", "100", "0.1", ""}),
         "Command1",
         {"F=A*(F/A,i,n)=A+A*(1+i)+A*(1+i)^2+……A*(1+i)^(n-1)=", note("n须大于0")}},
        {"a guard that holds notes nothing",
         3,
         fields({"", "", "100", "0.1", "1"}),
         "Command1",
         {"F=A*(F/A,i,n)=A+A*(1+i)+A*(1+i)^2+……A*(1+i)^(n-1)=100"}},
        {"current ratio, no current liabilities",
         56,
         fields({"5000", "0"}),
         "Command1",
         {"流动比率＝（流动资合计产÷流动负债合计）×100%", note("流动负债合计须大于0")}},
        {"operating leverage, EBIT 0",
         83,
         fields({"100", "0"}),
         "Command1",
         {"经营杠杆系数=基期边际贡献/基期息税前利润=", note("息税前利润须大于0")}},
        {"one guard, three lines, each noted",
         9,
         fields({"0", "5", "120"}),
         "Command2",
         {"利息收益率", note("资产原价须大于0"), "资本利得收益率", note("资产原价须大于0"), "资产收益率",
          note("资产原价须大于0")}},
        {"rate for n = 0",
         164,
         fields({"100", "10", "", "0"}),
         "Command1",
         {"P=A*(P/A,i,n)+F*(P/F,i,n)，i=", note("期数n须大于0")}},
        {"NPV without flows",
         163,
         fields({"0.1"}),
         "Command1",
         {"NPV=∑NCFt/(1+i)^t=", note("请输入各期现金净流量")}},
    });
    // After the sheet's computed columns are written.
    const auto printed = [](int screen, const Inputs& inputs) {
        const std::string events = press(screen, inputs, "Command1");
        return events.substr(events.find("print\t"));
    };
    const std::string line = "n·ΣX²−(ΣX)²须大于0（X值不能全部相同）";
    EXPECT_EQ(printed(158, fields({"5", "5"}) + fields(14, {"100", "120"}) + fields(87, {"2"})),
              prints(158, {"回归系数", note(line), "回归参数", note(line), "预计销售量0"}));
    EXPECT_EQ(
        printed(158, fields({"1", "2"}) + fields(14, {"10", "20"})),
        prints(158, {"回归系数", note("总年数须大于0"), "回归参数", note("总年数须大于0"), "预计销售量0"}));
}

TEST(DataEntry, TheAnalysisOfAnEmptyBalanceSheetAsksForIt) {
    const std::string events = press(63, fields(14, {"1000"}), "Command3");
    EXPECT_NE(events.find("print\tForm63\t净资产收益率\nnote\tForm63\t请先填写资产负债表部分\n"),
              std::string::npos)
        << events;
    EXPECT_NE(events.find("print\tForm63\t主营业务利润率1\n"), std::string::npos) << events;
    EXPECT_NE(events.find("print\tForm63\t利息保障倍数\nnote\tForm63\t本期财务费用须大于0\n"),
              std::string::npos)
        << events;
}

// The balance sheet's two totals at either date: a note names both and the difference unless they
// agree to the cent.
TEST(DataEntry, ABalanceSheetChecksItself) {
    const auto notes = [](int screen, const Inputs& inputs, const char* button) {
        std::string found;
        std::istringstream events(press(screen, inputs, button));
        for (std::string event; std::getline(events, event);)
            if (event.starts_with("note\t"))
                found += event + "\n";
        return found;
    };
    // Form62: 货币资金 (Text2/Text35) against 短期借款 (Text68/Text101) and 实收资本 (Text92/Text125).
    const Inputs unbalanced = fields(2, {"178000"}) + fields(35, {"178000"}) + fields(68, {"40000"}) +
                              fields(92, {"6500"}) + fields(101, {"40000"}) + fields(125, {"6500"});
    const std::string both = "note\tForm62\t年初数资产总计178000，负债及所有者权益总计46500，相差131500\n"
                             "note\tForm62\t年末数资产总计178000，负债及所有者权益总计46500，相差131500\n";
    EXPECT_EQ(notes(62, unbalanced, "Command1"), both);
    EXPECT_EQ(notes(62, with(unbalanced, fields(125, {"138000"})), "Command1"),
              "note\tForm62\t年初数资产总计178000，负债及所有者权益总计46500，相差131500\n");
    EXPECT_EQ(notes(62, with(unbalanced, fields(92, {"138000"}) + fields(125, {"138000"})), "Command1"), "");
    EXPECT_EQ(
        notes(62, with(unbalanced, fields(92, {"137999.999"}) + fields(125, {"138000.004"})), "Command1"),
        "");
    EXPECT_EQ(notes(62, with(unbalanced, fields(125, {"137999.99"}) + fields(92, {"138000"})), "Command1"),
              "note\tForm62\t年末数资产总计178000，负债及所有者权益总计177999.99，相差0.01\n");
    EXPECT_EQ(notes(62, {}, "Command1"), "");

    // Form63's condensed balance sheet: 货币资金 (Text43/Text54) against 流动负债 (Text65/Text76).
    const Inputs condensed =
        fields(43, {"500"}) + fields(54, {"800"}) + fields(65, {"500"}) + fields(76, {"700"});
    EXPECT_EQ(notes(63, condensed, "Command1"),
              "note\tForm63\t期末资产总计800，负债及所有者权益总计700，相差100\n");
    EXPECT_EQ(notes(63, with(condensed, fields(82, {"100"})), "Command1"), "");
}

} // namespace
} // namespace fincalc::test
