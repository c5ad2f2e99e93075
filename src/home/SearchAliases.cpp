// The other names a user may type for a keyword: the Latin abbreviations of finance and English
// terms. The search compares them as it compares keywords (blanks, letter case and full-width
// forms do not count), so each is written once, in its usual spelling.
#include "home/SearchTable.h"

#include <array>
#include <string_view>

namespace fincalc {

namespace {

using namespace std::string_view_literals;

constexpr std::array kAliases{
    // Investment appraisal
    SearchAlias{"NPV", "净现值"},
    SearchAlias{"IRR", "内含报酬率计算"},
    SearchAlias{"PI", "现值指数"},
    SearchAlias{"payback", "回收期"},
    SearchAlias{"depreciation", "折旧"},
    SearchAlias{"depreciation", "营业现金流量"},
    SearchAlias{"depreciation", "现金净流量"},
    // Time value of money
    SearchAlias{"PV", "现值"},
    SearchAlias{"FV", "终值"},
    SearchAlias{"PMT", "等额本息"},
    SearchAlias{"annuity", "年金"},
    SearchAlias{"perpetuity", "永续年金"},
    SearchAlias{"compound interest", "复利计算"},
    SearchAlias{"inflation", "通胀利率"},
    SearchAlias{"loan", "贷款"},
    SearchAlias{"mortgage", "房贷"},
    SearchAlias{"amortization", "还款计划"},
    SearchAlias{"YTM", "到期收益率"},
    // Risk and return, cost of capital
    SearchAlias{"β", "β系数"},
    SearchAlias{"β", "系统风险系数"},
    SearchAlias{"beta", "β系数"},
    SearchAlias{"beta", "系统风险系数"},
    SearchAlias{"CAPM", "资本资产定价模型"},
    SearchAlias{"WACC", "加权平均资本成本"},
    SearchAlias{"variance", "方差"},
    SearchAlias{"standard deviation", "标准差"},
    SearchAlias{"covariance", "协方差"},
    // Leverage
    SearchAlias{"EBIT", "息税前利润"},
    SearchAlias{"EPS", "每股收益"},
    SearchAlias{"DOL", "经营杠杆系数"},
    SearchAlias{"DFL", "财务杠杆系数"},
    SearchAlias{"DTL", "总杠杆系数"},
    // Ratios
    SearchAlias{"ROE", "净资产收益率"},
    SearchAlias{"DuPont", "净资产收益率"},
    SearchAlias{"DuPont", "杜邦分析"},
    SearchAlias{"ROA", "资产净利率"},
    SearchAlias{"ROI", "投资收益率"},
    SearchAlias{"P/E", "市盈率"},
    SearchAlias{"PE", "市盈率"},
    SearchAlias{"P/B", "市净率"},
    SearchAlias{"PB", "市净率"},
    SearchAlias{"current ratio", "流动比率"},
    SearchAlias{"quick ratio", "速动比率"},
    SearchAlias{"debt ratio", "资产负债率"},
    SearchAlias{"gross margin", "销售毛利率"},
    SearchAlias{"working capital", "营运资金"},
    // Cost management
    SearchAlias{"EOQ", "经济订货量"},
    SearchAlias{"break-even", "保本点销售量"},
    SearchAlias{"breakeven", "保本点销售量"},
    SearchAlias{"contribution margin", "边际贡献"},
    SearchAlias{"margin of safety", "安全边际"},
    SearchAlias{"residual income", "剩余收益"},
};

// Readings the pinyin library does not give for characters of the keywords: 会计 kuaiji, 银行
// yinhang, 长期 changqi, 比重 bizhong, 还款 huankuan, 差异 chayi, 调整 tiaozheng, 比率 bilv.
constexpr std::array kChang{"chang"sv, "zhang"sv};
constexpr std::array kHang{"hang"sv, "xing"sv};
constexpr std::array kLv{"lv"sv, "shuai"sv};
constexpr std::array kZhong{"zhong"sv, "chong"sv};
constexpr std::array kHuan{"huan"sv, "hai"sv};
constexpr std::array kCha{"cha"sv, "chai"sv};
constexpr std::array kShu{"shu"sv, "shuo"sv};
constexpr std::array kTiao{"tiao"sv, "diao"sv};
constexpr std::array kKuai{"kuai"sv, "hui"sv};

constexpr std::array kReadings{
    PinyinReadings{U'长', kChang}, PinyinReadings{U'行', kHang}, PinyinReadings{U'率', kLv},
    PinyinReadings{U'重', kZhong}, PinyinReadings{U'还', kHuan}, PinyinReadings{U'差', kCha},
    PinyinReadings{U'数', kShu},   PinyinReadings{U'调', kTiao}, PinyinReadings{U'会', kKuai},
};

} // namespace

std::span<const SearchAlias> searchAliases() { return kAliases; }

std::span<const PinyinReadings> financeReadings() { return kReadings; }

} // namespace fincalc
