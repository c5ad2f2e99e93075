// The workbook export as a module of its own (fincalc_xlsx.so), which the windows load when the
// first export is asked for, so that start-up maps neither libxlsxwriter nor what it needs.
#pragma once

#include "app/ScreenFile.h"

#include <filesystem>
#include <optional>

namespace fincalc {

// The module's one entry point, found by its name: exportWorkbook() of Workbook.h.
inline constexpr char kExportWorkbookEntry[] = "fincalc_export_workbook";
using ExportWorkbookEntry = void (*)(const Screen& screen, const std::filesystem::path& path,
                                     std::optional<FileError>& error);

} // namespace fincalc
