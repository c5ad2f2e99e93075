/*
 * Reads a script one line at a time, splits each line into a verb and the rest, runs it against a
 * Session, and prints every outcome as one tab-separated line on the output stream. The Driver
 * observes its own Session, so events raised while a command runs reach the output through
 * onEvent, mixed in order with the lines the command prints itself. Each error sets a flag that
 * makes run return 1. With a workspace folder, screens are restored before the session starts and
 * reopened after it. After each command, pending changes are written back.
 */
#include "cli/Driver.h"

#include "app/Chart.h"
#include "app/ScreenFile.h"
#include "calc/statements/AnalysisSheet.h"
#include "export/Workbook.h"
#ifdef FINCALC_WORKBOOK_SHEET
#include "export/WorkbookSheet.h"
#endif
#include "home/Search.h"
#include "print/PrintModule.h"

#include <istream>
#include <ostream>

namespace fincalc {

namespace {

#ifdef FINCALC_WORKBOOK_SHEET
// With the sheet reader built in, statement imports can also read workbooks through
// readFirstSheet.
constexpr statements::WorkbookReader kWorkbookReader = &readFirstSheet;
#else
constexpr statements::WorkbookReader kWorkbookReader = nullptr; // built without Qt: CSV files only
#endif

// A screen number and a control name. The name is a view into the parsed text, so a Target must
// not outlive the command line it came from. Without a dot, screen stays 0 and control stays
// empty.
struct Target {
    int screen = 0;
    std::string_view control;
};

// "FormN.NAME"
Target parseTarget(std::string_view text) {
    // Only the first dot splits, so "Form3.a.b" gives the screen part "Form3" and the control
    // "a.b".
    const auto dot = text.find('.');
    if (dot == std::string_view::npos)
        return {};
    return {screenNumber(text.substr(0, dot)), text.substr(dot + 1)};
}

// A name as an error shows it: quoted when it is empty, or blanks at its ends would not be seen.
std::string visible(std::string_view name) {
    // Only a space or a TAB counts as blank: " x" is shown as "\" x\"", and an empty name as a
    // pair of quotes.
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    if (!name.empty() && !blank(name.front()) && !blank(name.back()))
        return std::string(name);
    return '"' + std::string(name) + '"';
}

} // namespace

// Each escaped character adds exactly one character, so the input size is a lower bound for the
// reserve. The backslash is doubled so that escapes stay distinct from literal text: the four
// input characters a, \, t, b come out as a\\tb, while a TAB between a and b gives a\tb. A CR and
// a NUL are escaped too, so every record stays on one output line.
std::string escapeField(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\0')
            out += "\\0";
        else
            out += c;
    }
    return out;
}

// The observer is added before start, so events from starting and from reopening screens are
// printed. keepWorkspace runs before start but only returns the screens to reopen; they are opened
// after start. The final save writes anything that restoring left pending.
Driver::Driver(std::ostream& out, bool echo, Files files,
               const std::optional<std::filesystem::path>& workspace)
    : out_(out), echo_(echo), files_(files) {
    session_.addObserver(this);
    const std::vector<int> reopen = workspace ? keepWorkspace(*workspace) : std::vector<int>();
    session_.start();
    for (const int screen : reopen)
        session_.open(screen);
    saveWorkspace();
}

// Takes the workspace and brings back what it kept; returns the screens whose windows were open.
std::vector<int> Driver::keepWorkspace(const std::filesystem::path& folder) {
    std::string reason;
    // InUse restores nothing and reopens no screen. Unwritable still restores, but sets
    // cannotWrite_ so that the first failed save is not reported a second time.
    switch (workspace_.keepIn(folder, &reason)) {
    case Workspace::Keeping::InUse:
        out_ << "workspace\tin use by another program, not kept: " << escapeField(folder.string()) << '\n';
        return {};
    case Workspace::Keeping::Unwritable:
        out_ << "workspace\tcannot write " << escapeField(folder.string()) << ": " << escapeField(reason)
             << '\n';
        cannotWrite_ = true;
        break;
    case Workspace::Keeping::Kept:
        break;
    }
    const Workspace::Restored restored = workspace_.restore();
    // Each file that could not be restored gets one line, naming the file it was set aside as and
    // why.
    for (const SetAside& bad : restored.bad)
        out_ << "workspace\tset aside " << escapeField(bad.file.filename().string()) << " as "
             << escapeField(bad.keptAs.filename().string()) << ": " << describe(bad.why) << '\n';
    if (restored.screens > 0)
        out_ << "workspace\trestored " << restored.screens << " screens\n";
    return restored.open;
}

void Driver::saveWorkspace() {
    // When nothing is pending, nothing is written, so a command that changed nothing touches no
    // file.
    if (!workspace_.pending())
        return;
    if (const auto failure = workspace_.save()) {
        // Only the first failure in a run of failures is printed. A later success clears the flag,
        // so the next failure is printed again.
        if (!cannotWrite_)
            out_ << "workspace\tcannot write " << escapeField(workspace_.folder().string()) << ": "
                 << escapeField(*failure) << '\n';
        cannotWrite_ = true;
    } else {
        cannotWrite_ = false;
    }
}

// Detaches from the session so that it stops calling this driver once the driver is being
// destroyed.
Driver::~Driver() { session_.removeObserver(this); }

// Each event becomes one line that starts with its kind. Message and End lines carry no screen,
// and a Write names its target as screen.control. Only the event's free text is escaped.
void Driver::onEvent(const Event& e) {
    const std::string screen = screenName(e.screen);
    switch (e.kind) {
    case Event::Kind::Show:
        out_ << "show\t" << screen << '\n';
        break;
    case Event::Kind::Hide:
        out_ << "hide\t" << screen << '\n';
        break;
    case Event::Kind::Print:
        out_ << "print\t" << screen << '\t' << escapeField(e.text) << '\n';
        break;
    case Event::Kind::Clear:
        out_ << "clear\t" << screen << '\n';
        break;
    case Event::Kind::Write:
        out_ << "write\t" << screen << '.' << e.control << '\t' << escapeField(e.text) << '\n';
        break;
    case Event::Kind::Message:
        out_ << "message\t" << escapeField(e.text) << '\n';
        break;
    case Event::Kind::Fault:
        out_ << "fault\t" << screen << '\t' << faultName(e.fault) << '\n';
        break;
    case Event::Kind::End:
        out_ << "end\n";
        break;
    case Event::Kind::Note:
        out_ << "note\t" << screen << '\t' << escapeField(e.text) << '\n';
        break;
    }
}

// Once set, the flag stays set for the whole run, so one error anywhere makes run return 1.
void Driver::error(std::string_view message) {
    failed_ = true;
    out_ << "error\t" << escapeField(message) << '\n';
}

// Stops at the end of the input or when the session ends, whichever comes first; lines after the
// end are not read. Exactly one trailing CR is dropped, so scripts with CRLF line endings run
// unchanged. The flush lets the caller check the stream state afterwards.
int Driver::run(std::istream& script) {
    std::string line;
    while (!session_.ended() && std::getline(script, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        command(line);
    }
    out_.flush();
    return failed_ ? 1 : 0;
}

bool Driver::command(std::string_view line) {
    // Blank lines and lines starting with '#' are neither echoed nor run, and trigger no workspace
    // save.
    if (line.empty() || line.front() == '#' || session_.ended())
        return !session_.ended();
    if (echo_)
        out_ << ">\t" << line << '\n';
    // The verb runs up to the first space only: "open  Form1" with two spaces gives the rest "
    // Form1", which keeps its leading blank.
    const auto space = line.find(' ');
    const std::string_view verb = line.substr(0, space);
    const std::string_view rest =
        space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    if (!runCommand(verb, rest))
        error("unknown command: " + std::string(line));
    // Runs after every command that got this far, failed ones included. saveWorkspace itself
    // writes only when something is pending.
    saveWorkspace();
    return !session_.ended();
}

// Carries out one command, reporting an error when it cannot; false for an unknown verb.
bool Driver::runCommand(std::string_view verb, std::string_view rest) {
    // Reports the argument text and returns true, so the caller does not also report an unknown
    // command.
    const auto fail = [&](std::string_view why) {
        error(std::string(why) + ": " + visible(rest));
        return true;
    };

    if (verb == "menu") {
        if (!session_.visible(1))
            return fail("screen not shown");
        if (!session_.pickMenu(rest))
            return fail("unknown menu item");
        return true;
    }
    // dump needs only a created screen, not a shown one. close fails when the session reports that
    // the screen was not shown.
    if (verb == "open" || verb == "close" || verb == "dump") {
        const int screen = screenNumber(rest);
        if (!session_.exists(screen))
            return fail("unknown screen");
        if (verb == "open") {
            session_.open(screen);
        } else if (verb == "close") {
            if (!session_.close(screen))
                return fail("screen not shown");
        } else {
            const Screen* s = session_.screen(screen);
            if (!s)
                return fail("screen not shown");
            // This relies on every field of the design having an entry in texts.
            for (const Control* field : s->design.fields())
                out_ << "text\t" << screenName(screen) << '.' << field->name << '\t'
                     << escapeField(s->texts.find(field->name)->second) << '\n';
            for (const PrintedLine& printed : s->lines)
                out_ << "line\t" << screenName(screen) << '\t' << escapeField(printed.text) << '\n';
        }
        return true;
    }
    // The checks run in this order: only type may have text after the name; the name needs a dot;
    // the screen must exist; a created screen must have the control; the screen must be shown
    // unless reading; type and read need an input field. For example, "click Form2.Cmd1 x" fails
    // as a bad command. When s is non-null here, control is non-null too.
    if (verb == "type" || verb == "click" || verb == "read") {
        const auto space = rest.find(' ');
        const std::string_view name = rest.substr(0, space);
        const Target target = parseTarget(name);
        if (verb != "type" && space != std::string_view::npos)
            return fail("bad command");
        if (name.find('.') == std::string_view::npos)
            return fail("no control named (write FormN.NAME)");
        if (!session_.exists(target.screen))
            return fail("unknown screen");
        const Screen* s = session_.screen(target.screen);
        const Control* control = s ? s->design.find(target.control) : nullptr;
        if (s && !control)
            return fail("no control " + visible(target.control) + " on " + screenName(target.screen));
        if (!s || (verb != "read" && !s->visible))
            return fail("screen not shown");
        if (verb != "click" && control->kind != ControlKind::Field)
            return fail("not an input field");
        if (verb == "type") {
            // type with no text after the name types an empty text.
            const std::string_view text =
                space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
            session_.type(target.screen, target.control, std::string(text));
        } else if (verb == "click") {
            session_.click(target.screen, target.control);
        } else {
            out_ << "text\t" << screenName(target.screen) << '.' << control->name << '\t'
                 << escapeField(s->texts.find(control->name)->second) << '\n';
        }
        return true;
    }
    // The candidates the search box offers for a text, best first; nothing changes.
    if (verb == "search") {
        for (const SearchCandidate& hit : searchCandidates(rest))
            out_ << "hit\t" << hit.keyword << '\n';
        return true;
    }
    // history takes either nothing or the word "clear"; anything else is a bad command.
    if (verb == "history") {
        if (rest == "clear")
            workspace_.clearHistory();
        else if (rest.empty())
            printHistory();
        else
            return fail("bad command");
        return true;
    }
    if (verb == "chart") {
        // The checks run in order: the screen exists, it has a chart, and it is shown.
        const int screen = screenNumber(rest);
        if (!session_.exists(screen))
            return fail("unknown screen");
        if (!hasChart(screen))
            return fail("no chart");
        if (!session_.visible(screen))
            return fail("screen not shown");
        printChart(screen);
        return true;
    }
    // Saving, exporting and writing a PDF take a created screen, as `dump` does; loading a shown
    // one, as `type` does, and so does importing a statement file into the statement analysis.
    if (verb == "save" || verb == "load" || verb == "export" || verb == "pdf" || verb == "import") {
        // The path is everything after the first space after the screen, so it may itself contain
        // spaces. The screen checks come before the file permission check, so Refused still
        // reports unknown or hidden screens first.
        const auto space = rest.find(' ');
        const int screen = screenNumber(rest.substr(0, space));
        const std::string path =
            space == std::string_view::npos ? std::string() : std::string(rest.substr(space + 1));
        if (path.empty())
            return fail("bad command");
        if (!session_.exists(screen))
            return fail("unknown screen");
        const Screen* s = session_.screen(screen);
        if (!s || ((verb == "load" || verb == "import") && !s->visible))
            return fail("screen not shown");
        if (files_ == Files::Refused)
            return fail("files are not allowed here");
        if (verb == "import") {
            // Only the statement analysis screen accepts an import; the import reports its own
            // outcome.
            if (screen != statements::kAnalysisScreen)
                return fail("no import on this screen");
            statements::importStatement(session_, path, kWorkbookReader);
            return true;
        }
        // Each operation returns a refusal that is empty on success; any other verb reaching this
        // point is pdf.
        const auto refused = verb == "save"     ? saveScreen(*s, path)
                             : verb == "load"   ? openScreen(session_, screen, path)
                             : verb == "export" ? exportWorkbook(*s, path)
                                                : writePdf(*s, reportOf(*s), path);
        if (refused)
            return fail(describe(*refused));
        // Only save and export may add a note; load and pdf never print one.
        const std::string note = verb == "save"     ? fileLinesNote(*s)
                                 : verb == "export" ? workbookLinesNote(*s)
                                                    : "";
        if (!note.empty())
            out_ << "message\t" << escapeField(note) << '\n';
        return true;
    }
    // Reaching here means the verb is unknown; the caller reports the whole line.
    return false;
}

// Every recorded press, oldest first: when, which screen and button, the fields it had typed
// (those not in their first state) and the lines it printed.
void Driver::printHistory() {
    const History& history = workspace_.history();
    for (std::size_t i = 0; i < history.size(); ++i) {
        const HistoryEntry& entry = history[i];
        const std::string form = screenName(entry.screen.screen);
        // Each press line is followed by the fields and printed lines kept with that press.
        out_ << "press\t" << localTime(entry.time) << '\t' << form << '.' << entry.button << '\t'
             << escapeField(buttonCaption(entry)) << '\n';
        for (const FieldEntry& field : entry.screen.fields)
            out_ << "text\t" << form << '.' << field.name << '\t' << escapeField(field.text) << '\n';
        for (const OutputRow& line : entry.screen.lines)
            out_ << "line\t" << form << '\t' << escapeField(line.text) << '\n';
    }
}

// One line for the chart, its note, each plot with its axes, each series point and each mark.
void Driver::printChart(int screen) {
    const std::string form = screenName(screen);
    // The chart is rebuilt from the screen's current texts on every call.
    const Chart chart = chartOf(screen, Fields(session_.screen(screen)->texts));
    out_ << "chart\t" << form << '\t' << escapeField(chart.title) << '\n';
    if (!chart.note.empty())
        out_ << "note\t" << form << '\t' << escapeField(chart.note) << '\n';
    for (const ChartPlot& plot : chart.plots) {
        out_ << "plot\t" << form << '\t' << escapeField(plot.title) << '\t' << escapeField(plot.x.title)
             << '\t' << escapeField(plot.y.title) << '\n';
        for (const ChartSeries& series : plot.series)
            for (const ChartPoint& p : series.points)
                out_ << "point\t" << form << '\t' << escapeField(series.name) << '\t' << FormatNumber(p.x)
                     << '\t' << FormatNumber(p.y) << '\n';
        for (const ChartMark& mark : plot.marks)
            out_ << "mark\t" << form << '\t' << escapeField(mark.label) << '\t' << FormatNumber(mark.at.x)
                 << '\t' << FormatNumber(mark.at.y) << '\n';
    }
}

} // namespace fincalc
