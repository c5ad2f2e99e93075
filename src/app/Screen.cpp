/*
 * Builds a ScreenDesign through chained calls that append controls in declaration order. nextRow_
 * tracks the next free grid row, so calculator rows stack one below another while explicit-cell
 * calls can still push it further down. Queries then read the finished control list: lookup by
 * name, the fields sorted by the number in their names, and the data-entry order derived from grid
 * positions and columns of names. Free functions convert between screen numbers and "FormN", and
 * between field numbers and "TextK", and measure the grid.
 */
#include "app/Screen.h"

#include "app/Session.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <tuple>
#include <utility>

namespace fincalc {

// The default title is the same text screenName gives for this number.
ScreenDesign::ScreenDesign(int number) : number_(number), title_("Form" + std::to_string(number)) {}

// An empty name never matches, so unnamed labels cannot be found; when names repeat, the first
// declared control wins.
const Control* ScreenDesign::find(std::string_view name) const {
    if (name.empty())
        return nullptr;
    const auto it =
        std::find_if(controls_.begin(), controls_.end(), [&](const Control& c) { return c.name == name; });
    return it == controls_.end() ? nullptr : &*it;
}

// Delegates to the const lookup; the cast only removes the const that std::as_const added to an
// object that is itself non-const.
Control* ScreenDesign::find(std::string_view name) {
    return const_cast<Control*>(std::as_const(*this).find(name));
}

// stable_sort keeps declaration order among fields with equal numbers, such as fields whose names
// have no digits and so all count 0.
std::vector<const Control*> ScreenDesign::fields() const {
    std::vector<const Control*> out;
    for (const Control& c : controls_)
        if (c.kind == ControlKind::Field)
            out.push_back(&c);
    std::stable_sort(out.begin(), out.end(), [](const Control* a, const Control* b) {
        return controlNumber(a->name) < controlNumber(b->name);
    });
    return out;
}

// The map orders grid cells by row, then column, and a later control at the same cell replaces an
// earlier one. Only grid controls are considered, so buttons in the Buttons or Side area never
// take part.
std::vector<const Control*> ScreenDesign::entryOrder() const {
    std::map<std::pair<int, int>, const Control*> cells;
    for (const Control& c : controls_)
        if (c.area == Area::Grid)
            cells[{c.row, c.col}] = &c;
    const auto takesKeys = [](const Control* c) {
        return c && (isFigureBox(*c) || c->kind == ControlKind::Button);
    };
    std::vector<int> nameColumns;
    for (const auto& [cell, c] : cells) {
        // A column counts as a column of names on every row where a name box, or a label tied to a
        // field, sits directly left of a figure box or a grid button. The column can therefore be
        // listed more than once.
        const auto right = cells.find({cell.first, cell.second + 1});
        const bool names = (c->kind == ControlKind::Field && c->nameBox) ||
                           (c->kind == ControlKind::Label && !c->buddy.empty());
        if (names && right != cells.end() && takesKeys(right->second))
            nameColumns.push_back(cell.second);
    }
    std::sort(nameColumns.begin(), nameColumns.end());
    // blockOf counts the listed name columns at or left of col, which grows with col even with
    // repeats. With [0,0,3,3], column 1 gives 2 and column 4 gives 4, so the boxes of the left
    // block come first.
    const auto blockOf = [&](int col) {
        return std::upper_bound(nameColumns.begin(), nameColumns.end(), col) - nameColumns.begin();
    };

    std::vector<const Control*> order;
    // Declared names are resolved only now, so entryOrder() may name boxes added later; unknown
    // names and boxes that are not figure boxes are dropped.
    for (const std::string& name : entryOrder_)
        if (const Control* c = find(name); c && isFigureBox(*c))
            order.push_back(c);
    const std::size_t declared = order.size();
    // Only the declared prefix is searched, so each remaining figure box or grid button is
    // appended once, in row-major map order.
    for (const auto& [cell, c] : cells)
        if (takesKeys(c) && std::find(order.begin(), order.begin() + declared, c) == order.begin() + declared)
            order.push_back(c);
    // Only the undeclared tail is re-sorted, by block, then row, then column; the declared order
    // stays as written.
    std::stable_sort(order.begin() + declared, order.end(), [&](const Control* a, const Control* b) {
        return std::tuple(blockOf(a->col), a->row, a->col) < std::tuple(blockOf(b->col), b->row, b->col);
    });
    return order;
}

// The returned reference points into controls_ and is no longer valid after the next add, which
// may reallocate the vector.
Control& ScreenDesign::add(Control control) {
    controls_.push_back(std::move(control));
    return controls_.back();
}

// colSpan 0 makes the heading span the whole grid width on the next free row.
ScreenDesign& ScreenDesign::heading(std::string name, std::string caption) {
    return text(std::move(name), std::move(caption), nextRow_, 0, 0, true);
}

ScreenDesign& ScreenDesign::label(std::string name, std::string caption) {
    return text(std::move(name), std::move(caption), nextRow_, 0, 0, false);
}

// Puts the label in column 0 and the box in column 1 of the next free row.
ScreenDesign& ScreenDesign::field(std::string name, std::string label, std::string labelName) {
    return field(std::move(name), std::move(label), nextRow_, 0, std::move(labelName));
}

// buddy copies name before the later call moves name into box, and the label goes into controls_
// before its box. fieldLabel finds the label through buddy.
ScreenDesign& ScreenDesign::field(std::string name, std::string label, int row, int col,
                                  std::string labelName, std::string initial) {
    add({.kind = ControlKind::Label,
         .name = std::move(labelName),
         .text = std::move(label),
         .row = row,
         .col = col,
         .buddy = name});
    return box(std::move(name), row, col + 1, std::move(initial));
}

// Compute buttons keep row and column 0 and leave nextRow_ unchanged, because they sit below the
// grid.
ScreenDesign& ScreenDesign::button(std::string name, std::string caption, Handler onClick) {
    add({.kind = ControlKind::Button,
         .name = std::move(name),
         .text = std::move(caption),
         .area = Area::Buttons,
         .onClick = std::move(onClick)});
    return *this;
}

// The "取消" button's handler clears the output area through Ctx.
ScreenDesign& ScreenDesign::cancel(std::string name) {
    return side(std::move(name), "取消", [](Ctx& c) { c.clearOutput(); });
}

// The "退出" button's handler leaves the screen through Ctx.
ScreenDesign& ScreenDesign::exit(std::string name) {
    return side(std::move(name), "退出", [](Ctx& c) { c.leave(); });
}

ScreenDesign& ScreenDesign::side(std::string name, std::string caption, Handler onClick) {
    add({.kind = ControlKind::Button,
         .name = std::move(name),
         .text = std::move(caption),
         .area = Area::Side,
         .onClick = std::move(onClick)});
    return *this;
}

// A box whose initial text InspectNumber does not read wholly as a number becomes a name box.
// nextRow_ only ever grows, so later calculator rows land below the lowest explicit cell.
ScreenDesign& ScreenDesign::box(std::string name, int row, int col, std::string initial, Handler onClick) {
    const bool named = !InspectNumber(initial).whole;
    add({.kind = ControlKind::Field,
         .name = std::move(name),
         .text = std::move(initial),
         .row = row,
         .col = col,
         .nameBox = named,
         .onClick = std::move(onClick)});
    nextRow_ = std::max(nextRow_, row + 1);
    return *this;
}

// Forces nameBox after box() has decided from the text, so a box holding "1" is still kept out of
// data entry.
ScreenDesign& ScreenDesign::nameBox(std::string name, int row, int col, std::string text, Handler onClick) {
    box(std::move(name), row, col, std::move(text), std::move(onClick));
    controls_.back().nameBox = true;
    return *this;
}

// controls_.back() is the box just added, so the date flag lands on it.
ScreenDesign& ScreenDesign::dateBox(std::string name, int row, int col) {
    box(std::move(name), row, col);
    controls_.back().date = true;
    return *this;
}

// field() adds the label and then the box, so back() is the box and not the label.
ScreenDesign& ScreenDesign::dateField(std::string name, std::string label) {
    field(std::move(name), std::move(label));
    controls_.back().date = true;
    return *this;
}

ScreenDesign& ScreenDesign::text(std::string name, std::string caption, int row, int col, int colSpan,
                                 bool heading) {
    add({.kind = ControlKind::Label,
         .name = std::move(name),
         .text = std::move(caption),
         .row = row,
         .col = col,
         .colSpan = colSpan,
         .heading = heading});
    nextRow_ = std::max(nextRow_, row + 1);
    return *this;
}

// A grid button stays in the Grid area, so entryOrder() can put it in the Tab chain.
ScreenDesign& ScreenDesign::gridButton(std::string name, std::string caption, int row, int col,
                                       Handler onClick) {
    add({.kind = ControlKind::Button,
         .name = std::move(name),
         .text = std::move(caption),
         .row = row,
         .col = col,
         .onClick = std::move(onClick)});
    nextRow_ = std::max(nextRow_, row + 1);
    return *this;
}

// The range is inclusive. Each TextK from first to last must already be declared, because the
// lookup result is dereferenced, so this call must come after the boxes are added.
ScreenDesign& ScreenDesign::computed(int first, int last) {
    for (int k = first; k <= last; ++k)
        find(fieldName(k))->computed = true;
    return *this;
}

ScreenDesign& ScreenDesign::computed(std::initializer_list<int> boxes) {
    for (const int k : boxes)
        find(fieldName(k))->computed = true;
    return *this;
}

ScreenDesign& ScreenDesign::entryOrder(std::vector<std::string> boxes) {
    entryOrder_ = std::move(boxes);
    return *this;
}

ScreenDesign& ScreenDesign::title(std::string title) {
    title_ = std::move(title);
    return *this;
}

ScreenDesign& ScreenDesign::example(std::vector<std::pair<std::string, std::string>> texts) {
    example_ = std::move(texts);
    return *this;
}

ScreenDesign& ScreenDesign::buttonColumns(int columns) {
    buttonColumns_ = columns;
    return *this;
}

ScreenDesign& ScreenDesign::menuItem(std::string name, std::string caption, Handler onClick) {
    menu_.push_back({std::move(name), std::move(caption), std::move(onClick)});
    return *this;
}

ScreenDesign& ScreenDesign::withoutOutput() {
    hasOutput_ = false;
    return *this;
}

// Reads the first digit run: "Text12" gives 12 and "A1B2" gives 1. A run too large for int leaves
// k unchanged at 0, because from_chars does not store an out-of-range result.
int controlNumber(std::string_view name) {
    const auto digits = name.find_first_of("0123456789");
    if (digits == std::string_view::npos)
        return 0;
    int k = 0;
    std::from_chars(name.data() + digits, name.data() + name.size(), k);
    return k;
}

// colSpan 0, meaning full width, counts as one column here. A control at column 2 spanning 3 makes
// the grid 5 columns wide. With no grid controls the result is 0 rows and 1 column.
GridExtent gridExtent(const ScreenDesign& design) {
    GridExtent extent;
    for (const Control& c : design.controls())
        if (c.area == Area::Grid) {
            extent.columns = std::max(extent.columns, c.col + std::max(c.colSpan, 1));
            extent.rows = std::max(extent.rows, c.row + 1);
        }
    return extent;
}

std::string screenName(int number) { return "Form" + std::to_string(number); }

// "Form165" gives 165. "Form", "Form0165" and "Form16a" give 0, the last because the whole rest
// must be digits.
int screenNumber(std::string_view name) {
    if (!name.starts_with("Form") || name.size() == 4 || name[4] == '0')
        return 0;
    int n = 0;
    const auto [end, ec] = std::from_chars(name.data() + 4, name.data() + name.size(), n);
    return ec == std::errc() && end == name.data() + name.size() ? n : 0;
}

std::string fieldName(int k) { return "Text" + std::to_string(k); }

} // namespace fincalc
