// The annuity cost of a machine: its after-tax cash items, the present value of its net cash
// outflows, and the yearly amount that spreads that value over its life.
#include "calc/investment/Appraisal.h"

namespace fincalc {

namespace {

// Reads Text1 to Text7 once, at construction, into K, T, D, S, n, i and C. Every figure below is
// derived from these seven, so one Machine serves a whole button press.
struct Machine {
    explicit Machine(const Ctx& c)
        : K(c.num("Text1")), T(c.num("Text2")), D(c.num("Text3")), S(c.num("Text4")), n(c.num("Text5")),
          i(c.num("Text6")), C(c.num("Text7")) {}

    Num afterTaxCost() const { return (1 - T) * C; }
    Num taxShield() const { return D * T; }
    Num afterTaxScrap() const { return (1 - T) * S; } // at the end of the last year

    // Present value of net outflows: the purchase cost, plus the yearly after-tax cost net of the
    // tax shield times the annuity factor, less the discounted after-tax scrap. With K=100,
    // T=0.25, D=20, S=10, n=2, i=0.1, C=40: 30−5=25, times 1.7355 is 43.39; the scrap of 7.5
    // discounts to 6.20; PV=100+43.39−6.20=137.19.
    Value outflows() const {
        Value PV;
        // PV is filled only when the rate passes this guard, since i=0 would divide the annuity
        // factor by zero.
        if (given(i > 0, "折现率须大于0", PV))
            PV = K + (afterTaxCost() - taxShield()) * (1 - pow(1 + i, -n)) / i -
                 afterTaxScrap() * pow(1 + i, -n);
        return PV;
    }

    Value annuityCost() const { return investment::annuityCost(outflows(), i, n); }

    Num K, T, D, S, n, i, C;
};

} // namespace

ScreenDesign declareForm98() {
    using namespace investment;
    ScreenDesign design(98);
    return twoColumns(design,
                      {{"Text1", "设备购买成本"},
                       {"Text2", "所得税税率"},
                       {"Text3", "年折旧额"},
                       {"Text4", "最终报废残值"},
                       {"Text5", "使用年限"},
                       {"Text6", "投资折现率"}},
                      5, {{"Text7", "年付现成本"}})
        .button(
            "Command1", "设备净流出现值",
            [](Ctx& c) {
                const Machine m(c);
                const Num C1 = m.afterTaxCost(), D1 = m.taxShield(), S1 = m.afterTaxScrap();
                const Value PV = m.outflows();
                c.print("税后付现成本=年付现成本*（1-所得税税率）=", C1);
                c.print("折旧抵税额=年折旧额*所得税税率=", D1);
                c.print("最后一年年末税后残值收入=最终报废残值*（1-所得税税率）=", S1);
                c.print(
                    "现金净流出现值=设备成本+（税后付现成本-折旧抵税额）*(P/A,i,n)-税后残值收入*(P/F,i,n)=",
                    PV);
            })
        .button("Command2", "年金成本",
                [](Ctx& c) { c.print("年金成本=年金净流出量现值/年金现值系数=", Machine(c).annuityCost()); })
        .button("Command5", "或")
        .cancel("Command3")
        .exit("Command4");
}

} // namespace fincalc
