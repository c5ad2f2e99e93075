/*
 * Turns the bytes of a statement file into `Statements`, or into a `StatementRead` whose problem
 * text says why not. `readStatementFile` screens the bytes and sends a workbook to the supplied
 * reader, or decodes text and splits it with `readCsv`. `readStatement` then finds the unit cell
 * and the header row, matches each row's name to an `Item`, and scales its figures into periods.
 * Names are compared only after `NameFolder` has folded them. The folder and the table of folded
 * names are function-local statics built on first use and shared by every call.
 */
#include "calc/statements/StatementFile.h"

#include "app/Number.h"

#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

namespace fincalc::statements {

namespace {

// Rows and columns count from 0 here but from 1 in messages: row 2, column 0 gives "第3行第1列".
std::string cellName(std::size_t row, std::size_t column) {
    return "第" + std::to_string(row + 1) + "行第" + std::to_string(column + 1) + "列";
}

bool validUtf8(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    // A pre-flight call with no buffer: text that converts but cannot fit reports
    // U_BUFFER_OVERFLOW_ERROR, which means the bytes are valid. Empty text fits and reports
    // success; a bad sequence reports an error.
    u_strFromUTF8(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), &status);
    return status == U_BUFFER_OVERFLOW_ERROR || U_SUCCESS(status);
}

// Names as they are compared: full-width forms and letter case folded, blanks gone, traditional
// characters read as simplified.
class NameFolder {
public:
    NameFolder() {
        // Both lookups share one status, so a failure in either reaches the check below. The
        // normalizer instance belongs to ICU and is not deleted here; the transliterator is owned.
        UErrorCode status = U_ZERO_ERROR;
        fold_ = icu::Normalizer2::getNFKCCasefoldInstance(status);
        toSimplified_.reset(
            icu::Transliterator::createInstance("Traditional-Simplified", UTRANS_FORWARD, status));
        if (U_FAILURE(status) || !toSimplified_)
            throw std::runtime_error(std::string("ICU cannot fold names: ") + u_errorName(status));
    }

    std::string fold(std::string_view text) const {
        UErrorCode status = U_ZERO_ERROR;
        // Folding runs before the blank removal, so the full-width "（", "：" and the ideographic
        // space come out as "(", ":" and an ASCII space. That is why the code below matches only
        // half-width marks and why the erase also catches ideographic spaces.
        icu::UnicodeString u = fold_->normalize(
            icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size()))),
            status);
        toSimplified_->transliterate(u);
        std::string out;
        u.toUTF8String(out);
        std::erase_if(out, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
        return out;
    }

private:
    const icu::Normalizer2* fold_ = nullptr;
    std::unique_ptr<icu::Transliterator> toSimplified_;
};

const NameFolder& folder() {
    // Built once on first use. A missing ICU data set makes this throw out of whatever name lookup
    // first needed it.
    static const NameFolder instance;
    return instance;
}

struct Variant {
    std::string_view name;
    Item item;
};

// The names statements use for the items besides the worksheet's own.
constexpr std::array kVariants{
    Variant{"以公允价值计量且其变动计入当期损益的金融资产", Item::TradingAssets},
    Variant{"应收帐款", Item::Receivables},
    Variant{"应收款项", Item::Receivables},
    Variant{"预付账款", Item::Prepayments},
    Variant{"预付帐款", Item::Prepayments},
    Variant{"其他应收帐款", Item::OtherReceivables},
    Variant{"固定资产净值", Item::FixedAssets},
    Variant{"固定资产净额", Item::FixedAssets},
    Variant{"长期资产合计", Item::NonCurrentAssets},
    Variant{"资产合计", Item::TotalAssets},
    Variant{"资产总额", Item::TotalAssets},
    Variant{"总资产", Item::TotalAssets},
    Variant{"应付帐款", Item::Payables},
    Variant{"流动负债", Item::CurrentLiabilities},
    Variant{"长期负债合计", Item::NonCurrentLiabilities},
    Variant{"长期负债", Item::NonCurrentLiabilities},
    Variant{"负债总计", Item::TotalLiabilities},
    Variant{"负债总额", Item::TotalLiabilities},
    Variant{"总负债", Item::TotalLiabilities},
    Variant{"股东权益合计", Item::Equity},
    Variant{"所有者权益（或股东权益）合计", Item::Equity},
    Variant{"所有者权益总额", Item::Equity},
    Variant{"净资产", Item::Equity},
    Variant{"营业总收入", Item::Revenue},
    Variant{"主营业务收入", Item::Revenue},
    Variant{"主营业务成本", Item::CostOfSales},
    Variant{"营业税金及附加", Item::TaxesAndSurcharges},
    Variant{"利息支出", Item::InterestExpense},
    Variant{"所得税", Item::IncomeTax},
    Variant{"净利润（净亏损）", Item::NetProfit},
    Variant{"经营活动现金流量净额", Item::OperatingCashFlow},
    Variant{"总股本", Item::Shares},
    Variant{"股本总数", Item::Shares},
    Variant{"普通股股本", Item::Shares},
    Variant{"现金分红", Item::CashDividends},
    Variant{"分配现金股利", Item::CashDividends},
    Variant{"股价", Item::SharePrice},
    Variant{"收盘价", Item::SharePrice},
};

// Every known name, folded, with its item.
const std::vector<std::pair<std::string, Item>>& knownNames() {
    // The worksheet's own names come first, then the variants, all folded by the same folder as
    // the cell names they are compared with. For a duplicate folded name, `findFolded` returns the
    // earlier entry.
    static const auto names = [] {
        std::vector<std::pair<std::string, Item>> all;
        for (std::size_t k = 0; k < kItemCount; ++k)
            all.emplace_back(folder().fold(kItemNames[k]), static_cast<Item>(k));
        for (const Variant& v : kVariants)
            all.emplace_back(folder().fold(v.name), v.item);
        return all;
    }();
    return names;
}

// A linear scan; the argument must already be folded, or full-width and traditional forms will
// never match.
std::optional<Item> findFolded(std::string_view folded) {
    for (const auto& [name, item] : knownNames())
        if (name == folded)
            return item;
    return std::nullopt;
}

// A name without the numbering and the words statements put before it: "一、", "(一)", "1.",
// "其中:", "减:", "加:"; and without a colon at its end.
std::string_view withoutMarks(std::string_view name) {
    // "其中:" is listed before "其中", so the colon goes with it when present. The outer loop repeats
    // until nothing more is removed, so stacked marks such as "一、其中:" are stripped in any order.
    static constexpr std::array<std::string_view, 4> kPrefixes{"其中:", "减:", "加:", "其中"};
    for (bool changed = true; changed;) {
        changed = false;
        for (const std::string_view prefix : kPrefixes)
            if (name.starts_with(prefix)) {
                name.remove_prefix(prefix.size());
                changed = true;
            }
        // Numbering: digits or Chinese numerals, in parentheses or before "、" or ".".
        static constexpr std::string_view kNumerals = "一二三四五六七八九十";
        // A leading "(" means the numbering must close with ")"; without it, the numbering must be
        // followed by "、" or ".".
        std::size_t p = name.starts_with("(") ? 1 : 0;
        const std::size_t start = p;
        while (p < name.size()) {
            if (std::isdigit(static_cast<unsigned char>(name[p]))) {
                ++p;
            } else if (name.size() - p >= 3 && kNumerals.find(name.substr(p, 3)) != std::string_view::npos &&
                       kNumerals.find(name.substr(p, 3)) % 3 == 0) {
                p += 3;
            } else {
                break;
            }
        }
        // Digits or numerals with no closing mark are kept. For example, "一年内到期" reads "一", finds
        // "年" rather than a mark, and is left whole.
        if (p > start) {
            const std::string_view rest = name.substr(p);
            for (const std::string_view mark : {")", "、", "."})
                if ((start == 1) == (mark == ")") && rest.starts_with(mark)) {
                    name = rest.substr(mark.size());
                    changed = true;
                    break;
                }
        }
    }
    // A heading such as "流动负债：" folds to "流动负债:" and ends here as "流动负债".
    while (name.ends_with(":"))
        name.remove_suffix(1);
    return name;
}

// The multiplier a "单位：…" cell gives amounts; 0 for a unit the program does not know; nothing for a
// cell that names no unit.
std::optional<double> unitOf(std::string_view cell) {
    // Matching runs on the folded text, so "（单位：人民币 万元）" becomes "(单位:人民币万元)". The unit is then
    // cut at ")" to "人民币万元", loses its prefix and gives 1e4.
    const std::string folded = folder().fold(cell);
    const auto at = folded.find("单位:");
    if (at == std::string::npos)
        return std::nullopt;
    std::string_view unit = std::string_view(folded).substr(at + std::string_view("单位:").size());
    if (const auto end = unit.find_first_of(")/,;"); end != std::string_view::npos)
        unit = unit.substr(0, end);
    if (unit.starts_with("人民币"))
        unit.remove_prefix(std::string_view("人民币").size());
    static constexpr std::array<std::pair<std::string_view, double>, 5> kUnits{
        {{"元", 1}, {"千元", 1e3}, {"万元", 1e4}, {"百万元", 1e6}, {"亿元", 1e8}}};
    for (const auto& [name, factor] : kUnits)
        if (unit == name)
            return factor;
    return 0.0;
}

// What a number cell holds: an amount, none ("", "-", "--"), or text that is no number.
struct CellAmount {
    // `{}` means an empty cell (no amount, still a number); `{nullopt, false}` means text that is
    // not a number.
    std::optional<double> amount;
    bool number = true;
};

CellAmount readAmount(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // Only ASCII blanks are trimmed here; a cell of nothing but blanks was already returned as
    // empty.
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    for (const std::string_view none : {"-", "--", "—", "——", "－", "－－"})
        if (text == none)
            return {};
    bool negative = false;
    // Accounting brackets mark a negative: "(100)" becomes -100. The size check leaves "()" to the
    // number reader as it stands.
    for (const auto& [open, close] : {std::pair<std::string_view, std::string_view>{"(", ")"}, {"（", "）"}})
        if (text.size() > open.size() + close.size() && text.starts_with(open) && text.ends_with(close)) {
            text = text.substr(open.size(), text.size() - open.size() - close.size());
            negative = true;
        }
    const auto value = ReadWholeNumber(text);
    // A figure that is already negative inside brackets, such as "(-5)", is refused as text rather
    // than turned positive.
    if (!value || (negative && *value < 0))
        return {std::nullopt, false};
    return {negative ? -*value : *value};
}

// Labels that each begin with a year, newest first: a terminal's export, turned round.
bool newestFirst(const std::vector<std::string>& labels) {
    // A single label gives nothing to compare, so it is never turned round.
    if (labels.size() < 2)
        return false;
    std::vector<int> years;
    for (const std::string& label : labels) {
        // The first four bytes must be ASCII digits: "2024年报" passes, while "本期" stops the test at
        // once.
        if (label.size() < 4 || !std::all_of(label.begin(), label.begin() + 4, [](char c) {
                return std::isdigit(static_cast<unsigned char>(c));
            }))
            return false;
        years.push_back(std::stoi(label.substr(0, 4)));
    }
    // Comparing the years backwards: 2024, 2023, 2022 counts as newest first.
    return std::is_sorted(years.rbegin(), years.rend(), std::less_equal<>());
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // Trims ASCII blanks only; a cell of blanks gives an empty string.
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// Every other field of the result keeps its default.
StatementRead refused(std::string problem) { return {.problem = std::move(problem)}; }

} // namespace

// A .xlsx workbook is a ZIP archive, and these four bytes begin a ZIP local file header. The
// length is given explicitly so the view spans all four bytes.
bool isZip(std::string_view bytes) { return bytes.starts_with(std::string_view("PK\x03\x04", 4)); }

std::optional<std::string> decodeText(std::string_view bytes) {
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // A UTF-8 byte-order mark is dropped before the check, so it never ends up at the start of the
    // first cell.
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    if (validUtf8(bytes))
        return std::string(bytes);
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open("GB18030", &status);
    if (U_FAILURE(status))
        return std::nullopt;
    const std::unique_ptr<UConverter, void (*)(UConverter*)> closing(converter, &ucnv_close);
    // With the stop callback, any byte sequence that is not GB18030 fails the conversion instead
    // of being replaced. GB18030 also covers GBK text.
    ucnv_setToUCallBack(converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    icu::UnicodeString text(bytes.data(), static_cast<int32_t>(bytes.size()), converter, status);
    if (U_FAILURE(status))
        return std::nullopt;
    std::string out;
    text.toUTF8String(out);
    return out;
}

SheetCells readCsv(std::string_view text) {
    // Tab-separated text, as some market-data programs export, when its first line has tabs and no
    // commas.
    const std::string_view firstLine = text.substr(0, text.find('\n'));
    // The separator is chosen from the first line only; every later line is split the same way.
    const char separator =
        firstLine.find('\t') != std::string_view::npos && firstLine.find(',') == std::string_view::npos ? '\t'
                                                                                                        : ',';
    SheetCells sheet;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false, lineHasContent = false;
    const auto endCell = [&] {
        row.push_back(std::move(cell));
        cell.clear();
    };
    const auto endRow = [&] {
        endCell();
        sheet.rows.push_back(std::move(row));
        row.clear();
        lineHasContent = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Inside quotes, a doubled quote gives one quote, while separators, newlines and carriage
        // returns stay in the cell.
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                cell += '"', ++i;
            else if (c == '"')
                quoted = false;
            else
                cell += c;
            continue;
        }
        lineHasContent = true;
        // A quote opens a quoted stretch anywhere in a cell, not only at its start.
        if (c == '"')
            quoted = true;
        else if (c == separator)
            endCell();
        else if (c == '\n')
            endRow();
        else if (c != '\r')
            cell += c;
    }
    // This keeps a last line that has no newline. Text ending in '\n' adds no empty row, because
    // `endRow` cleared the flag. A blank line still becomes a row of one empty cell.
    if (lineHasContent || !cell.empty() || !row.empty())
        endRow();
    return sheet;
}

std::optional<Item> matchItem(std::string_view name) {
    const std::string folded = folder().fold(name);
    std::string_view bare = withoutMarks(folded);
    if (const auto item = findFolded(bare))
        return item;
    // A unit or a remark in parentheses at the end: "净利润(万元)", "普通股股数(万股)".
    while (bare.ends_with(")")) {
        const auto open = bare.rfind('(');
        if (open == std::string_view::npos || open == 0)
            break;
        bare = bare.substr(0, open);
        if (const auto item = findFolded(bare))
            return item;
    }
    return std::nullopt;
}

StatementRead readStatement(const SheetCells& sheet) {
    const auto& rows = sheet.rows;
    // The unit of the amounts, from the first "单位：…" cell anywhere; that cell is no label.
    double unit = 1;
    // The scan stops after the first row that holds a unit cell. An unknown unit refuses the file
    // at once.
    std::optional<std::pair<std::size_t, std::size_t>> unitCell;
    for (std::size_t r = 0; r < rows.size() && !unitCell; ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            if (const auto factor = unitOf(rows[r][c])) {
                if (*factor == 0)
                    return refused(cellName(r, c) + "的单位“" + trimmed(rows[r][c]) +
                                   "”无法识别（可用元、千元、万元、百万元、亿元）。");
                unit = *factor;
                unitCell = {r, c};
                break;
            }
    const auto text = [&](std::size_t r, std::size_t c) {
        // The unit cell reads as empty everywhere, so it is never a label, an item name or an
        // amount.
        return unitCell == std::pair{r, c} ? std::string() : trimmed(rows[r][c]);
    };

    // The period labels: the first row with a text beyond the first column.
    std::size_t header = 0;
    const auto labelled = [&](std::size_t r) {
        for (std::size_t c = 1; c < rows[r].size(); ++c)
            if (!text(r, c).empty())
                return true;
        return false;
    };
    // Title rows above the header, such as a company name alone in the first column, are skipped.
    while (header < rows.size() && !labelled(header))
        ++header;
    if (header == rows.size())
        return refused("文件中没有各期的标题行：第一行应是各期的名称（如2024），第一列是报表项目。");
    std::vector<std::string> labels;
    for (std::size_t c = 1; c < rows[header].size(); ++c)
        labels.push_back(text(header, c));
    // Only trailing empty labels are dropped. An empty label between others stays, and
    // `periodName` later names that period "第k期".
    while (!labels.empty() && labels.back().empty())
        labels.pop_back();
    if (labels.size() > kPeriodCount)
        return refused("文件有" + std::to_string(labels.size()) + "期（第" + std::to_string(header + 1) +
                       "行），本表最多" + std::to_string(kPeriodCount) + "期。");

    StatementRead read;
    std::vector<Period> periods(labels.size());
    // Holds 1-based row numbers, so that 0 can mean the item has not been seen yet.
    std::array<std::size_t, kItemCount> rowOf{};
    bool any = false;
    for (std::size_t r = header + 1; r < rows.size(); ++r) {
        const std::vector<std::string>& row = rows[r];
        if (row.empty())
            continue;
        const std::string name = text(r, 0);
        // Only an item's cells must be figures under a period: a row the program does not know may
        // hold remarks, and is listed when it holds figures.
        const auto item = name.empty() ? std::nullopt : matchItem(name);
        std::array<std::optional<double>, kPeriodCount> amounts{};
        bool hasAmount = false;
        for (std::size_t c = 1; c < row.size(); ++c) {
            const CellAmount cell = readAmount(text(r, c));
            // Only a known item's row must be all figures; an unknown row may carry remarks.
            if (!cell.number && item)
                return refused(cellName(r, c) + "（" + name + "）应是数字，却是“" + text(r, c) + "”。");
            if (!cell.amount)
                continue;
            // Stray figures right of the last label are refused for an item. On an unknown row
            // they still mark it as having figures, so it is listed.
            if (c > labels.size() && item)
                return refused(cellName(r, c) + "的数字不在任何一期之下：第" + std::to_string(header + 1) +
                               "行这一列没有期间名称。");
            if (c <= labels.size())
                amounts[c - 1] = cell.amount;
            hasAmount = true;
        }
        // A row without figures (a heading such as "流动负债：", an item of none) gives nothing.
        if (!hasAmount)
            continue;
        if (name.empty())
            return refused(cellName(r, 0) + "没有项目名称，这一行却有数字。");
        if (!item) {
            read.unknown.push_back(name);
            continue;
        }
        const Item found = *item;
        const auto k = static_cast<std::size_t>(found);
        if (rowOf[k] != 0)
            return refused("第" + std::to_string(rowOf[k]) + "行与第" + std::to_string(r + 1) + "行都是“" +
                           std::string(kItemNames[k]) + "”。");
        rowOf[k] = r + 1;
        any = true;
        const std::string folded = folder().fold(name);
        // A share price is never scaled, and a share count is scaled by "亿股" or "万股" in its own
        // name rather than by the money unit. With unit 万元, 12.5 of 营业收入 becomes 125000; "总股本(亿股)"
        // 3 becomes 3e8.
        const double factor = found == Item::SharePrice ? 1
                              : found == Item::Shares   ? (folded.find("亿股") != std::string::npos   ? 1e8
                                                           : folded.find("万股") != std::string::npos ? 1e4
                                                                                                      : 1)
                                                        : unit;
        for (std::size_t p = 0; p < labels.size(); ++p) {
            if (!amounts[p])
                continue;
            const double amount = *amounts[p] * factor;
            // A scale that overflows to infinity is refused, so no infinite amount reaches a
            // period.
            if (!std::isfinite(amount))
                return refused(cellName(r, p + 1) + "的数值换算为元后超出了可以计算的范围。");
            periods[p][found] = amount;
        }
    }
    if (!any)
        return refused("文件中没有可以识别的报表项目（第一列应是货币资金、营业收入等项目名称）。");
    if (newestFirst(labels)) {
        std::reverse(labels.begin(), labels.end());
        // The periods must run oldest first, as `Statements` requires.
        std::reverse(periods.begin(), periods.end());
    }
    for (std::size_t p = 0; p < periods.size(); ++p) {
        // Columns are numbered only after any reversal and without gaps, so `Statements::follows`
        // treats every period as following the one before it.
        periods[p].column = p;
        periods[p].label = labels[p];
    }
    read.statements.periods = std::move(periods);
    return read;
}

StatementRead readStatementFile(std::string_view bytes, WorkbookReader workbook) {
    // Checks run from cheapest to dearest: empty, over the size cap, workbook, binary, then
    // decoding. The cap is shown in MB by shifting right 20 bits.
    if (bytes.empty())
        return refused("文件是空的。");
    if (bytes.size() > kMaxStatementFileBytes)
        return refused("文件太大（" + std::to_string(bytes.size()) + "字节），报表文件不超过" +
                       std::to_string(kMaxStatementFileBytes >> 20) + "MB。");
    if (isZip(bytes)) {
        if (!workbook)
            return refused("本程序构建时没有读取Excel工作簿的模块，请把文件另存为CSV后导入。");
        const SheetCells sheet = workbook(bytes);
        // A problem reported by the workbook reader is passed on unchanged.
        return sheet.problem.empty() ? readStatement(sheet) : refused(sheet.problem);
    }
    // Neither UTF-8 nor GB18030 text contains a NUL byte, so one here means the file is binary.
    if (bytes.find('\0') != std::string_view::npos)
        return refused("文件不是文本，也不是Excel工作簿（.xlsx）：请导入CSV或.xlsx文件。");
    const auto text = decodeText(bytes);
    if (!text)
        return refused("无法识别文件的编码：应是UTF-8或GB18030/GBK的CSV文件。");
    return readStatement(readCsv(*text));
}

} // namespace fincalc::statements
