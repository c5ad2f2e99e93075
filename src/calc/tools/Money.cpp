/*
 * Prints cents as yuan with two decimals, taking the digits from the absolute value and adding the
 * sign in front, so -7 gives -0.07.
 */
#include "calc/tools/Money.h"

#include <cstdlib>

namespace fincalc {

std::string money(Cents cents) {
    const Cents whole = std::llabs(cents);
    std::string text = std::to_string(whole / 100) + '.';
    text += static_cast<char>('0' + whole % 100 / 10);
    text += static_cast<char>('0' + whole % 10);
    return cents < 0 ? '-' + text : text;
}

} // namespace fincalc
