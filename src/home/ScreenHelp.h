// What a person reads about each screen: its Chinese name for the window's title, and its help
// page (what it computes, its fields, each button's formula text, the terms it uses).
#pragma once

#include "home/SearchTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace fincalc {

// The screen's Chinese name: its declared title where it has one, else the caption of the home
// screen's menu item, the keyword of the search row or the caption of the menu button that opens
// it ("复利计算" for Form2). Empty for a screen the program does not have.
const std::string& readableName(int screen);
// The window's title: the name and the screen's own, "复利计算 - Form2".
std::string windowTitle(int screen);

// The formula texts a button prints, each line without its numbers: what the button computes.
// Empty for a button that prints nothing (one that moves between screens or fills a table).
std::vector<std::string> buttonFormulas(int screen, std::string_view control);

struct ScreenHelp {
    struct Field {
        std::string label; // the label beside it, or its heading; empty for a bare box
        std::string name;  // "Text3"
    };
    struct Button {
        std::string caption;
        std::vector<std::string> formulas;
        int opens = 0; // the screen a navigating button shows; 0 for the others
    };
    std::string title;
    std::vector<std::string> headings;
    std::vector<Field> fields;
    std::vector<Button> buttons;
    std::vector<const SearchEntry*> terms; // definitions and formulas of the terms it names
};

// The help page of a screen the program has.
ScreenHelp screenHelp(int screen);

} // namespace fincalc
