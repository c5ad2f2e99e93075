// Current ratio: the current assets over the current liabilities, judged against 1.5 and 2.
#include "calc/statements/Verdicts.h"

namespace fincalc {

ScreenDesign declareForm56() {
    using namespace statements;
    return ScreenDesign(56)
        .field("Text1", "流动资产合计", "Label1")
        .field("Text2", "流动负债合计", "Label2")
        .button("Command1", "流动比率",
                ratio("流动比率＝（流动资合计产÷流动负债合计）×100%", "流动负债合计须大于0",
                      currentRatioVerdicts()))
        .cancel("Command4")
        .exit("Command5");
}

} // namespace fincalc
