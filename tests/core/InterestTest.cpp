// Interest and annuity calculators: each compute button's line for worked values, failed guards
// and the faults that stop a line.
#include "ScreenCases.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using fincalc::test::Cli;

using Inputs = std::vector<std::pair<std::string, std::string>>;

// The lines a press prints; the notes of its empty values are checked with the other guards'.
std::string press(int screen, const Inputs& inputs, const std::string& button) {
    // Each press builds a fresh Cli, so no typed field or open screen carries over from one case
    // to the next; only the print and fault events are left to compare.
    return fincalc::test::withoutNotes(Cli().press(screen, inputs, button));
}

// One parameterised case. The expectation joins formula and result into a single print event, so
// an empty result means the event ends right after the formula text.
struct Line {
    int screen;
    Inputs inputs;
    std::string button;
    std::string formula;
    std::string result; // empty: the guard failed and the formula shows alone
};

// Test names: the screen, the button and what was typed.
void printCase(int screen, const Inputs& inputs, const std::string& button, std::ostream* os) {
    *os << "Form" << screen << "." << button;
    // Each typed field is appended as ",Text4=2", so cases on the same screen and button print
    // apart, for example "Form2.Command1,Text1=0.1,Text3=1000,Text4=2".
    for (const auto& [field, text] : inputs)
        *os << ',' << field << '=' << text;
}

// gtest finds this overload by argument-dependent lookup, since Line sits in the same namespace,
// and uses it in failure messages instead of dumping the struct's bytes.
void PrintTo(const Line& k, std::ostream* os) { printCase(k.screen, k.inputs, k.button, os); }

class InterestLine : public testing::TestWithParam<Line> {};

// The whole press must give exactly one event: "print", the form, a tab, then the formula and
// result as one string and a newline.
TEST_P(InterestLine, PrintsFormulaThenResult) {
    const Line& k = GetParam();
    EXPECT_EQ(press(k.screen, k.inputs, k.button),
              "print\tForm" + std::to_string(k.screen) + "\t" + k.formula + k.result + "\n");
}

// The formula texts are compared character for character, fullwidth signs and spacing included, so
// each must match what its screen prints exactly.
const std::string kPresentSingle = "P=F(P/F,i,n)=F*(1+i)^(-n)=";
const std::string kFutureSingle = "F=P(F/P,i,n)=(1+i)^n=";
const std::string kOrdinaryFuture = "F=A*(F/A,i,n)=A+A*(1+i)+A*(1+i)^2+……A*(1+i)^(n-1)=";
const std::string kOrdinaryPresent = "P=A*(P/A,i,n)=A+A*(1+i)^-1+A*(1+i)^-2+……A*(1+i)^-n=";
const std::string kRepayment = "A=P/(P/A,i,n)=p*i/(1-(1+i)^-n)=";
const std::string kDeposit = "A=F/(F/A,i,n)=F*i/((1+i)^n-1)=";
const std::string kDueFuture = "F=A*(F/A,i,n)*(1+i)=A((F/A,i,n+1)-1)=A*(((1+i)^(n+1)-1)/i-1)=";
const std::string kDuePresent = "P=A*(P/A,i,n)*(1+i)=A((P/A,i,n-1)+1)=a*(((1-(1+i)^-(n- 1)))/i+1)=";
const std::string kDeferredFuture = "F=A*(F/A,i,n)=A*((1＋i)^n－1)／i=";
const std::string kDeferredPresent = "P=A*((P/A,i,n)-(P/A,i,s))=A*((1-(1+i)^-(n+s-2))/i-(1-(1+i)^-(s-2))/i)=";
const std::string kPerpetuity = "P=A/i=";
const std::string kEffectiveRate = "i=(1+(r/m))^m-1=";
const std::string kCompoundedFuture = "F=P(F/P,r/m,mn)=P*(1+(r/m)^(mn))=";
const std::string kCompoundedPresent = "P=F/(1+(r/m)^(mn))=";
const std::string kRealRate = "i=(1+r)/(1+c)-1";

// Ten percent over three periods, with a payment of 100 and a loan or a fund of 1000.
const Inputs kOrdinary{
    {"Text1", "1000"}, {"Text2", "1000"}, {"Text3", "100"}, {"Text4", "0.1"}, {"Text5", "3"}};
// Screen 5 reads the payment from Text2, the rate from Text3, the periods from Text4 and the
// deferral from Text5, which the cases add with with().
const Inputs kDeferred{{"Text2", "100"}, {"Text3", "0.1"}, {"Text4", "3"}};

// Takes the list by value and appends, so a later entry for the same field stands beside the
// earlier one rather than replacing it in the vector; the cases expect the later one to win.
Inputs with(Inputs inputs, std::string field, std::string text) {
    inputs.emplace_back(std::move(field), std::move(text));
    return inputs;
}

// Worked values: 1000 × 1.1^-2 = 826.446…, n = -2 gives 1000 × 1.21 = 1210, and n = 2.5 gives 1000
// × 1.1^2.5 = 1269.058…; n = 0, or n left blank for the future sum, fails the guard.
INSTANTIATE_TEST_SUITE_P(
    SingleSum, InterestLine,
    testing::Values(
        Line{2,
             {{"Text1", "0.1"}, {"Text3", "1000"}, {"Text4", "2"}},
             "Command1",
             kPresentSingle,
             "826.446280991736"},
        Line{2, {{"Text1", "0.1"}, {"Text3", "1000"}, {"Text4", "-2"}}, "Command1", kPresentSingle, "1210"},
        Line{2, {{"Text1", "0.1"}, {"Text3", "1000"}, {"Text4", "0"}}, "Command1", kPresentSingle, ""},
        Line{2, {{"Text1", "0.1"}, {"Text2", "1000"}, {"Text4", "2"}}, "Command2", kFutureSingle, "1210"},
        Line{2,
             {{"Text1", "0.1"}, {"Text2", "1000"}, {"Text4", "2.5"}},
             "Command2",
             kFutureSingle,
             "1269.05870628588"},
        Line{2, {{"Text1", "0.1"}, {"Text2", "1000"}}, "Command2", kFutureSingle, ""}));

// With A = 100, i = 0.1 and n = 3: F = 100 × 0.331 / 0.1 = 331 and P = 248.685…. Repaying 1000
// gives 100 / 0.248685 = 402.11, and saving 1000 gives 100 / 0.331 = 302.11. The annuity-due
// values are these times 1.1. For the deferred present value, s = 1 gives 1.73554 + 1 = 2.73554,
// hence 273.55, and s = 3 gives 3.16987 − 0.90909, hence 226.08.
INSTANTIATE_TEST_SUITE_P(
    Annuities, InterestLine,
    testing::Values(Line{3, kOrdinary, "Command1", kOrdinaryFuture, "331"},
                    Line{3, kOrdinary, "Command2", kOrdinaryPresent, "248.685199098422"},
                    Line{3, kOrdinary, "Command3", kRepayment, "402.114803625378"},
                    Line{3, kOrdinary, "Command6", kDeposit, "302.114803625378"},
                    Line{3, with(kOrdinary, "Text5", "0"), "Command1", kOrdinaryFuture, ""},
                    Line{3, with(kOrdinary, "Text5", "-1"), "Command2", kOrdinaryPresent, ""},
                    Line{3, with(kOrdinary, "Text5", ""), "Command3", kRepayment, ""},
                    Line{3, with(kOrdinary, "Text5", "0"), "Command6", kDeposit, ""},
                    Line{4, kOrdinary, "Command1", kDueFuture, "364.1"},
                    Line{4, kOrdinary, "Command2", kDuePresent, "273.553719008264"},
                    Line{4, with(kOrdinary, "Text5", "0"), "Command1", kDueFuture, ""},
                    Line{4, with(kOrdinary, "Text5", "-3"), "Command2", kDuePresent, ""},
                    Line{5, kDeferred, "Command1", kDeferredFuture, "331"},
                    Line{5, with(kDeferred, "Text5", "1"), "Command2", kDeferredPresent, "273.553719008264"},
                    Line{5, with(kDeferred, "Text5", "2"), "Command2", kDeferredPresent, "248.685199098422"},
                    Line{5, with(kDeferred, "Text5", "3"), "Command2", kDeferredPresent, "226.077453725838"},
                    Line{5, with(with(kDeferred, "Text4", "0"), "Text5", "3"), "Command2", kDeferredPresent,
                         ""},
                    Line{5, with(kDeferred, "Text4", "0"), "Command1", kDeferredFuture, ""},
                    Line{6, {{"Text1", "100"}, {"Text2", "0.05"}}, "Command1", kPerpetuity, "2000"},
                    Line{6, {{"Text1", "100"}, {"Text2", "0"}}, "Command1", kPerpetuity, ""},
                    Line{6, {{"Text1", "100"}, {"Text2", "-0.05"}}, "Command1", kPerpetuity, ""}));

// With 12% compounded 4 times, 1.03^4 − 1 = 0.12550881. With m = 0.5, √1.24 − 1 gives 0.11355, and
// r = -8 with m = 2 gives (−3)² − 1 = 8. 1000 × 1.03^8 = 1266.77, and with no periods the exponent
// is 0, leaving 1000. The real rate is 1.1 / 1.03 − 1 = 0.06796.
INSTANTIATE_TEST_SUITE_P(
    Rates, InterestLine,
    testing::Values(
        Line{7, {{"Text1", "0.12"}, {"Text2", "4"}}, "Command1", kEffectiveRate, "0.12550881"},
        Line{7, {{"Text1", "0.12"}, {"Text2", "12"}}, "Command1", kEffectiveRate, "0.12682503013197"},
        Line{7, {{"Text1", "0.12"}, {"Text2", "0.5"}}, "Command1", kEffectiveRate, "0.113552872566004"},
        // Without compounding periods the line carries the nominal rate as read.
        Line{7, {{"Text1", "0.12"}}, "Command1", kEffectiveRate, "0.12"},
        Line{7, {{"Text1", "0.12"}, {"Text2", "0"}}, "Command1", kEffectiveRate, "0.12"},
        Line{7, {{"Text1", "0.12"}, {"Text2", "-4"}}, "Command1", kEffectiveRate, "0.12"},
        Line{7, {{"Text2", "4"}}, "Command1", kEffectiveRate, "0"},
        Line{7, {{"Text1", "-8"}, {"Text2", "2"}}, "Command1", kEffectiveRate, "8"},
        Line{7,
             {{"Text1", "0.12"}, {"Text2", "4"}, {"Text3", "1000"}, {"Text5", "2"}},
             "Command2",
             kCompoundedFuture,
             "1266.77008138762"},
        Line{7,
             {{"Text1", "0.12"}, {"Text2", "4"}, {"Text4", "1000"}, {"Text5", "2"}},
             "Command3",
             kCompoundedPresent,
             "789.409234313936"},
        Line{
            7, {{"Text1", "0.12"}, {"Text2", "4"}, {"Text3", "1000"}}, "Command2", kCompoundedFuture, "1000"},
        Line{7, {{"Text1", "0.12"}, {"Text3", "1000"}, {"Text5", "2"}}, "Command2", kCompoundedFuture, ""},
        Line{7,
             {{"Text1", "0.12"}, {"Text2", "-4"}, {"Text4", "1000"}, {"Text5", "2"}},
             "Command3",
             kCompoundedPresent,
             ""},
        Line{8, {{"Text1", "0.1"}, {"Text2", "0.03"}}, "Command1", kRealRate, "0.0679611650485437"},
        Line{8, {{"Text1", "0.1"}, {"Text2", "0"}}, "Command1", kRealRate, "0.1"},
        Line{8, {{"Text1", "0.1"}}, "Command1", kRealRate, "0.1"},
        // Deflation gives a real rate above the nominal one, down to prices falling to nothing.
        Line{8, {{"Text1", "0.1"}, {"Text2", "-0.02"}}, "Command1", kRealRate, "0.122448979591837"},
        Line{8, {{"Text1", "0.1"}, {"Text2", "-1"}}, "Command1", kRealRate, ""},
        Line{8, {{"Text1", "0.1"}, {"Text2", "-1.5"}}, "Command1", kRealRate, ""}));

// A case whose press must print nothing but a single fault event; kind is the name that event
// carries after the form.
struct Fault {
    int screen;
    Inputs inputs;
    std::string button;
    std::string kind;
};

void PrintTo(const Fault& k, std::ostream* os) {
    *os << "Form" << k.screen << "." << k.button << " " << k.kind;
}

class InterestFault : public testing::TestWithParam<Fault> {};

// The fault replaces the line entirely: neither the formula nor any part of the result is printed
// before it.
TEST_P(InterestFault, StopsTheLine) {
    const Fault& k = GetParam();
    EXPECT_EQ(press(k.screen, k.inputs, k.button),
              "fault\tForm" + std::to_string(k.screen) + "\t" + k.kind + "\n");
}

// A blank rate makes each annuity factor 0/0, which IEEE 754 classes as an invalid operation,
// unlike a nonzero number over zero.
const Inputs kZeroRate = with(kOrdinary, "Text4", "");
const Inputs kDeferredZeroRate = with(with(kDeferred, "Text3", "0"), "Text5", "2");

INSTANTIATE_TEST_SUITE_P(ZeroRate, InterestFault,
                         testing::Values(Fault{3, kZeroRate, "Command1", "invalid-operation"},
                                         Fault{3, kZeroRate, "Command2", "invalid-operation"},
                                         Fault{3, kZeroRate, "Command3", "invalid-operation"},
                                         Fault{3, kZeroRate, "Command6", "invalid-operation"},
                                         Fault{4, kZeroRate, "Command1", "invalid-operation"},
                                         Fault{4, kZeroRate, "Command2", "invalid-operation"},
                                         Fault{5, kDeferredZeroRate, "Command1", "invalid-operation"},
                                         Fault{5, kDeferredZeroRate, "Command2", "invalid-operation"}));

// A rate of -1 raises 0 to a negative power, which is a division by zero. A rate of -2 with n =
// 0.5 takes the root of -1, which is invalid. 1.1^10000 and 1.03^400000 overflow. On screen 7, r =
// -4 with m = 4 makes the discount base 0.
INSTANTIATE_TEST_SUITE_P(
    PowersAndRange, InterestFault,
    testing::Values(
        // A rate of -100% leaves nothing to discount.
        Fault{2, {{"Text1", "-1"}, {"Text3", "1000"}, {"Text4", "2"}}, "Command1", "division-by-zero"},
        Fault{2, {{"Text1", "-2"}, {"Text2", "1000"}, {"Text4", "0.5"}}, "Command2", "invalid-operation"},
        Fault{2, {{"Text1", "0.1"}, {"Text2", "1000"}, {"Text4", "10000"}}, "Command2", "overflow"},
        // Every field is read, even one the formula leaves out.
        Fault{2,
              {{"Text1", "0.1"}, {"Text2", "1E999"}, {"Text3", "1000"}, {"Text4", "2"}},
              "Command1",
              "overflow"},
        Fault{6, {{"Text1", "1E308"}, {"Text2", "1E-10"}}, "Command1", "overflow"},
        Fault{7, {{"Text1", "-8"}, {"Text2", "0.5"}}, "Command1", "invalid-operation"},
        Fault{7,
              {{"Text1", "-4"}, {"Text2", "4"}, {"Text4", "1000"}, {"Text5", "1"}},
              "Command3",
              "division-by-zero"},
        Fault{7,
              {{"Text1", "0.12"}, {"Text2", "4"}, {"Text3", "1000"}, {"Text5", "1E5"}},
              "Command2",
              "overflow"},
        Fault{8, {{"Text1", "1E308"}, {"Text2", "-0.5"}}, "Command1", "overflow"}));

} // namespace
