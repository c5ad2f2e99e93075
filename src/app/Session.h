// The one session of the program: it runs one handler at a time and reports everything it does
// as events, which the window front end renders and the console driver prints.
#pragma once

#include "app/Arith.h"
#include "app/Catalogue.h"
#include "app/Fields.h"
#include "app/Number.h"
#include "app/Printed.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fincalc {

struct Event {
    // Note: why the line just printed shows no value, or what a check found in the figures
    // (a balance sheet that does not balance); its text follows the line it explains.
    enum class Kind { Show, Hide, Print, Clear, Write, Message, Fault, End, Note };
    Kind kind;
    int screen = 0;
    std::string control{}; // the field, for Write; the clicked control, for Fault ("" for a menu item)
    std::string text{};    // the line, the field's new text, the message, or the note
    FaultKind fault = FaultKind::InvalidOperation;
    std::vector<Span> numbers{}; // for Print: the line's number items, so a front end can set them apart
    TableRole table = TableRole::None;  // for Print: the line's part in a table
    std::vector<std::string> columns{}; // for Print: the names of the columns of a table it begins
    int opener = 0; // for Show: the screen whose handler showed it; 0 at start-up or an open
};

// A button's press, once its handler has run: the lines it printed on its own screen.
struct Press {
    int screen;
    const Control& button;
    const std::vector<PrintedLine>& lines;
};

class Observer {
public:
    virtual ~Observer() = default;
    // Called as each event happens; a Message event returns when the user has answered it.
    virtual void onEvent(const Event& event) = 0;
    // Asked before the program ends; false keeps it running (a front end whose user chose to go
    // back to unsaved work).
    virtual bool mayEnd() { return true; }
    // The user changed a field's text. No event: the front end that took the typing shows it.
    virtual void onType(int /*screen*/, std::string_view /*field*/) {}
    // A button was pressed and its handler has run.
    virtual void onPress(const Press& /*press*/) {}
};

class Session;

// A number item printed as given text, such as an amount to the cent or a period's number.
struct NumberText {
    std::string text;
    NumberKind kind;
};

// What a handler may do: read its own screen's fields, print, write and clear them, show a
// message, move between screens, end the program.
class Ctx : public ReadsFields<Ctx> {
public:
    Ctx(Session& session, int screen) : session_(session), screen_(screen) {}

    int screen() const { return screen_; }
    const std::string& text(std::string_view field) const;

    // One line on this screen's output area: texts, plain numbers and values, in order. An empty
    // value that carries a reason has it noted right after the line.
    template <class... Items> void print(const Items&... items) {
        PrintedLine line;
        (append(line, items), ...);
        printLine(std::move(line));
    }
    // A table: a header line of its column names (two blanks apart), or no header line and the
    // names given to its first row; then one line a row, whose cells are its number items and the
    // texts between them.
    void printHeader(std::vector<std::string> columns);
    void beginTable(std::vector<std::string> columns);
    template <class... Items> void printRow(const Items&... items) {
        PrintedLine line{.table = TableRole::Row, .columns = std::move(pendingColumns_)};
        pendingColumns_.clear();
        (append(line, items), ...);
        printLine(std::move(line));
    }
    // A table row whose number of cells varies, built item by item as print() takes them.
    class Row {
    public:
        template <class Item> Row& add(const Item& item) {
            append(line_, item);
            return *this;
        }

    private:
        friend class Ctx;
        PrintedLine line_{.table = TableRole::Row};
    };
    void printRow(Row row);

    // Another screen's fields as they stand, read-only; a screen not yet created reads as empty.
    Fields fieldsOf(int screen) const;

    void write(std::string_view field, const Value& value); // an empty value writes empty text
    void write(int k, const Value& value) { write(fieldName(k), value); }
    void setText(std::string_view field, std::string text);
    void clearFields(int first, int last);
    void clearOutput();
    void message(std::string_view text);
    // A note on this screen's output: what a check found in the figures just computed.
    void note(std::string_view text);

    bool exists(int screen) const;
    bool visible(int screen) const;
    void show(int screen);
    void hide(int screen);
    void leave(); // hide this screen and show the home screen
    void end();

private:
    static void addNumber(PrintedLine& line, std::string_view number, NumberKind kind) {
        const std::size_t first = line.text.size();
        line.text += number;
        line.numbers.push_back({first, line.text.size(), kind});
    }
    static void append(PrintedLine& line, const char* s) { line.text += s; }
    static void append(PrintedLine& line, std::string_view s) { line.text += s; }
    static void append(PrintedLine& line, double x) {
        addNumber(line, FormatNumber(shown(x)), NumberKind::Plain);
    }
    static void append(PrintedLine& line, Num x) { append(line, x.toDouble()); }
    static void append(PrintedLine& line, const Value& v) {
        if (!v.empty())
            append(line, v.num().toDouble());
        else if (const char* reason = v.reason();
                 reason && std::find(line.notes.begin(), line.notes.end(), reason) == line.notes.end())
            line.notes.push_back(reason);
    }
    static void append(PrintedLine& line, const NumberText& f) { addNumber(line, f.text, f.kind); }
    void printLine(PrintedLine line);

    Session& session_;
    int screen_;
    std::vector<std::string> pendingColumns_; // a table's names, for its first row
};

class Session {
public:
    void addObserver(Observer* observer);
    void removeObserver(Observer* observer);

    // Start-up: the home screen is created and shown.
    void start();

    // What the user does. Each returns false, changing nothing, when the screen or control
    // does not exist or the screen is not shown.
    bool open(int screen); // as a navigation would
    bool type(int screen, std::string_view field, std::string text);
    bool click(int screen, std::string_view control);
    bool pickMenu(std::string_view item); // by item name or caption
    bool close(int screen);               // the window's close control
    // Runs a handler for a created screen, shown or not, as a click of one of its controls would
    // (the search from any window acts for the home screen).
    bool runFor(int screen, const Handler& handler);
    // Opening a saved file: the named fields of a shown screen get their texts, each change a
    // Write event; false, changing nothing, when a name is not a field of the screen.
    bool restore(int screen, const FieldTexts& texts);
    // Puts a screen, shown or not, into a kept state: the named fields get their texts, every
    // other field its first text, the output area these lines. Write, Clear and Print events
    // report the changes. False for a screen the program does not have.
    bool replace(int screen, const FieldTexts& texts, const std::vector<PrintedLine>& lines);

    // What the user sees.
    bool exists(int screen) const { return catalogue_.exists(screen); }
    const Screen* screen(int number) const { return catalogue_.created(number); }
    bool visible(int screen) const;
    bool ended() const { return ended_; }

    ScreenCatalogue& catalogue() { return catalogue_; }

private:
    friend class Ctx;

    void emit(Event event);
    void show(int screen, int opener = 0);
    void hide(int screen);
    void run(int screen, const Handler& handler, std::string_view control = {});
    void end();

    ScreenCatalogue catalogue_;
    std::vector<Observer*> observers_;
    bool running_ = false;
    int pressed_ = 0;                  // the screen whose button's handler is running
    std::vector<PrintedLine> printed_; // what that handler printed there
    bool ended_ = false;
};

} // namespace fincalc
