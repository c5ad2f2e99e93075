// Variable overhead: its cost variance (spending plus efficiency) and its cost per unit.
#include "app/Session.h"

namespace fincalc {

ScreenDesign declareForm24() {
    return ScreenDesign(24)
        .field("Text1", "实际变动制造费用")
        .field("Text2", "实际使用工时")
        .field("Text3", "标准工资率")
        .field("Text4", "生产件数")
        .field("Text5", "标准工时")
        .button("Command1", "变动制造费用成本差异",
                [](Ctx& c) {
                    // Text1 to Text5 in order are the actual overhead A, actual hours H, standard
                    // rate R, units U and standard hours per unit h.
                    const auto [A, H, R, U, h] = c.nums<5>(1);
                    Value variance;
                    if (given(H > 0, "实际使用工时须大于0", variance)) {
                        // Example: A=120, H=50, R=2, U=10, h=4 gives efficiency (50-40)*2=20,
                        // spending (2.4-2)*50=20, variance 40. Spending works out to A-R*H.
                        const Num efficiency = (H - h * U) * R, spending = (A / H - R) * H;
                        variance = efficiency + spending;
                    }
                    c.print("变动制造费用成本差异=开支差异+效率差异=", variance);
                })
        .button("Command2", "单位变动制造费用成本",
                [](Ctx& c) {
                    const auto [A, H, R, U, h] = c.nums<5>(1);
                    Value perUnit;
                    // U divides A, so it must be positive; A=120 and U=10 give 12.
                    if (given(U > 0, "生产件数须大于0", perUnit))
                        perUnit = A / U;
                    c.print("单位变动制造费用成本=实际变动制造费用/生产件数=", perUnit);
                })
        .cancel("Command3")
        .exit("Command4");
}

} // namespace fincalc
