#include "gui/DataEntry.h"

#include "app/Date.h"
#include "app/Number.h"

#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace fincalc::gui {

namespace {

// A dynamic property telling a figure box from a name box or a keyword box.
constexpr char kFigure[] = "figureBox";
// Set on the last figure box of the entry order, where Enter presses the default button.
constexpr char kLast[] = "lastFigureBox";
// Set while a figure box's text is not wholly a number.
constexpr char kMarked[] = "notWhollyANumber";

bool isFigure(const QObject* object) { return object && object->property(kFigure).toBool(); }

// A computed box: read-only on a grey ground like a disabled one's, yet selectable and copyable.
void showAsComputed(QLineEdit* box) {
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Disabled, QPalette::Base).darker(104));
    box->setPalette(palette);
    box->setToolTip(QStringLiteral("计算结果，由按钮填写"));
}

} // namespace

void DataEntry::prepare(QWidget& window, const ScreenDesign& design, bool keywords) {
    QHash<QString, QWidget*> widgets; // by name, found in one pass over a sheet of hundreds
    for (QWidget* w : window.findChildren<QWidget*>())
        if (!w->objectName().isEmpty())
            widgets.insert(w->objectName(), w);
    std::vector<QWidget*> chain;
    const auto add = [&](const Control& c) {
        if (QWidget* w = widgets.value(QString::fromStdString(c.name)))
            chain.push_back(w);
    };
    for (const Control* c : design.entryOrder())
        add(*c);
    for (const Area area : {Area::Buttons, Area::Side})
        for (const Control& c : design.controls())
            if (c.area == area && c.kind == ControlKind::Button)
                add(c);
    for (std::size_t k = 1; k < chain.size(); ++k)
        QWidget::setTabOrder(chain[k - 1], chain[k]);

    QLineEdit* first = nullptr;
    for (const Control& c : design.controls()) {
        if (c.kind != ControlKind::Field)
            continue;
        auto* box = qobject_cast<QLineEdit*>(widgets.value(QString::fromStdString(c.name)));
        if (c.computed) {
            showAsComputed(box);
            continue;
        }
        if (c.nameBox) {
            box->setFocusPolicy(Qt::ClickFocus); // editable by click, out of the Tab chain
            continue;
        }
        if (keywords)
            continue;
        box->setProperty(kFigure, true);
        const bool date = c.date;
        connect(box, &QLineEdit::textChanged, this, [this, box, date] { mark(box, date); });
        if (!box->text().isEmpty())
            mark(box, date);
    }
    for (QWidget* w : chain)
        if (auto* box = qobject_cast<QLineEdit*>(w); box && (isFigure(box) || keywords)) {
            first = box;
            break;
        }
    // Enter in the last figure box presses the first compute button, as a dialog's default button.
    const auto last = std::find_if(chain.rbegin(), chain.rend(), [](QWidget* w) { return isFigure(w); });
    const auto compute =
        std::find_if(design.controls().begin(), design.controls().end(), [](const Control& c) {
            return c.area == Area::Buttons && c.kind == ControlKind::Button;
        });
    if (last != chain.rend() && compute != design.controls().end())
        if (auto* button = qobject_cast<QPushButton*>(widgets.value(QString::fromStdString(compute->name)))) {
            (*last)->setProperty(kLast, QVariant::fromValue(static_cast<QObject*>(button)));
            button->setDefault(true);
        }
    if (first)
        first->setFocus(Qt::OtherFocusReason); // given when the window is first activated
    window.installEventFilter(this);
}

QString DataEntry::readingNote(const QString& text) {
    const NumberReading reading = InspectNumber(text.toStdString());
    if (reading.overflow)
        return QStringLiteral("数值超出范围，计算时会报错");
    if (reading.whole)
        return {};
    if (!reading.found)
        return QStringLiteral("不是数字，按 0 计算");
    return QStringLiteral("不全是数字，读作 %1").arg(QString::fromStdString(FormatNumber(reading.value)));
}

QString DataEntry::dateNote(const QString& text) {
    if (text.trimmed().isEmpty() || ReadDate(text.toStdString()))
        return {};
    return QStringLiteral(
        "不是有效日期，可写作 2026-12-12、2026/12/12、2026.12.12、2026年12月12日或20261212");
}

void DataEntry::mark(QLineEdit* box, bool date) const {
    const QString note = date ? dateNote(box->text()) : readingNote(box->text());
    const bool marked = !note.isEmpty();
    if (marked == box->property(kMarked).toBool() && box->toolTip() == note)
        return;
    box->setProperty(kMarked, marked);
    box->setToolTip(note);
    box->setAccessibleDescription(note);
    if (marked) {
        // A pale amber ground: visible at a glance, quiet enough for a sheet of figures.
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, QColor(0xFF, 0xF1, 0xCC));
        box->setPalette(palette);
    } else {
        box->setPalette(QPalette());
    }
}

bool DataEntry::eventFilter(QObject* watched, QEvent* event) {
    // Enter in a figure box moves on to the next figure box, as in a spreadsheet; the box
    // itself lets Enter through to its window.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* window = static_cast<QWidget*>(watched);
        QWidget* focus = window->focusWidget();
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && isFigure(focus)) {
            if (auto* button = qobject_cast<QPushButton*>(focus->property(kLast).value<QObject*>())) {
                button->click();
                return true;
            }
            for (QWidget* next = focus->nextInFocusChain(); next != focus; next = next->nextInFocusChain())
                if (isFigure(next) && next->isEnabled() && next->isVisibleTo(window)) {
                    next->setFocus(Qt::TabFocusReason);
                    // On a scrolling sheet, the box comes into view as it does by Tab.
                    for (QWidget* up = next->parentWidget(); up != window; up = up->parentWidget())
                        if (auto* area = qobject_cast<QScrollArea*>(up))
                            area->ensureWidgetVisible(next);
                    return true;
                }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace fincalc::gui
