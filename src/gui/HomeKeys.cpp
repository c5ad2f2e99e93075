#include "gui/HomeKeys.h"

#include "home/Search.h"
#include "home/SearchTable.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCompleter>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStringList>
#include <QStringListModel>
#include <QStyleOptionMenuItem>

#include <string>
#include <vector>

namespace fincalc::gui {

namespace {

QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A completer that lists its model as it stands: the model holds the ranked candidates of the
// text as typed, so the typed text filters nothing out of it.
class RankedCompleter : public QCompleter {
public:
    using QCompleter::QCompleter;
    QStringList splitPath(const QString&) const override { return {QString()}; }
};

// The line under a search box after a search that acted on no keyword: the several keywords the
// text names, each a link, or the keywords nearest to a text that names none.
void showHint(QLabel* hint, const QString& text, const std::vector<std::string_view>& named) {
    if (named.size() > 1) {
        QStringList links;
        for (const std::string_view keyword : named)
            links << QStringLiteral("<a href=\"%1\">%1</a>").arg(q(keyword).toHtmlEscaped());
        hint->setTextFormat(Qt::RichText);
        hint->setText(
            QStringLiteral("“%1”可指几个词，请选一个：%2").arg(text.toHtmlEscaped(), links.join("、")));
    } else {
        const std::string typed = text.toStdString(); // the hint's views point into it
        const SearchHint near = searchHint(typed);
        QStringList closest;
        for (const std::string_view keyword : near.closest)
            closest << q(keyword);
        hint->setTextFormat(Qt::PlainText);
        hint->setText(
            closest.isEmpty()
                ? QStringLiteral("没有找到“%1”。可从菜单按类别查找。").arg(text)
                : QStringLiteral("没有找到“%1”。相近的有：%2").arg(text, closest.join(QStringLiteral("、"))));
    }
    hint->show();
    // The window grows by the hint's lines when it has no room for them.
    QWidget* window = hint->window();
    if (const int needed = window->minimumSizeHint().height(); window->height() < needed)
        window->resize(window->width(), needed);
}

// The menu bar's items have no menus of their own, so the style shows the one the keyboard is on
// as it shows an open one; without this the arrows would move an invisible highlight.
class KeyboardHighlight : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && (item->state & State_Selected)) {
            QStyleOptionMenuItem shown(*item);
            shown.state |= State_Sunken;
            QProxyStyle::drawControl(element, &shown, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

QLabel* makeHintLabel() {
    auto* hint = new QLabel;
    hint->setObjectName(QStringLiteral("SearchHint"));
    hint->setWordWrap(true);
    hint->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                  Qt::LinksAccessibleByKeyboard);
    hint->hide();
    return hint;
}

// Opens the small search box over the window where Ctrl+K is pressed.
class QuickSearch : public QObject {
public:
    QuickSearch(Session& session, QObject* owner) : QObject(owner), session_(session) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_K || key->modifiers() != Qt::ControlModifier ||
            QApplication::activeModalWidget())
            return false;
        // The window the user is in: the active one (not a completer's list over it), else the
        // receiver's.
        QWidget* over = QApplication::activeWindow();
        if (const auto* widget = qobject_cast<QWidget*>(watched); !over && widget)
            over = widget->window();
        if (!over || over == box_)
            return false;
        // Taken before a line edit reads Ctrl+K as "delete to the end of the line".
        event->accept();
        if (type == QEvent::KeyPress) {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            open(over);
        }
        return true;
    }

private:
    void open(QWidget* over) {
        if (box_)
            box_->close();
        box_ = new QDialog(over);
        box_->setObjectName(QStringLiteral("QuickSearch"));
        box_->setWindowTitle(QStringLiteral("搜索"));
        box_->setAttribute(Qt::WA_DeleteOnClose);
        auto* field = new QLineEdit;
        field->setObjectName(QStringLiteral("Text"));
        field->setPlaceholderText(QStringLiteral("名称、缩写或拼音"));
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 40);
        field->setAccessibleName(QStringLiteral("搜索"));
        QLabel* hint = makeHintLabel();
        auto* column = new QVBoxLayout(box_);
        column->addWidget(field);
        column->addWidget(hint);
        addSearchCompleter(field);
        QDialog* box = box_;
        const auto act = [this, box, hint](const QString& text) {
            const std::string typed = text.toStdString();
            const std::vector<std::string_view> named = namedKeywords(typed);
            if (named.size() != 1) {
                showHint(hint, text, named);
                box->adjustSize(); // as tall as the hint's wrapped lines
                return;
            }
            box->close(); // first, so that what the keyword opens or says stands in front
            searchFromAnywhere(session_, typed);
        };
        QObject::connect(field, &QLineEdit::returnPressed, box_, [field, act] { act(field->text()); });
        QObject::connect(hint, &QLabel::linkActivated, box_, act);
        QObject::connect(field, &QLineEdit::textChanged, hint, &QLabel::hide);
        // Over the top of the window, across its middle.
        box_->adjustSize();
        const QRect frame = over->frameGeometry();
        box_->move(frame.center().x() - box_->width() / 2, frame.top() + frame.height() / 6);
        box_->show();
        box_->activateWindow();
        field->setFocus();
    }

    Session& session_;
    QPointer<QDialog> box_;
};

} // namespace

void addSearchCompleter(QLineEdit* box) {
    auto* completer = new RankedCompleter(box);
    auto* candidates = new QStringListModel(completer);
    completer->setModel(candidates);
    completer->setMaxVisibleItems(10);
    // The list is refilled before the line edit asks its completer to show it.
    QObject::connect(box, &QLineEdit::textEdited, candidates, [candidates](const QString& text) {
        QStringList keywords;
        for (const SearchCandidate& candidate : searchCandidates(text.toStdString()))
            keywords << q(candidate.keyword);
        candidates->setStringList(keywords);
    });
    box->setCompleter(completer);
}

void addSearchHint(QLineEdit* box, QPushButton* search) {
    QLabel* hint = makeHintLabel();
    // Under the search box's scrolling grid, in the window's own layout, so that the window
    // grows to show it.
    QWidget* sheet = box;
    while (sheet->parentWidget() && !qobject_cast<QScrollArea*>(sheet))
        sheet = sheet->parentWidget();
    for (QBoxLayout* column : box->window()->findChildren<QBoxLayout*>())
        if (const int index = column->indexOf(sheet); index >= 0)
            column->insertWidget(index + 1, hint);

    // After the search has run: it acted when the text named one keyword.
    const auto searched = [box, hint] {
        const std::vector<std::string_view> named = namedKeywords(box->text().toStdString());
        if (named.size() != 1)
            showHint(hint, box->text(), named);
    };
    QObject::connect(search, &QPushButton::clicked, hint, searched);
    QObject::connect(box, &QLineEdit::returnPressed, hint, searched);
    QObject::connect(box, &QLineEdit::textChanged, hint, &QLabel::hide);
    // A keyword picked from the line is searched as if typed.
    QObject::connect(hint, &QLabel::linkActivated, search, [box, search](const QString& keyword) {
        box->setText(keyword);
        search->click();
    });
}

void addQuickSearch(Session& session, QObject* owner) { new QuickSearch(session, owner); }

void addMenuBarKey(QWidget* window, QMenuBar* bar) {
    auto* style = new KeyboardHighlight; // over the program's style, whichever it is
    style->setParent(bar);
    bar->setStyle(style);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    QObject::connect(f10, &QShortcut::activated, bar, [window] {
        // A press and release of Alt, which the menu bar answers by taking the arrow keys,
        // Enter and Esc, and giving the focus back when it is left.
        QKeyEvent check(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        for (QKeyEvent* alt : {&check, &press, &release})
            QApplication::sendEvent(window, alt);
    });
}

} // namespace fincalc::gui
