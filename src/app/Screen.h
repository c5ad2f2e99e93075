// A screen as data: its controls in order, where each stands, and the handlers its clicks run.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fincalc {

class Ctx;
using Handler = std::function<void(Ctx&)>;

enum class ControlKind { Label, Field, Button };

// Where the front end puts a control: on the screen's grid (labels, fields, worksheet boxes,
// menu buttons), in the row of compute buttons below the grid, or in the column on the right
// ("取消", "退出", "清空").
enum class Area { Grid, Buttons, Side };

struct Control {
    ControlKind kind = ControlKind::Label;
    std::string name{}; // "Label1", "Text3", "Command2"; "" for a label no handler names
    std::string text{}; // caption, or a field's initial text
    Area area = Area::Grid;
    int row = 0;
    int col = 0;
    int colSpan = 1;      // 0: the whole width of the grid
    bool heading = false; // a bold heading label
    std::string buddy{};  // a field's label: the field it names
    // A field holding a heading or a row's name: editable, clickable, but no handler reads it as
    // a number, so the front end keeps it out of data entry (the Tab chain, the first focus).
    bool nameBox = false;
    // A field a handler writes and never reads as a figure (a computed column, a total, a sum):
    // kept out of data entry like a name box, and shown read-only.
    bool computed = false;
    bool date = false; // a field holding a date ("2026-12-12"), read with ReadDate, not as a number
    Handler onClick{}; // empty: clicking does nothing
};

// Whether a control is a box the user types a figure into.
inline bool isFigureBox(const Control& c) {
    return c.kind == ControlKind::Field && !c.nameBox && !c.computed;
}

struct MenuItem {
    std::string name;    // "利率"
    std::string caption; // "利率/年金"
    Handler onClick;
};

// The declaration of one screen. Calculators list headings, labelled fields and buttons and
// get their grid rows in order; worksheets and tables place each box on an explicit cell.
class ScreenDesign {
public:
    explicit ScreenDesign(int number);

    int number() const { return number_; }
    const std::string& title() const { return title_; }
    const std::vector<Control>& controls() const { return controls_; }
    const std::vector<MenuItem>& menu() const { return menu_; }
    int buttonColumns() const { return buttonColumns_; }
    bool hasOutput() const { return hasOutput_; }

    const Control* find(std::string_view name) const;
    Control* find(std::string_view name);
    // The input fields in ascending order of their number.
    std::vector<const Control*> fields() const;
    // The grid controls data entry visits, in the order a person fills the screen in: the figure
    // boxes of the declared entry order first, then the other figure boxes and the grid's buttons
    // in reading order. The grid's columns fall into blocks, each starting at a column of names
    // (name boxes, or labels of fields) left of what they name; a block is read row by row, across,
    // and the blocks left to right.
    std::vector<const Control*> entryOrder() const;

    // Calculator rows, one grid row each.
    ScreenDesign& heading(std::string name, std::string caption);
    ScreenDesign& label(std::string name, std::string caption);
    ScreenDesign& field(std::string name, std::string label, std::string labelName = {});
    // A labelled field at an explicit cell, for screens with several columns of fields: the label
    // there, the field in the next column, starting with the initial text.
    ScreenDesign& field(std::string name, std::string label, int row, int col, std::string labelName = {},
                        std::string initial = {});

    // Buttons: compute buttons below the grid; "取消", "退出" and others in the side column.
    ScreenDesign& button(std::string name, std::string caption, Handler onClick = {});
    ScreenDesign& cancel(std::string name); // "取消": clear the output area
    ScreenDesign& exit(std::string name);   // "退出": hide this screen, show the home screen
    ScreenDesign& side(std::string name, std::string caption, Handler onClick = {});

    // Explicit grid cells, for worksheets, tables and menus. A box whose initial text is not
    // wholly a number ("资产", "A项目", "12元") is a name box; nameBox() declares one whose text
    // reads as a number (a row numbered "1").
    ScreenDesign& box(std::string name, int row, int col, std::string initial = {}, Handler onClick = {});
    ScreenDesign& nameBox(std::string name, int row, int col, std::string text, Handler onClick = {});
    // A field for a date, at an explicit cell or as a calculator row with its label.
    ScreenDesign& dateBox(std::string name, int row, int col);
    ScreenDesign& dateField(std::string name, std::string label);
    ScreenDesign& text(std::string name, std::string caption, int row, int col, int colSpan = 1,
                       bool heading = false);
    ScreenDesign& gridButton(std::string name, std::string caption, int row, int col, Handler onClick = {});

    // Declares the boxes Text(first) to Text(last), or the named boxes, as computed.
    ScreenDesign& computed(int first, int last);
    ScreenDesign& computed(std::initializer_list<int> boxes);
    // Declares the order figure boxes are filled in where reading the grid would get it wrong
    // (a table whose periods run down its columns, pairs of columns filled pair by pair).
    ScreenDesign& entryOrder(std::vector<std::string> boxes);

    ScreenDesign& title(std::string title);
    ScreenDesign& buttonColumns(int columns);
    ScreenDesign& menuItem(std::string name, std::string caption, Handler onClick);
    ScreenDesign& withoutOutput(); // a screen that never prints (the category menus)
    // A worked example: (field, text) pairs for a screen whose buttons print nothing until every
    // field holds a sensible value (dates, a life in whole years); its help shows what they print.
    ScreenDesign& example(std::vector<std::pair<std::string, std::string>> texts);
    const std::vector<std::pair<std::string, std::string>>& example() const { return example_; }

private:
    Control& add(Control control);

    int number_;
    std::string title_;
    std::vector<Control> controls_;
    std::vector<MenuItem> menu_;
    std::vector<std::string> entryOrder_;
    int buttonColumns_ = 3;
    bool hasOutput_ = true;
    std::vector<std::pair<std::string, std::string>> example_;
    int nextRow_ = 0;
};

// The rows and columns the grid controls of a screen take (at least one column).
struct GridExtent {
    int rows = 0;
    int columns = 1;
};
GridExtent gridExtent(const ScreenDesign& design);

// A screen's name "FormN", and back: N for a name written without leading zeros, 0 for any other.
std::string screenName(int number);
int screenNumber(std::string_view name);

// The number K of a control named "TextK" (or "CommandK", "LabelK"); 0 when it has none.
int controlNumber(std::string_view name);
std::string fieldName(int k);

} // namespace fincalc
