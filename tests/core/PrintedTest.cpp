// Printed lines as the front ends take them apart: the cells of a line, the tables the screens
// mark, and the loan schedule and the interpolation rows as tables whose cells are numbers.
#include "app/Printed.h"
#include "app/Session.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

using namespace fincalc;

TEST(PrintedLine, CellsAreTheNumberItemsAndTheTextsBetweenThem) {
    const auto cell = [](const char* text) { return Cell{text}; };
    const auto number = [](const char* text, NumberKind kind = NumberKind::Plain) {
        return Cell{text, true, kind};
    };
    const struct {
        PrintedLine line;
        std::vector<Cell> cells;
    } cases[] = {
        // A label ending in a digit or a minus sign stays apart from its value.
        {{"i=(1+r)/(1+c)-10.0485", {{15, 21}}}, {cell("i=(1+r)/(1+c)-1"), number("0.0485")}},
        {{"年末速动比率2.86", {{18, 22}}}, {cell("年末速动比率"), number("2.86")}},
        {{"1  1073.64  0.00",
          {{0, 1, NumberKind::Count}, {3, 10, NumberKind::Money}, {12, 16, NumberKind::Money}}},
         {number("1", NumberKind::Count), number("1073.64", NumberKind::Money),
          number("0.00", NumberKind::Money)}},
        {{"在3期内不能收回投资", {{3, 4}}}, {cell("在"), number("3"), cell("期内不能收回投资")}},
        {{"text alone"}, {cell("text alone")}},
        {{"  "}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cellsOf(c.line), c.cells) << c.line.text;
}

TEST(PrintedLine, TablesAreHeadedRunsOfRows) {
    const PrintedLine plain{"plain"}, row{"row", {}, TableRole::Row};
    const PrintedLine header{"a  b", {}, TableRole::Header, {"a", "b"}};
    const PrintedLine headless{"x=1", {}, TableRole::Row, {"项目", "数值"}};
    const std::vector<PrintedLine> lines{plain, header, row, row,   plain, headless,
                                         row,   header, row, plain, row};
    const auto parts = outputParts(lines);
    ASSERT_EQ(parts.size(), 7u);
    const struct {
        std::size_t first, last;
        std::vector<std::string> columns;
    } expected[] = {
        {0, 1, {}},         {2, 4, {"a", "b"}},       // the header line gives the names and is no row
        {4, 5, {}},         {5, 7, {"项目", "数值"}}, // a table without a header line begins at its first row
        {8, 9, {"a", "b"}},                           // a header begins a new table
        {9, 10, {}},        {10, 11, {}},             // a row outside any table reads as a line
    };
    for (std::size_t k = 0; k < parts.size(); ++k) {
        EXPECT_EQ(parts[k].first, expected[k].first) << k;
        EXPECT_EQ(parts[k].last, expected[k].last) << k;
        EXPECT_EQ(parts[k].columns, expected[k].columns) << k;
    }
}

class Shown : public ::testing::Test {
protected:
    const Screen& press(int screen, std::vector<std::pair<const char*, const char*>> fields,
                        const char* button) {
        session.start();
        session.open(screen);
        for (const auto& [field, text] : fields)
            session.type(screen, field, text);
        session.click(screen, button);
        return *session.screen(screen);
    }
    Session session;
};

TEST_F(Shown, TheLoanScheduleIsATableOfNumbersThatAddUpToTheTotals) {
    const Screen& s = press(165, {{"Text1", "200000"}, {"Text2", "0.05"}, {"Text3", "30"}}, "Command1");
    const auto parts = outputParts(s.lines);
    ASSERT_EQ(parts.size(), 4u);
    // The summary: each amount a number item to the cent, apart from its label.
    EXPECT_EQ(cellsOf(s.lines[0]),
              (std::vector<Cell>{{"每期还款额="}, {"1073.64", true, NumberKind::Money}}));
    const OutputPart& table = parts[3];
    EXPECT_EQ(table.columns, (std::vector<std::string>{"期数", "还款额", "本金", "利息", "剩余本金"}));
    ASSERT_EQ(table.last - table.first, 360u);
    long long paid = 0;
    for (std::size_t k = table.first; k < table.last; ++k) {
        const auto cells = cellsOf(s.lines[k]);
        ASSERT_EQ(cells.size(), 5u) << s.lines[k].text;
        EXPECT_EQ(cells[0], (Cell{std::to_string(k - table.first + 1), true, NumberKind::Count}));
        for (std::size_t c = 1; c < 5; ++c)
            EXPECT_EQ(cells[c].kind, NumberKind::Money);
        paid += std::stoll(cells[1].text.substr(0, cells[1].text.size() - 3)) * 100 +
                std::stoll(cells[1].text.substr(cells[1].text.size() - 2));
    }
    const auto total = cellsOf(s.lines[1]);
    ASSERT_EQ(total.size(), 2u);
    EXPECT_EQ(std::to_string(paid / 100) + "." + std::to_string(paid % 100 / 10) + std::to_string(paid % 10),
              total[1].text);
}

// Every row of a schedule has one cell a column, numbers in the amount columns, so the table view
// and the workbook line them up; the prepaid amount's row too.
TEST_F(Shown, SchedulesHaveACellForEachColumnInEveryRow) {
    struct Case {
        int screen;
        std::vector<std::pair<const char*, const char*>> fields;
        const char* button;
        std::vector<std::string> columns;
        std::size_t rows;
    };
    const std::vector<std::string> depreciation{"年份", "折旧额", "累计折旧", "年末账面价值"};
    const std::vector<std::string> months{"月份", "商业贷款月供", "公积金贷款月供", "月供合计",
                                          "本金", "利息",         "剩余本金"};
    const Case cases[] = {
        {167, {{"Text1", "100000"}, {"Text2", "4000"}, {"Text3", "5"}}, "Command2", depreciation, 5},
        {167,
         {{"Text1", "100000"}, {"Text2", "4000"}, {"Text3", "5"}, {"Text4", "0.25"}},
         "Command3",
         {"年份", "折旧额", "累计折旧", "年末账面价值", "折旧抵税额"},
         5},
        {170, {{"Text1", "10000"}, {"Text2", "0.06"}, {"Text5", "1"}}, "Command1", months, 12},
        {170,
         {{"Text1", "10000"},
          {"Text2", "0.06"},
          {"Text3", "5000"},
          {"Text4", "0.03"},
          {"Text5", "1"},
          {"Text7", "4"},
          {"Text8", "5000"}},
         "Command2",
         months,
         12 + 1}, // with the row of the amount prepaid
    };
    for (const Case& c : cases) {
        Session fresh;
        fresh.start();
        fresh.open(c.screen);
        for (const auto& [field, text] : c.fields)
            fresh.type(c.screen, field, text);
        fresh.click(c.screen, c.button);
        const Screen& s = *fresh.screen(c.screen);
        const auto parts = outputParts(s.lines);
        const auto found =
            std::find_if(parts.begin(), parts.end(), [](const OutputPart& p) { return p.isTable(); });
        ASSERT_NE(found, parts.end()) << c.screen << c.button;
        const OutputPart& table = *found;
        EXPECT_EQ(table.columns, c.columns) << c.screen << c.button;
        EXPECT_EQ(table.last - table.first, c.rows) << c.screen << c.button;
        for (std::size_t k = table.first; k < table.last; ++k) {
            const auto cells = cellsOf(s.lines[k]);
            ASSERT_EQ(cells.size(), c.columns.size()) << s.lines[k].text;
            for (std::size_t col = 1; col < cells.size(); ++col)
                EXPECT_EQ(cells[col].kind, NumberKind::Money) << s.lines[k].text;
        }
    }
}

TEST_F(Shown, TheInterpolationRowsAreATableOfLabelsAndValues) {
    const Screen& s = press(163,
                            {{"Text1", "0.1"},
                             {"Text2", "-1000"},
                             {"Text3", "500"},
                             {"Text4", "400"},
                             {"Text5", "300"},
                             {"Text6", "100"}},
                            "Command3");
    const auto parts = outputParts(s.lines);
    ASSERT_EQ(parts.size(), 2u); // the IRR line, then the table
    EXPECT_FALSE(parts[0].isTable());
    EXPECT_EQ(parts[1].columns, (std::vector<std::string>{"项目", "数值"}));
    ASSERT_EQ(parts[1].last - parts[1].first, 5u);
    EXPECT_EQ(cellsOf(s.lines[parts[1].first]), (std::vector<Cell>{{"i1="}, {"0.14", true}}));
    EXPECT_EQ(cellsOf(s.lines.back())[0].text, "插值法：IRR≈i1+(i2-i1)*NPV1/(NPV1-NPV2)=");
}

} // namespace
