// Calendar dates as people write them in a field, and the days between two of them.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace fincalc {

using Date = std::chrono::year_month_day;

// The date a whole text holds: "2026-12-12", "2026/12/12", "2026.12.12", "2026年12月12日" (month and
// day with or without a leading zero, digits and separators also full-width) or "20261212", with
// blanks around it; nothing for any other text, a date that does not exist (2026-02-29) or a year
// outside 1900 to 9999.
std::optional<Date> ReadDate(std::string_view text);

// "2026-12-12"
std::string FormatDate(Date date);

// The days from a to b, negative when b is earlier.
int daysBetween(Date a, Date b);

} // namespace fincalc
