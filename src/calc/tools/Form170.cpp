// Mortgage planning: a commercial loan and a provident-fund loan repaid monthly, level payment or
// level principal, with a rate change and a prepayment compared with the plan without it.
#include "app/Session.h"
#include "calc/tools/Mortgage.h"

#include <string>
#include <tuple>

namespace fincalc {

namespace {

// The mortgage on the screen, or nothing after a message naming the field to fix.
std::optional<Mortgage> mortgageOrMessage(Ctx& c) {
    // readMortgage leaves problem empty when it returns a mortgage, so the message shows only on
    // failure and callers only test the optional.
    MortgageReading reading = readMortgage(c);
    if (!reading.mortgage)
        c.message(reading.problem);
    return reading.mortgage;
}

// A part of month k's line of a loan (payment, principal, ...): 0 after it ends or when it is not taken.
Cents partOf(const Schedule& s, Cents LoanRow::*part, std::size_t k) {
    // A loan not taken has no rows, and a prepayment can end one loan months before the other, so
    // a month past a schedule's end gives 0 instead of indexing out of range.
    return k < s.rows.size() ? s.rows[k].*part : 0;
}

Cents total(const MortgageSchedule& s, Cents LoanRow::*part, std::size_t k) {
    return partOf(s.commercial, part, k) + partOf(s.provident, part, k);
}

Cents interestOf(const MortgageSchedule& s) {
    return totalInterest(s.commercial.rows) + totalInterest(s.provident.rows);
}

// One row a month, and after a prepayment a row of the amount prepaid: all of it principal.
void printMonths(Ctx& c, const MortgageSchedule& s) {
    c.printHeader({"月份", "商业贷款月供", "公积金贷款月供", "月供合计", "本金", "利息", "剩余本金"});
    // balances is as long as the longer schedule, so the table runs to the last month of whichever
    // loan ends later.
    const std::vector<Cents> balances = s.balances();
    for (std::size_t k = 0; k < balances.size(); ++k) {
        const Cents prepaid = total(s, &LoanRow::prepaid, k);
        c.printRow(NumberText{std::to_string(k + 1), NumberKind::Count}, "  ",
                   amount(partOf(s.commercial, &LoanRow::payment, k)), "  ",
                   amount(partOf(s.provident, &LoanRow::payment, k)), "  ",
                   amount(total(s, &LoanRow::payment, k)), "  ", amount(total(s, &LoanRow::principal, k)),
                   "  ", amount(total(s, &LoanRow::interest, k)), "  ", amount(balances[k] + prepaid));
        // The prepayment line puts each loan's share under its payment column and the combined sum
        // under the total and principal columns.
        if (prepaid > 0)
            c.printRow("提前还款  ", amount(partOf(s.commercial, &LoanRow::prepaid, k)), "  ",
                       amount(partOf(s.provident, &LoanRow::prepaid, k)), "  ", amount(prepaid), "  ",
                       amount(prepaid), "  ", amount(0), "  ", amount(balances[k]));
    }
}

} // namespace

ScreenDesign declareForm170() {
    ScreenDesign design(170);
    design.title("房贷规划")
        .heading("Label1", "房贷规划")
        .field("Text1", "商业贷款金额=", 1, 0)
        .field("Text2", "商业贷款年利率=", 1, 2)
        .field("Text3", "公积金贷款金额=", 2, 0)
        .field("Text4", "公积金贷款年利率=", 2, 2)
        .field("Text5", "贷款年限=", 3, 0)
        .field("Text6", "还款方式（1等额本息，2等额本金）=", 3, 2, {}, "1")
        .field("Text7", "提前还款期次k=", 4, 0)
        .field("Text8", "提前还款金额=", 4, 2)
        .field("Text9", "提前还款后（1缩短期限，2减少月供）=", 5, 0, {}, "1")
        .field("Text10", "利率调整期次m=", 6, 0)
        .field("Text11", "调整后商业利率=", 6, 2)
        .field("Text12", "调整后公积金利率=", 7, 2);
    // The example is a one-year commercial loan of 10000 at 6 % a year with 5000 prepaid after
    // month 4; Text6 and Text9 default to 1, level payment and a shorter term.
    return design
        .example({{"Text1", "10000"}, {"Text2", "0.06"}, {"Text5", "1"}, {"Text7", "4"}, {"Text8", "5000"}})
        .button("Command1", "还款计划",
                [](Ctx& c) {
                    const auto mortgage = mortgageOrMessage(c);
                    if (!mortgage)
                        return;
                    const MortgageSchedule s = scheduleMortgage(*mortgage);
                    c.print("首月还款额=", amount(total(s, &LoanRow::payment, 0)));
                    if (mortgage->commercial)
                        c.print("商业贷款利息总额=", amount(totalInterest(s.commercial.rows)));
                    if (mortgage->provident)
                        c.print("公积金贷款利息总额=", amount(totalInterest(s.provident.rows)));
                    c.print("利息总额=", amount(interestOf(s)));
                    printMonths(c, s);
                })
        .button("Command2", "提前还款对比",
                [](Ctx& c) {
                    const auto mortgage = mortgageOrMessage(c);
                    if (!mortgage)
                        return;
                    // The prepayment month is bounded to 1 through months - 1, so at least one
                    // regular month follows it and row k - 1 exists in the plan without it.
                    const PrepaymentReading reading = readPrepayment(c, mortgage->months);
                    if (!reading.prepayment)
                        return c.message(reading.problem);
                    const Prepayment& prepayment = *reading.prepayment;
                    const MortgageSchedule before = scheduleMortgage(*mortgage);
                    const MortgageSchedule after = scheduleMortgage(*mortgage, prepayment);
                    const Cents interestBefore = interestOf(before), interestAfter = interestOf(after);
                    c.print("提前还款前利息总额=", amount(interestBefore));
                    c.print("提前还款后利息总额=", amount(interestAfter));
                    c.print("节省利息=", amount(interestBefore - interestAfter));
                    const auto k = static_cast<std::size_t>(prepayment.after);
                    // The plan without the prepayment matches the one with it through month k, so
                    // its combined balance after month k's payment is what the prepayment meets.
                    const Cents owed = before.balances()[k - 1];
                    // Since scheduleMortgage applies the prepayment to the commercial loan first,
                    // an amount covering that loan's balance clears it even while the combined
                    // balance remains.
                    if (prepayment.amount >= owed)
                        c.print("提前还款金额不低于剩余本金", amount(owed),
                                "，贷款于第" + std::to_string(k) + "月全部还清");
                    else if (mortgage->commercial && mortgage->provident &&
                             prepayment.amount >= before.commercial.rows[k - 1].balance)
                        c.print("商业贷款于第" + std::to_string(k) + "月全部还清");
                    // After a full payoff the schedules end at month k whatever Text9 holds; each
                    // loan that took a share in month k reports the months cut as the difference
                    // of the two schedules' lengths, so a 12-month loan cleared at month 4 is cut
                    // by 8 and ends at month 4.
                    if (prepayment.amount >= owed || prepayment.shortenTerm) {
                        for (const auto& [name, was, is] :
                             {std::tuple{"商业贷款", &before.commercial, &after.commercial},
                              std::tuple{"公积金贷款", &before.provident, &after.provident}})
                            if (!is->rows.empty() && is->rows[k - 1].prepaid > 0)
                                c.print(std::string(name) + "还款期缩短" +
                                        std::to_string(was->rows.size() - is->rows.size()) +
                                        "个月，最后一期为第" + std::to_string(is->rows.size()) + "月");
                    } else {
                        // Index k is month k + 1, the first payment recomputed over the months
                        // left.
                        c.print("提前还款后首月月供=", amount(total(after, &LoanRow::payment, k)));
                    }
                    printMonths(c, after);
                })
        .cancel("Command3")
        .exit("Command4");
}

} // namespace fincalc
