// The keyword rows after the formulas: each opens one of the tools. Their keywords are found
// nowhere else in the table, so every earlier keyword does what it did before.
#include "home/SearchTable.h"

#include <array>

namespace fincalc {

namespace {

constexpr SearchEntry opens(std::string_view keyword, int target) {
    return {keyword, SearchKind::OpenScreen, target, {}};
}

constexpr std::array kRows{
    opens("现金流量分析", 163),   opens("内含报酬率计算", 163), opens("净现值计算", 163),
    opens("现值指数", 163),       opens("回收期", 163),         opens("投资回收期", 163),
    opens("利率推算", 164),       opens("期数推算", 164),       opens("到期收益率", 164),
    opens("贷款", 165),           opens("还款计划", 165),       opens("等额本息", 165),
    opens("等额本金", 165),       opens("房贷", 165),           opens("折旧计算", 167),
    opens("折旧", 167),           opens("直线法", 167),         opens("双倍余额递减法", 167),
    opens("年数总和法", 167),     opens("折旧抵税", 167),       opens("日期现金流", 168),
    opens("XNPV", 168),           opens("XIRR", 168),           opens("MIRR", 168),
    opens("修正内含报酬率", 168), opens("债券计算", 169),       opens("债券价格", 169),
    opens("债券收益率", 169),     opens("久期", 169),           opens("修正久期", 169),
    opens("凸性", 169),           opens("应计利息", 169),       opens("净价", 169),
    opens("全价", 169),           opens("房贷规划", 170),       opens("组合贷款", 170),
    opens("公积金贷款", 170),     opens("商业贷款", 170),       opens("提前还款", 170),
    opens("利率调整", 170),       opens("财务分析", 171),       opens("杜邦分析", 171),
    opens("比率分析", 171),       opens("趋势分析", 171),
};

} // namespace

std::span<const SearchEntry> toolRows() { return kRows; }

} // namespace fincalc
