/*
 * Routes every user action and every handler through one Session that owns the screen catalogue
 * and reports each change to its registered observers as an Event. User actions first check that
 * the session has not ended and the target screen exists or is shown. They then either change
 * field texts directly or run a control's handler through run(), which hands the handler a Ctx
 * bound to one screen. Ctx methods reach into the session's private state to change texts and
 * output lines and emit the matching events. Once end() succeeds, ended_ turns every later change
 * into a no-op.
 */
#include "app/Session.h"

#include <algorithm>
#include <stdexcept>

namespace fincalc {

namespace {

// The home screen: shown at start-up, shown again by leave(), and the screen whose closing ends
// the session.
constexpr int kHome = 1;

// Built when a handler names a field its screen lacks; for example, screen 3 and "Text7" give
// "Form3 has no field Text7".
std::logic_error noField(int screen, std::string_view field) {
    return std::logic_error("Form" + std::to_string(screen) + " has no field " + std::string(field));
}

} // namespace

// ---- what a handler does

const std::string& Ctx::text(std::string_view field) const {
    // Dereferenced unchecked: in this file a Ctx is made only by run(), and every caller of run()
    // has already checked that the screen is created.
    const Screen* s = session_.catalogue_.created(screen_);
    const auto it = s->texts.find(field);
    if (it == s->texts.end())
        throw noField(screen_, field);
    return it->second;
}

// Stores the line in the screen's output. While this screen's button handler runs, it also copies
// the line into printed_. It then emits Print, followed by one Note per reason the line carries.
void Ctx::printLine(PrintedLine line) {
    if (session_.ended_)
        return;
    session_.catalogue_.created(screen_)->lines.push_back(line);
    // Lines a button's handler prints on some other screen are stored there but left out of the
    // Press report.
    if (screen_ == session_.pressed_)
        session_.printed_.push_back(line);
    // The text is moved only after both copies are stored; the notes are read below and were not
    // moved.
    session_.emit({.kind = Event::Kind::Print,
                   .screen = screen_,
                   .text = std::move(line.text),
                   .numbers = line.numbers,
                   .table = line.table,
                   .columns = line.columns});
    for (const std::string& reason : line.notes)
        session_.emit({.kind = Event::Kind::Note, .screen = screen_, .text = reason});
}

// Column names are joined with two blanks, so {"Year","Rate"} prints "Year  Rate", and the names
// also travel with the line for front ends.
void Ctx::printHeader(std::vector<std::string> columns) {
    PrintedLine line{.table = TableRole::Header};
    for (const std::string& name : columns)
        line.text += (line.text.empty() ? "" : "  ") + name;
    line.columns = std::move(columns);
    printLine(std::move(line));
}

void Ctx::printRow(Row row) {
    // Only the first row after beginTable() gets the pending names; clearing after the move leaves
    // the vector empty for the next row.
    row.line_.columns = std::move(pendingColumns_);
    pendingColumns_.clear();
    printLine(std::move(row.line_));
}

// A screen not yet created reads through a function-static empty map that lives for the whole
// program.
Fields Ctx::fieldsOf(int screen) const {
    static const FieldTexts none;
    const Screen* s = session_.catalogue_.created(screen);
    return Fields(s ? s->texts : none);
}

// No line is printed here; the names wait for the next printRow, which carries them instead of a
// header line.
void Ctx::beginTable(std::vector<std::string> columns) { pendingColumns_ = std::move(columns); }

void Ctx::write(std::string_view field, const Value& value) {
    // Numbers go through shown() and FormatNumber, as print() formats them, so a written field
    // matches a printed value.
    setText(field, value.empty() ? std::string() : FormatNumber(shown(value.num().toDouble())));
}

void Ctx::setText(std::string_view field, std::string text) {
    // After the end, writes are dropped before the field name is checked, so an unknown field
    // throws only while the session runs.
    if (session_.ended_)
        return;
    Screen* s = session_.catalogue_.created(screen_);
    const auto it = s->texts.find(field);
    if (it == s->texts.end())
        throw noField(screen_, field);
    // The field keeps a copy and the event gets the moved text; the event's control is the map's
    // own key.
    it->second = text;
    session_.emit(
        {.kind = Event::Kind::Write, .screen = screen_, .control = it->first, .text = std::move(text)});
}

// Inclusive range of numbered fields; first > last clears nothing. An unknown number throws midway
// and leaves the earlier fields cleared.
void Ctx::clearFields(int first, int last) {
    for (int k = first; k <= last; ++k)
        setText(fieldName(k), {});
}

void Ctx::clearOutput() {
    if (session_.ended_)
        return;
    // Empties only this screen's stored lines; printed_ for a running button press keeps what it
    // collected.
    session_.catalogue_.created(screen_)->lines.clear();
    session_.emit({.kind = Event::Kind::Clear, .screen = screen_});
}

void Ctx::message(std::string_view text) {
    // Carries no screen number.
    if (!session_.ended_)
        session_.emit({.kind = Event::Kind::Message, .text = std::string(text)});
}

void Ctx::note(std::string_view text) {
    if (session_.ended_)
        return;
    // The note joins the last stored line, so replace() replays it after that line. With no output
    // yet it is only emitted, not stored.
    if (std::vector<PrintedLine>& lines = session_.catalogue_.created(screen_)->lines; !lines.empty())
        lines.back().notes.emplace_back(text);
    session_.emit({.kind = Event::Kind::Note, .screen = screen_, .text = std::string(text)});
}

bool Ctx::exists(int screen) const { return session_.exists(screen); }
bool Ctx::visible(int screen) const { return session_.visible(screen); }
// This screen is passed as the opener, so the Show event tells which screen's handler showed it.
void Ctx::show(int screen) { session_.show(screen, screen_); }
void Ctx::hide(int screen) { session_.hide(screen); }

void Ctx::leave() {
    // Hides before showing home, so observers see Hide then Show.
    session_.hide(screen_);
    session_.show(kHome, screen_);
}

// Observers may refuse, in which case the session keeps running.
void Ctx::end() { session_.end(); }

// ---- the session

void Session::addObserver(Observer* observer) { observers_.push_back(observer); }

// Removes every copy of the pointer if it was added more than once.
void Session::removeObserver(Observer* observer) { std::erase(observers_, observer); }

void Session::emit(Event event) {
    // Observers hear each event in the order they were added.
    for (Observer* o : observers_)
        o->onEvent(event);
}

// Opener 0 marks start-up.
void Session::start() { show(kHome); }

void Session::show(int screen, int opener) {
    if (ended_)
        return;
    // Looked up with get() rather than created(), since start-up relies on show() to create the
    // home screen; a number the catalogue cannot give is ignored.
    Screen* s = catalogue_.get(screen);
    if (!s)
        return;
    // Showing an already shown screen emits Show again.
    s->visible = true;
    emit({.kind = Event::Kind::Show, .screen = screen, .opener = opener});
}

void Session::hide(int screen) {
    // A screen never created, or any screen after the end, emits nothing; hiding an already hidden
    // one still emits Hide.
    Screen* s = catalogue_.created(screen);
    if (ended_ || !s)
        return;
    s->visible = false;
    emit({.kind = Event::Kind::Hide, .screen = screen});
}

void Session::end() {
    if (ended_)
        return;
    // Observers are asked in turn; the first refusal stops the loop, so later observers are not
    // asked and no End is emitted.
    for (Observer* o : observers_)
        if (!o->mayEnd())
            return;
    ended_ = true;
    emit({.kind = Event::Kind::End});
}

bool Session::visible(int screen) const {
    const Screen* s = catalogue_.created(screen);
    return s && s->visible;
}

void Session::run(int screen, const Handler& handler, std::string_view control) {
    // A handler that calls click() or pickMenu() reaches run() again and is skipped, since
    // running_ is still set.
    if (running_ || ended_ || !handler)
        return; // one handler at a time: a click during a message box waits for nothing
    running_ = true;
    Ctx ctx(*this, screen);
    try {
        handler(ctx);
    } catch (const ArithmeticFault& fault) {
        emit({.kind = Event::Kind::Fault,
              .screen = screen,
              .control = std::string(control),
              .fault = fault.kind()});
    } catch (...) {
        // Any other exception clears running_ before it propagates, so later clicks still run.
        running_ = false;
        throw;
    }
    running_ = false;
}

bool Session::open(int screen) {
    // Checks exists() rather than created(), so a screen not yet created can be opened; show()
    // then looks it up through get().
    if (ended_ || !exists(screen))
        return false;
    show(screen);
    return true;
}

bool Session::type(int screen, std::string_view field, std::string text) {
    Screen* s = catalogue_.created(screen);
    // Only a created, shown screen can be typed into.
    if (ended_ || !s || !s->visible)
        return false;
    const auto it = s->texts.find(field);
    if (it == s->texts.end())
        return false;
    // Typing the same text returns true but tells no observer.
    if (it->second != text) {
        it->second = std::move(text);
        for (Observer* o : observers_)
            o->onType(screen, it->first);
    }
    return true;
}

bool Session::restore(int screen, const FieldTexts& texts) {
    Screen* s = catalogue_.created(screen);
    if (ended_ || !s || !s->visible)
        return false;
    // Every name is checked before anything is written, so one unknown name leaves all fields as
    // they were.
    for (const auto& [field, text] : texts)
        if (!s->texts.contains(field))
            return false;
    // Relies on each design field having an entry in texts.
    for (const Control* field : s->design.fields()) { // in the order of the fields' numbers
        const auto restored = texts.find(field->name);
        std::string& now = s->texts.find(field->name)->second;
        // Only changed texts emit Write; names absent from texts keep their current text.
        if (restored == texts.end() || now == restored->second)
            continue;
        now = restored->second;
        emit({.kind = Event::Kind::Write, .screen = screen, .control = field->name, .text = now});
    }
    return true;
}

bool Session::replace(int screen, const FieldTexts& texts, const std::vector<PrintedLine>& lines) {
    // Uses get(), so a hidden or not yet created screen can be set; unlike restore(), it has no
    // visibility check.
    Screen* s = catalogue_.get(screen);
    if (ended_ || !s)
        return false;
    for (const Control* field : s->design.fields()) {
        const auto kept = texts.find(field->name);
        // A field missing from texts goes back to its design text. For example, {Text1:"5"} on a
        // screen with Text1 and Text2 sets Text1 to "5" and Text2 to its first text.
        const std::string& wanted = kept == texts.end() ? field->text : kept->second;
        std::string& now = s->texts.find(field->name)->second;
        if (now == wanted)
            continue;
        now = wanted;
        emit({.kind = Event::Kind::Write, .screen = screen, .control = field->name, .text = now});
    }
    // Identical output is left alone. Otherwise the area is cleared and every line reprinted with
    // its notes, so observers rebuild it in full.
    if (s->lines == lines)
        return true;
    s->lines.clear();
    emit({.kind = Event::Kind::Clear, .screen = screen});
    for (const PrintedLine& line : lines) {
        s->lines.push_back(line);
        emit({.kind = Event::Kind::Print,
              .screen = screen,
              .text = line.text,
              .numbers = line.numbers,
              .table = line.table,
              .columns = line.columns});
        for (const std::string& note : line.notes)
            emit({.kind = Event::Kind::Note, .screen = screen, .text = note});
    }
    return true;
}

bool Session::click(int screen, std::string_view control) {
    Screen* s = catalogue_.created(screen);
    if (ended_ || !s || !s->visible)
        return false;
    const Control* c = s->design.find(control);
    if (!c)
        return false;
    // A press is reported only for a button that has a handler and only when no handler is
    // running. A nested click therefore neither resets printed_ nor reports a press, though it
    // still returns true.
    const bool button = c->kind == ControlKind::Button && c->onClick && !running_;
    if (button) {
        // From here until the handler returns, printLine collects this screen's lines into
        // printed_.
        pressed_ = screen;
        printed_.clear();
    }
    run(screen, c->onClick, c->name);
    if (button) {
        // printed_ is not cleared afterwards, so the Press can refer to it during onPress.
        pressed_ = 0;
        for (Observer* o : observers_)
            o->onPress({screen, *c, printed_});
    }
    return true;
}

bool Session::runFor(int screen, const Handler& handler) {
    // The screen must be created but need not be shown.
    if (ended_ || !catalogue_.created(screen))
        return false;
    run(screen, handler);
    return true;
}

bool Session::pickMenu(std::string_view item) {
    // Menu items belong to the home screen's design, so the home screen must be shown.
    Screen* home = catalogue_.created(kHome);
    if (ended_ || !home || !home->visible)
        return false;
    const auto& menu = home->design.menu();
    // The first item whose name or caption matches wins.
    const auto it = std::find_if(menu.begin(), menu.end(),
                                 [&](const MenuItem& m) { return m.name == item || m.caption == item; });
    if (it == menu.end())
        return false;
    // Runs as the home screen with an empty control name.
    run(kHome, it->onClick);
    return true;
}

bool Session::close(int screen) {
    Screen* s = catalogue_.created(screen);
    if (ended_ || !s || !s->visible)
        return false;
    // Closing home asks to end; it returns true even when an observer refuses.
    if (screen == kHome) {
        end();
        return true;
    }
    // Any other screen's close control does what its "退出" does.
    const auto& controls = s->design.controls();
    // Takes the first button captioned "退出" that has a handler.
    const auto exitButton = std::find_if(controls.begin(), controls.end(), [](const Control& c) {
        return c.kind == ControlKind::Button && c.text == "退出" && c.onClick;
    });
    if (exitButton != controls.end())
        run(screen, exitButton->onClick);
    else
        run(screen, [](Ctx& c) { c.leave(); });
    return true;
}

} // namespace fincalc
