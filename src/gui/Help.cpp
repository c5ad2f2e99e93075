/*
 * Builds and shows the help: an HTML page for each screen, a shortcuts page, an About box, and a
 * glossary window that searches every definition and formula. makeWindow creates the help and
 * glossary windows the first time they are asked for. Each gets an Esc shortcut and this object as
 * its event filter, so every hide passes the window to remember. Later calls refill the same
 * windows rather than making new ones. The page builders are static and escape every piece of data
 * before embedding it, and showPage's link handler turns the footer's custom-scheme links into
 * calls back into this class.
 */
#include "gui/Gui.h" // before any Qt header: the session's emit() must be parsed before Qt's macro

#include "gui/Help.h"
#include "gui/Shortcuts.h"
#include "home/ScreenHelp.h"

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace fincalc::gui {

namespace {

// Decodes the UTF-8 view and HTML-escapes it, so a keyword or formula holding "<" or "&" shows as
// text rather than markup; "a<b" becomes "a&lt;b".
QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

// An empty body gives an empty string, so a screen with no fields, buttons or terms gets no
// heading for that section either.
QString section(const QString& heading, const QString& body) {
    return body.isEmpty() ? QString() : QStringLiteral("<h3>%1</h3>%2").arg(heading, body);
}

// Any kind other than ShowDefinition gets the formula label.
const char* kindName(SearchKind kind) { return kind == SearchKind::ShowDefinition ? "定义" : "公式"; }

// One paragraph per term: escaped keyword in bold, its kind in parentheses, then its escaped text;
// screen pages and the glossary's text pane both use it.
QString termEntry(const SearchEntry& term) {
    return QStringLiteral("<p><b>%1</b>（%2）：%3</p>")
        .arg(q(term.keyword), QString::fromUtf8(kindName(term.kind)), q(term.text));
}

// The glossary's rows: every definition and every formula, in the keyword table's order.
std::vector<const SearchEntry*> glossaryRows() {
    // Pointers to the rows of searchTable(); the glossary stores them in its list items, so they
    // are only usable while those rows stay where they are.
    std::vector<const SearchEntry*> rows;
    for (const SearchEntry& row : searchTable())
        if (row.kind != SearchKind::OpenScreen)
            rows.push_back(&row);
    return rows;
}

} // namespace

// The QObject parent is the Gui, so this object is destroyed with it; the two windows have no
// parent and are deleted by the destructor instead.
Help::Help(Gui& gui) : QObject(&gui), gui_(gui) {}

// On a Hide of either window, its placement goes to remember; the event is not consumed, since the
// base filter's result is returned.
bool Help::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide)
        gui_.windows().remember(*static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}

Help::~Help() {
    // Gone with the program's end, when the places have been kept.
    for (QWidget* window : {page_, glossary_})
        if (window) {
            // The filter comes off first, so events sent while the window is being deleted do not
            // reach eventFilter and remember.
            window->removeEventFilter(this);
            delete window;
        }
}

// Assembles the page from screenHelp(screen): the title, then the about paragraphs, inputs,
// buttons with formulas, terms used, and a footer of links. Buttons that open another screen are
// listed by readable and screen name and skip the formula part.
QString Help::screenPage(int screen) {
    const ScreenHelp help = screenHelp(screen);
    QStringList computes, opens;
    QString buttons;
    for (const ScreenHelp::Button& b : help.buttons) {
        if (b.opens) {
            opens << q(readableName(b.opens));
            buttons += QStringLiteral("<p><b>%1</b>：打开“%2”（%3）</p>")
                           .arg(q(b.caption), q(readableName(b.opens)), q(screenName(b.opens)));
            continue;
        }
        computes << q(b.caption);
        QStringList lines;
        for (const std::string& formula : b.formulas)
            lines << QStringLiteral("<code>%1</code>").arg(q(formula));
        // The colon and line break appear only when the button has formulas; two formulas give
        // "caption：<br><code>f1</code><br><code>f2</code>", none gives the bold caption alone.
        buttons += QStringLiteral("<p><b>%1</b>%2%3</p>")
                       .arg(q(b.caption), lines.isEmpty() ? QString() : QStringLiteral("：<br>"),
                            lines.join(QStringLiteral("<br>")));
    }
    QString about;
    if (!help.headings.empty()) {
        QStringList headings;
        for (const std::string& h : help.headings)
            headings << q(h);
        about += QStringLiteral("<p>%1</p>").arg(headings.join(QStringLiteral("；")));
    }
    // The "this window computes" paragraph appears only when at least one button computes rather
    // than opens a screen.
    if (!computes.isEmpty())
        about += QStringLiteral("<p>本窗口计算：%1。输入数字后按相应按钮，结果和公式显示在下面的输出区；"
                                "“取消”清除输出，“退出”回到主界面。</p>")
                     .arg(computes.join(QStringLiteral("、")));
    if (!opens.isEmpty())
        about += QStringLiteral("<p>从本窗口可以打开：%1。</p>").arg(opens.join(QStringLiteral("、")));

    QString fields;
    // Fields with an empty label are left out, and the table with its note on number formats
    // appears only if at least one labelled field remains.
    for (const ScreenHelp::Field& f : help.fields)
        if (!f.label.empty())
            fields += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(q(f.label), q(f.name));
    if (!fields.isEmpty())
        fields = QStringLiteral("<table cellpadding=\"2\">%1</table><p>比率按小数输入（0.08），也可写作"
                                "“8%”；“1,000”和全角数字都能读。</p>")
                     .arg(fields);
    QString terms;
    for (const SearchEntry* term : help.terms)
        terms += termEntry(*term);
    // The footer's schemes glossary:, shortcuts: and about: are the ones showPage's anchor handler
    // dispatches on.
    return QStringLiteral("<h2>%1</h2>").arg(q(help.title)) + about +
           section(QStringLiteral("输入"), fields) + section(QStringLiteral("按钮与公式"), buttons) +
           section(QStringLiteral("用到的名词"), terms) +
           QStringLiteral("<hr><p><a href=\"glossary:\">名词与公式</a> · <a href=\"shortcuts:\">快捷键</a> · "
                          "<a href=\"about:\">关于</a></p>");
}

// One table row per shortcutHelp() entry, keys in bold, both escaped.
QString Help::shortcutsPage() {
    QString rows;
    for (const ShortcutHelp& s : shortcutHelp())
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(q(s.keys), q(s.what));
    return QStringLiteral("<h2>快捷键</h2><table cellpadding=\"3\">%1</table>").arg(rows);
}

// The version comes from the build's FINCALC_VERSION macro; the Qt version comes from qVersion(),
// which reports the library actually running.
QString Help::aboutText() {
    return QStringLiteral("<h3>%1 %2</h3><p>企业财务管理计算器：输入数字，按按钮得到公式和结果；"
                          "输入名词查看定义和公式。</p>"
                          "<p>许可证：MIT License<br>Copyright 2026 the fincalc developers</p>"
                          "<p>使用的软件库：<br>Qt %3（窗口，LGPL-3.0）<br>"
                          "libxlsxwriter（导出 Excel 工作簿，BSD-2-Clause）<br>"
                          "Qt Charts（图表，GPL-3.0）</p>")
        .arg(Gui::title(), QStringLiteral(FINCALC_VERSION), QString::fromLatin1(qVersion()));
}

QWidget* Help::makeWindow(const char* name, const QString& title) {
    auto* window = new QWidget;
    window->setObjectName(QString::fromLatin1(name));
    window->setWindowTitle(title);
    // Closing this window never counts toward quitting the application when the last window
    // closes.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    // Sized in font units, 90 average characters by 32 lines, so the window scales with the font.
    window->resize(window->fontMetrics().averageCharWidth() * 90, window->fontMetrics().lineSpacing() * 32);
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    connect(close, &QShortcut::activated, window, &QWidget::close);
    window->installEventFilter(this); // it keeps its place as the screens do
    return window;
}

// The browser and its link handler are built only once; every later call just replaces the HTML.
void Help::showPage(const QString& html, const QWidget* opener) {
    if (!page_) {
        page_ = makeWindow("Help", QStringLiteral("帮助 - ") + Gui::title());
        auto* text = new QTextBrowser;
        text->setObjectName(QStringLiteral("HelpText"));
        // Without this the browser would try to load the custom-scheme URL as a document; instead
        // anchorClicked dispatches it, and unknown schemes are ignored.
        text->setOpenLinks(false);
        connect(text, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
            if (link.scheme() == QLatin1String("glossary"))
                showGlossary();
            else if (link.scheme() == QLatin1String("shortcuts"))
                showShortcuts();
            else if (link.scheme() == QLatin1String("about"))
                showAbout(page_);
        });
        (new QVBoxLayout(page_))->addWidget(text);
    }
    // The window holds exactly one QTextBrowser, the one created above.
    page_->findChild<QTextBrowser*>()->setHtml(html);
    // Placed beside the opener only when hidden, so an open help window stays where the user moved
    // it.
    if (!page_->isVisible())
        gui_.windows().place(*page_, opener);
    page_->show();
    page_->raise();
    page_->activateWindow();
}

// The screen's own widget is the opener, so the page opens beside that screen.
void Help::showScreen(int screen) { showPage(screenPage(screen), gui_.widget(screen)); }

// The opener is whichever window is active, which can be the help window itself when the footer
// link was clicked.
void Help::showShortcuts() { showPage(shortcutsPage(), QApplication::activeWindow()); }

// A modal box that returns only when dismissed; rich text is needed because aboutText is HTML.
void Help::showAbout(QWidget* parent) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("关于 ") + Gui::title(), aboutText(),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("About"));
    box.setTextFormat(Qt::RichText);
    box.exec();
}

// Builds the glossary once: a search box over a list beside a text pane. Each list item carries
// its SearchEntry pointer in Qt::UserRole. Every call sets the search box to `filter`, and the
// box's textChanged handler narrows the list.
void Help::showGlossary(const QString& filter) {
    if (!glossary_) {
        glossary_ = makeWindow("Glossary", QStringLiteral("名词与公式 - ") + Gui::title());
        auto* search = new QLineEdit;
        search->setObjectName(QStringLiteral("GlossarySearch"));
        search->setPlaceholderText(QStringLiteral("输入名词或公式中的字词"));
        search->setClearButtonEnabled(true);
        auto* list = new QListWidget;
        list->setObjectName(QStringLiteral("GlossaryList"));
        auto* text = new QTextBrowser;
        text->setObjectName(QStringLiteral("GlossaryText"));
        for (const SearchEntry* row : glossaryRows()) {
            auto* item =
                new QListWidgetItem(QString::fromUtf8(row->keyword.data(), qsizetype(row->keyword.size())) +
                                    QStringLiteral("（%1）").arg(QString::fromUtf8(kindName(row->kind))));
            item->setData(Qt::UserRole, QVariant::fromValue(static_cast<const void*>(row)));
            list->addItem(item);
        }
        // The item is null when the search hides every row, and then the pane is cleared.
        connect(list, &QListWidget::currentItemChanged, text, [text](QListWidgetItem* item) {
            text->setHtml(item ? termEntry(*static_cast<const SearchEntry*>(
                                     item->data(Qt::UserRole).value<const void*>()))
                               : QString());
        });
        // Every entry whose keyword or text holds what is typed; the first of them shown.
        connect(search, &QLineEdit::textChanged, list, [list](const QString& typed) {
            QListWidgetItem* first = nullptr;
            for (int i = 0; i < list->count(); ++i) {
                QListWidgetItem* item = list->item(i);
                const auto* row =
                    static_cast<const SearchEntry*>(item->data(Qt::UserRole).value<const void*>());
                // The match runs against the item's label, which includes the kind, so typing "定义"
                // shows every definition and "公式" every formula.
                const bool shown = typed.isEmpty() || item->text().contains(typed, Qt::CaseInsensitive) ||
                                   QString::fromUtf8(row->text.data(), qsizetype(row->text.size()))
                                       .contains(typed, Qt::CaseInsensitive);
                item->setHidden(!shown);
                if (shown && !first)
                    first = item;
            }
            // With no visible rows `first` stays null, clearing the selection and the text pane.
            list->setCurrentItem(first);
        });
        auto* split = new QSplitter;
        split->addWidget(list);
        split->addWidget(text);
        // The text pane gets stretch 2 against the list's default, so it takes the larger share of
        // extra width.
        split->setStretchFactor(1, 2);
        auto* layout = new QVBoxLayout(glossary_);
        layout->addWidget(search);
        layout->addWidget(split, 1);
        // The first entry is shown before any search is typed.
        list->setCurrentRow(0);
    }
    auto* search = glossary_->findChild<QLineEdit*>(QStringLiteral("GlossarySearch"));
    search->setText(filter);
    // As with the help page, the window is placed only when it is hidden, so an open glossary
    // keeps its place.
    if (!glossary_->isVisible())
        gui_.windows().place(*glossary_, QApplication::activeWindow());
    glossary_->show();
    glossary_->raise();
    glossary_->activateWindow();
    // Focus goes to the search box so the user can type at once.
    search->setFocus();
}

// Created on first use; the Gui, as its QObject parent, owns it.
Help& Gui::help() {
    if (!help_)
        help_ = new Help(*this);
    return *help_;
}

} // namespace fincalc::gui
