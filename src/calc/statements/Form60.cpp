// Times interest earned: the earnings before interest and tax over the interest, judged against 1
// and 3.
#include "calc/statements/Verdicts.h"

namespace fincalc {

ScreenDesign declareForm60() {
    using namespace statements;
    return ScreenDesign(60)
        .field("Text1", "息税前利润", "Label1")
        .field("Text2", "利息支出", "Label2")
        .button("Command1", "已获利息倍数",
                ratio("已获利息倍数＝息税前利润÷利息支出", "利息支出须大于0", interestCoverageVerdicts()))
        .cancel("Command4")
        .exit("Command5");
}

} // namespace fincalc
