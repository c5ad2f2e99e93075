#include "calc/tools/Loan.h"

#include <algorithm>

namespace fincalc {

namespace {

// The level payment that repays `amount` over `periods` at `rate` a period, to the cent.
Cents levelPayment(Cents amount, Real rate, int periods) {
    const Real n = periods, yuan = Real(amount) / 100;
    return toCents(rate == 0 ? yuan / n : yuan * rate / -std::expm1(-n * std::log1p(rate)));
}

// The level payment or principal that repays `balance` over `periods`.
Cents level(Repayment method, Cents balance, Real rate, int periods) {
    return method == Repayment::LevelPayment ? levelPayment(balance, rate, periods)
                                             : toCents(Real(balance) / 100 / periods);
}

Cents principalOf(Repayment method, Cents level, Cents interest, Cents balance) {
    return std::clamp(method == Repayment::LevelPayment ? level - interest : level, Cents(0), balance);
}

// The periods, at most `most`, that repay `balance` with the level payment or principal kept.
int periodsToRepay(Repayment method, Cents balance, Real rate, Cents level, int most) {
    for (int k = 1; k < most; ++k) {
        const Cents principal = principalOf(method, level, toCents(Real(balance) / 100 * rate), balance);
        if (principal == balance)
            return k;
        balance -= principal;
    }
    return most;
}

} // namespace

Schedule repay(const Loan& loan, Repayment method, const LoanChanges& changes) {
    Real rate = loan.rate;
    int last = loan.periods;
    Cents balance = loan.amount;
    Schedule schedule{level(method, balance, rate, last), {}};
    Cents current = schedule.level;
    for (int k = 1; k <= last; ++k) {
        if (k == changes.rateFrom) {
            rate = changes.newRate;
            if (method == Repayment::LevelPayment)
                current = level(method, balance, rate, last - k + 1);
        }
        const Cents interest = toCents(Real(balance) / 100 * rate);
        // Never more than is owed, so a tiny loan over many periods cannot overpay.
        const Cents principal = k == last ? balance : principalOf(method, current, interest, balance);
        balance -= principal;
        LoanRow row{principal + interest, principal, interest, balance};
        if (k == changes.prepaidAfter && balance > 0) {
            row.prepaid = std::min(changes.prepaid, balance);
            row.balance = balance -= row.prepaid;
            if (balance == 0)
                last = k;
            else if (changes.shortenTerm)
                last = k + periodsToRepay(method, balance, rate, current, last - k);
            else
                current = level(method, balance, rate, last - k);
        }
        schedule.rows.push_back(row);
    }
    return schedule;
}

Cents totalInterest(const std::vector<LoanRow>& rows) {
    Cents sum = 0;
    for (const LoanRow& r : rows)
        sum += r.interest;
    return sum;
}

} // namespace fincalc
