/*
 * Schedules a mortgage's loans one by one through repay and combines their balances. A prepayment
 * takes two passes: the regular plan, with only the rate change, gives each loan's balance after
 * the prepayment's month; the amount is split from those balances, commercial loan first, and both
 * loans are repaid again with their share. balances sums the loans month by month over the longer
 * schedule.
 */
#include "calc/tools/Mortgage.h"

#include <algorithm>

namespace fincalc {

namespace {

// The balance after month k's regular payment, 0 for a loan not taken.
Cents balanceAfter(const Schedule& schedule, int k) {
    return schedule.rows.empty() ? 0 : schedule.rows[k - 1].balance;
}

} // namespace

std::vector<Cents> MortgageSchedule::balances() const {
    std::vector<Cents> sums(std::max(commercial.rows.size(), provident.rows.size()), 0);
    for (const Schedule* s : {&commercial, &provident})
        for (std::size_t k = 0; k < s->rows.size(); ++k)
            sums[k] += s->rows[k].balance;
    return sums;
}

MortgageSchedule scheduleMortgage(const Mortgage& m, const std::optional<Prepayment>& prepayment) {
    const auto repayEach = [&](const LoanChanges& commercialChanges, const LoanChanges& providentChanges) {
        MortgageSchedule s;
        if (m.commercial)
            s.commercial = repay(*m.commercial, m.method, commercialChanges);
        if (m.provident)
            s.provident = repay(*m.provident, m.method, providentChanges);
        return s;
    };
    MortgageSchedule regular = repayEach(m.commercialChanges, m.providentChanges);
    if (!prepayment)
        return regular;
    // The balances before the prepayment are those of the regular schedule.
    LoanChanges commercial = m.commercialChanges, provident = m.providentChanges;
    const int k = prepayment->after;
    // With 8000 prepaid, 5000 owed on the commercial loan and 20000 on the provident one, the
    // shares are 5000 and 3000.
    const Cents toCommercial = std::min(prepayment->amount, balanceAfter(regular.commercial, k));
    const Cents toProvident = std::min(prepayment->amount - toCommercial, balanceAfter(regular.provident, k));
    for (auto& [changes, amount] : {std::pair{&commercial, toCommercial}, {&provident, toProvident}}) {
        // A loan given no share keeps prepaidAfter at 0, so its schedule stays the regular one.
        changes->prepaidAfter = amount > 0 ? k : 0;
        changes->prepaid = amount;
        changes->shortenTerm = prepayment->shortenTerm;
    }
    return repayEach(commercial, provident);
}

} // namespace fincalc
