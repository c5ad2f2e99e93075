#include "home/ScreenHelp.h"

#include "app/Session.h"
#include "menus/Navigation.h"

#include <algorithm>
#include <array>

namespace fincalc {

namespace {

constexpr int kHome = 1;
// At most this many lines of a button's output count as its formulas: a schedule or a table
// repeats the same line.
constexpr std::size_t kFormulaLines = 8;

// Keeps the events of a scratch session, where handlers run on empty fields.
class Recorder : public Observer {
public:
    void onEvent(const Event& event) override { events.push_back(event); }
    std::vector<Event> events;
};

// The screens the home screen's menu items show, found by picking each in a scratch session.
std::vector<std::pair<int, std::string>> homeMenuTargets() {
    std::vector<std::pair<int, std::string>> targets;
    const auto home = declareScreen(kHome);
    Session session;
    Recorder recorder;
    session.addObserver(&recorder);
    session.start();
    for (const MenuItem& item : home->menu()) {
        recorder.events.clear();
        session.pickMenu(item.name);
        for (const Event& e : recorder.events)
            if (e.kind == Event::Kind::Show)
                targets.emplace_back(e.screen, item.caption);
    }
    return targets;
}

// A keyword or caption as a name: "或净现值" names the screen "净现值".
std::string_view withoutOr(std::string_view text) {
    constexpr std::string_view kOr = "或";
    return text.starts_with(kOr) ? text.substr(kOr.size()) : text;
}

std::array<std::string, kScreenCount + 1> makeNames() {
    std::array<std::string, kScreenCount + 1> names;
    const auto nameIfUnnamed = [&](int screen, std::string_view name) {
        if (screen >= 1 && screen <= kScreenCount && names[screen].empty() && !name.empty())
            names[screen] = name;
    };
    for (int n = 1; n <= kScreenCount; ++n)
        if (const auto design = declareScreen(n); design && design->title() != screenName(n))
            nameIfUnnamed(n, design->title());
    if (const auto home = declareScreen(kHome))
        nameIfUnnamed(kHome, home->controls().front().text); // its heading, the program's name
    for (const auto& [screen, caption] : homeMenuTargets())
        nameIfUnnamed(screen, caption);
    for (const SearchEntry& row : searchTable())
        if (row.kind == SearchKind::OpenScreen)
            nameIfUnnamed(row.target, withoutOr(row.keyword));
    for (const NavigationEntry& entry : navigationTable())
        nameIfUnnamed(entry.target, withoutOr(entry.caption));
    for (int n = 1; n <= kScreenCount; ++n)
        if (!isDeclared(n))
            names[n].clear();
    return names;
}

// A printed line without its number items.
std::string formulaText(const Event& print) {
    std::string text;
    std::size_t from = 0;
    for (const Span& number : print.numbers) {
        text.append(print.text, from, number.first - from);
        from = number.last;
    }
    text.append(print.text, from);
    return text;
}

// A line printed from made-up figures, without the figures a handler wrote into its text ("每期还款额=
// 1.20" becomes "每期还款额="); empty for a row of figures.
std::string withoutFigures(std::string line) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (line.empty() || digit(line.front()))
        return {};
    for (std::size_t k = 1; k < line.size(); ++k)
        if (digit(line[k]) && line[k - 1] == '=') {
            line.resize(k);
            break;
        }
    return line;
}

bool navigates(int screen, std::string_view control) {
    return std::ranges::any_of(navigationTable(), [&](const NavigationEntry& e) {
        return e.screen == screen && e.control == control;
    });
}

// Whether a keyword names a term the screen uses: a longer one anywhere in its texts, a short one
// ("方差", "利率") only as a whole caption or as the screen's name.
bool usesTerm(std::string_view keyword, const std::vector<std::string>& texts) {
    constexpr std::size_t kShort = 3 * 3; // three Chinese characters of three bytes
    return std::ranges::any_of(texts, [&](const std::string& text) {
        return keyword.size() >= kShort ? text.find(keyword) != std::string::npos
                                        : withoutOr(text) == keyword;
    });
}

} // namespace

const std::string& readableName(int screen) {
    static const std::array<std::string, kScreenCount + 1> names = makeNames();
    static const std::string none;
    return screen >= 1 && screen <= kScreenCount ? names[screen] : none;
}

std::string windowTitle(int screen) {
    const std::string& name = readableName(screen);
    return name.empty() ? screenName(screen) : name + " - " + screenName(screen);
}

std::vector<std::string> buttonFormulas(int screen, std::string_view control) {
    std::vector<std::string> formulas;
    if (screen == kHome || navigates(screen, control))
        return formulas;
    // Pressed on a scratch copy of the screen, first with its fields empty, where a guarded result
    // stays empty and its line shows the formula alone; then, for a handler that needs figures to
    // print (an unguarded division, a loan), with a different small figure in each field; last with
    // the screen's worked example, for one whose fields must all make sense (dates, whole years).
    enum class Fill { Empty, Figures, Example };
    for (const Fill fill : {Fill::Empty, Fill::Figures, Fill::Example}) {
        Session session;
        Recorder recorder;
        session.addObserver(&recorder);
        session.start();
        if (!session.open(screen))
            return formulas;
        Screen& scratch = *session.catalogue().get(screen);
        if (fill == Fill::Example && scratch.design.example().empty())
            break;
        int k = 1;
        if (fill == Fill::Example) // typed over the texts the screen starts with
            for (const auto& [field, text] : scratch.design.example())
                scratch.texts[field] = text;
        else
            for (auto& [field, text] : scratch.texts)
                text = fill == Fill::Figures ? std::to_string(++k) : std::string();
        recorder.events.clear();
        session.click(screen, control);
        for (const Event& e : recorder.events)
            if (e.kind == Event::Kind::Print && e.screen == screen && formulas.size() < kFormulaLines)
                if (std::string text = fill == Fill::Empty ? formulaText(e) : withoutFigures(formulaText(e));
                    !text.empty())
                    formulas.push_back(std::move(text));
        if (!formulas.empty())
            break;
    }
    return formulas;
}

ScreenHelp screenHelp(int screen) {
    ScreenHelp help;
    const auto design = declareScreen(screen);
    if (!design)
        return help;
    help.title = windowTitle(screen);
    std::vector<std::string> texts{readableName(screen)};
    for (const Control& c : design->controls()) {
        switch (c.kind) {
        case ControlKind::Label:
            if (c.heading)
                help.headings.push_back(c.text);
            else if (c.buddy.empty())
                texts.push_back(c.text);
            break;
        case ControlKind::Field: {
            const auto label =
                std::ranges::find_if(design->controls(), [&](const Control& l) { return l.buddy == c.name; });
            help.fields.push_back({label != design->controls().end() ? label->text : std::string(), c.name});
            if (label != design->controls().end())
                texts.push_back(label->text);
            if (c.nameBox)
                texts.push_back(c.text);
            break;
        }
        case ControlKind::Button:
            if ((c.area == Area::Side || c.text == "退出") && !navigates(screen, c.name))
                break; // "取消", "退出", "清空": the same on every screen
            ScreenHelp::Button button{c.text, buttonFormulas(screen, c.name)};
            for (const NavigationEntry& e : navigationTable())
                if (e.screen == screen && e.control == c.name)
                    button.opens = e.target;
            texts.push_back(c.text);
            texts.insert(texts.end(), button.formulas.begin(), button.formulas.end());
            help.buttons.push_back(std::move(button));
            break;
        }
    }
    texts.insert(texts.end(), help.headings.begin(), help.headings.end());
    for (const SearchEntry& row : searchTable())
        if (row.kind != SearchKind::OpenScreen && usesTerm(row.keyword, texts))
            help.terms.push_back(&row);
    return help;
}

} // namespace fincalc
