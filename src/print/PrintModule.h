// The interface between the program and the print module, a shared library that links Qt's print
// support and is loaded when a screen is first printed or written as a PDF: neither the window
// program at start-up nor the console driver before a `pdf` command maps it.
#pragma once

#include "app/Report.h"
#include "app/ScreenFile.h"

#include <filesystem>
#include <optional>
#include <string>

class QWidget;

namespace fincalc {

class PrintModule {
public:
    virtual ~PrintModule() = default;
    // Writes the report as an A4 PDF with its fonts embedded; the reason it could not, or "".
    // Without a running Qt application (the console driver) it starts one on the offscreen platform.
    virtual std::string writePdf(const Report& report, const std::string& path) = 0;
    // The print dialog's preview of the report, over a window of the running application.
    virtual void preview(const Report& report, QWidget* parent) = 0;
};

// The module, loaded on first use; nullptr with the reason when it cannot be loaded.
PrintModule* printModule(std::string& problem);

// Writes a screen's report as a PDF through a temporary file and an atomic rename, as a save does.
std::optional<FileError> writePdf(const Screen& screen, const Report& report,
                                  const std::filesystem::path& path);

} // namespace fincalc

// The function the module exports.
extern "C" fincalc::PrintModule* fincalc_print_module();
