/*
 * Defines, with C linkage and default visibility so they can be found by name, the two entry
 * points the windows look up; each forwards to exportWorkbook() or readFirstSheet() and returns
 * the result through its reference parameter.
 */
#include "export/WorkbookModule.h"

#include "export/Workbook.h"
#include "export/WorkbookSheet.h"

extern "C" __attribute__((visibility("default"))) void
fincalc_export_workbook(const fincalc::Screen& screen, const std::filesystem::path& path,
                        std::optional<fincalc::FileError>& error) {
    // Stops the build if this signature and ExportWorkbookEntry part ways.
    static_assert(std::is_same_v<decltype(&fincalc_export_workbook), fincalc::ExportWorkbookEntry>);
    error = fincalc::exportWorkbook(screen, path);
}

extern "C" __attribute__((visibility("default"))) void
fincalc_read_first_sheet(std::string_view bytes, fincalc::statements::SheetCells& cells) {
    static_assert(std::is_same_v<decltype(&fincalc_read_first_sheet), fincalc::ReadFirstSheetEntry>);
    cells = fincalc::readFirstSheet(bytes);
}
