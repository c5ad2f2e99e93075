/*
 * Finds the roots of a function of the rate by scanning a grid of tenths of a percent for sign
 * changes and bisecting each bracket, and computes the hand interpolation and the present-value
 * factors from their formulas.
 */
#include "calc/tools/Solve.h"

#include <cmath>

namespace fincalc {

namespace {

constexpr int kGridLow = -990; // the grid in tenths of a percent: rates k / 1000
constexpr int kGridHigh = 10000;

int sign(Num x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }

} // namespace

Real bisectRate(const RateFunction& f, Real lo, Real hi) {
    const int signLo = sign(f(lo));
    for (;;) {
        const Real mid = lo + (hi - lo) / 2;
        // A midpoint equal to an end means the bracket has no representable point inside; this is
        // the loop's exit besides an exact zero.
        if (mid <= lo || mid >= hi)
            return mid;
        const int s = sign(f(mid));
        if (s == 0)
            return mid;
        (s == signLo ? lo : hi) = mid;
    }
}

std::vector<Real> findRates(const RateFunction& f) {
    std::vector<Real> rates;
    Real lo = Real(kGridLow) / 1000;
    int signLo = sign(f(lo));
    for (int k = kGridLow + 1; k <= kGridHigh; ++k) {
        const Real hi = Real(k) / 1000;
        const int signHi = sign(f(hi));
        // A grid point where f is exactly zero is pushed once, when it has become lo; a sign
        // change into it is not bisected.
        if (signLo == 0)
            rates.push_back(lo);
        else if (signHi != 0 && signHi != signLo)
            rates.push_back(bisectRate(f, lo, hi));
        lo = hi;
        signLo = signHi;
    }
    if (signLo == 0)
        rates.push_back(lo);
    return rates;
}

void printInterpolation(Ctx& c, const RateFunction& f, Real rate, std::string_view name) {
    // The small offset keeps a rate a hair below a whole percent in floating point from flooring
    // one percent too low; 0.0734 gives i1 = 0.07 and i2 = 0.08.
    const Num i1 = std::floor(rate * 100 + 1e-12L) / 100, i2 = i1 + 0.01;
    const Num npv1 = f(i1), npv2 = f(i2);
    const Num interpolated = i1 + (i2 - i1) * npv1 / (npv1 - npv2);
    c.beginTable({"项目", "数值"});
    c.printRow("i1=", i1);
    c.printRow("NPV1=", npv1);
    c.printRow("i2=", i2);
    c.printRow("NPV2=", npv2);
    c.printRow("插值法：", name, "≈i1+(i2-i1)*NPV1/(NPV1-NPV2)=", interpolated);
}

Num discountFactor(Num i, Num n) { return pow(1 + i, -n); }

Num annuityFactor(Num i, Num n) {
    if (i == 0)
        return n;
    // 1 - (1+i)^-n through expm1 and log1p, which keep their digits for a rate near 0.
    return -expm1(-n * log1p(i)) / i;
}

} // namespace fincalc
