#include "gui/Modules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace fincalc::gui {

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

ExportWorkbookEntry workbookExport(QString& problem) {
    static ExportWorkbookEntry entry = nullptr;
    if (entry)
        return entry;
    const QString file = findModule(QStringLiteral(FINCALC_EXPORT_MODULE), problem);
    if (file.isEmpty())
        return nullptr;
    QLibrary module(file); // stays loaded after the object goes
    entry = reinterpret_cast<ExportWorkbookEntry>(module.resolve(kExportWorkbookEntry));
    if (!entry)
        problem = QStringLiteral("导出模块无法载入：") + module.errorString();
    return entry;
}

} // namespace fincalc::gui
