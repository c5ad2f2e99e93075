// The home screen's keyword table: every row the search tries, in row order.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace fincalc {

enum class SearchKind { OpenScreen, ShowDefinition, PrintFormula };

struct SearchEntry {
    std::string_view keyword;
    SearchKind kind;
    int target;            // screen number, for OpenScreen rows (0 otherwise)
    std::string_view text; // definition or formula text, for the other two kinds
};

// Rows 1-215: open a screen, in ascending order of their target.
std::span<const SearchEntry> openScreenRows();
// Rows 216-320: show a definition in a message box.
std::span<const SearchEntry> definitionRows();
// Rows 321-473: print a formula on the home screen.
std::span<const SearchEntry> formulaRows();

// Rows 474 on: open the tools (cash flows, rates and periods, loans), with keywords of their own.
std::span<const SearchEntry> toolRows();

// All rows, in the order the search tries them.
std::span<const SearchEntry> searchTable();

// Another name a user may type for a keyword: a Latin abbreviation or an English term. An alias
// that stands in several entries names each of their keywords.
struct SearchAlias {
    std::string_view alias;
    std::string_view keyword;
};
std::span<const SearchAlias> searchAliases();

// Every toneless pinyin reading of a character that has several (ü written "v"), where the
// pinyin library gives one reading and finance words read it another way too.
struct PinyinReadings {
    char32_t character;
    std::span<const std::string_view> readings;
};
std::span<const PinyinReadings> financeReadings();

// Whether some row's keyword is exactly the text, as the search compares them.
bool isKeyword(std::string_view text);

// What to suggest for a text that is no keyword.
struct SearchHint {
    // Up to `count` keywords nearest to the text by edit distance, nearest first, none further
    // than half the text's length: the keywords a slip of the keyboard most likely meant.
    std::vector<std::string_view> closest;
};
SearchHint searchHint(std::string_view text, std::size_t count = 3);

} // namespace fincalc
