// The workbooks as a module of their own (fincalc_xlsx.so), which the windows load when the first
// export or import is asked for, so that start-up maps neither libxlsxwriter nor libzip.
#pragma once

#include "app/ScreenFile.h"
#include "calc/statements/StatementFile.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace fincalc {

// The module's entry points, found by their names: exportWorkbook() of Workbook.h,
inline constexpr char kExportWorkbookEntry[] = "fincalc_export_workbook";
using ExportWorkbookEntry = void (*)(const Screen& screen, const std::filesystem::path& path,
                                     std::optional<FileError>& error);

// And the reading of a workbook's first sheet, for the statement analysis's import: readFirstSheet() of
// WorkbookSheet.h.
inline constexpr char kReadFirstSheetEntry[] = "fincalc_read_first_sheet";
using ReadFirstSheetEntry = void (*)(std::string_view bytes, statements::SheetCells& cells);

} // namespace fincalc
