// A coupon bond between two dates: its coupon period around the settlement date under a day-count
// basis, and its price, yield, duration and convexity as the spreadsheet functions PRICE, YIELD,
// COUPDAYBS, COUPDAYS and DURATION define them. Prices are per 100 of face value.
#pragma once

#include "app/Date.h"
#include "app/Session.h"

#include <optional>
#include <string>

namespace fincalc {

enum class DayBasis { Us30360 = 0, ActualActual = 1, Actual360 = 2, Actual365 = 3 };

struct Bond {
    Date settlement, maturity;
    Num couponRate; // a year
    Num redemption; // per 100 of face value
    int frequency;  // coupons a year: 1, 2 or 4
    DayBasis basis;
};

// The bond on the screen (settlement, maturity, coupon rate in Text1 to Text3; redemption, frequency
// and basis in Text6 to Text8), or the message naming the field to fix.
struct BondReading {
    std::optional<Bond> bond{};
    std::string problem{};
};
BondReading readBond(const Ctx& c);

struct CouponPeriod {
    Date previous, next; // the coupon dates on or before and after the settlement date
    int remaining;       // N: the coupons still to be paid, the one at maturity included
    Num A;               // days from the previous coupon date to settlement (COUPDAYBS)
    Num E;               // days in the coupon period (COUPDAYS)
    Num DSC;             // days from settlement to the next coupon date
};
CouponPeriod couponPeriod(const Bond& bond);

// The coupon paid each period, 100 × rate / frequency.
Num coupon(const Bond& bond);
Num accruedInterest(const Bond& bond, const CouponPeriod& period);
// The clean price at a yearly yield.
Num cleanPrice(const Bond& bond, const CouponPeriod& period, Num yield);
// The yield at which the clean price is `price`, searched from -99 % to 1000 %; nothing when none is.
std::optional<Num> yieldAt(const Bond& bond, const CouponPeriod& period, Num price);

struct Sensitivity {
    Num macaulay, modified, convexity;
};
Sensitivity sensitivity(const Bond& bond, const CouponPeriod& period, Num yield);

} // namespace fincalc
