// Amounts in whole cents, as the schedules keep them, and their printed form.
#pragma once

#include "app/Arith.h"
#include "app/Session.h"

#include <cmath>
#include <string>

namespace fincalc {

using Cents = long long;

// Bounds that keep every amount in cents exact and far inside a long long.
constexpr Real kLargestAmount = 1e12L;

inline Cents toCents(Real amount) { return std::llround(amount * 100); }

// "1234.50", "-0.07"
std::string money(Cents cents);

// An amount as a printed number item, so it stays a number in the output table and its export.
inline NumberText amount(Cents cents) { return {money(cents), NumberKind::Money}; }

} // namespace fincalc
