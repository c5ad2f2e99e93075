// Loan repayment schedules, level payment and level principal, shared by the loan and mortgage
// screens and their charts. Amounts are kept in whole cents; the last period takes up the rounding so the
// balance ends at exactly 0.00, and every total is the sum of the lines shown.
#pragma once

#include "app/Fields.h"
#include "calc/tools/Money.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace fincalc {

constexpr int kMostLoanPeriods = 1200;
constexpr Real kHighestLoanRate = 10; // 1000 % a year

struct Loan {
    Cents amount;
    Real rate; // per period
    int periods;
};

// The loan on the screen (amount, yearly rate, years, payments a year in Text1 to Text4), or what
// is wrong with it.
struct LoanReading {
    std::optional<Loan> loan{};
    std::string problem{};
};

template <class Reader> LoanReading readLoan(const Reader& c) {
    const auto [amount, annualRate, years, perYear] = c.template nums<4>(1);
    if (!(amount > 0) || amount > kLargestAmount)
        return {.problem = "贷款金额须大于0，且不超过1万亿。"};
    if (annualRate < 0 || annualRate > kHighestLoanRate)
        return {.problem = "年利率须在0至1000%之间。"};
    const Real periods = years.value() * perYear.value();
    const Real whole = std::round(periods);
    if (!(years > 0) || !(perYear > 0) || std::fabs(periods - whole) > 1e-9L || whole < 1 ||
        whole > kMostLoanPeriods)
        return {.problem = "贷款年数与每年还款次数须为正数，二者之积（还款期数）须为1至1200之间的整数。"};
    // Few payments a year at a high yearly rate would charge more interest a period than a long long
    // holds in cents.
    if (annualRate > perYear * kHighestLoanRate)
        return {.problem = "每期利率（年利率÷每年还款次数）不能超过1000%。"};
    return {.loan =
                Loan{toCents(amount.value()), annualRate.value() / perYear.value(), static_cast<int>(whole)}};
}

enum class Repayment { LevelPayment, LevelPrincipal };

// What may happen during a loan's life: a new rate from a period on, and a prepayment after a
// period's regular payment, after which the loan either keeps its payment (level principal: its
// principal) and ends sooner, or keeps its end and pays less.
struct LoanChanges {
    int rateFrom = 0;     // 0: the rate never changes
    Real newRate = 0;     // per period
    int prepaidAfter = 0; // 0: no prepayment
    Cents prepaid = 0;
    bool shortenTerm = true;
};

struct LoanRow {
    Cents payment, principal, interest;
    Cents balance;     // after the period's payment and any prepayment
    Cents prepaid = 0; // repaid at once after the period's payment
};

struct Schedule {
    Cents level; // the first level payment, or the level principal
    std::vector<LoanRow> rows;
};

// The schedule of a loan: each period's interest on the balance at the rate in force, to the cent;
// level payment recomputed over the periods left when the rate changes.
Schedule repay(const Loan& loan, Repayment method, const LoanChanges& changes = {});
inline Schedule levelPaymentSchedule(const Loan& loan) { return repay(loan, Repayment::LevelPayment); }
inline Schedule levelPrincipalSchedule(const Loan& loan) { return repay(loan, Repayment::LevelPrincipal); }

Cents totalInterest(const std::vector<LoanRow>& rows);

} // namespace fincalc
