// Loan repayment schedules: level payment and level principal.
#include "app/Session.h"
#include "calc/tools/Loan.h"

#include <string>
#include <vector>

namespace fincalc {

namespace {

// The loan on the screen, or nothing after a message saying what is wrong with it.
std::optional<Loan> loanOrMessage(Ctx& c) {
    // readLoan gives either a loan or the text of what is wrong; the message is shown here only
    // when the loan is missing, so each button just returns on nothing without printing anything
    // more.
    LoanReading reading = readLoan(c);
    if (!reading.loan)
        c.message(reading.problem);
    return reading.loan;
}

void printSchedule(Ctx& c, const std::vector<LoanRow>& rows) {
    // One row per period in schedule order, numbered from 1, with each money column passed from
    // cents through amount().
    c.printHeader({"期数", "还款额", "本金", "利息", "剩余本金"});
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const LoanRow& r = rows[k];
        c.printRow(NumberText{std::to_string(k + 1), NumberKind::Count}, "  ", amount(r.payment), "  ",
                   amount(r.principal), "  ", amount(r.interest), "  ", amount(r.balance));
    }
}

} // namespace

ScreenDesign declareForm165() {
    ScreenDesign design(165);
    // Text4 is preset to 12 payments a year.
    design.title("贷款还款计划")
        .heading("Label1", "贷款还款计划")
        .field("Text1", "贷款金额=")
        .field("Text2", "年利率=")
        .field("Text3", "贷款年数=")
        .field("Text4", "每年还款次数=")
        .find("Text4")
        ->text = "12";
    return design
        .button("Command1", "等额本息",
                [](Ctx& c) {
                    const auto loan = loanOrMessage(c);
                    if (!loan)
                        return;
                    const auto [payment, rows] = levelPaymentSchedule(*loan);
                    // The total paid is summed row by row rather than taken as the level payment
                    // times the number of rows, so it agrees with the schedule printed below even
                    // where a row's payment is not `payment`.
                    Cents paid = 0;
                    for (const LoanRow& r : rows)
                        paid += r.payment;
                    c.print("每期还款额=", amount(payment));
                    c.print("还款总额=", amount(paid));
                    c.print("利息总额=", amount(totalInterest(rows)));
                    printSchedule(c, rows);
                })
        .button("Command2", "等额本金",
                [](Ctx& c) {
                    const auto loan = loanOrMessage(c);
                    if (!loan)
                        return;
                    const auto [principal, rows] = levelPrincipalSchedule(*loan);
                    c.print("首期还款额=", amount(rows.front().payment));
                    c.print("末期还款额=", amount(rows.back().payment));
                    // The fall from one payment to the next: the level principal instalment,
                    // turned from cents to units by /100, times loan->rate, then back to cents;
                    // e.g. 100000 cents at a rate of 0.005 gives 1000 × 0.005 = 5.
                    c.print("每期递减额=", amount(toCents(Real(principal) / 100 * loan->rate)));
                    c.print("利息总额=", amount(totalInterest(rows)));
                    printSchedule(c, rows);
                })
        .cancel("Command3")
        .exit("Command4");
}

} // namespace fincalc
