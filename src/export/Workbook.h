// A screen as a spreadsheet workbook (.xlsx): laid out as the screen reads, labels beside their
// values and worksheets as their tables, numbers stored as numbers, the output lines below.
#pragma once

#include "app/ScreenFile.h"

#include <filesystem>
#include <optional>
#include <string>

namespace fincalc {

// Writes through a temporary file and an atomic rename, as a save does. A worksheet holds 1,048,576
// rows: output lines beyond them are left out, and the last row says so.
std::optional<FileError> exportWorkbook(const Screen& screen, const std::filesystem::path& path);
// The note an exported workbook ends with when it leaves out output lines; empty when it keeps all.
std::string workbookLinesNote(const Screen& screen);

} // namespace fincalc
