/*
 * Shows the workspace's recorded presses newest first, filtered by a search box, with a preview of
 * the chosen entry and a button that restores it to its screen. refresh rebuilds every row from
 * workspace_.history(), storing in item roles the row's index into the history and the text a
 * search looks through. filter hides the rows that do not match and keeps a visible current row.
 * preview and putBack both read the chosen index through chosen(). Rows hold indices rather than
 * entries, so the list has to be refreshed whenever the history changes, as the clear button does.
 */
#include "gui/HistoryWindow.h"

#include "gui/Gui.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>
#include <optional>

namespace fincalc::gui {

namespace {

constexpr int kEntryRole = Qt::UserRole;      // the entry's place in the history
constexpr int kSearchRole = Qt::UserRole + 1; // everything a search looks in

QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// A top-level window with no parent; closing it does not count toward quitting the application.
HistoryWindow::HistoryWindow(Gui& gui, Workspace& workspace)
    : QWidget(nullptr, Qt::Window), gui_(gui), workspace_(workspace), search_(new QLineEdit),
      list_(new QListWidget), lines_(new QPlainTextEdit),
      putBack_(new QPushButton(QStringLiteral("恢复到窗口"))) {
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(QStringLiteral("历史记录"));
    setAttribute(Qt::WA_QuitOnClose, false);
    search_->setObjectName(QStringLiteral("HistorySearch"));
    search_->setPlaceholderText(QStringLiteral("按窗口名称、按钮或内容查找"));
    search_->setClearButtonEnabled(true);
    list_->setObjectName(QStringLiteral("HistoryList"));
    list_->setUniformItemSizes(true); // 2,000 rows lay out at once
    lines_->setObjectName(QStringLiteral("HistoryLines"));
    lines_->setReadOnly(true);
    putBack_->setObjectName(QStringLiteral("PutBack"));
    putBack_->setToolTip(QStringLiteral("把这次计算的输入放回它的窗口，并显示它的结果"));
    auto* clear = new QPushButton(QStringLiteral("清空历史"));
    clear->setObjectName(QStringLiteral("ClearHistory"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(putBack_);
    buttons->addStretch();
    buttons->addWidget(clear);
    auto* root = new QVBoxLayout(this);
    root->addWidget(search_);
    root->addWidget(list_, 3);
    root->addWidget(lines_, 2);
    root->addLayout(buttons);
    resize(fontMetrics().averageCharWidth() * 72, fontMetrics().lineSpacing() * 30);

    connect(search_, &QLineEdit::textChanged, this, [this] { filter(); });
    connect(list_, &QListWidget::currentRowChanged, this, [this] { preview(); });
    connect(list_, &QListWidget::itemActivated, this, [this] { putBack(); });
    connect(putBack_, &QPushButton::clicked, this, [this] { putBack(); });
    // Does nothing on an empty history; otherwise it asks with the entry count, then clears the
    // history and rebuilds the list.
    connect(clear, &QPushButton::clicked, this, [this] {
        if (workspace_.history().size() == 0 ||
            !gui_.confirm(QStringLiteral("清空全部 %1 条历史记录吗？").arg(workspace_.history().size())))
            return;
        workspace_.clearHistory();
        refresh();
    });
    // Fills the list once at construction.
    refresh();
}

// Rebuilds the list from the history, keeping whatever is typed in the search box.
void HistoryWindow::refresh() {
    const History& history = workspace_.history();
    // declareScreen runs once per distinct screen number; an empty optional leaves the title blank
    // and shows the button by its stored id.
    std::map<int, std::optional<ScreenDesign>> designs; // each screen declared once, not once a row
    // Updates are off while rows are added, so the list is not redrawn row by row.
    list_->setUpdatesEnabled(false);
    list_->clear();
    // Counts down without unsigned wraparound, newest first: a size of 3 visits 2, 1, 0, and a
    // size of 0 visits nothing.
    for (std::size_t i = history.size(); i-- > 0;) {
        const HistoryEntry& entry = history[i];
        auto [design, fresh] = designs.try_emplace(entry.screen.screen);
        if (fresh)
            design->second = declareScreen(entry.screen.screen);
        const Control* button = design->second ? design->second->find(entry.button) : nullptr;
        const QString title = design->second ? q(design->second->title()) : QString();
        auto* item =
            new QListWidgetItem(QStringLiteral("%1  %2 %3 — %4")
                                    .arg(q(localTime(entry.time)), q(screenName(entry.screen.screen)), title,
                                         button ? q(button->text) : q(entry.button)));
        // The search text is the row's label plus every field text and output line, one per line,
        // so a search also finds inputs and results.
        QString haystack = item->text();
        for (const FieldEntry& field : entry.screen.fields)
            haystack += QLatin1Char('\n') + q(field.text);
        for (const std::string& line : entry.screen.lines)
            haystack += QLatin1Char('\n') + q(line);
        item->setData(kEntryRole, static_cast<int>(i));
        item->setData(kSearchRole, haystack);
        list_->addItem(item);
    }
    list_->setUpdatesEnabled(true);
    // The current search is applied to the new rows.
    filter();
}

// The match is a trimmed, case-insensitive substring test. The current row is kept if it is still
// shown, otherwise the first shown row is chosen, or -1 clears the choice when none match.
void HistoryWindow::filter() {
    const QString wanted = search_->text().trimmed();
    int first = -1;
    for (int row = 0; row < list_->count(); ++row) {
        QListWidgetItem* item = list_->item(row);
        const bool shown =
            wanted.isEmpty() || item->data(kSearchRole).toString().contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && first < 0)
            first = row;
    }
    const QListWidgetItem* current = list_->currentItem();
    if (!current || current->isHidden())
        list_->setCurrentRow(first);
    preview();
}

int HistoryWindow::chosen() const {
    const QListWidgetItem* item = list_->currentItem();
    return item && !item->isHidden() ? item->data(kEntryRole).toInt() : -1;
}

// The button is enabled only when an entry is chosen. The preview lists "name = value" for each
// field, then a blank line only if there were fields, then the output lines.
void HistoryWindow::preview() {
    const int i = chosen();
    putBack_->setEnabled(i >= 0);
    lines_->clear();
    if (i < 0)
        return;
    const HistoryEntry& entry = workspace_.history()[static_cast<std::size_t>(i)];
    QStringList text;
    for (const FieldEntry& field : entry.screen.fields)
        text << QStringLiteral("%1 = %2").arg(q(field.name), q(field.text));
    if (!text.isEmpty())
        text << QString();
    for (const std::string& line : entry.screen.lines)
        text << q(line);
    lines_->setPlainText(text.join(QLatin1Char('\n')));
}

void HistoryWindow::putBack() {
    const int i = chosen();
    if (i < 0)
        return;
    // A copy, so what is put back does not depend on the history slot while the confirmation
    // dialog runs.
    const HistoryEntry entry = workspace_.history()[static_cast<std::size_t>(i)];
    // Asks only when putting the entry back would overwrite differing inputs; declining leaves the
    // screen untouched.
    if (workspace_.wouldReplaceEdits(entry) &&
        !gui_.confirm(QStringLiteral("%1 中有输入与这条记录不同，用这条记录的输入替换它们吗？")
                          .arg(q(screenName(entry.screen.screen)))))
        return;
    workspace_.putBack(entry);
}

} // namespace fincalc::gui
