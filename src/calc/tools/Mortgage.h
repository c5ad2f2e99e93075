// A home purchase financed by a commercial loan, a provident-fund loan or both, repaid monthly: each
// loan scheduled on its own, with a rate change and a prepayment. Shared by the mortgage screen and
// its chart.
#pragma once

#include "calc/tools/Loan.h"

#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace fincalc {

constexpr int kLongestMortgage = 50; // years

struct Mortgage {
    std::optional<Loan> commercial{}, provident{}; // an empty or zero amount is no loan
    Repayment method = Repayment::LevelPayment;
    int months = 0;
    LoanChanges commercialChanges{}, providentChanges{}; // the rate change
};

struct Prepayment {
    int after; // the month whose regular payment comes first
    Cents amount;
    bool shortenTerm;
};

// The whole number x when it lies in [lo, hi].
inline std::optional<int> wholeIn(Num x, int lo, int hi) {
    if (!(x >= lo && x <= hi) || x.value() != std::floor(x.value()))
        return std::nullopt;
    return int(x.value());
}

// The loans and the rate change on the screen (Text1 to Text6, Text10 to Text12), or the message
// naming the field to fix.
struct MortgageReading {
    std::optional<Mortgage> mortgage{};
    std::string problem{};
};

template <class Reader> MortgageReading readMortgage(const Reader& c) {
    const auto [commercial, commercialRate, provident, providentRate, years, method] = c.template nums<6>(1);
    for (const auto& [amount, rate, name] : {std::tuple{commercial, commercialRate, "商业贷款"},
                                             std::tuple{provident, providentRate, "公积金贷款"}}) {
        if (amount < 0 || amount > kLargestAmount)
            return {.problem = std::string(name) + "金额须在0至1万亿之间。"};
        if (amount > 0 && (rate < 0 || rate > kHighestLoanRate))
            return {.problem = std::string(name) + "年利率须在0至1000%之间。"};
    }
    if (!(toCents(commercial.value()) > 0 || toCents(provident.value()) > 0))
        return {.problem = "请输入商业贷款金额或公积金贷款金额。"};
    const auto term = wholeIn(years, 1, kLongestMortgage);
    if (!term)
        return {.problem = "贷款年限须为1至50之间的整数。"};
    const auto way = wholeIn(method, 1, 2);
    if (!way)
        return {.problem = "还款方式须为1（等额本息）或2（等额本金）。"};
    Mortgage m{.method = *way == 1 ? Repayment::LevelPayment : Repayment::LevelPrincipal,
               .months = *term * 12};
    const auto loan = [&](Num amount, Num rate) -> std::optional<Loan> {
        if (toCents(amount.value()) <= 0)
            return std::nullopt;
        return Loan{toCents(amount.value()), rate.value() / 12, m.months};
    };
    m.commercial = loan(commercial, commercialRate);
    m.provident = loan(provident, providentRate);

    const auto [from, newCommercialRate, newProvidentRate] = c.template nums<3>(10);
    if (!c.filled(10)) {
        if (c.filled(11) || c.filled(12))
            return {.problem = "请输入利率调整期次m。"};
        return {.mortgage = m};
    }
    const auto month = wholeIn(from, 2, m.months);
    if (!month)
        return {.problem = "利率调整期次m须为2至" + std::to_string(m.months) + "之间的整数（贷款月数）。"};
    for (const auto& [k, rate, loanRate, changes, name] :
         {std::tuple{11, newCommercialRate, commercialRate, &m.commercialChanges, "调整后商业利率"},
          std::tuple{12, newProvidentRate, providentRate, &m.providentChanges, "调整后公积金利率"}}) {
        if (c.filled(k) && (rate < 0 || rate > kHighestLoanRate))
            return {.problem = std::string(name) + "须在0至1000%之间。"};
        changes->rateFrom = *month;
        changes->newRate = (c.filled(k) ? rate : loanRate).value() / 12; // an empty field keeps the rate
    }
    return {.mortgage = m};
}

// The prepayment on the screen (Text7 to Text9), or the message naming the field to fix.
struct PrepaymentReading {
    std::optional<Prepayment> prepayment{};
    std::string problem{};
};

template <class Reader> PrepaymentReading readPrepayment(const Reader& c, int months) {
    const auto [after, amount, then] = c.template nums<3>(7);
    const auto month = wholeIn(after, 1, months - 1);
    if (!month)
        return {.problem =
                    "提前还款期次k须为1至" + std::to_string(months - 1) + "之间的整数（贷款月数减1）。"};
    if (!(amount > 0) || amount > kLargestAmount || toCents(amount.value()) <= 0)
        return {.problem = "提前还款金额须大于0，且不超过1万亿。"};
    const auto way = wholeIn(then, 1, 2);
    if (!way)
        return {.problem = "提前还款后须为1（缩短期限）或2（减少月供）。"};
    return {.prepayment = Prepayment{*month, toCents(amount.value()), *way == 1}};
}

// Each loan's schedule, empty for a loan not taken.
struct MortgageSchedule {
    Schedule commercial{0, {}}, provident{0, {}};
    // The combined balance after each month's payment and prepayment, months 1 to the last.
    std::vector<Cents> balances() const;
};

// The prepayment goes to the commercial loan first, then to the provident one.
MortgageSchedule scheduleMortgage(const Mortgage& mortgage, const std::optional<Prepayment>& prepayment = {});

} // namespace fincalc
