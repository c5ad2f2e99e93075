/*
 * Checked arithmetic on Num: each operation computes in Real and passes its result through
 * checked, which throws ArithmeticFault for NaN or a magnitude beyond the largest double.
 * Division, pow, sqrt, log and log1p test their domains first and choose the fault kind
 * themselves. faultName gives the console's names, which what() also returns.
 */
#include "app/Arith.h"

#include <cmath>
#include <limits>

namespace fincalc {

std::string_view faultName(FaultKind kind) {
    switch (kind) {
    case FaultKind::DivisionByZero:
        return "division-by-zero";
    case FaultKind::Overflow:
        return "overflow";
    case FaultKind::InvalidOperation:
        return "invalid-operation";
    }
    // Reached only for a value outside the three enumerators.
    return "invalid-operation";
}

// A C string works here because every returned view is a null-terminated literal.
const char* ArithmeticFault::what() const noexcept { return faultName(kind_).data(); }

namespace {

// Raises the fault a result carries: NaN is an invalid operation, a magnitude beyond the
// largest double an overflow.
Num checked(Real r) {
    if (std::isnan(r))
        throw ArithmeticFault(FaultKind::InvalidOperation);
    // Compared in Real, so a result such as 1e308 × 10 still fits a long double but counts as
    // overflow.
    if (std::fabs(r) > static_cast<Real>(std::numeric_limits<double>::max()))
        throw ArithmeticFault(FaultKind::Overflow);
    return Num(r);
}

} // namespace

double shown(double x) { return checked(x).toDouble(); }

Num operator+(Num a, Num b) { return checked(a.value() + b.value()); }
Num operator-(Num a, Num b) { return checked(a.value() - b.value()); }
Num operator*(Num a, Num b) { return checked(a.value() * b.value()); }
// Negation changes neither magnitude nor NaN-ness, so it needs no check.
Num operator-(Num a) { return Num(-a.value()); }

Num operator/(Num a, Num b) {
    // 0/0 is an invalid operation; any other x/0 is division by zero.
    if (b.value() == 0)
        throw ArithmeticFault(a.value() == 0 ? FaultKind::InvalidOperation : FaultKind::DivisionByZero);
    return checked(a.value() / b.value());
}

// On a fault the throw comes before the assignment, so *this keeps its old value.
Num& Num::operator+=(Num b) { return *this = *this + b; }
Num& Num::operator-=(Num b) { return *this = *this - b; }
Num& Num::operator*=(Num b) { return *this = *this * b; }
Num& Num::operator/=(Num b) { return *this = *this / b; }

Num pow(Num base, Num exponent) {
    // Zero to a negative power divides by zero.
    if (base.value() == 0 && exponent.value() < 0)
        throw ArithmeticFault(FaultKind::DivisionByZero);
    return checked(std::pow(base.value(), exponent.value()));
}

Num sqrt(Num x) {
    if (x.value() < 0)
        throw ArithmeticFault(FaultKind::InvalidOperation);
    return Num(std::sqrt(x.value()));
}

Num abs(Num x) { return Num(std::fabs(x.value())); }

Num log(Num x) {
    if (x.value() == 0)
        throw ArithmeticFault(FaultKind::DivisionByZero); // ln 0 is -∞, as 1/0 is ∞
    // A negative x gives NaN here, which checked reports as an invalid operation.
    return checked(std::log(x.value()));
}

Num log1p(Num x) {
    // log1p(-1) is ln 0, faulted like log(0).
    if (x.value() == -1)
        throw ArithmeticFault(FaultKind::DivisionByZero);
    return checked(std::log1p(x.value()));
}

Num expm1(Num x) { return checked(std::expm1(x.value())); }

} // namespace fincalc
