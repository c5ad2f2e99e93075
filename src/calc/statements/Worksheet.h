// What the statement worksheets share: statements laid out as lines of a name box and two
// amount boxes, totals computed from earlier lines of the same statement and written back,
// and analyses printed as blocks of ratio lines.
#pragma once

#include "app/Session.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fincalc::statements {

enum class Role {
    Heading, // a section heading: its amounts are read but enter no total
    Item,    // an amount the user types
    Total,   // computed from earlier lines and written back; whatever was typed there is ignored
    Blank,   // an unnamed line: its amounts are read but enter no total
    Unread,  // no button reads its amounts
};

// The lines a total adds, left to right; a negative number subtracts that line.
using Terms = std::vector<int>;

inline Terms sum(int first, int last) {
    Terms terms;
    for (int line = first; line <= last; ++line)
        terms.push_back(line);
    return terms;
}

struct Line {
    int nameBox;
    std::string_view name;
    int openingBox;
    int closingBox;
    Role role;
    Terms terms{};
    std::optional<std::string_view> message{}; // shown when the name box is clicked
};

inline Line heading(int nameBox, std::string_view name, int opening, int closing) {
    return {nameBox, name, opening, closing, Role::Heading};
}
inline Line item(int nameBox, std::string_view name, int opening, int closing,
                 std::optional<std::string_view> message = {}) {
    return {nameBox, name, opening, closing, Role::Item, {}, message};
}
inline Line total(int nameBox, std::string_view name, int opening, int closing, Terms terms,
                  std::optional<std::string_view> message = {}) {
    return {nameBox, name, opening, closing, Role::Total, std::move(terms), message};
}
inline Line blank(int nameBox, int opening, int closing) {
    return {nameBox, {}, opening, closing, Role::Blank};
}
inline Line unread(int nameBox, std::string_view name, int opening, int closing) {
    return {nameBox, name, opening, closing, Role::Unread};
}

// The two amount columns of every statement: last year or the period's start, and this year,
// the current period or its end.
constexpr int kOpening = 0;
constexpr int kClosing = 1;

constexpr int kLinePitch = 360; // twips from one line of a statement to the next

// A box of a statement's heading row, which names the column it stands above.
struct HeadingBox {
    int box;
    std::string_view text;
};

struct Statement {
    std::array<HeadingBox, 3> headings; // above the names, the opening and the closing amounts
    int left;                           // where the statement's names stand, in twips
    int top;                            // the first line's top in twips
    int firstLine = 0;                  // the number the statement gives its first line
    std::vector<Line> lines{};
};

// A label standing on its own above the statements of blocks first to first + blocks - 1 (a
// block is the three columns of a statement's names and amounts; blocks are numbered left to
// right by where their names stand).
struct Caption {
    std::string_view name;
    std::string_view text;
    int top; // twips
    int block;
    int blocks = 1;
};

inline Handler showMessage(std::string_view text) {
    return [text](Ctx& c) { c.message(text); };
}

// Declares the captions and every statement's boxes on the screen's grid. Statements whose
// names stand at one left share a block of three columns; lines whose tops lie within half a
// line of each other share a grid row, so statements side by side line up row for row. Amount
// boxes start empty; the totals' boxes are computed; figures are entered statement by statement,
// each line's opening amount before its closing one.
inline void layOut(ScreenDesign& design, std::span<const Caption> captions,
                   std::span<const Statement> statements) {
    std::vector<int> nameLefts;
    for (const Statement& statement : statements)
        nameLefts.push_back(statement.left);
    std::sort(nameLefts.begin(), nameLefts.end());
    nameLefts.erase(std::unique(nameLefts.begin(), nameLefts.end()), nameLefts.end());
    const auto blockOf = [&](const Statement& statement) {
        return static_cast<int>(std::find(nameLefts.begin(), nameLefts.end(), statement.left) -
                                nameLefts.begin());
    };

    // Grid rows: every top, snapped to the line pitch, ranked.
    const auto snap = [](int top) { return (top + kLinePitch / 2) / kLinePitch; };
    std::vector<int> rows;
    for (const Caption& caption : captions)
        rows.push_back(snap(caption.top));
    for (const Statement& statement : statements)
        for (std::size_t i = 0; i <= statement.lines.size(); ++i)
            rows.push_back(snap(statement.top + kLinePitch * (static_cast<int>(i) - 1)));
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const auto row = [&](int top) {
        return static_cast<int>(std::lower_bound(rows.begin(), rows.end(), snap(top)) - rows.begin());
    };

    for (const Caption& caption : captions)
        design.text(std::string(caption.name), std::string(caption.text), row(caption.top), 3 * caption.block,
                    3 * caption.blocks);
    for (const Statement& statement : statements) {
        const int column = 3 * blockOf(statement);
        const int headingRow = row(statement.top - kLinePitch);
        for (int k = 0; k < 3; ++k)
            design.nameBox(fieldName(statement.headings[k].box), headingRow, column + k,
                           std::string(statement.headings[k].text));
        int top = statement.top;
        for (const Line& line : statement.lines) {
            design.nameBox(fieldName(line.nameBox), row(top), column, std::string(line.name),
                           line.message ? showMessage(*line.message) : Handler());
            design.box(fieldName(line.openingBox), row(top), column + 1);
            design.box(fieldName(line.closingBox), row(top), column + 2);
            if (line.role == Role::Total)
                design.computed({line.openingBox, line.closingBox});
            top += kLinePitch;
        }
    }
    std::vector<std::string> order;
    for (const Statement& statement : statements)
        for (const Line& line : statement.lines)
            for (const int box : {line.openingBox, line.closingBox})
                order.push_back(fieldName(box));
    design.entryOrder(std::move(order));
}

// A statement line's name, blanks around it dropped, and its amount in one column: empty where its
// box is, computed for a total.
struct NamedAmount {
    std::string_view name;
    Value amount;
};

// Every statement's amounts, both columns of each line: all boxes are read first, then the totals
// are computed in line order, so a total never takes its value from a box. The reader is a handler's
// context, or the fields of a screen read from another.
class Figures {
public:
    template <class Reader>
    Figures(const Reader& c, std::span<const Statement> statements) : statements_(statements) {
        for (const Statement& statement : statements) {
            auto& amounts = amounts_.emplace_back();
            for (const Line& line : statement.lines)
                amounts.push_back(line.role == Role::Unread
                                      ? std::array<Num, 2>{}
                                      : std::array{c.num(line.openingBox), c.num(line.closingBox)});
        }
        forEachTotal([&](std::size_t s, std::size_t i) {
            for (const int column : {kOpening, kClosing})
                amounts_[s][i][column] = addUp(s, statements_[s].lines[i].terms, column);
        });
    }

    Num at(std::size_t statement, int line, int column) const {
        return amounts_[statement][static_cast<std::size_t>(line - statements_[statement].firstLine)][column];
    }

    // The named items and totals of some statements in one column, statement by statement.
    template <class Reader>
    std::vector<NamedAmount> named(const Reader& c, std::initializer_list<std::size_t> statements,
                                   int column) const {
        std::vector<NamedAmount> lines;
        for (const std::size_t s : statements)
            for (std::size_t i = 0; i < statements_[s].lines.size(); ++i) {
                const Line& line = statements_[s].lines[i];
                if (line.role != Role::Item && line.role != Role::Total)
                    continue;
                const bool given = line.role == Role::Total ||
                                   c.filled(column == kOpening ? line.openingBox : line.closingBox);
                lines.push_back({line.name.substr(line.name.find_first_not_of(' ')),
                                 given ? Value(amounts_[s][i][column]) : Value()});
            }
        return lines;
    }

    // Statement by statement and total by total, the opening figure before the closing one.
    void writeTotals(Ctx& c) const {
        forEachTotal([&](std::size_t s, std::size_t i) {
            const Line& line = statements_[s].lines[i];
            c.write(line.openingBox, amounts_[s][i][kOpening]);
            c.write(line.closingBox, amounts_[s][i][kClosing]);
        });
    }

private:
    template <class Visit> void forEachTotal(Visit visit) const {
        for (std::size_t s = 0; s < statements_.size(); ++s)
            for (std::size_t i = 0; i < statements_[s].lines.size(); ++i)
                if (statements_[s].lines[i].role == Role::Total)
                    visit(s, i);
    }

    Num addUp(std::size_t s, const Terms& terms, int column) const {
        Num result = 0;
        for (const int term : terms)
            result = term > 0 ? result + at(s, term, column) : result - at(s, -term, column);
        return result;
    }

    std::span<const Statement> statements_;
    std::vector<std::vector<std::array<Num, 2>>> amounts_;
};

// An amount rounded to the cent; one too large to carry cents as it is.
inline double toCents(double amount) { return amount < 1e15 ? std::round(amount * 100) / 100 : amount; }

// Notes, for each column of a balance sheet whose two sides do not agree to the cent, both totals
// and the difference: "期初资产总计178000，负债及所有者权益总计46500，相差131500".
inline void checkBalance(Ctx& c, const Figures& f, std::span<const Statement> statements, std::size_t assets,
                         int assetsTotal, std::size_t claims, int claimsTotal) {
    for (const int column : {kOpening, kClosing}) {
        const Num left = f.at(assets, assetsTotal, column), right = f.at(claims, claimsTotal, column);
        if (abs(left - right) < 0.005)
            continue;
        c.note(std::string(statements[assets].headings[1 + column].text) + "资产总计" +
               FormatNumber(left.toDouble()) + "，负债及所有者权益总计" + FormatNumber(right.toDouble()) +
               "，相差" + FormatNumber(toCents(abs(left - right).toDouble())));
    }
}

// 360 days over a turnover: empty when the turnover is zero.
inline Value days(Num turnover) {
    return when(turnover != 0, "周转率为0，无周转天数", [&] { return 360 / turnover; });
}

// The lines the statement analysis copies from the statement worksheets: the balance sheet's at the
// year's end (Form62); the income and cash flow statements' of the current period and, when it is
// filled in, the condensed balance sheet's at the period's end (Form63).
std::vector<NamedAmount> balanceSheetAtYearEnd(const Fields& balanceSheet);
std::vector<NamedAmount> currentStatements(const Fields& statements);

// A printed analysis: each line its label followed by its value, a blank line after every line
// but the last.
class Analysis {
public:
    Analysis(Ctx& c, int lines) : c_(c), left_(lines) {}

    void line(std::string_view label, const Value& value) {
        c_.print(label, value);
        if (--left_ > 0)
            c_.print("");
    }

private:
    Ctx& c_;
    int left_;
};

} // namespace fincalc::statements
