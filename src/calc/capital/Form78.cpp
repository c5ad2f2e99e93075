// Average cost of capital weighted by market values.
#include "calc/capital/CostOfCapital.h"

namespace fincalc {

// Fields alternate a cost rate with its market value, for loans, bonds and common stock in turn.
ScreenDesign declareForm78() {
    return ScreenDesign(78)
        .field("Text1", "长期借款资成")
        .field("Text2", "市场价值")
        .field("Text3", "长期债券资成")
        .field("Text4", "市场价值")
        .field("Text5", "普通股资成")
        .field("Text6", "市场价值")
        .button("Command1", "市场平资成",
                [](Ctx& c) {
                    const capital::Sources s = capital::costsAboveWeights(c);
                    Value average;
                    // The average is worked out only when the market values sum to more than 0, so
                    // nothing divides by zero; the print below runs either way.
                    if (given(s.totalWeight() > 0, "市场价值之和须大于0", average))
                        average = s.weightedSum() / s.totalWeight();
                    c.print("市场平均资本成本=", average);
                })
        .cancel("Command3")
        .exit("Command4");
}

} // namespace fincalc
