// Handler timings through the core session, with an observer receiving every event as a front end
// would: the home screen's search (a hit that prints a formula, and a miss that tries every row),
// the search box's candidates for one keystroke and the building of their index, a calculator
// press, the longest loan schedule, and the analysis of every worksheet that has one.
// Goals: a search and a keystroke's candidates within 20 µs each, the index within 5 ms (or built
// before the first keystroke needs it), a calculator press within 10 µs, a 1200-period schedule
// within 50 ms.
// Keeping the workspace, on the thread that runs the session: within 1 ms a keystroke.
// The statement analysis: every ratio of five periods within 1 ms, a 200-row statement file read
// within 20 ms.
#include "app/Session.h"
#include "app/Workspace.h"
#include "calc/statements/StatementFile.h"
#include "home/Search.h"
#include "home/SearchTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace fincalc;

constexpr int kHome = 1;

struct EventCounter : Observer {
    std::size_t events = 0;
    void onEvent(const Event&) override { ++events; }
};

// A started session showing one screen whose fields hold the given texts.
class Bench {
public:
    Bench(int screen, const std::vector<std::pair<std::string, std::string>>& texts) : screen_(screen) {
        session_.addObserver(&counter_);
        session_.start();
        session_.open(screen);
        for (const auto& [field, text] : texts)
            session_.type(screen, field, text);
    }
    ~Bench() { session_.removeObserver(&counter_); }

    // Presses the control once per iteration. The printed lines pile up in the output area, so it
    // is emptied now and then, outside the timing.
    void run(benchmark::State& state, const std::string& control) {
        counter_.events = 0;
        std::size_t presses = 0;
        for (auto _ : state) {
            session_.click(screen_, control);
            if (++presses % 4096 == 0) {
                state.PauseTiming();
                session_.catalogue().get(screen_)->lines.clear();
                state.ResumeTiming();
            }
        }
        state.counters["events/press"] =
            benchmark::Counter(static_cast<double>(counter_.events), benchmark::Counter::kAvgIterations);
        if (session_.ended() || !session_.visible(screen_))
            state.SkipWithError("the press left the screen");
    }

private:
    Session session_;
    EventCounter counter_;
    int screen_;
};

bool isFormulaKeyword(std::string_view keyword) {
    const auto table = searchTable();
    return std::any_of(table.begin(), table.end(), [&](const SearchEntry& row) {
        return row.keyword == keyword && row.kind == SearchKind::PrintFormula;
    });
}

// The search index is built once a process, at its first use: this must run first, and once.
void searchIndexBuild(benchmark::State& state) {
    for (auto _ : state)
        prepareSearch();
}
BENCHMARK(searchIndexBuild)->Iterations(1)->Unit(benchmark::kMillisecond);

// The candidates the search box offers after one keystroke: pinyin initials, the start of a
// keyword, traditional characters, an alias, and a text that matches nothing.
void searchCandidatesForKeystroke(benchmark::State& state, const char* text) {
    for (auto _ : state)
        benchmark::DoNotOptimize(searchCandidates(text));
}
BENCHMARK_CAPTURE(searchCandidatesForKeystroke, initials, "fljs");
BENCHMARK_CAPTURE(searchCandidatesForKeystroke, prefix, "复利");
BENCHMARK_CAPTURE(searchCandidatesForKeystroke, traditional, "複利計算");
BENCHMARK_CAPTURE(searchCandidatesForKeystroke, alias, "NPV");
BENCHMARK_CAPTURE(searchCandidatesForKeystroke, nothing, "没有这个词");

void searchHit(benchmark::State& state) {
    const std::string keyword = "营业周期";
    if (!isFormulaKeyword(keyword)) {
        state.SkipWithError("the search table has no formula row for the keyword yet");
        return;
    }
    Bench(kHome, {{"Text1", keyword}}).run(state, "Command1");
}
BENCHMARK(searchHit);

void searchMiss(benchmark::State& state) { Bench(kHome, {{"Text1", "没有这个词"}}).run(state, "Command1"); }
BENCHMARK(searchMiss);

void compoundInterestPress(benchmark::State& state) {
    if (!isDeclared(2)) {
        state.SkipWithError("Form2 is not declared yet");
        return;
    }
    Bench(2, {{"Text1", "0.1"}, {"Text3", "1000"}, {"Text4", "2"}}).run(state, "Command1");
}
BENCHMARK(compoundInterestPress);

// The longest loan schedule the tools print: 100 years of monthly payments, 1204 lines a press.
// Goal: within 50 ms.
void loanSchedule1200(benchmark::State& state) {
    Bench(165, {{"Text1", "1000000"}, {"Text2", "0.05"}, {"Text3", "100"}, {"Text4", "12"}})
        .run(state, "Command1");
}
BENCHMARK(loanSchedule1200)->Unit(benchmark::kMillisecond);

// A statement of five periods as a CSV file: the worksheet's items with amounts, then unknown rows
// (notes, details) up to `rows` rows, as an accounting program's export has them.
std::string statementFile(int rows) {
    std::string csv = "单位：万元\n项目,2021,2022,2023,2024,2025\n";
    for (int row = 0; row < rows; ++row) {
        const auto k = static_cast<std::size_t>(row);
        csv += k < statements::kItemCount ? std::string(statements::kItemNames[k])
                                          : "明细项目" + std::to_string(row);
        for (int period = 0; period < 5; ++period)
            csv += ",\"" + std::to_string(1000 + 37 * row + 11 * period) + ",123.45\"";
        csv += "\n";
    }
    return csv;
}

void statementImport200Rows(benchmark::State& state) {
    const std::string csv = statementFile(200);
    for (auto _ : state)
        benchmark::DoNotOptimize(statements::readStatementFile(csv, nullptr));
}
BENCHMARK(statementImport200Rows)->Unit(benchmark::kMillisecond);

void statementAnalysisFivePeriods(benchmark::State& state) {
    const statements::Statements five = statements::readStatementFile(statementFile(40), nullptr).statements;
    for (auto _ : state) {
        for (std::size_t k = 0; k < five.periods.size(); ++k)
            benchmark::DoNotOptimize(statements::analysePeriod(five, k));
        benchmark::DoNotOptimize(statements::ratioTable(five));
    }
}
BENCHMARK(statementAnalysisFivePeriods)->Unit(benchmark::kMicrosecond);

// Every declared screen with a "分析" button, its empty boxes filled with distinct amounts (names
// and headings kept), so every ratio's guard passes.
void registerAnalyses() {
    for (int number = 1; number <= kScreenCount; ++number) {
        const auto design = isDeclared(number) ? declareScreen(number) : std::nullopt;
        if (!design)
            continue;
        const auto& controls = design->controls();
        const auto analyse = std::find_if(controls.begin(), controls.end(), [](const Control& c) {
            return c.kind == ControlKind::Button && c.text == "分析";
        });
        if (analyse == controls.end())
            continue;
        std::vector<std::pair<std::string, std::string>> texts;
        for (const Control* field : design->fields())
            if (field->text.empty())
                texts.emplace_back(field->name, std::to_string(100 + 7 * texts.size()));
        const std::string name = "analysis/Form" + std::to_string(number) + "/" +
                                 std::to_string(design->fields().size()) + "_boxes";
        benchmark::RegisterBenchmark(name.c_str(),
                                     [number, texts, control = analyse->name](benchmark::State& state) {
                                         Bench(number, texts).run(state, control);
                                     });
    }
}

// A keystroke in the 180-box worksheet Form63 with the workspace kept: the change is only noted,
// and what a write needs is taken from the screen about a second later (timed here with every
// keystroke, the most it could cost); the writing itself is on another thread.
void workspaceKeystroke(benchmark::State& state) {
    char folder[] = "/tmp/fincalc-bench-XXXXXX";
    if (!::mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        Session session;
        Workspace workspace(session);
        workspace.keepIn(folder);
        session.start();
        session.open(63);
        int typed = 0;
        for (auto _ : state) {
            session.type(63, "Text40", std::to_string(++typed));
            benchmark::DoNotOptimize(workspace.take());
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(workspaceKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    registerAnalyses();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
