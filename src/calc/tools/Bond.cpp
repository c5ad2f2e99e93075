/*
 * Reads a bond from the screen and places its settlement date within the coupon schedule. It then
 * prices the bond, solves for its yield and measures its duration and convexity. readBond checks
 * the inputs and gives either a Bond or a problem text. couponPeriod comes next, because
 * accruedInterest, cleanPrice, yieldAt and sensitivity all take the CouponPeriod it returns.
 * Coupon dates are counted back from maturity in steps of 12 / frequency months.
 */
#include "calc/tools/Bond.h"

#include "calc/tools/Solve.h"

#include <algorithm>

namespace fincalc {

namespace {

using namespace std::chrono;

bool isLastOfMonth(Date d) {
    return d.day() == year_month_day_last(d.year(), month_day_last(d.month())).day();
}

// The coupon date `back` months before maturity: the maturity's day of the month, the last day of a
// shorter month, and the last day of every month when the bond matures on a month's last day.
Date couponDate(Date maturity, int back) {
    const year_month ym = year_month(maturity.year(), maturity.month()) - months(back);
    const day last = year_month_day_last(ym.year(), month_day_last(ym.month())).day();
    // Take a maturity of 31 August and go back 6 months: a common year gives 28 February, since
    // the maturity is a month end. A maturity of 30 August also gives 28 February, because 30 is
    // capped at 28, but going back 12 months from it gives 30 August.
    return {ym.year(), ym.month(), isLastOfMonth(maturity) ? last : std::min(maturity.day(), last)};
}

// Days from a to b counting 30 days to a month, by the US (NASD) rules for month ends.
int days30360(Date a, Date b) {
    int d1 = int(unsigned(a.day())), d2 = int(unsigned(b.day()));
    const bool lastOfFebruaryA = a.month() == February && isLastOfMonth(a);
    const bool lastOfFebruaryB = b.month() == February && isLastOfMonth(b);
    // From 28 February to 31 August of a common year, d1 becomes 30 as a February end. d2 then
    // becomes 30 because d1 is at least 30, so the result is 30 × 6 + 30 − 30 = 180.
    if (lastOfFebruaryA && lastOfFebruaryB)
        d2 = 30;
    if (lastOfFebruaryA)
        d1 = 30;
    if (d2 == 31 && d1 >= 30)
        d2 = 30;
    if (d1 == 31)
        d1 = 30;
    return 360 * (int(b.year()) - int(a.year())) +
           30 * (int(unsigned(b.month())) - int(unsigned(a.month()))) + d2 - d1;
}

} // namespace

BondReading readBond(const Ctx& c) {
    const auto settlement = ReadDate(c.text("Text1")), maturity = ReadDate(c.text("Text2"));
    const char* forms = "（可写作2026-12-12、2026/12/12、2026.12.12、2026年12月12日或20261212）。";
    if (!settlement)
        return {.problem = std::string("结算日无法识别或不存在") + forms};
    if (!maturity)
        return {.problem = std::string("到期日无法识别或不存在") + forms};
    if (!(*settlement < *maturity))
        return {.problem = "结算日须早于到期日。"};
    const Num rate = c.num(3), redemption = c.num(6), frequency = c.num(7), basis = c.num(8);
    if (rate < 0)
        return {.problem = "票面利率不能为负数。"};
    if (!(redemption > 0))
        return {.problem = "赎回价值须大于0。"};
    // Each accepted frequency divides 12, so couponPeriod always steps back a whole number of
    // months: 12, 6 or 3.
    if (frequency != 1 && frequency != 2 && frequency != 4)
        return {.problem = "年付息次数须为1、2或4。"};
    if (basis != 0 && basis != 1 && basis != 2 && basis != 3)
        return {.problem = "计息基准须为0、1、2或3（0=30/360，1=实际/实际，2=实际/360，3=实际/365）。"};
    return {.bond = Bond{*settlement, *maturity, rate, redemption, int(frequency.value()),
                         DayBasis(int(basis.value()))}};
}

CouponPeriod couponPeriod(const Bond& bond) {
    const int step = 12 / bond.frequency;
    int n = 1;
    // Steps back until a coupon date falls on or before settlement. That date is the previous
    // coupon, the one after it is the next, and n counts the coupons still to be paid. For
    // example, with maturity on 15 June 2030, settlement on 1 August 2029 and two coupons a year,
    // 15 December 2029 is after settlement and 15 June 2029 is not, so n = 2.
    while (couponDate(bond.maturity, n * step) > bond.settlement)
        ++n;
    CouponPeriod period{
        couponDate(bond.maturity, n * step), couponDate(bond.maturity, (n - 1) * step), n, 0, 0, 0};
    const bool thirty = bond.basis == DayBasis::Us30360;
    period.A =
        thirty ? days30360(period.previous, bond.settlement) : daysBetween(period.previous, bond.settlement);
    switch (bond.basis) {
    case DayBasis::ActualActual:
        period.E = daysBetween(period.previous, period.next);
        break;
    case DayBasis::Actual365:
        period.E = Num(365) / bond.frequency;
        break;
    default:
        period.E = Num(360) / bond.frequency;
    }
    // Under 30/360 the days to the next coupon are the nominal period length less the days
    // accrued, so A + DSC = E. The other bases count actual days.
    period.DSC = thirty ? period.E - period.A : Num(daysBetween(bond.settlement, period.next));
    return period;
}

// Per 100 of face value and per period: a 6% rate paid twice a year gives 3.
Num coupon(const Bond& bond) { return 100 * bond.couponRate / bond.frequency; }

Num accruedInterest(const Bond& bond, const CouponPeriod& period) {
    return coupon(bond) * period.A / period.E;
}

Num cleanPrice(const Bond& bond, const CouponPeriod& p, Num yield) {
    const Num C = coupon(bond), f = bond.frequency;
    if (p.remaining == 1) // within the last coupon period: simple interest to maturity
        return (bond.redemption + C) / (1 + p.DSC / p.E * yield / f) - C * p.A / p.E;
    const Num v = 1 + yield / f, first = p.DSC / p.E;
    Num price = bond.redemption / pow(v, p.remaining - 1 + first);
    for (int k = 1; k <= p.remaining; ++k)
        price = price + C / pow(v, k - 1 + first);
    return price - C * p.A / p.E;
}

std::optional<Num> yieldAt(const Bond& bond, const CouponPeriod& p, Num price) {
    const Num f = bond.frequency, rate = bond.couponRate, R = bond.redemption / 100, P = price / 100;
    if (p.remaining == 1) {
        // Clean price plus accrued interest, per unit of face value, paid now for the final coupon
        // and redemption.
        const Num paid = P + p.A / p.E * rate / f;
        return (R + rate / f - paid) / paid * f * p.E / p.DSC;
    }
    // The clean price falls as the yield rises: bisect on the side of 0 where the price lies.
    const RateFunction excess = [&](Num y) { return cleanPrice(bond, p, y) - price; };
    const Num atZero = excess(0);
    if (atZero == 0)
        return Num(0);
    // A positive excess at 0 means the given price is below the zero-yield price. The yield is
    // then positive, so the search runs from 0 up to kHighestRate. If the far end has the same
    // sign as 0, no yield in range gives the price.
    const Real end = atZero > 0 ? kHighestRate : kLowestRate;
    if ((excess(end) > 0) == (atZero > 0))
        return std::nullopt;
    return Num(atZero > 0 ? bisectRate(excess, 0, end) : bisectRate(excess, end, 0));
}

Sensitivity sensitivity(const Bond& bond, const CouponPeriod& p, Num yield) {
    const Num f = bond.frequency, v = 1 + yield / f, C = coupon(bond);
    Num price = 0, timed = 0, curved = 0;
    for (int j = 1; j <= p.remaining; ++j) {
        const Num t = j - 1 + p.DSC / p.E;
        const Num flow = j == p.remaining ? C + bond.redemption : C;
        const Num value = flow / pow(v, t);
        price = price + value;
        timed = timed + t * value;
        curved = curved + flow * t * (t + 1) / pow(v, t + 2);
    }
    // The price summed here is the full discounted value, with accrued interest not subtracted. t
    // is counted in periods, so dividing by f gives years: a single flow at t = 0.5 with two
    // coupons a year gives 0.25.
    const Num macaulay = timed / price / f;
    return {macaulay, macaulay / v, curved / (price * f * f)};
}

} // namespace fincalc
