// Depreciation of a fixed asset year by year, to the cent: straight line, double declining balance
// turning straight-line for the last two years, and sum of the years' digits. Shared by the
// depreciation screen and its chart.
#pragma once

#include "app/Fields.h"
#include "calc/tools/Money.h"

#include <optional>
#include <string>
#include <vector>

namespace fincalc {

enum class DepreciationMethod { StraightLine, DoubleDeclining, SumOfYears };

constexpr int kLongestLife = 100;

struct Asset {
    Cents cost;    // C
    Cents salvage; // S
    int years;     // n
};

// The asset on the screen (Text1 to Text3) and the tax rate (Text4, may be empty), or what is wrong.
struct AssetReading {
    std::optional<Asset> asset{};
    std::optional<Real> taxRate{};
    std::string problem{};
};

template <class Reader> AssetReading readAsset(const Reader& c) {
    const auto [cost, salvage, years, taxRate] = c.template nums<4>(1);
    if (!(cost > 0) || cost > kLargestAmount)
        return {.problem = "固定资产原值C须大于0，且不超过1万亿。"};
    if (salvage < 0 || salvage > cost)
        return {.problem = "预计净残值S须在0至固定资产原值C之间。"};
    if (!(years >= 1 && years <= kLongestLife) || years.value() != std::floor(years.value()))
        return {.problem = "使用年限n须为1至100之间的整数。"};
    if (c.filled(4) && !(taxRate >= 0 && taxRate < 1))
        return {.problem = "所得税税率t须大于等于0且小于1。"};
    AssetReading reading{.asset = Asset{toCents(cost.value()), toCents(salvage.value()), int(years.value())}};
    if (c.filled(4))
        reading.taxRate = taxRate.value();
    return reading;
}

// Each year's depreciation, years 1 to n. Their sum is C − S, and no year takes the book value below S.
std::vector<Cents> depreciation(const Asset& asset, DepreciationMethod method);

} // namespace fincalc
