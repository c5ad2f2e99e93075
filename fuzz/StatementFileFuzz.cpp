// Any bytes go through the statement file reader without a crash. A file it accepts holds one to five
// periods, each with a finite amount, and their analysis either computes or raises an arithmetic fault
// (which a press reports); it never shows inf or NaN.
#include "calc/statements/StatementFile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fincalc;
    using namespace fincalc::statements;
    const StatementRead read =
        readStatementFile(std::string_view(reinterpret_cast<const char*>(data), size), nullptr);
    if (!read.problem.empty())
        return 0;
    const Statements& s = read.statements;
    if (s.periods.empty() || s.periods.size() > kPeriodCount)
        std::abort();
    for (const Period& period : s.periods)
        for (const auto& amount : period.amounts)
            if (amount && !std::isfinite(*amount))
                std::abort();
    try {
        for (const RatioRow& row : ratioTable(s))
            for (const Value& v : row.values)
                if (!v.empty() && !std::isfinite(v.num().toDouble()))
                    std::abort();
    } catch (const ArithmeticFault&) {
    }
    return 0;
}
