// How results read on screen: printed lines with their numbers set apart from the formula text and
// shown at the chosen precision, tables in a table view, and fault reports in plain words.
#pragma once

#ifndef Q_MOC_RUN
#include "app/Session.h"
#endif

#include <QList>
#include <QString>
#include <QWidget>

#include <array>
#include <string>
#include <string_view>
#include <vector>

class QPlainTextEdit;
class QStandardItem;
class QStandardItemModel;
class QTableView;

namespace fincalc::gui {

// How the windows show printed numbers; the lines themselves keep the exact text.
enum class Precision { Exact, Fixed2, Fixed2Grouped, Fixed4, Fixed4Grouped, TenThousands };

struct PrecisionChoice {
    Precision precision;
    const char* name; // as the tool bar offers it
};
constexpr std::array<PrecisionChoice, 6> kPrecisions{{
    {Precision::Exact, "完整"},
    {Precision::Fixed2, "2 位小数"},
    {Precision::Fixed2Grouped, "2 位小数，千位分隔"},
    {Precision::Fixed4, "4 位小数"},
    {Precision::Fixed4Grouped, "4 位小数，千位分隔"},
    {Precision::TenThousands, "万、亿"},
}};

// A number item as shown: "1234567.8" at 2 decimals with separators is "1,234,567.80", in 万 and 亿
// "123.46万". Periods and other counts, and texts that are not numbers, stay as they are.
QString shownNumber(std::string_view exact, NumberKind kind, Precision precision);

// A screen's output area: its lines, each number item bold so that a formula ending in a digit or
// a minus sign cannot run into its value, and below them the table the screen printed last, whose
// rows copy as tab-separated text with their header. The context menu of the lines copies them as
// shown or exactly as printed.
class OutputArea : public QWidget {
public:
    explicit OutputArea(Precision precision, QWidget* parent = nullptr);

    QPlainTextEdit* lines() const { return lines_; }
    QTableView* table() const { return table_; } // nullptr until a table is printed

    // The line the session has just printed, and a note on it (muted, under it).
    void append(const PrintedLine& line);
    void appendNote(std::string_view text);
    void clear();
    // Everything anew, at another precision.
    void redraw(const std::vector<PrintedLine>& printed, Precision precision);

    // The exact lines of the selection (of every line when nothing is selected), one a line.
    QString exactText() const;
    // The table's selected cells (all of them when none is), tab-separated under their header.
    QString tableText() const;

private:
    void makeTable();
    void appendLine(const PrintedLine& line);
    void startTable(const std::vector<std::string>& columns);
    void appendRow(const PrintedLine& line);
    void widenColumnsFor(const QList<QStandardItem*>& row);
    void fitSummary();

    Precision precision_;
    QPlainTextEdit* lines_;
    QTableView* table_ = nullptr;
    QStandardItemModel* model_ = nullptr;
    std::vector<std::string> exact_; // the lines shown above, as printed
    bool tableOpen_ = false;         // the last line printed was a row of the table
};

// "「求现值P」（Form3）无法计算：除数为零。已输入的数据都保留着。"
QString faultText(const ScreenDesign& design, const Event& fault);

} // namespace fincalc::gui
