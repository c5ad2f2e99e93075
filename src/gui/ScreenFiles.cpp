/*
 * Gives each screen window that keeps entries a tool bar for saving and opening its inputs as CSV,
 * exporting to a workbook or PDF, printing, importing statements, reopening recent files and
 * choosing how numbers are shown. After each successful save or open, `kept_` records the path and
 * a snapshot of the screen's texts. Comparing the live texts with that snapshot marks the window
 * title as modified and decides whether to ask before an open replaces the inputs or before the
 * program ends. Every file failure goes through `report` to `refusalText` and ends in one message
 * box. The recent list lives in QSettings as "FormN", a tab and an absolute path, newest first, at
 * most ten entries.
 */
#include "gui/ScreenFiles.h"

#include "calc/statements/AnalysisSheet.h"
#include "gui/ChartModule.h"
#include "gui/Gui.h"
#include "gui/Modules.h"
#include "home/ScreenHelp.h"
#include "print/PrintModule.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace fincalc::gui {

namespace {

// `QFile::encodeName` gives the bytes Qt itself would use for this path, so `std::filesystem`
// opens the same file that the Qt dialog chose.
std::filesystem::path nativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// For example, 3 gives "Form3". The recent list stores this text, and `listRecent` turns it back
// into a number with `screenNumber`.
QString formName(int screen) { return QStringLiteral("Form%1").arg(screen); }

// The system's reason in the user's words, for the reasons a user meets; else as the system says it.
QString systemReason(const FileError& error) {
    // Code 0 carries no errno, so the detail text is shown as it stands.
    if (error.code == 0)
        return QString::fromStdString(error.detail);
    switch (error.code) {
    case ENOSPC:
        return QStringLiteral("磁盘空间不足");
    case EDQUOT:
        return QStringLiteral("超出了磁盘配额");
    case EFBIG:
        return QStringLiteral("文件超出了允许的大小");
    case EACCES:
    case EPERM:
        return QStringLiteral("没有权限");
    case EROFS:
        return QStringLiteral("所在的磁盘是只读的");
    case ENOENT:
        return QStringLiteral("文件或文件夹不存在");
    case ENOTDIR:
        return QStringLiteral("路径中有一段不是文件夹");
    case EISDIR:
        return QStringLiteral("这是一个文件夹");
    case ENAMETOOLONG:
        return QStringLiteral("文件名太长");
    case ELOOP:
        return QStringLiteral("符号链接太多或者循环");
    case EIO:
        return QStringLiteral("读写设备出错");
    case ENOMEM:
        return QStringLiteral("内存不足");
    default:
        // Any other errno falls back to the C library's text, decoded from the local 8-bit
        // encoding.
        return QString::fromLocal8Bit(std::strerror(error.code));
    }
}

// What a save would have replaced, when it is not a file.
QString notAFile(const std::string& what) {
    // Matches the exact English words in `error.detail`; any other value is reported as a special
    // file.
    if (what == "a folder")
        return QStringLiteral("文件夹");
    if (what == "a device")
        return QStringLiteral("设备");
    if (what == "a pipe")
        return QStringLiteral("管道");
    if (what == "a socket")
        return QStringLiteral("套接字");
    return QStringLiteral("特殊文件");
}

// The last files saved or opened, newest first: "FormN", a TAB, the path.
constexpr int kRecentFiles = 10;
const QString kRecentKey = QStringLiteral("recentFiles");

// Each call builds a fresh user-scoped QSettings object, so a read sees what earlier calls wrote.
QSettings settings() {
    return QSettings(QSettings::UserScope, QStringLiteral("fincalc"), QStringLiteral("fincalc"));
}

QStringList recentFiles() { return settings().value(kRecentKey).toStringList(); }

// Trims from the end, so with newest first the oldest go; 11 entries lose the last one.
void setRecentFiles(QStringList files) {
    while (files.size() > kRecentFiles)
        files.removeLast();
    settings().setValue(kRecentKey, files);
}

} // namespace

// `detail` carries a different thing for each kind: the folder for CannotCreate, the byte count
// for TooLarge, the version for NewerVersion and the other screen's name for OtherScreen. For
// NotText an empty detail means a file being read, and a non-empty one means text that could not
// be written.
QString refusalText(const FileError& error, const QString& path, int screen, bool reading) {
    using Kind = FileError::Kind;
    const QString file = QDir::toNativeSeparators(path);
    const QString detail = QString::fromStdString(error.detail);
    switch (error.kind) {
    case Kind::CannotRead:
        return QStringLiteral("无法读取文件“%1”：%2。").arg(file, systemReason(error));
    case Kind::CannotWrite:
        return QStringLiteral("无法写入文件“%1”：%2。").arg(file, systemReason(error));
    case Kind::CannotCreate:
        return QStringLiteral("无法在文件夹“%1”中新建文件：%2。")
            .arg(QDir::toNativeSeparators(detail), systemReason(error));
    case Kind::NotAFile:
        return QStringLiteral("“%1”不是普通文件，而是%2，不能用保存的文件替换它。")
            .arg(file, notAFile(error.detail));
    case Kind::ReadOnly:
        return QStringLiteral("文件“%1”是只读的，没有覆盖它。").arg(file);
    case Kind::TooLarge:
        // In the save text %2 comes before %1, but `arg(file, detail)` still puts the path in %1
        // and the size in %2. The following `.arg` then fills %3, the lowest placeholder left.
        return reading
                   ? QStringLiteral("“%1”太大：%2 字节，最多 %3 字节。")
                         .arg(file, detail)
                         .arg(kMaxScreenFileBytes)
                   : QStringLiteral("输入框中的文字太多：保存后有 %2 字节，文件最多 %3 字节，没有写入“%1”。")
                         .arg(file, detail)
                         .arg(kMaxScreenFileBytes);
    case Kind::NotText:
        return error.detail.empty()
                   ? QStringLiteral("文件“%1”不是文本文件。").arg(file)
                   : QStringLiteral("有输入框或输出行含有无法写成文本的字符，没有写入“%1”。").arg(file);
    case Kind::NotScreenFile:
        return QStringLiteral("文件“%1”不是本程序保存的输入文件。").arg(file);
    case Kind::NewerVersion:
        return QStringLiteral("文件“%1”由较新版本的程序保存（格式版本 %2），本程序只能读取格式版本 %3。")
            .arg(file, detail)
            .arg(kScreenFileVersion);
    case Kind::OtherScreen:
        return QStringLiteral("文件“%1”保存的是 %2 的输入，不是 %3 的。").arg(file, detail, formName(screen));
    case Kind::Malformed:
        return QStringLiteral("文件“%1”的格式有误（%2）。").arg(file, detail);
    case Kind::Truncated:
        return QStringLiteral("文件“%1”不完整：它在最后一行之前就结束了。").arg(file);
    case Kind::UnknownField:
        return QStringLiteral("文件“%1”中的 %2 不是 %3 的输入框。").arg(file, detail, formName(screen));
    case Kind::MissingField:
        return QStringLiteral("文件“%1”缺少输入框 %2。").arg(file, detail);
    case Kind::NoEntries:
    case Kind::NotShown:
        break;
    }
    // Reached for NoEntries, for NotShown and for any kind the switch does not list.
    return QStringLiteral("%1 没有可以保存的输入。").arg(formName(screen));
}

// Parented to `gui`, so Qt deletes it with the Gui. Dialogs start in the user's documents folder
// until a file is kept.
ScreenFiles::ScreenFiles(Gui& gui)
    : QObject(&gui), gui_(gui), folder_(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) {
}

// Screens that do not keep entries get no bar. Each action is a child of the bar, which is a child
// of `window`, so the connection that captures `window` by reference goes away with the window.
void ScreenFiles::attach(ScreenWidget& window) {
    const Screen* screen = gui_.session().screen(window.number());
    if (!screen || !keepsEntries(screen->design))
        return;
    auto* bar = new QToolBar(&window);
    bar->setObjectName(QStringLiteral("FileBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto add = [&](const char* name, const QString& text, const QKeySequence& keys, const QString& tip,
                         void (ScreenFiles::*run)(ScreenWidget&)) {
        QAction* action = bar->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        // A shortcut is appended to the tip, for example "…CSV文件（Ctrl+S）".
        action->setToolTip(keys.isEmpty() ? tip : QStringLiteral("%1（%2）").arg(tip, keys.toString()));
        connect(action, &QAction::triggered, this, [this, &window, run] { (this->*run)(window); });
    };
    add("SaveFile", QStringLiteral("保存…"), QKeySequence(Qt::CTRL | Qt::Key_S),
        QStringLiteral("把这个窗口的输入和输出保存到CSV文件"), &ScreenFiles::save);
    add("OpenFile", QStringLiteral("打开…"), QKeySequence(Qt::CTRL | Qt::Key_O),
        QStringLiteral("从保存的CSV文件恢复这个窗口的输入"), &ScreenFiles::open);
    add("ExportWorkbook", QStringLiteral("导出Excel…"), {},
        QStringLiteral("把这个窗口导出为Excel工作簿（.xlsx）"), &ScreenFiles::exportWorkbook);
    // Only the analysis screen gets an import action.
    if (window.number() == statements::kAnalysisScreen)
        add("ImportStatement", QStringLiteral("导入…"), {},
            QStringLiteral("从CSV文件或Excel工作簿（.xlsx）导入各期报表"), &ScreenFiles::importStatement);
    // The recent files, listed anew each time the menu opens.
    auto* recent = new QToolButton(bar);
    recent->setObjectName(QStringLiteral("RecentFiles"));
    recent->setText(QStringLiteral("最近的文件"));
    recent->setToolTip(QStringLiteral("最近保存或打开的%1个文件").arg(kRecentFiles));
    recent->setPopupMode(QToolButton::InstantPopup);
    recent->setFocusPolicy(Qt::NoFocus); // as the tool bar's other buttons: Tab goes through the entries
    auto* menu = new QMenu(recent);
    recent->setMenu(menu);
    // The list is rebuilt each time the menu opens, so files kept from other windows show up.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { listRecent(*menu); });
    bar->addWidget(recent);
    add("Print", QStringLiteral("打印…"), QKeySequence(Qt::CTRL | Qt::Key_P),
        QStringLiteral("预览并打印这个窗口的标题、输入和结果"), &ScreenFiles::print);
    add("ExportPdf", QStringLiteral("导出PDF…"), {},
        QStringLiteral("把这个窗口的标题、输入和结果写成PDF文件"), &ScreenFiles::exportPdf);
    bar->addSeparator();
    bar->addWidget(new QLabel(QStringLiteral("显示：")));
    auto* precision = new QComboBox;
    precision->setObjectName(QStringLiteral("Precision"));
    precision->setAccessibleName(QStringLiteral("显示精度"));
    precision->setFocusPolicy(Qt::ClickFocus); // like the tool bar's buttons, out of the Tab round of figures
    precision->setToolTip(QStringLiteral("输出中数值的显示方式；复制精确值、保存和导出总是完整的数值"));
    // The item data is the enum's int value, which `showPrecision` and the change handler use, so
    // the order of `kPrecisions` does not matter.
    for (const PrecisionChoice& choice : kPrecisions)
        precision->addItem(QString::fromUtf8(choice.name), static_cast<int>(choice.precision));
    bar->addWidget(precision);
    // This must come after `addWidget`, since `findChild` finds the box only once it sits under
    // the window. It also runs before the connect, so the first selection reaches no handler.
    showPrecision(window);
    connect(precision, &QComboBox::currentIndexChanged, this, [this, precision](int index) {
        // The choice goes to `gui_` and not only to this window; `showPrecision` sets the box back
        // to match.
        gui_.setPrecision(static_cast<Precision>(precision->itemData(index).toInt()));
    });
    // Assumes the window's layout is a QBoxLayout; index 0 puts the bar above everything else.
    static_cast<QBoxLayout*>(window.layout())->insertWidget(0, bar);

    // The title marks entries changed since the last save or open, whoever changed them.
    const int number = window.number();
    // Only fields that exist now are watched. `showState` does nothing until the screen has been
    // saved or opened.
    for (QLineEdit* field : window.findChildren<QLineEdit*>())
        connect(field, &QLineEdit::textChanged, this, [this, number] { showState(number); });
}

void ScreenFiles::save(ScreenWidget& window) {
    const QString path = gui_.chooseFile(Gui::FileChoice::Save, &window, suggestion(window.number(), "csv"));
    // `saveTo` reports its own failure, and the file is kept only after success.
    if (!path.isEmpty() && saveTo(window.number(), path))
        keep(window.number(), path);
}

void ScreenFiles::open(ScreenWidget& window) {
    const int number = window.number();
    // Asked before the file dialog, so a Cancel here never shows the dialog.
    if (!mayReplace(window))
        return;
    const QString path = gui_.chooseFile(Gui::FileChoice::Open, &window, suggestion(number, "csv"));
    // `report` returns true when `openScreen` gave no error.
    if (!path.isEmpty() && report(openScreen(gui_.session(), number, nativePath(path)), path, number, true))
        keep(number, path);
}

// Returns whether the caller may go on. Unedited screens pass at once. For Save, the kept path is
// used, or the user is asked for one; a cancelled dialog or a failed save stops the caller.
bool ScreenFiles::mayReplace(ScreenWidget& window) {
    const int number = window.number();
    if (!edited(number))
        return true;
    const Gui::EndChoice choice =
        gui_.askBeforeEnd(QStringLiteral("%1 的输入有未保存的改动，打开文件会替换它们。\n\n打开前保存吗？")
                              .arg(formName(number)));
    // Discard lets the caller go on; Stay stops it.
    if (choice != Gui::EndChoice::Save)
        return choice == Gui::EndChoice::Discard;
    const auto kept = kept_.find(number);
    const QString path = kept != kept_.end()
                             ? kept->second.path
                             : gui_.chooseFile(Gui::FileChoice::Save, &window, suggestion(number, "csv"));
    if (path.isEmpty() || !saveTo(number, path))
        return false;
    keep(number, path);
    return true;
}

void ScreenFiles::exportWorkbook(ScreenWidget& window) {
    const int number = window.number();
    const QString path = gui_.chooseFile(Gui::FileChoice::Export, &window, suggestion(number, "xlsx"));
    if (path.isEmpty())
        return;
    QString problem;
    const ExportWorkbookEntry exportTo = workbookExport(problem);
    // `workbookExport` gives an empty entry when no exporter is available, with the reason in
    // `problem`.
    if (!exportTo) {
        gui_.showMessageBox(problem, false);
        return;
    }
    const Screen& screen = *gui_.session().screen(number);
    std::optional<FileError> error;
    exportTo(screen, nativePath(path), error);
    if (report(error, path, number, false))
        tellLeftOut(workbookLinesNote(screen));
}

// A statement file into the analysis worksheet; the session reports what was read, or why not.
void ScreenFiles::importStatement(ScreenWidget& window) {
    // The trailing slash makes the dialog open inside the last folder with no file name selected.
    const QString path = gui_.chooseFile(Gui::FileChoice::Import, &window, folder_ + QStringLiteral("/"));
    if (!path.isEmpty())
        statements::importStatement(gui_.session(), nativePath(path), &readWorkbookSheet);
}

void ScreenFiles::showPrecision(ScreenWidget& window) {
    if (auto* precision = window.findChild<QComboBox*>(QStringLiteral("Precision"))) {
        // Without the blocker, `currentIndexChanged` would send the same precision back to
        // `gui_.setPrecision`.
        const QSignalBlocker quiet(precision);
        precision->setCurrentIndex(precision->findData(static_cast<int>(gui_.precision())));
    }
}

// Number cells are rewritten at the current precision so that print and PDF match the screen. A
// chart is added as PNG only while its window is visible.
Report ScreenFiles::page(int screen) const {
    Report out = reportOf(*gui_.session().screen(screen));
    for (ReportTable& part : out.results)
        for (auto& row : part.rows)
            for (Cell& cell : row)
                if (cell.number)
                    cell.text = shownNumber(cell.text, cell.kind, gui_.precision()).toStdString();
    if (ChartWindow* chart = gui_.chartWindow(screen); chart && chart->isVisible()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // The chart widget is rendered to a pixmap and encoded into an in-memory buffer.
        chart->grab().save(&buffer, "PNG");
        out.chartPng = png.toStdString();
    }
    return out;
}

void ScreenFiles::print(ScreenWidget& window) {
    std::string problem;
    if (PrintModule* module = printModule(problem))
        module->preview(page(window.number()), &window);
    else
        gui_.showMessageBox(QStringLiteral("无法打印：") + QString::fromStdString(problem), true);
}

void ScreenFiles::exportPdf(ScreenWidget& window) {
    const int number = window.number();
    const QString path = gui_.chooseFile(Gui::FileChoice::Pdf, &window, suggestion(number, "pdf"));
    if (!path.isEmpty())
        report(writePdf(*gui_.session().screen(number), page(number), nativePath(path)), path, number, false);
}

// `kept_` is not updated here; callers call `keep` after success.
bool ScreenFiles::saveTo(int screen, const QString& path) {
    const Screen& saved = *gui_.session().screen(screen);
    if (!report(saveScreen(saved, nativePath(path)), path, screen, false))
        return false;
    // An empty note shows no message.
    tellLeftOut(fileLinesNote(saved));
    return true;
}

void ScreenFiles::tellLeftOut(const std::string& note) {
    if (!note.empty())
        gui_.showMessageBox(QStringLiteral("已保存。") + QString::fromStdString(note), false);
}

// Entries read "Form3  path". An empty list shows one disabled placeholder.
void ScreenFiles::listRecent(QMenu& menu) {
    menu.clear();
    const QStringList files = recentFiles();
    if (files.isEmpty())
        menu.addAction(QStringLiteral("（还没有）"))->setEnabled(false);
    for (const QString& file : files) {
        const int screen = screenNumber(file.section(QLatin1Char('\t'), 0, 0).toStdString());
        // `section(…, 1)` takes everything after the first tab, so a path that contains a tab
        // stays whole.
        const QString path = file.section(QLatin1Char('\t'), 1);
        QAction* action =
            menu.addAction(QStringLiteral("%1  %2").arg(formName(screen), QDir::toNativeSeparators(path)));
        connect(action, &QAction::triggered, this, [this, screen, path] { openRecent(screen, path); });
    }
}

void ScreenFiles::openRecent(int screen, const QString& path) {
    // A missing file is dropped from every entry with that path, whatever its screen.
    if (!QFileInfo::exists(path)) {
        QStringList files = recentFiles();
        files.removeIf([&](const QString& file) { return file.section(QLatin1Char('\t'), 1) == path; });
        setRecentFiles(files);
        gui_.showMessageBox(
            QStringLiteral("文件“%1”已不存在，已从最近的文件中移除。").arg(QDir::toNativeSeparators(path)),
            false);
        return;
    }
    // The screen must open in the session first, so `mayReplace` has a widget to ask about.
    if (!gui_.session().open(screen) || !mayReplace(*gui_.widget(screen)))
        return;
    if (report(openScreen(gui_.session(), screen, nativePath(path)), path, screen, true))
        keep(screen, path);
}

// Moves the path to the top of the recent list without duplicates and takes the current texts as
// the unmodified state. `folder_` follows the last kept file.
void ScreenFiles::keep(int screen, const QString& path) {
    QStringList files = recentFiles();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    files.removeIf([&](const QString& file) { return file.section(QLatin1Char('\t'), 1) == absolute; });
    files.prepend(formName(screen) + QLatin1Char('\t') + absolute);
    setRecentFiles(files);
    // `kept_` keeps the path as chosen, while the recent list keeps the absolute path.
    kept_[screen] = {path, gui_.session().screen(screen)->texts};
    folder_ = QFileInfo(path).absolutePath();
    ScreenWidget* window = gui_.widget(screen);
    // `[*]` is where Qt shows its modified mark when `setWindowModified(true)` is set.
    window->setWindowTitle(QStringLiteral("%1 - %2[*]")
                               .arg(QString::fromStdString(windowTitle(screen)), QFileInfo(path).fileName()));
    showState(screen);
}

// Screens never saved or opened get no mark.
void ScreenFiles::showState(int screen) {
    if (kept_.contains(screen))
        gui_.widget(screen)->setWindowModified(unsaved(screen));
}

// Compares whole text maps, so typing a value back to its saved text clears the mark.
bool ScreenFiles::unsaved(int screen) const {
    const auto kept = kept_.find(screen);
    return kept != kept_.end() && kept->second.texts != gui_.session().screen(screen)->texts;
}

// For a screen never kept, a field counts as edited only if its text differs from its design text.
// Names missing from `texts` count as unchanged.
bool ScreenFiles::edited(int screen) const {
    if (kept_.contains(screen))
        return unsaved(screen);
    const Screen& now = *gui_.session().screen(screen);
    return std::any_of(now.design.controls().begin(), now.design.controls().end(), [&](const Control& c) {
        const auto text = now.texts.find(c.name);
        return c.kind == ControlKind::Field && text != now.texts.end() && text->second != c.text;
    });
}

// With a kept "/data/a.b.csv" and "pdf", the suggestion is "/data/a.b.pdf", since
// `completeBaseName` drops only the last suffix. Without a kept file it is `folder_`/Form3.pdf.
QString ScreenFiles::suggestion(int screen, const QString& suffix) const {
    const auto kept = kept_.find(screen);
    if (kept == kept_.end())
        return QDir(folder_).filePath(QStringLiteral("%1.%2").arg(formName(screen), suffix));
    const QFileInfo file(kept->second.path);
    return file.dir().filePath(file.completeBaseName() + QLatin1Char('.') + suffix);
}

// Returns true when there is no error. Otherwise it shows the refusal, adding a line on what
// stayed unchanged for reading or for writing.
bool ScreenFiles::report(const std::optional<FileError>& error, const QString& path, int screen,
                         bool reading) {
    if (!error)
        return true;
    gui_.showMessageBox(refusalText(*error, path, screen, reading) +
                            (reading ? QStringLiteral("\n窗口中的内容没有改变。")
                                     : QStringLiteral("\n原有的文件（如果有）保持不变。")),
                        true);
    return false;
}

// Only kept screens with changes are listed; edited screens that were never saved are not asked
// about. Saving stops at the first failure and returns false, leaving later screens unsaved.
bool ScreenFiles::mayEnd() {
    std::vector<int> screens;
    QStringList names;
    for (const auto& [screen, kept] : kept_)
        if (unsaved(screen)) {
            screens.push_back(screen);
            names << QStringLiteral("%1（%2）").arg(formName(screen), QFileInfo(kept.path).fileName());
        }
    if (screens.empty())
        return true;
    const Gui::EndChoice choice =
        gui_.askBeforeEnd(QStringLiteral("这些窗口的输入在上次保存后有改动：\n%1\n\n退出前保存吗？")
                              .arg(names.join(QLatin1Char('\n'))));
    if (choice != Gui::EndChoice::Save)
        return choice == Gui::EndChoice::Discard;
    for (const int screen : screens) {
        // `kept_[screen]` finds an existing entry, since `screens` was filled from `kept_`.
        if (!saveTo(screen, kept_[screen].path))
            return false;
        keep(screen, kept_[screen].path);
    }
    return true;
}

// ---- the dialogs, which tests replace

QString Gui::chooseFile(FileChoice choice, QWidget* parent, const QString& suggested) {
    struct Kind {
        const char* title;
        const char* filter;
        const char* suffix;
    };
    // Any choice other than Save, Open, Import and Pdf gets the workbook export settings.
    const Kind kind = choice == FileChoice::Save   ? Kind{"保存输入", "CSV 文件 (*.csv)", "csv"}
                      : choice == FileChoice::Open ? Kind{"打开输入", "CSV 文件 (*.csv)", "csv"}
                      : choice == FileChoice::Import ? Kind{"导入报表", "报表文件 (*.csv *.xlsx)", "csv"}
                      : choice == FileChoice::Pdf    ? Kind{"导出PDF", "PDF 文件 (*.pdf)", "pdf"}
                                                  : Kind{"导出Excel工作簿", "Excel 工作簿 (*.xlsx)", "xlsx"};
    // Open and Import accept only an existing file.
    const bool reading = choice == FileChoice::Open || choice == FileChoice::Import;
    QFileDialog dialog(parent, QString::fromUtf8(kind.title));
    dialog.setAcceptMode(reading ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(reading ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters({QString::fromUtf8(kind.filter), QStringLiteral("所有文件 (*)")});
    // Added when the typed name has no suffix; Import adds csv.
    dialog.setDefaultSuffix(QString::fromUtf8(kind.suffix));
    dialog.setDirectory(QFileInfo(suggested).absolutePath());
    // A save always preselects the suggested name; an open does so only if that file exists.
    if (!reading || QFileInfo::exists(suggested))
        dialog.selectFile(QFileInfo(suggested).fileName());
    // A cancel returns an empty string, which every caller tests with `isEmpty`.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

Gui::EndChoice Gui::askBeforeEnd(const QString& text) {
    QMessageBox box(QMessageBox::Question, title(), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    QApplication::activeWindow());
    // Save is the default, so Enter saves.
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return EndChoice::Save;
    case QMessageBox::Discard:
        return EndChoice::Discard;
    // Cancel and closing the box both count as Stay.
    default:
        return EndChoice::Stay;
    }
}

bool Gui::mayEnd() { return files_->mayEnd(); }

} // namespace fincalc::gui
