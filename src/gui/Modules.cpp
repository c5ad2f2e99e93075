/*
 * Finds and loads the workbook module on demand. findModule searches a fixed list of directories,
 * workbookEntry loads the library and resolves one symbol, and each public function caches its
 * resolved entry in a function-local static. A failure leaves that static null, so the next call
 * searches and loads again, and the reason comes back as user text.
 */
#include "gui/Modules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace fincalc::gui {

// The first existing file wins, in this order: the program's directory, the relative install
// libdir under fincalc, the absolute install directory, then Qt's library paths; `problem` is
// written only on failure.
QString findModule(const QString& fileName, QString& problem) {
    const QString program = QCoreApplication::applicationDirPath();
    QStringList places{program, program + QStringLiteral("/../" FINCALC_MODULE_INSTALL_LIBDIR "/fincalc"),
                       QStringLiteral(FINCALC_MODULE_INSTALL_DIR)};
    places += QCoreApplication::libraryPaths();
    for (const QString& place : places)
        if (const QString file = place + QLatin1Char('/') + fileName; QFileInfo::exists(file))
            return file;
    problem = QStringLiteral("没有找到模块 %1，请重新安装本程序。").arg(fileName);
    return {};
}

namespace {

// An entry point of the workbook module, loaded once; nullptr, with the reason, when it cannot be.
QFunctionPointer workbookEntry(const char* name, const QString& failure, QString& problem) {
    const QString file = findModule(QStringLiteral(FINCALC_EXPORT_MODULE), problem);
    if (file.isEmpty())
        return nullptr;
    QLibrary module(file); // stays loaded after the object goes
    const QFunctionPointer entry = module.resolve(name);
    if (!entry)
        problem = failure + module.errorString();
    return entry;
}

} // namespace

// Once resolved, the entry is returned without touching `problem`.
ExportWorkbookEntry workbookExport(QString& problem) {
    static ExportWorkbookEntry entry = nullptr;
    if (!entry)
        entry = reinterpret_cast<ExportWorkbookEntry>(
            workbookEntry(kExportWorkbookEntry, QStringLiteral("导出模块无法载入："), problem));
    return entry;
}

// When the module cannot be loaded, the result carries only the problem text; once the entry has
// loaded, the local `problem` is not used.
statements::SheetCells readWorkbookSheet(std::string_view bytes) {
    static ReadFirstSheetEntry entry = nullptr;
    QString problem;
    if (!entry)
        entry = reinterpret_cast<ReadFirstSheetEntry>(
            workbookEntry(kReadFirstSheetEntry, QStringLiteral("读取Excel工作簿的模块无法载入："), problem));
    if (!entry)
        return {.problem = problem.toStdString()};
    statements::SheetCells cells;
    // The module fills `cells`, which is returned as it leaves it.
    entry(bytes, cells);
    return cells;
}

} // namespace fincalc::gui
