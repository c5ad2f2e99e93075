// Depreciation of a fixed asset: straight line, double declining balance, sum of the years' digits,
// year by year to the cent, with the tax shield when a tax rate is given.
#include "app/Session.h"
#include "calc/tools/Depreciation.h"

#include <string>
#include <vector>

namespace fincalc {

namespace {

// The formula line of a method, with its value for the asset.
void printFormula(Ctx& c, DepreciationMethod method, const Asset& asset) {
    // C − S in cents is divided by 100 so the formula lines show amounts in currency units, while
    // the table below stays in whole cents.
    const Num n = asset.years, base = Num(Real(asset.cost - asset.salvage) / 100);
    switch (method) {
    case DepreciationMethod::StraightLine:
        return c.print("年折旧额=(C-S)/n=", base / n);
    case DepreciationMethod::DoubleDeclining:
        // e.g. n = 5 gives a rate of 0.4.
        c.print("年折旧率=2/n=", 2 / n);
        // Only the rule is printed for double declining, since each year's amount depends on a
        // book value that the table shows.
        return c.print("前n-2年：折旧额=年初账面价值*2/n；最后两年：各为(第n-1年年初账面价值-S)/2");
    case DepreciationMethod::SumOfYears:
        // e.g. n = 5 gives 5 × 6 / 2 = 15.
        c.print("年数总和=n(n+1)/2=", n * (n + 1) / 2);
        return c.print("第k年折旧额=(C-S)*(n-k+1)/(n(n+1)/2)");
    }
}

// Each button gets its own handler capturing the method, so all three share one path for reading,
// printing and totalling.
Handler depreciate(DepreciationMethod method) {
    return [method](Ctx& c) {
        const AssetReading reading = readAsset(c);
        if (!reading.asset)
            return c.message(reading.problem);
        const Asset& asset = *reading.asset;
        // The tax rate is present only when Text4 holds text, and its presence chooses both the
        // extra shield column and the longer total line.
        const auto t = reading.taxRate;
        printFormula(c, method, asset);
        if (t)
            c.printHeader({"年份", "折旧额", "累计折旧", "年末账面价值", "折旧抵税额"});
        else
            c.printHeader({"年份", "折旧额", "累计折旧", "年末账面价值"});
        Cents accumulated = 0, shields = 0;
        const std::vector<Cents> years = depreciation(asset, method);
        for (std::size_t k = 0; k < years.size(); ++k) {
            accumulated += years[k];
            const NumberText year{std::to_string(k + 1), NumberKind::Count};
            // The year-end book value is C less the depreciation so far; since the years sum to C
            // − S, the last row shows S, e.g. C 100000, S 4000, n 5 straight line gives 19200 a
            // year and 4000 left after year 5.
            const NumberText values[] = {amount(years[k]), amount(accumulated),
                                         amount(asset.cost - accumulated)};
            if (!t) {
                c.printRow(year, "  ", values[0], "  ", values[1], "  ", values[2]);
                continue;
            }
            // Each year's shield is rounded to the cent before it is added, so the total equals
            // the sum of the printed column; e.g. 19200.00 × 0.25 = 4800.00.
            const Cents shield = std::llround(Real(years[k]) * *t);
            shields += shield;
            c.printRow(year, "  ", values[0], "  ", values[1], "  ", values[2], "  ", amount(shield));
        }
        if (t)
            c.print("合计  ", amount(accumulated), "  折旧抵税额合计  ", amount(shields));
        else
            c.print("合计  ", amount(accumulated));
    };
}

} // namespace

ScreenDesign declareForm167() {
    return ScreenDesign(167)
        .title("折旧计算")
        .heading("Label1", "折旧计算")
        .field("Text1", "固定资产原值C=")
        .field("Text2", "预计净残值S=")
        .field("Text3", "使用年限n=")
        .field("Text4", "所得税税率t=")
        .example({{"Text1", "100000"}, {"Text2", "4000"}, {"Text3", "5"}, {"Text4", "0.25"}})
        .button("Command1", "直线法", depreciate(DepreciationMethod::StraightLine))
        .button("Command2", "双倍余额递减法", depreciate(DepreciationMethod::DoubleDeclining))
        .button("Command3", "年数总和法", depreciate(DepreciationMethod::SumOfYears))
        .cancel("Command4")
        .exit("Command5");
}

} // namespace fincalc
