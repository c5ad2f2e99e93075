// The program's own modules, loaded when a feature that needs them is first used (the charts, the
// workbooks), so that start-up neither loads nor maps their libraries.
#pragma once

#ifndef Q_MOC_RUN
#include "export/WorkbookModule.h"
#endif

#include <QString>

namespace fincalc::gui {

// Where the module file `fileName` is: beside the program in the build tree, then where the
// program is installed (under its own prefix when the installed tree has been moved, else where
// it was installed), then Qt's library paths. Empty, with the reason in `problem`, when nowhere.
QString findModule(const QString& fileName, QString& problem);

// The workbook export, from its module loaded on first use; nullptr, with the reason, when the
// module cannot be found or loaded.
ExportWorkbookEntry workbookExport(QString& problem);

// The first sheet of an .xlsx workbook, read by the same module; the problem when it cannot be loaded.
statements::SheetCells readWorkbookSheet(std::string_view bytes);

} // namespace fincalc::gui
