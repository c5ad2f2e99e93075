// A coupon bond between a settlement date and its maturity: the clean price, accrued interest and
// dirty price at a yield, the yield at a clean price, and the duration and convexity.
#include "calc/tools/Bond.h"

namespace fincalc {

namespace {

// The bond and its coupon period, or nothing after a message naming the field to fix.
std::optional<std::pair<Bond, CouponPeriod>> bondOrMessage(Ctx& c) {
    // readBond names the field to fix in `problem`; it is shown here so the buttons only have to
    // return on nothing.
    const BondReading reading = readBond(c);
    if (!reading.bond) {
        c.message(reading.problem);
        return std::nullopt;
    }
    // The coupon period is worked out once from the settlement date and shared, so the price,
    // accrued interest, yield and sensitivities all use the same A, E, DSC and N.
    return std::pair{*reading.bond, couponPeriod(*reading.bond)};
}

// The bond, its coupon period and the yield typed in Text4, or nothing after a message.
struct PricedBond {
    Bond bond;
    CouponPeriod period;
    Num yield;
};
// The bond is checked before the yield, so a problem in its fields is reported first and the yield
// is read only for a valid bond.
std::optional<PricedBond> bondAndYieldOrMessage(Ctx& c) {
    const auto bond = bondOrMessage(c);
    if (!bond)
        return std::nullopt;
    const Num yield = c.num(4);
    // Only a yield below zero is refused; zero passes.
    if (yield < 0) {
        c.message("到期收益率不能为负数。");
        return std::nullopt;
    }
    return PricedBond{bond->first, bond->second, yield};
}

} // namespace

ScreenDesign declareForm169() {
    ScreenDesign design(169);
    design.title("债券计算")
        .heading("Label1", "债券计算")
        .dateField("Text1", "结算日=")
        .dateField("Text2", "到期日=")
        .field("Text3", "票面利率=")
        .field("Text4", "到期收益率=")
        .field("Text5", "净价（每百元面值）=")
        .field("Text6", "赎回价值（每百元面值）=")
        .field("Text7", "年付息次数（1、2或4）=")
        .field("Text8", "计息基准（0=30/360，1=实际/实际，2=实际/360，3=实际/365）=");
    // Defaults: redemption 100 per 100 of face value, one coupon a year, and basis 1,
    // actual/actual; the example sets two coupons a year and basis 0, 30/360.
    design.find("Text6")->text = "100";
    design.find("Text7")->text = "1";
    design.find("Text8")->text = "1";
    return design
        .example({{"Text1", "2008-02-15"},
                  {"Text2", "2017-11-15"},
                  {"Text3", "0.0575"},
                  {"Text4", "0.065"},
                  {"Text5", "95"},
                  {"Text7", "2"},
                  {"Text8", "0"}})
        .button("Command1", "求价格",
                [](Ctx& c) {
                    const auto priced = bondAndYieldOrMessage(c);
                    if (!priced)
                        return;
                    const auto& [b, p, yield] = *priced;
                    // Accrued interest is 100 × rate / frequency × A / E, so the dirty price on
                    // the last line is the clean price plus what has accrued since the previous
                    // coupon date.
                    const Num clean = cleanPrice(b, p, yield), accrued = accruedInterest(b, p);
                    c.print("上一付息日=" + FormatDate(p.previous) + "，下一付息日=" + FormatDate(p.next));
                    c.print("剩余付息次数N=", Num(p.remaining));
                    c.print("上一付息日至结算日天数A=", p.A);
                    c.print("付息期天数E=", p.E);
                    c.print("结算日至下一付息日天数DSC=", p.DSC);
                    c.print("净价=", clean);
                    c.print("应计利息=100*票面利率/年付息次数*A/E=", accrued);
                    c.print("全价=净价+应计利息=", clean + accrued);
                })
        .button("Command2", "求收益率",
                [](Ctx& c) {
                    const auto bond = bondOrMessage(c);
                    if (!bond)
                        return;
                    // The yield field is not read here: the clean price in Text5 alone, which must
                    // be above zero, drives the search.
                    const Num price = c.num(5);
                    if (!(price > 0))
                        return c.message("净价须大于0。");
                    const auto yield = yieldAt(bond->first, bond->second, price);
                    if (!yield)
                        return c.print("在-99%至1000%之间没有与净价相符的到期收益率");
                    c.print("到期收益率=", *yield);
                })
        .button("Command3", "久期与凸性",
                [](Ctx& c) {
                    const auto priced = bondAndYieldOrMessage(c);
                    if (!priced)
                        return;
                    // Duration and convexity are taken at the typed yield, not at the price in
                    // Text5, which this button does not read.
                    const Sensitivity s = sensitivity(priced->bond, priced->period, priced->yield);
                    c.print("麦考利久期=∑t*PV/P/f=", s.macaulay);
                    c.print("修正久期=麦考利久期/(1+y/f)=", s.modified);
                    c.print("凸性=∑CF*t(t+1)/(1+y/f)^(t+2)/(P*f^2)=", s.convexity);
                })
        .cancel("Command4")
        .exit("Command5");
}

} // namespace fincalc
