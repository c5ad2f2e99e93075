#include "gui/Gui.h"

#include "gui/Help.h"
#include "gui/HomeKeys.h"
#include "gui/Results.h"
#include "gui/ScreenFiles.h"
#include "home/ScreenHelp.h"
#include "home/Search.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include <algorithm>

namespace fincalc::gui {

namespace {

constexpr int kHome = 1;
// Grids taller than this are worksheets, whose output area gets the smaller share of the height.
constexpr int kWorksheetRows = 16;
constexpr char kPrecisionKey[] = "display/precision";

// The program's settings file, which the window places share.
QSettings settings() {
    return QSettings(QSettings::UserScope, QStringLiteral("fincalc"), QStringLiteral("fincalc"));
}
// How long after the home screen's first show the search index starts to be built.
constexpr int kIndexDelayMs = 500;

QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The first installed family of a list, or an empty string.
QString firstInstalled(const QStringList& families) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families)
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    return {};
}

QFont makeHeadingFont() {
    // A Song (Ming) face where one is installed, any font with Chinese glyphs otherwise.
    QString family = firstInstalled({"SimSun", "宋体", "NSimSun", "Songti SC", "STSong", "Noto Serif CJK SC",
                                     "Source Han Serif SC", "AR PL UMing CN", "AR PL SungtiL GB"});
    if (family.isEmpty()) {
        const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
        family = chinese.isEmpty() ? QApplication::font().family() : chinese.first();
    }
    QFont font(family);
    font.setBold(true);
    font.setPointSizeF(std::max(9.0, QApplication::font().pointSizeF()));
    return font;
}

// The handler that was in place before the program's own, which passes everything else on.
QtMessageHandler passOn = nullptr;

// Warnings that tell a user nothing: the offscreen platform (for checks without a display) cannot
// size or raise windows and says so at every show; a settings value of a type the program does not
// know, from a hand-edited file, is ignored and then forgotten.
bool harmless(QtMsgType type, const QString& message) {
    if (type != QtWarningMsg)
        return false;
    if (message.startsWith(QLatin1String("QVariant::load: unknown user type")))
        return true;
    return QGuiApplication::platformName() == QLatin1String("offscreen") &&
           (message.contains(QLatin1String("does not support propagateSizeHints()")) ||
            message.contains(QLatin1String("does not support raise()")));
}

void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!harmless(type, message))
        passOn(type, context, message);
}

} // namespace

// ---- one screen

ScreenWidget::ScreenWidget(Gui& gui, const Screen& screen) : gui_(gui), number_(screen.design.number()) {
    const ScreenDesign& design = screen.design;
    setObjectName(QStringLiteral("Form%1").arg(number_));
    setWindowTitle(q(fincalc::windowTitle(number_)));
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* grid = new QGridLayout;
    auto* buttons = new QGridLayout;
    auto* side = new QVBoxLayout;
    int gridRows = 0;
    int flowed = 0;
    for (const Control& control : design.controls()) {
        QWidget* w = makeControl(control);
        switch (control.area) {
        case Area::Grid:
            grid->addWidget(w, control.row, control.col, 1, control.colSpan == 0 ? -1 : control.colSpan);
            gridRows = std::max(gridRows, control.row + 1);
            break;
        case Area::Buttons:
            buttons->addWidget(w, flowed / design.buttonColumns(), flowed % design.buttonColumns());
            ++flowed;
            break;
        case Area::Side:
            side->addWidget(w);
            break;
        }
    }
    // A label names its field, for the keyboard (its buddy) and for assistive tools.
    for (const auto& [label, name] : buddies_) {
        if (QLineEdit* f = field(name)) {
            label->setBuddy(f);
            f->setAccessibleName(label->text());
        }
    }
    buddies_.clear();
    if (QWidget* chart = makeChartButton())
        side->addWidget(chart);
    // Columns of fields share the width; columns of labels keep their natural width.
    for (const Control& control : design.controls())
        if (control.area == Area::Grid && control.kind == ControlKind::Field)
            grid->setColumnStretch(control.col, 1);
    side->addStretch();

    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    // Every grid can scroll, so that any screen fits a small screen at a large scale.
    auto* sheet = new QWidget;
    sheet->setLayout(grid);
    left->addWidget(makeSheetArea(sheet), 3);
    left->addLayout(buttons);
    top->addLayout(left, 1);
    top->addLayout(side);

    output_ = new OutputArea(gui_.precision());
    output_->redraw(screen.lines, gui_.precision());

    auto* root = new QVBoxLayout(this);
    if (!design.menu().empty())
        addMenuBar(design);
    if (gridRows > kWorksheetRows) {
        // A worksheet and its output share the height by a bar the user can drag, so a long report
        // (the statement analysis's) can have the room its boxes would otherwise keep.
        auto* splitter = new QSplitter(Qt::Vertical);
        auto* upper = new QWidget;
        upper->setLayout(top);
        top->setContentsMargins(0, 0, 0, 0);
        splitter->addWidget(upper);
        splitter->addWidget(output_);
        splitter->setChildrenCollapsible(false);
        splitter->setStretchFactor(0, 2);
        splitter->setStretchFactor(1, 1);
        root->addWidget(splitter, 1);
    } else {
        root->addLayout(top);
        root->addWidget(output_, 2);
    }
    output_->setVisible(design.hasOutput());
    // Fields as the screen holds them: their first texts, or what the workspace kept.
    for (const auto& [name, text] : screen.texts)
        if (QLineEdit* f = field(q(name)); f && f->text() != q(text))
            f->setText(q(text));
    gui_.dataEntry().prepare(*this, design, number_ == kHome);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { gui_.help().showScreen(number_); });
}

QWidget* ScreenWidget::makeControl(const Control& control) {
    const QString name = q(control.name);
    const QString text = q(control.text);
    QWidget* w = nullptr;
    switch (control.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(text);
        // The home screen's title in the regular default face, a size larger: start-up then maps
        // neither a bold nor the Song-style face (several MB); the first screen with headings does.
        if (control.heading && number_ == kHome) {
            QFont title = QApplication::font();
            title.setPointSizeF(gui_.headingFont().pointSizeF() * 1.25);
            label->setFont(title);
        } else if (control.heading) {
            label->setFont(gui_.headingFont());
        }
        if (control.heading || control.colSpan != 1)
            label->setAlignment(Qt::AlignCenter); // a title over the columns it spans
        w = label;
        break;
    }
    case ControlKind::Field: {
        auto* field = new QLineEdit(text);
        // Room for a dozen digits, or for the whole of a name box's text.
        const QFontMetrics metrics = field->fontMetrics();
        field->setMinimumWidth(
            std::max(metrics.horizontalAdvance(QLatin1Char('0')) * 12, metrics.horizontalAdvance(text) + 16));
        // Every change, typed, pasted or completed, reaches the session; the session's own
        // writes come back here unchanged.
        connect(field, &QLineEdit::textChanged, this, [this, name](const QString& now) {
            gui_.session().type(number_, name.toStdString(), now.toStdString());
        });
        // A label names its field for assistive tools; a box without one is named by its text.
        field->setAccessibleName(text.isEmpty() ? name : text);
        w = field;
        break;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(text);
        // Enter on a focused button presses it, as Space does; no button is a window's default.
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this,
                [this, name] { gui_.session().click(number_, name.toStdString()); });
        if (control.area == Area::Buttons)
            button->installEventFilter(this); // its formula as a tool tip, found when first asked for
        w = button;
        break;
    }
    }
    w->setObjectName(name);
    if (control.kind != ControlKind::Field)
        w->setAccessibleName(text);
    if (control.kind != ControlKind::Button && control.onClick) {
        w->installEventFilter(this);
        w->setCursor(Qt::PointingHandCursor);
    }
    if (control.kind == ControlKind::Label && !control.buddy.empty()) {
        static_cast<QLabel*>(w)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        buddies_.emplace_back(static_cast<QLabel*>(w), q(control.buddy));
    }
    return w;
}

void ScreenWidget::addMenuBar(const ScreenDesign& design) {
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MenuBar"));
    for (const MenuItem& item : design.menu()) {
        QAction* action = bar->addAction(q(item.caption));
        action->setObjectName(q(item.name));
        connect(action, &QAction::triggered, this,
                [this, name = item.name] { gui_.session().pickMenu(name); });
    }
    addHelpMenu(*bar);
    layout()->setMenuBar(bar);
    // Wide enough that every category shows without the overflow arrow.
    setMinimumWidth(bar->sizeHint().width());
}

void ScreenWidget::addHelpMenu(QMenuBar& bar) {
    QMenu* menu = bar.addMenu(QStringLiteral("帮助"));
    menu->setObjectName(QStringLiteral("HelpMenu"));
    // The key is the window's own F1, shown beside the item.
    menu->addAction(QStringLiteral("本窗口的帮助\tF1"), this, [this] { gui_.help().showScreen(number_); });
    menu->addAction(QStringLiteral("名词与公式…"), this, [this] { gui_.help().showGlossary(); });
    menu->addAction(QStringLiteral("快捷键"), this, [this] { gui_.help().showShortcuts(); });
    menu->addAction(QStringLiteral("关于…"), this, [this] { gui_.help().showAbout(this); });
}

void ScreenWidget::releaseWindow() {
    if (isHidden() && testAttribute(Qt::WA_WState_Created))
        destroy();
}

QLineEdit* ScreenWidget::field(const QString& name) const { return findChild<QLineEdit*>(name); }

QPlainTextEdit* ScreenWidget::output() const { return output_->lines(); }

bool ScreenWidget::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button && event->type() == QEvent::ToolTip && !button->property("formulaAsked").toBool()) {
        button->setProperty("formulaAsked", true);
        QStringList lines;
        for (const std::string& formula : buttonFormulas(number_, button->objectName().toStdString()))
            lines << q(formula);
        button->setToolTip(lines.join(QLatin1Char('\n')));
    }
    if (!button && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        gui_.session().click(number_, watched->objectName().toStdString());
    return QWidget::eventFilter(watched, event);
}

void ScreenWidget::closeEvent(QCloseEvent* event) {
    // The close control does what the screen's "退出" does; the home screen's ends the program.
    if (gui_.session().ended()) {
        event->accept();
        return;
    }
    event->ignore();
    gui_.session().close(number_);
}

// ---- the front end

Gui::Gui(Session& session)
    : session_(session), files_(new ScreenFiles(*this)), headingFont_(makeHeadingFont()),
      precision_(kPrecisions.front().precision) {
    const int kept = settings().value(kPrecisionKey).toInt();
    for (const PrecisionChoice& choice : kPrecisions)
        if (static_cast<int>(choice.precision) == kept)
            precision_ = choice.precision;
    session_.addObserver(this);
    addQuickSearch(session_, this);
}

void Gui::setPrecision(Precision precision) {
    precision_ = precision;
    settings().setValue(kPrecisionKey, static_cast<int>(precision));
    for (ScreenWidget* w : widgets_)
        if (w) {
            w->outputArea()->redraw(session_.screen(w->number())->lines, precision);
            files_->showPrecision(*w);
        }
}

Gui::~Gui() {
    if (indexer_) {
        indexer_->wait();
        delete indexer_;
    }
    session_.removeObserver(this);
    for (ScreenWidget* w : widgets_)
        delete w;
}

QString Gui::title() { return QStringLiteral("财务管理计算"); }

ScreenWidget* Gui::widget(int screen) const {
    return screen >= 1 && screen <= kScreenCount ? widgets_[screen] : nullptr;
}

void Gui::onEvent(const Event& e) {
    ScreenWidget* w = widget(e.screen);
    switch (e.kind) {
    case Event::Kind::Show:
        if (!w) {
            w = widgets_[e.screen] = new ScreenWidget(*this, *session_.screen(e.screen));
            files_->attach(*w);
            if (e.screen == kHome) {
                QLineEdit* box = w->field(QStringLiteral("Text1"));
                addSearchCompleter(box);
                connect(box, &QLineEdit::returnPressed, w, [this] { session_.click(kHome, "Command1"); });
                addSearchHint(box, w->findChild<QPushButton*>(QStringLiteral("Command1")));
                // The search's pinyin index is built on a thread of its own a moment after the home
                // screen is up, so that start-up neither waits for it nor shares the processor with
                // it; a keystroke before it is done waits for it. A failure shows at that search.
                QTimer::singleShot(kIndexDelayMs, this, [this] {
                    indexer_ = QThread::create([] {
                        try {
                            prepareSearch();
                        } catch (const std::exception&) {
                        }
                    });
                    indexer_->start(QThread::LowPriority);
                });
                addMenuBarKey(w, w->findChild<QMenuBar*>());
            }
        }
        // A screen opened from outside any handler (fincalc --open) stands by the home screen.
        if (!w->isVisible())
            windows_.place(*w, widget(e.opener || e.screen == kHome ? e.opener : kHome));
        w->show();
        w->raise();
        w->activateWindow();
        break;
    case Event::Kind::Hide:
        if (w) {
            windows_.remember(*w);
            w->hide();
            // Later, not here: the handler that hid the screen may be running inside one of its
            // window's events.
            QTimer::singleShot(0, w, [w] { w->releaseWindow(); });
        }
        break;
    // A screen without a window yet (one a kept state was put back into) shows its texts and
    // lines when its window is made.
    case Event::Kind::Print:
        if (w)
            w->outputArea()->append(session_.screen(e.screen)->lines.back());
        break;
    case Event::Kind::Note:
        if (w)
            w->outputArea()->appendNote(e.text);
        break;
    case Event::Kind::Clear:
        if (w)
            w->outputArea()->clear();
        break;
    case Event::Kind::Write:
        if (QLineEdit* field = w ? w->field(q(e.control)) : nullptr)
            field->setText(q(e.text));
        break;
    case Event::Kind::Message:
        showMessageBox(q(e.text), false);
        break;
    case Event::Kind::Fault:
        showMessageBox(faultText(session_.screen(e.screen)->design, e), true);
        break;
    case Event::Kind::End:
        for (ScreenWidget* screen : widgets_)
            if (screen && screen->isVisible()) {
                windows_.remember(*screen);
                screen->hide();
            }
        // The help and chart windows keep their places as they are hidden.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->isWindow())
                window->hide();
        QApplication::quit();
        break;
    }
}

bool Gui::confirm(const QString& text) {
    return QMessageBox::question(QApplication::activeWindow(), title(), text) == QMessageBox::Yes;
}

void Gui::showMessageBox(const QString& text, bool fault) {
    QMessageBox box(fault ? QMessageBox::Warning : QMessageBox::NoIcon, title(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void setUpApplication() {
    if (!passOn)
        passOn = qInstallMessageHandler(quietMessages);
    QApplication::setApplicationName(QStringLiteral("fincalc"));
    QApplication::setQuitOnLastWindowClosed(false);
    const QString sans = firstInstalled({"Noto Sans CJK SC", "Source Han Sans SC", "Microsoft YaHei",
                                         "PingFang SC", "WenQuanYi Micro Hei", "Droid Sans Fallback"});
    if (!sans.isEmpty()) {
        QFont font = QApplication::font();
        font.setFamily(sans);
        QApplication::setFont(font);
    }
    // Standard dialogs and context menus speak Chinese, whatever the user's locale.
    auto* translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace fincalc::gui
