// Quick ratio: the quick assets over the current liabilities, judged against 1 and 1.5.
#include "calc/statements/Verdicts.h"

namespace fincalc {

ScreenDesign declareForm59() {
    using namespace statements;
    return ScreenDesign(59)
        .field("Text1", "速动资产合计", "Label1")
        .field("Text2", "流动负债合计", "Label2")
        .button("Command1", "速动比率",
                ratio("速动比率＝（速动资合计产÷流动负债合计）×100%", "流动负债合计须大于0",
                      quickRatioVerdicts()))
        .cancel("Command4")
        .exit("Command5");
}

} // namespace fincalc
