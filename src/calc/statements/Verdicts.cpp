/*
 * Holds the verdict tables of four liquidity and solvency ratios, and the lookup that picks the
 * lines a ratio meets. Each table is a function-local static, built on the first call and shared
 * by reference after that. verdictsFor tests every entry, so several lines can hold at once.
 */
#include "calc/statements/Verdicts.h"

namespace fincalc::statements {

const Verdicts& currentRatioVerdicts() {
    static const Verdicts verdicts{within(1.5, 2, "流动比率正常，在1.5与2之间，短期偿债能力正常"),
                                   below(1.5, "流动比率较低，小于1.5，短期偿债能力较差"),
                                   above(2, "流动比率较高，小于2，短期偿债能力较好")};
    return verdicts;
}

const Verdicts& quickRatioVerdicts() {
    static const Verdicts verdicts{within(1, 1.5, "速动比率正常，在1与1.5之间，短期偿债压力正常"),
                                   below(1, "速动比率较低，小于1，短期偿债压力较高"),
                                   above(1.5, "速动比率较高，小于1.5，短期偿债压力较低")};
    return verdicts;
}

const Verdicts& debtRatioVerdicts() {
    static const Verdicts verdicts{within(0.4, 0.6, "资产负债率适宜，在40%-60%之间"),
                                   below(0.4, "资产负债率较低，小于40%"),
                                   above(0.6, "资产负债率较高，大于60%")};
    return verdicts;
}

// A ratio of exactly 3 meets both the above-1 and the at-3 entries, so it gets both lines in that
// order. A ratio of exactly 1 gets only the at-1 line, because below and above exclude their
// bound.
const Verdicts& interestCoverageVerdicts() {
    static const Verdicts verdicts{
        below(1, "当该指标小于1时，企业要支付利息支出，就得动用自有资金"),
        at(1, "当该指标等于1时，企业利用贷款创造的收益刚好够支付利息费用"),
        above(1, "当该指标大于1时，企业利用贷款创造的收益不仅能够支付利息费用，还有剩余"),
        at(3, "国际上通常认为，该指标为3时较为适当")};
    return verdicts;
}

std::vector<std::string_view> verdictsFor(const Verdicts& verdicts, double ratio) {
    std::vector<std::string_view> texts;
    for (const Verdict& verdict : verdicts)
        if (verdict.holds(ratio))
            texts.push_back(verdict.text);
    return texts;
}

} // namespace fincalc::statements
