// Standard fixed overhead rate per budgeted standard hour.
#include "app/Session.h"

namespace fincalc {

ScreenDesign declareForm138() {
    return ScreenDesign(138)
        .field("Text1", "固定制造费用预算数")
        .field("Text2", "预算材料标准工时")
        .button("Command1", "标准分配率",
                [](Ctx& c) {
                    // B and Hb come from Text1 and Text2 in order.
                    const auto [B, Hb] = c.nums<2>(1);
                    Value rate;
                    // The rate stays empty unless the budgeted hours are above 0; 9000 over 1500
                    // hours gives 6.
                    if (given(Hb > 0, "预算材料标准工时须大于0", rate))
                        rate = B / Hb;
                    c.print("标准分配率=固定制造费用预算数/预算产量的标准工时=", rate);
                })
        .cancel("Command2")
        .exit("Command3");
}

} // namespace fincalc
