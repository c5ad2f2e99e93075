/*
 * Reads a date typed into a field by classifying each decoded character as a digit with its value,
 * a separator, one of 年月日, a blank or anything else. It then splits the trimmed text into at most
 * three digit runs, each with the mark that follows it. Only two shapes are accepted: eight digits
 * alone, or a four-digit year with a one- or two-digit month and day, joined by matching
 * separators or by 年 and 月. std::chrono then checks that the date exists, and FormatDate and
 * daysBetween work on the same year_month_day type.
 */
#include "app/Date.h"

#include "app/Number.h"

#include <array>
#include <cstdio>
#include <vector>

namespace fincalc {

namespace {

// One character of a date: a digit 0-9, a separator, a blank, or anything else.
enum class Mark { Digit, Dash, Slash, Dot, Year, Month, Day, Blank, Other };

// digit holds a value only when mark is Digit; every other mark leaves it 0.
struct DateChar {
    Mark mark;
    int digit = 0;
};

// Full-width digits are shifted onto their ASCII counterparts before the digit test, so a
// full-width 7 yields {Digit, 7}. Each separator case also lists a second code point for its
// full-width form.
DateChar classify(char32_t c) {
    if (c >= 0xFF10 && c <= 0xFF19) // full-width digits from Chinese input methods
        c -= 0xFEE0;
    if (c >= '0' && c <= '9')
        return {Mark::Digit, static_cast<int>(c - '0')};
    switch (c) {
    case '-':
    case 0xFF0D:
        return {Mark::Dash};
    case '/':
    case 0xFF0F:
        return {Mark::Slash};
    case '.':
    case 0xFF0E:
        return {Mark::Dot};
    case U'年':
        return {Mark::Year};
    case U'月':
        return {Mark::Month};
    case U'日':
        return {Mark::Day};
    case ' ':
    case '\t':
    case 0x3000:
        return {Mark::Blank};
    default:
        return {Mark::Other};
    }
}

// Runs of digits and the separators between them, blanks around the whole left out.
struct Parts {
    std::array<int, 3> numbers{};
    std::array<int, 3> digits{}; // how many digits each number has
    // after[i] is the separator that ended number i, or Blank when that number ends the text;
    // count is how many numbers were read, never more than three.
    std::array<Mark, 3> after{Mark::Blank, Mark::Blank, Mark::Blank};
    int count = 0;
};

// Empty or all-blank text gives a Parts with count 0, which ReadDate rejects. nullopt comes from a
// leading non-digit, a fourth number, a run over eight digits, or a blank, another character or a
// second separator between runs. A separator may end the text: "2026年12月12日" gives 2026, 12 and
// 12, followed by Year, Month and Day.
std::optional<Parts> split(std::string_view text) {
    std::vector<DateChar> chars;
    for (std::size_t pos = 0; pos < text.size();)
        chars.push_back(classify(DecodeUtf8(text, pos)));
    std::size_t first = 0, last = chars.size();
    while (first < last && chars[first].mark == Mark::Blank)
        ++first;
    while (last > first && chars[last - 1].mark == Mark::Blank)
        --last;
    Parts parts;
    for (std::size_t k = first; k < last;) {
        if (chars[k].mark != Mark::Digit || parts.count == 3)
            return std::nullopt;
        int& number = parts.numbers[parts.count];
        int& digits = parts.digits[parts.count];
        for (; k < last && chars[k].mark == Mark::Digit; ++k) {
            // At most eight digits keeps number inside int: 99999999 is far below its limit.
            if (++digits > 8)
                return std::nullopt;
            number = number * 10 + chars[k].digit;
        }
        if (k < last) {
            if (chars[k].mark == Mark::Digit || chars[k].mark == Mark::Blank || chars[k].mark == Mark::Other)
                return std::nullopt;
            // Storing the mark and stepping past it leaves the loop head to demand a digit next,
            // so two separators in a row fail there.
            parts.after[parts.count] = chars[k++].mark;
        }
        ++parts.count;
    }
    return parts;
}

} // namespace

std::optional<Date> ReadDate(std::string_view text) {
    const auto parts = split(text);
    if (!parts)
        return std::nullopt;
    const auto& [n, digits, after, count] = *parts;
    int y = 0, m = 0, d = 0;
    // 20261212 splits as 20261212 / 10000 = 2026, 20261212 / 100 % 100 = 12 and 20261212 % 100 =
    // 12. A separator after the eight digits rejects the text.
    if (count == 1 && digits[0] == 8 && after[0] == Mark::Blank) {
        y = n[0] / 10000, m = n[0] / 100 % 100, d = n[0] % 100;
    } else if (count == 3 && digits[0] == 4 && digits[1] <= 2 && digits[2] <= 2) {
        // The closing 日 may be left out; the year and month characters may not.
        const bool chinese = after[0] == Mark::Year && after[1] == Mark::Month &&
                             (after[2] == Mark::Day || after[2] == Mark::Blank);
        // Both separators must be the same and nothing may follow the day, so 2026-12/12 and
        // 2026-12-12- both fail.
        const bool separated = (after[0] == Mark::Dash || after[0] == Mark::Slash || after[0] == Mark::Dot) &&
                               after[1] == after[0] && after[2] == Mark::Blank;
        if (!chinese && !separated)
            return std::nullopt;
        y = n[0], m = n[1], d = n[2];
    } else {
        return std::nullopt;
    }
    const Date date{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(m)),
                    std::chrono::day(static_cast<unsigned>(d))};
    // ok() turns away dates that do not exist, such as month 13, day 32 or 2026-02-29; the year
    // bounds are checked apart from it.
    if (y < 1900 || y > 9999 || !date.ok())
        return std::nullopt;
    return date;
}

std::string FormatDate(Date date) {
    // %04d and %02u pad with zeros, so year 2026, month 1, day 5 prints 2026-01-05.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

int daysBetween(Date a, Date b) {
    // Both dates become day counts on the system clock, so their difference is in whole days: from
    // 2026-12-12 to 2026-12-10 gives -2.
    return static_cast<int>((std::chrono::sys_days(b) - std::chrono::sys_days(a)).count());
}

} // namespace fincalc
