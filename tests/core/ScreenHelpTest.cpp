// Window titles and help pages, built from the menus, the keyword table and the screens' own texts.
#include "home/ScreenHelp.h"
#include "app/Catalogue.h"
#include "menus/Navigation.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace fincalc;

namespace {

bool navigates(int screen, const std::string& control) {
    return std::ranges::any_of(navigationTable(), [&](const NavigationEntry& e) {
        return e.screen == screen && e.control == control;
    });
}

} // namespace

TEST(ScreenNames, EveryScreenHasAChineseNameAndTheTitleEndsInItsOwnName) {
    for (int n = 1; n <= kScreenCount; ++n) {
        if (!isDeclared(n)) {
            EXPECT_TRUE(readableName(n).empty()) << n;
            continue;
        }
        const std::string& name = readableName(n);
        EXPECT_FALSE(name.empty()) << n;
        EXPECT_FALSE(name.starts_with("或")) << n << " " << name;
        EXPECT_TRUE(static_cast<unsigned char>(name.front()) >= 0x80) << n << " " << name; // Chinese
        EXPECT_EQ(windowTitle(n), name + " - " + screenName(n));
    }
    EXPECT_EQ(windowTitle(kScreenCount + 1), screenName(kScreenCount + 1));
}

TEST(ScreenNames, ComeFromTitlesMenusKeywordsAndMenuButtons) {
    const struct {
        int screen;
        const char* title;
    } cases[] = {
        {1, "财务管理计算 - Form1"},     // its heading
        {2, "复利计算 - Form2"},         // the first keyword
        {32, "利率/年金 - Form32"},      // the home screen's menu item, before the keyword "利率"
        {83, "经营杠杆系数 - Form83"},   // the keyword "或经营杠杆系数"
        {91, "收益无差别点 - Form91"},   // no longer a blank title
        {163, "现金流量分析 - Form163"}, // its declared title
        {166, "工具 - Form166"},
    };
    for (const auto& c : cases)
        if (isDeclared(c.screen)) {
            EXPECT_EQ(windowTitle(c.screen), c.title);
        }
}

TEST(ScreenHelp, ButtonsGiveTheirFormulaTextWithoutNumbers) {
    EXPECT_EQ(buttonFormulas(2, "Command1"), std::vector<std::string>{"P=F(P/F,i,n)=F*(1+i)^(-n)="});
    EXPECT_TRUE(buttonFormulas(2, "NoSuchButton").empty());
    EXPECT_TRUE(buttonFormulas(32, "Command1").empty()); // a menu button moves, it computes nothing
    EXPECT_TRUE(buttonFormulas(1, "Command1").empty());

    // A schedule gives its first lines, not a thousand.
    // A loan needs figures to print anything; the figures it writes into its lines are left out.
    const auto schedule = buttonFormulas(165, "Command1");
    EXPECT_LE(schedule.size(), 8u);
    ASSERT_FALSE(schedule.empty());
    EXPECT_EQ(schedule.front(), "每期还款额=");
    for (const std::string& line : schedule)
        EXPECT_EQ(line.find_first_of("0123456789"), std::string::npos) << line;
}

TEST(ScreenHelp, NamesFieldsButtonsAndTerms) {
    const ScreenHelp help = screenHelp(2);
    EXPECT_EQ(help.title, "复利计算 - Form2");
    ASSERT_FALSE(help.fields.empty());
    EXPECT_FALSE(help.fields.front().label.empty());
    ASSERT_FALSE(help.buttons.empty());
    EXPECT_EQ(help.buttons.front().formulas.front(), "P=F(P/F,i,n)=F*(1+i)^(-n)=");
    EXPECT_TRUE(std::ranges::none_of(help.buttons, [](const auto& b) { return b.caption == "退出"; }));

    const ScreenHelp ratio = screenHelp(56); // 流动比率: its definition or formula is among the terms
    EXPECT_TRUE(
        std::ranges::any_of(ratio.terms, [](const SearchEntry* t) { return t->keyword == "流动比率"; }));

    const ScreenHelp menu = screenHelp(32);
    ASSERT_FALSE(menu.buttons.empty());
    EXPECT_EQ(menu.buttons.front().opens, 2);
    EXPECT_TRUE(screenHelp(kScreenCount + 1).title.empty());
}

// Every compute button of a calculator (the row below its fields) has a formula for its tool tip.
// The balance sheet and income statement worksheets fill their boxes rather than print.
TEST(ScreenHelp, EveryCalculatorsComputeButtonHasAFormula) {
    for (int n = 2; n <= kScreenCount; ++n) {
        const auto design = declareScreen(n);
        if (!design || !design->hasOutput() || n == 62 || n == 63)
            continue;
        for (const Control& c : design->controls())
            if (c.kind == ControlKind::Button && c.area == Area::Buttons && c.onClick &&
                !navigates(n, c.name)) {
                EXPECT_FALSE(buttonFormulas(n, c.name).empty())
                    << screenName(n) << "." << c.name << " " << c.text;
            }
    }
}
