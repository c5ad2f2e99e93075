/*
 * Renders a screen's printed output. OutputArea shows plain lines in a read-only text view, with
 * number spans in bold as shownNumber formats them for the chosen precision. Table lines go to a
 * sortable QTableView that is created only when a table is first printed. Every text block has a
 * matching exact_ entry and every cell keeps its exact text, so copying gives the unformatted
 * values. redraw replays the whole printed list, for instance after a precision change, and
 * faultText words a calculation fault for the user.
 */
#include "gui/Results.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

namespace fincalc::gui {

namespace {

// Set on an output area once it holds a line: an empty document cannot tell "nothing printed"
// from "one empty line printed".
constexpr char kPrinted[] = "printed";
// A cell's exact text, and the value its column sorts by.
constexpr int kExactRole = Qt::UserRole;
constexpr int kSortRole = Qt::UserRole + 1;
// The lines an output area shows at least; above a table, at most.
constexpr int kLinesShown = 6;
constexpr int kSummaryLines = 8;

// Unlike Help's helper of the same name, this does no HTML escaping, since the text goes into
// plain-text widgets.
QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "1234567.891" to `decimals` places, its whole part in groups of three when grouped.
std::string fixed(double x, int decimals, bool grouped) {
    // A 400-byte buffer is enough for any finite double in fixed notation at the 2 or 4 places
    // used here; if to_chars fails, the text is empty.
    char buffer[400];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    // A text of only signs, zeros and points is a rounded-away value, such as "-0.00".
    if (text.find_first_not_of("-0.") == std::string::npos && text.starts_with('-'))
        text.erase(0, 1); // -0.00 shows as 0.00
    // Commas go leftward from the decimal point while more than three digits precede it: for
    // "-1234567.89", `digits` is 1 and `at` moves 8, 5, 2, giving "-1,234,567.89".
    if (grouped) {
        const std::size_t digits = text.find_first_of("0123456789");
        std::size_t at = text.find('.');
        if (at == std::string::npos)
            at = text.size();
        while (at > digits + 3) {
            at -= 3;
            text.insert(at, 1, ',');
        }
    }
    return text;
}

} // namespace

// The exact text is returned unchanged for Exact precision, for counts, and for text that does not
// parse to a finite number. Fixed4 keeps money at 2 places. TenThousands gives 123456789 as
// "1.23亿" and -56789 as "-5.68万", and groups digits only in the 亿 form.
QString shownNumber(std::string_view exact, NumberKind kind, Precision precision) {
    const auto value = ReadWholeNumber(exact);
    if (precision == Precision::Exact || kind == NumberKind::Count || !value || !std::isfinite(*value))
        return q(exact);
    switch (precision) {
    case Precision::Fixed2:
    case Precision::Fixed2Grouped:
        return q(fixed(*value, 2, precision == Precision::Fixed2Grouped));
    case Precision::Fixed4:
    case Precision::Fixed4Grouped:
        return q(fixed(*value, kind == NumberKind::Money ? 2 : 4, precision == Precision::Fixed4Grouped));
    case Precision::TenThousands: {
        const double size = std::fabs(*value);
        if (size >= 1e8)
            return q(fixed(*value / 1e8, 2, true)) + QStringLiteral("亿");
        if (size >= 1e4)
            return q(fixed(*value / 1e4, 2, false)) + QStringLiteral("万");
        return q(fixed(*value, 2, false));
    }
    case Precision::Exact:
        break;
    }
    return q(exact);
}

OutputArea::OutputArea(Precision precision, QWidget* parent)
    : QWidget(parent), precision_(precision), lines_(new QPlainTextEdit) {
    lines_->setObjectName(QStringLiteral("Output"));
    lines_->setAccessibleName(QStringLiteral("输出"));
    lines_->setReadOnly(true);
    lines_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lines_->setMinimumHeight(lines_->fontMetrics().lineSpacing() * kLinesShown);
    lines_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lines_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = lines_->createStandardContextMenu(at);
        QAction* exact = new QAction(QStringLiteral("复制精确值"), menu);
        exact->setObjectName(QStringLiteral("CopyExact"));
        connect(exact, &QAction::triggered, this,
                [this] { QApplication::clipboard()->setText(exactText()); });
        // value() yields null when the menu has fewer than two actions, and insertAction then
        // appends instead.
        menu->insertAction(menu->actions().value(1), exact); // after "copy"
        menu->exec(lines_->viewport()->mapToGlobal(at));
        // The caller owns the menu that createStandardContextMenu returns, so it is deleted once
        // exec returns.
        delete menu;
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lines_, 1);
}

// The table view, made when the screen first prints a table: most screens never do.
void OutputArea::makeTable() {
    // The proxy sorts by kSortRole, so numeric cells order by value rather than by their formatted
    // text; the table gets stretch 3 against the text's 1.
    table_ = new QTableView;
    model_ = new QStandardItemModel(this);
    auto* sorted = new QSortFilterProxyModel(this);
    sorted->setSourceModel(model_);
    sorted->setSortRole(kSortRole);
    table_->setObjectName(QStringLiteral("OutputTable"));
    table_->setAccessibleName(QStringLiteral("输出表格"));
    table_->setModel(sorted);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    auto* copy = new QAction(QStringLiteral("复制"), table_);
    copy->setObjectName(QStringLiteral("CopyTable"));
    copy->setShortcut(QKeySequence::Copy);
    // Ctrl+C copies the table only while the table has focus, leaving the text view's own copy
    // alone.
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, [this] { QApplication::clipboard()->setText(tableText()); });
    table_->addAction(copy);
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
    static_cast<QVBoxLayout*>(layout())->addWidget(table_, 3);
}

// A Header, or a Row that carries its columns, starts a new table (the Row becoming its first
// row); a bare Row joins the open table; anything else closes the table, so a bare Row after that
// falls through to plain text.
void OutputArea::append(const PrintedLine& line) {
    if (line.table == TableRole::Header || (line.table == TableRole::Row && !line.columns.empty())) {
        startTable(line.columns);
        if (line.table == TableRole::Row)
            appendRow(line);
    } else if (line.table == TableRole::Row && tableOpen_) {
        appendRow(line);
    } else {
        tableOpen_ = false;
        appendLine(line);
        fitSummary();
    }
}

// The lines above a table are its summary (and the totals printed after it): they keep the room they
// need, up to a few lines, and the table takes the rest.
void OutputArea::fitSummary() {
    if (!table_ || table_->isHidden())
        return;
    // The number of printed blocks, clamped to 1..8, plus one line: 3 blocks give 4 lines of
    // height, and 20 give 9.
    const int summary = std::clamp(static_cast<int>(exact_.size()), 1, kSummaryLines) + 1;
    lines_->setMinimumHeight(0);
    lines_->setMaximumHeight(lines_->fontMetrics().lineSpacing() * summary + 2 * lines_->frameWidth());
}

void OutputArea::appendLine(const PrintedLine& line) {
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QScrollBar* scroll = lines_->verticalScrollBar();
    // The view follows new output only if the user was already scrolled to the bottom.
    const bool atBottom = scroll->value() == scroll->maximum();
    QTextCursor cursor(lines_->document());
    cursor.movePosition(QTextCursor::End);
    // The document holds one empty block when nothing is printed yet (or after a clear).
    if (lines_->property(kPrinted).toBool())
        cursor.insertBlock(QTextBlockFormat(), plain);
    // Marks the area as having output, so the next line starts a new block.
    lines_->setProperty(kPrinted, true);
    const std::string_view text = line.text;
    std::size_t at = 0;
    // Spans are byte ranges into the text, taken in order: each gap goes in plain and each number
    // in bold, and whatever follows the last span goes in plain.
    for (const Span& span : line.numbers) {
        cursor.insertText(q(text.substr(at, span.first - at)), plain);
        cursor.insertText(shownNumber(text.substr(span.first, span.last - span.first), span.kind, precision_),
                          bold);
        at = span.last;
    }
    cursor.insertText(q(text.substr(at)), plain);
    // Exactly one exact_ entry per block, which exactText relies on to map selected blocks to
    // their exact lines.
    exact_.push_back(line.text);
    if (atBottom)
        scroll->setValue(scroll->maximum());
}

// A new table replaces the one shown: the view shows the table printed last, from its first row.
void OutputArea::startTable(const std::vector<std::string>& columns) {
    if (!table_)
        makeTable();
    // clear() also drops the header labels, so they are set again. Sorting is reset to the printed
    // order and stays off until appendRow sees a numeric first cell.
    model_->clear();
    QStringList names;
    for (const std::string& name : columns)
        names << q(name);
    model_->setHorizontalHeaderLabels(names);
    table_->show();
    fitSummary();
    table_->sortByColumn(-1, Qt::AscendingOrder); // the order printed
    table_->setSortingEnabled(false);
    tableOpen_ = true;
}

void OutputArea::appendRow(const PrintedLine& line) {
    QList<QStandardItem*> row;
    for (const Cell& cell : cellsOf(line)) {
        auto* item =
            new QStandardItem(cell.number ? shownNumber(cell.text, cell.kind, precision_) : q(cell.text));
        item->setData(q(cell.text), kExactRole);
        // Cells that parse as numbers sort by their double value and are right-aligned; all others
        // sort by their text.
        if (const auto value = cell.number ? ReadWholeNumber(cell.text) : std::nullopt) {
            item->setData(*value, kSortRole);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        } else {
            item->setData(q(cell.text), kSortRole);
        }
        row << item;
    }
    model_->appendRow(row);
    // A table of numbers throughout sorts by any column; the order printed comes back on reset.
    if (model_->rowCount() == 1 && !row.isEmpty() &&
        row.front()->data(kSortRole).typeId() == QMetaType::Double) {
        table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        table_->setSortingEnabled(true);
    }
    // The first row sizes every column; later rows can only widen one.
    if (model_->rowCount() <= 1)
        table_->resizeColumnsToContents();
    else
        widenColumnsFor(row);
}

// The columns are sized to the first row; a later row with a wider cell (a prepaid amount, a total)
// widens its column rather than being cut short. Measuring the new row alone keeps a long schedule fast.
void OutputArea::widenColumnsFor(const QList<QStandardItem*>& row) {
    QHeaderView* header = table_->horizontalHeader();
    const QFontMetrics metrics = table_->fontMetrics();
    const int padding = 2 * metrics.averageCharWidth();
    // The last column is skipped because the header stretches it to fill the width.
    for (int column = 0; column + 1 < static_cast<int>(row.size()); ++column) {
        const int needed = metrics.horizontalAdvance(row[column]->text()) + padding;
        if (header->sectionSize(column) < needed)
            header->resizeSection(column, needed);
    }
}

// Notes are italic, indented and in the disabled text colour, prefixed "※ "; in an empty area the
// existing block takes the indent instead of a new block being added.
void OutputArea::appendNote(std::string_view text) {
    QTextCharFormat muted;
    muted.setForeground(lines_->palette().color(QPalette::Disabled, QPalette::Text));
    muted.setFontItalic(true);
    QTextBlockFormat indented;
    indented.setIndent(1);
    QScrollBar* scroll = lines_->verticalScrollBar();
    const bool atBottom = scroll->value() == scroll->maximum();
    QTextCursor cursor(lines_->document());
    cursor.movePosition(QTextCursor::End);
    if (lines_->property(kPrinted).toBool())
        cursor.insertBlock(indented, muted);
    else
        cursor.setBlockFormat(indented);
    lines_->setProperty(kPrinted, true);
    cursor.insertText(QStringLiteral("※ ") + q(text), muted);
    exact_.emplace_back(text); // one entry a block, so a selection maps to its lines
    fitSummary();
    if (atBottom)
        scroll->setValue(scroll->maximum());
}

// Once a table exists, this also hides it, removes the text view's height cap and restores its
// minimum of kLinesShown lines.
void OutputArea::clear() {
    lines_->clear();
    lines_->setProperty(kPrinted, false);
    exact_.clear();
    if (table_) {
        model_->clear();
        table_->hide();
        lines_->setMaximumHeight(QWIDGETSIZE_MAX);
        lines_->setMinimumHeight(lines_->fontMetrics().lineSpacing() * kLinesShown);
    }
    tableOpen_ = false;
}

void OutputArea::redraw(const std::vector<PrintedLine>& printed, Precision precision) {
    precision_ = precision;
    // The table's scroll position is saved before the clear and restored after the replay, so a
    // precision change keeps the user's place in a long table.
    const int row = table_ ? table_->verticalScrollBar()->value() : 0;
    clear();
    for (const PrintedLine& line : printed) {
        append(line);
        for (const std::string& note : line.notes)
            appendNote(note);
    }
    if (table_) {
        table_->resizeColumnsToContents();
        table_->verticalScrollBar()->setValue(row);
    }
}

// With a selection, returns the exact lines of every block the selection touches; without one, all
// of them. The index stays below exact_'s size throughout.
QString OutputArea::exactText() const {
    const QTextCursor selection = lines_->textCursor();
    int first = 0, last = static_cast<int>(exact_.size()) - 1;
    if (selection.hasSelection()) {
        first = lines_->document()->findBlock(selection.selectionStart()).blockNumber();
        last = lines_->document()->findBlock(selection.selectionEnd()).blockNumber();
    }
    QStringList out;
    for (int k = first; k <= last && k < static_cast<int>(exact_.size()); ++k)
        out << q(exact_[static_cast<std::size_t>(k)]);
    return out.join(QLatin1Char('\n'));
}

// The indices come from the view's proxy, and the sorted sets put rows in their current display
// order. With no selection every row is copied, and a selection within one column widens to every
// column. The result is a header line, then tab-separated exact values per row, ending in a
// newline.
QString OutputArea::tableText() const {
    if (!table_)
        return {};
    const QAbstractItemModel* shown = table_->model();
    std::set<int> rows, columns;
    for (const QModelIndex& index : table_->selectionModel()->selectedIndexes()) {
        rows.insert(index.row());
        columns.insert(index.column());
    }
    if (rows.empty())
        for (int r = 0; r < shown->rowCount(); ++r)
            rows.insert(r);
    if (columns.empty() || columns.size() == 1) // a row or a cell copies with the whole row
        for (int c = 0; c < shown->columnCount(); ++c)
            columns.insert(c);
    QStringList header;
    for (const int c : columns)
        header << shown->headerData(c, Qt::Horizontal).toString();
    QStringList out{header.join(QLatin1Char('\t'))};
    for (const int r : rows) {
        QStringList cells;
        for (const int c : columns)
            cells << shown->index(r, c).data(kExactRole).toString();
        out << cells.join(QLatin1Char('\t'));
    }
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Any fault other than division by zero or overflow gets the "meaningless operation" text. A
// pressed button with a caption is named with its form, as in "「计算」（Form3）无法计算：除数为零。…"; otherwise
// only "Form3 " is used.
QString faultText(const ScreenDesign& design, const Event& fault) {
    const char* what = fault.fault == FaultKind::DivisionByZero ? "除数为零"
                       : fault.fault == FaultKind::Overflow     ? "结果超出了数值范围"
                                                            : "运算无意义（如 0/0、负数开平方）";
    const Control* pressed = design.find(fault.control);
    const QString where = pressed && !pressed->text.empty()
                              ? QStringLiteral("「%1」（Form%2）").arg(q(pressed->text)).arg(fault.screen)
                              : QStringLiteral("Form%1 ").arg(fault.screen);
    return QStringLiteral("%1无法计算：%2。已输入的数据都保留着。").arg(where, q(what));
}

} // namespace fincalc::gui
