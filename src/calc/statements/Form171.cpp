// Financial statement analysis: a company's statements over up to five periods, typed, copied from
// the statement worksheets or read from a file, and every ratio group of each period, the DuPont tree
// and the ratios against the periods with their trend.
#include "calc/statements/AnalysisSheet.h"
#include "calc/statements/Worksheet.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <optional>

namespace fincalc {

namespace {

using namespace statements;

// Screen numbers of the balance sheet and income statement worksheets, whose fields
// fillFromStatements reads.
constexpr int kBalanceSheetScreen = 62, kIncomeStatementScreen = 63;
// Written in the table's cell for a period where a ratio has no value.
const NumberText kNoValue{"—", NumberKind::Plain};

// Prints period k's ratio groups from analysePeriod; the earlier period's name is looked up only
// when the analysis says balance sheet items were averaged.
void printPeriod(Ctx& c, const Statements& s, std::size_t k) {
    const PeriodAnalysis analysis = analysePeriod(s, k);
    const std::string name = periodName(s.periods[k]);
    c.print(name + "：");
    c.print(analysis.averaged ? "周转率、收益率和杜邦分析中的资产负债表项目取" +
                                    periodName(s.periods[k - 1]) + "与" + name + "的平均数"
                              : "周转率、收益率和杜邦分析中的资产负债表项目取本期数（表中没有上一期）");
    for (const RatioGroup& group : analysis.groups) {
        // The growth group is printed only for a period that s.follows(k) accepts as following the
        // one before.
        if (group.name == "发展能力" && !s.follows(k))
            continue;
        c.print(std::string(group.name) + "：");
        for (const Ratio& r : group.ratios) {
            c.print(r.branch, r.name, "=", r.formula, "=", r.value);
            for (const std::string_view verdict : r.verdicts)
                c.print(verdict);
        }
    }
}

// How a ratio moved from its first value in the table to its last.
std::string_view trend(const std::vector<Value>& values) {
    // Empty values are dropped first, so the trend compares only the first and last given values:
    // 1.2, empty, 0.8, 1.5 gives 上升 whatever lies between.
    std::vector<Num> given;
    for (const Value& v : values)
        if (!v.empty())
            given.push_back(v.num());
    if (given.size() < 2)
        return "—";
    return given.back() > given.front() ? "上升" : given.back() < given.front() ? "下降" : "持平";
}

// The ratios against the periods, each row ending in its trend.
void printTable(Ctx& c, const Statements& s) {
    // The header holds the ratio name, one column per period in s.periods order, then the trend;
    // each row's values are written in that same order.
    std::vector<std::string> columns{"指标"};
    for (const Period& period : s.periods)
        columns.push_back(periodName(period));
    columns.emplace_back("趋势");
    c.printHeader(std::move(columns));
    for (const RatioRow& row : ratioTable(s)) {
        Ctx::Row line;
        line.add(row.name);
        for (const Value& v : row.values) {
            line.add("  ");
            if (v.empty())
                line.add(kNoValue);
            else
                line.add(v.num());
        }
        line.add("  ").add(trend(row.values));
        c.printRow(std::move(line));
    }
}

// With no period kept by readStatements, only a message is shown; otherwise each period's detail
// is printed before the summary table.
void analyse(Ctx& c) {
    const Statements s = readStatements(c);
    if (s.periods.empty())
        return c.message("请先填写至少一期的报表项目，或从报表填入、导入报表文件。");
    for (std::size_t k = 0; k < s.periods.size(); ++k)
        printPeriod(c, s, k);
    printTable(c, s);
}

// The period "从报表填入" fills: the one typed, else the first column without amounts.
std::optional<std::size_t> fillPeriod(const Ctx& c) {
    // A typed period must read as a whole number from 1 to kPeriodCount and comes back zero-based,
    // so "3" gives 2; "0", "2.5" or text gives nullopt, which fillFromStatements reports as a bad
    // entry.
    if (c.filled(kFillPeriodBox)) {
        const auto typed = ReadWholeNumber(c.text(fieldName(kFillPeriodBox)));
        if (typed && *typed >= 1 && *typed <= kPeriodCount && *typed == static_cast<int>(*typed))
            return static_cast<std::size_t>(*typed) - 1;
        return std::nullopt;
    }
    // With no period typed, the first column that readStatements left out wins, so a column
    // holding only a label still counts as free; nullopt here means every column is in use.
    const Statements s = readStatements(c);
    for (std::size_t p = 0; p < kPeriodCount; ++p)
        if (std::none_of(s.periods.begin(), s.periods.end(),
                         [&](const Period& used) { return used.column == p; }))
            return p;
    return std::nullopt;
}

// The balance sheet's year-end figures and the income and cash flow statements' current ones, into
// the chosen period; an item both worksheets have is the balance sheet's, and items neither has are
// left as they are.
void fillFromStatements(Ctx& c) {
    const auto period = fillPeriod(c);
    if (!period)
        return c.message(c.filled(kFillPeriodBox) ? "“填入第几期”应是1至5。"
                                                  : "五期都已填写：请在“填入第几期”中写明填入哪一期。");
    std::vector<NamedAmount> lines;
    // The balance sheet is read first, so its lines lead in lines and win any item that both
    // worksheets name.
    for (const auto& [screen, read] : {std::pair{kBalanceSheetScreen, &balanceSheetAtYearEnd},
                                       std::pair{kIncomeStatementScreen, &currentStatements}}) {
        std::vector<NamedAmount> statement = read(c.fieldsOf(screen));
        // A statement left wholly empty gives nothing, not totals of 0.
        if (std::any_of(statement.begin(), statement.end(),
                        [](const NamedAmount& l) { return l.amount.num() != 0; }))
            lines.insert(lines.end(), statement.begin(), statement.end());
    }
    if (lines.empty())
        return c.message("资产负债表（Form62）的年末数和利润表（Form63）的本期数都是空的。");
    // copied marks items already written; a line whose name matchItem does not know, or whose item
    // an earlier line took, is skipped, and the period's label box is never touched.
    std::array<bool, kItemCount> copied{};
    for (const NamedAmount& line : lines)
        if (const auto item = matchItem(line.name); item && !copied[static_cast<std::size_t>(*item)]) {
            copied[static_cast<std::size_t>(*item)] = true;
            c.write(amountBox(*item, *period), line.amount);
        }
}

// The whole table from what a file held.
void fillFromFile(Ctx& c, const std::string& fileName, const StatementRead& read) {
    // Every column is rewritten: those past the file's periods get an empty label and empty
    // amounts, so nothing from before the import survives.
    const auto& periods = read.statements.periods;
    for (std::size_t p = 0; p < kPeriodCount; ++p) {
        c.setText(fieldName(labelBox(p)), p < periods.size() ? periods[p].label : "");
        for (std::size_t i = 0; i < kItemCount; ++i) {
            const auto item = static_cast<Item>(i);
            const auto amount = p < periods.size() ? periods[p][item] : std::nullopt;
            c.write(amountBox(item, p), amount ? Value(Num(*amount)) : Value());
        }
    }
    c.print("已导入", fileName, "：", NumberText{std::to_string(periods.size()), NumberKind::Count}, "期");
    if (!read.unknown.empty()) {
        std::string names;
        for (const std::string& name : read.unknown)
            names += (names.empty() ? "" : "、") + name;
        c.note("未能识别、没有导入的行：" + names);
    }
}

} // namespace

// The file's size is checked first and any error code sorted into a message; only a file within
// kMaxStatementFileBytes is read, whole and in binary.
void statements::importStatement(Session& session, const std::filesystem::path& file,
                                 WorkbookReader workbook) {
    std::string problem;
    std::string bytes;
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // A directory is caught either by the size call's error or by asking is_directory directly.
    if (error == std::errc::no_such_file_or_directory)
        problem = "文件不存在。";
    else if (error == std::errc::is_a_directory || std::filesystem::is_directory(file))
        problem = "这是一个文件夹，不是文件。";
    else if (error == std::errc::permission_denied)
        problem = "没有读取这个文件的权限。";
    else if (error)
        problem = "无法读取文件：" + error.message();
    else if (size > kMaxStatementFileBytes)
        bytes.assign(kMaxStatementFileBytes + 1, ' '); // refused below for its size, unread
    else if (std::ifstream in(file, std::ios::binary); in)
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    else
        problem = "无法读取文件。";
    // A problem found here is passed on in the same StatementRead shape that readStatementFile
    // returns, so the screen code below handles both alike.
    const StatementRead read =
        problem.empty() ? readStatementFile(bytes, workbook) : StatementRead{.problem = problem};
    session.runFor(kAnalysisScreen, [&](Ctx& c) {
        if (!read.problem.empty())
            return c.message("无法导入" + file.filename().string() + "：" + read.problem);
        fillFromFile(c, file.filename().string(), read);
    });
}

// The grid has period labels in row 0, item names in column 0, and period p's amounts in column p
// + 1 with item i at row i + 1; entry order runs down one period's column before the next.
ScreenDesign declareForm171() {
    ScreenDesign design(kAnalysisScreen);
    design.title("财务分析").text("", "项目", 0, 0);
    std::vector<std::string> order;
    for (std::size_t p = 0; p < kPeriodCount; ++p) {
        const int column = static_cast<int>(p) + 1;
        design.nameBox(fieldName(labelBox(p)), 0, column, "");
        for (std::size_t i = 0; i < kItemCount; ++i) {
            const auto item = static_cast<Item>(i);
            // Item names are placed once, on the first period's pass.
            if (p == 0)
                design.text("", std::string(nameOf(item)), static_cast<int>(i) + 1, 0);
            design.box(fieldName(amountBox(item, p)), static_cast<int>(i) + 1, column);
            order.push_back(fieldName(amountBox(item, p)));
        }
    }
    constexpr int kBelowTable = static_cast<int>(kItemCount) + 1;
    design.field(fieldName(kFillPeriodBox), "填入第几期", kBelowTable, 0)
        .text("", "作图指标", kBelowTable, 2)
        .nameBox(fieldName(kChartRatioBox), kBelowTable, 3, "净资产收益率")
        .entryOrder(std::move(order));
    return design.button("Command1", "分析", analyse)
        .side("Command2", "从报表填入", fillFromStatements)
        .side("Command3", "清空",
              [](Ctx& c) {
                  for (std::size_t p = 0; p < kPeriodCount; ++p) {
                      c.setText(fieldName(labelBox(p)), "");
                      // Clears period p's amount boxes from the one for Item{} through the one for
                      // Item::SharePrice, along with its label; the fill-period and chart boxes
                      // keep their text.
                      c.clearFields(amountBox(Item{}, p), amountBox(Item::SharePrice, p));
                  }
              })
        .cancel("Command4")
        .exit("Command5");
}

} // namespace fincalc
