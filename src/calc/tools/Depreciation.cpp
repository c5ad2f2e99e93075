#include "calc/tools/Depreciation.h"

#include <algorithm>

namespace fincalc {

std::vector<Cents> depreciation(const Asset& asset, DepreciationMethod method) {
    const int n = asset.years;
    const Real base = Real(asset.cost - asset.salvage);
    std::vector<Cents> years;
    Cents left = asset.cost - asset.salvage; // still to depreciate: the book value less S
    for (int k = 1; k <= n; ++k) {
        Cents amount = left; // the last year takes up the rounding
        if (k < n) {
            switch (method) {
            case DepreciationMethod::StraightLine:
                amount = std::llround(base / n);
                break;
            case DepreciationMethod::SumOfYears:
                amount = std::llround(base * (n - k + 1) / (Real(n) * (n + 1) / 2));
                break;
            case DepreciationMethod::DoubleDeclining:
                // 2/n of the opening book value, salvage ignored; the last two years share what is left.
                amount = k <= n - 2 ? std::llround(Real(asset.salvage + left) * 2 / n)
                                    : std::llround(Real(left) / 2);
                break;
            }
            amount = std::min(amount, left);
        }
        left -= amount;
        years.push_back(amount);
    }
    return years;
}

} // namespace fincalc
