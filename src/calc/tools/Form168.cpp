// Dated cash flows: the net present value and the internal rates of return of flows on any dates
// (XNPV, XIRR), and the modified internal rate of return of the amounts as periodic flows (MIRR).
#include "app/Date.h"
#include "app/Session.h"
#include "calc/tools/CashFlows.h"
#include "calc/tools/Solve.h"

#include <algorithm>
#include <string>
#include <vector>

namespace fincalc {

namespace {

constexpr int kRows = 30;
constexpr int kDaysInAYear = 365;
int dateField(int row) { return 10 + row; }
int amountField(int row) { return 40 + row; }

struct DatedFlow {
    Num amount;
    Real years; // from the first counted row's date, in years of 365 days
};

// The rows that count (those with an amount), or the message naming the row to fix.
struct DatedFlows {
    std::vector<DatedFlow> flows{};
    std::string problem{};
};

std::string rowName(int row) { return "第" + std::to_string(row) + "行"; }

DatedFlows datedFlows(const Ctx& c) {
    DatedFlows result;
    std::optional<Date> first;
    int firstRow = 0;
    for (int row = 1; row <= kRows; ++row) {
        if (!c.filled(amountField(row)))
            continue;
        const auto date = ReadDate(c.text(fieldName(dateField(row))));
        if (!date)
            return {.problem = rowName(row) +
                               "的日期无法识别或不存在（可写作2026-12-12、2026/12/12、2026.12.12、"
                               "2026年12月12日或20261212）。"};
        if (!first)
            first = date, firstRow = row;
        const int days = daysBetween(*first, *date);
        if (days < 0)
            return {.problem =
                        rowName(row) + "的日期早于第一笔现金流量（" + rowName(firstRow) + "）的日期。"};
        result.flows.push_back({c.num(amountField(row)), Real(days) / kDaysInAYear});
    }
    if (result.flows.empty())
        result.problem = "请输入各行的日期和金额。";
    return result;
}

// The amounts of the rows that count, in row order, dates ignored.
std::vector<Num> amounts(const Ctx& c) {
    std::vector<Num> values;
    for (int row = 1; row <= kRows; ++row)
        if (c.filled(amountField(row)))
            values.push_back(c.num(amountField(row)));
    return values;
}

// A rate of return needs money paid and money received.
bool paidAndReceived(const std::vector<Num>& values) {
    return std::any_of(values.begin(), values.end(), [](Num x) { return x < 0; }) &&
           std::any_of(values.begin(), values.end(), [](Num x) { return x > 0; });
}

Num xnpv(const std::vector<DatedFlow>& flows, Num r) {
    Num sum = 0;
    for (const DatedFlow& f : flows)
        sum = sum + f.amount / pow(1 + r, f.years);
    return sum;
}

// (FV of the positive amounts at the reinvestment rate / |PV of the negative ones at the finance
// rate|)^(1/(n-1)) - 1, the amounts being periods 0 to n-1.
Num mirr(const std::vector<Num>& values, Num financeRate, Num reinvestRate) {
    const int n = static_cast<int>(values.size());
    Num outflows = 0, inflows = 0;
    for (int t = 0; t < n; ++t) {
        if (values[t] < 0)
            outflows = outflows + values[t] / pow(1 + financeRate, t);
        else
            inflows = inflows + values[t] * pow(1 + reinvestRate, n - 1 - t);
    }
    return pow(inflows / -outflows, Num(1) / (n - 1)) - 1;
}

} // namespace

ScreenDesign declareForm168() {
    ScreenDesign design(168);
    design.title("日期现金流")
        .heading("Label1", "日期现金流")
        .field("Text1", "年折现率r=")
        .field("Text2", "融资利率=")
        .field("Text3", "再投资收益率=");
    // The rows as two blocks of fifteen, read down each block, and entered row by row: a row's date,
    // then its amount.
    constexpr int kBlockRows = 15, kTop = 4;
    std::vector<std::string> order{"Text1", "Text2", "Text3"};
    for (int block = 0; block < 2; ++block) {
        design.text("", "序号", kTop, 3 * block)
            .text("", "日期", kTop, 3 * block + 1)
            .text("", "金额", kTop, 3 * block + 2);
        for (int k = 0; k < kBlockRows; ++k) {
            const int row = block * kBlockRows + k + 1;
            design.text("", std::to_string(row), kTop + 1 + k, 3 * block)
                .dateBox(fieldName(dateField(row)), kTop + 1 + k, 3 * block + 1)
                .box(fieldName(amountField(row)), kTop + 1 + k, 3 * block + 2);
            order.push_back(fieldName(dateField(row)));
            order.push_back(fieldName(amountField(row)));
        }
    }
    design.entryOrder(std::move(order));
    return design
        .example({{"Text1", "0.09"},
                  {"Text2", "0.1"},
                  {"Text3", "0.12"},
                  {"Text11", "2008-01-01"},
                  {"Text41", "-10000"},
                  {"Text12", "2008-03-01"},
                  {"Text42", "2750"},
                  {"Text13", "2008-10-30"},
                  {"Text43", "4250"}})
        .button("Command1", "XNPV",
                [](Ctx& c) {
                    const Num r = c.num(1);
                    const DatedFlows dated = datedFlows(c);
                    if (!dated.problem.empty())
                        return c.message(dated.problem);
                    if (!(r > -1))
                        return c.message("年折现率r须大于-1。");
                    c.print("XNPV=∑a_k/(1+r)^((d_k-d_1)/365)=", xnpv(dated.flows, r));
                })
        .button("Command2", "XIRR",
                [](Ctx& c) {
                    const DatedFlows dated = datedFlows(c);
                    if (!dated.problem.empty())
                        return c.message(dated.problem);
                    const std::vector<Num> values = amounts(c);
                    if (!paidAndReceived(values))
                        return c.message("XIRR须至少有一笔正金额和一笔负金额。");
                    const auto rates = findRates([&](Num rate) { return xnpv(dated.flows, rate); });
                    if (rates.empty())
                        return c.print("在-99%至1000%之间没有使XNPV=0的折现率");
                    for (Real rate : rates)
                        c.print("XIRR=", Num(rate));
                    if (signChanges(values) > 1)
                        c.print("现金流量多次改变符号，内含报酬率可能不唯一");
                })
        .button("Command3", "MIRR",
                [](Ctx& c) {
                    const Num financeRate = c.num(2), reinvestRate = c.num(3);
                    const std::vector<Num> values = amounts(c);
                    if (!(financeRate > -1))
                        return c.message("融资利率须大于-1。");
                    if (!(reinvestRate > -1))
                        return c.message("再投资收益率须大于-1。");
                    if (!paidAndReceived(values))
                        return c.message("MIRR须至少有一笔正金额和一笔负金额。");
                    c.print("MIRR=(FV正金额/|PV负金额|)^(1/(n-1))-1=",
                            mirr(values, financeRate, reinvestRate));
                })
        .buttonColumns(3)
        .cancel("Command4")
        .exit("Command5");
}

} // namespace fincalc
