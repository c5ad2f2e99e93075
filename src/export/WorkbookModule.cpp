#include "export/WorkbookModule.h"

#include "export/Workbook.h"

extern "C" __attribute__((visibility("default"))) void
fincalc_export_workbook(const fincalc::Screen& screen, const std::filesystem::path& path,
                        std::optional<fincalc::FileError>& error) {
    static_assert(std::is_same_v<decltype(&fincalc_export_workbook), fincalc::ExportWorkbookEntry>);
    error = fincalc::exportWorkbook(screen, path);
}
