// The first sheet of an .xlsx workbook as text cells: the zip container opened with libzip, its XML
// read with Qt's stream reader. Formulas are never evaluated: a formula cell gives the value the
// program that wrote the workbook stored with it.
#pragma once

#include "calc/statements/StatementFile.h"

#include <string_view>

namespace fincalc {

statements::SheetCells readFirstSheet(std::string_view bytes);

} // namespace fincalc
