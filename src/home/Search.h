// The search as people type it: blanks, full-width forms, letter case and traditional characters
// folded away; abbreviations and other names (aliases); pinyin spellings and initials of every
// keyword; and the ranked candidates the search box offers as the user types.
#pragma once

#include "app/Session.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fincalc {

// How a candidate matched the typed text, best first.
enum class MatchKind { Keyword, Alias, Prefix, Pinyin, Contains };

struct SearchCandidate {
    std::string_view keyword; // a view into the keyword table
    MatchKind match;
};

// Builds the search index now (the pinyin of every keyword takes a moment to build), rather than
// at the first search that needs it. Safe to call from any thread, any number of times.
void prepareSearch();

// The text as the search compares it: every blank gone, full-width forms and letter case folded,
// traditional characters read as simplified, "ü" written "v" as pinyin input methods take it.
std::string normaliseSearchText(std::string_view text);

// The keywords a text typed so far may mean, best first and each once: the keyword itself, then
// the keywords of an alias the text is (or begins), then keywords that begin with the text, then
// keywords whose pinyin or pinyin initials the text is (or begins), then keywords that hold it.
std::vector<SearchCandidate> searchCandidates(std::string_view text, std::size_t count = 10);

// The keywords a press of "确定" reads the text as, in row order: the text itself when it is a
// keyword; else the keywords the normalised text is, else those an alias it is names, else those
// one of whose pinyin forms it is. One keyword: the press acts as it; several: the user picks one.
std::vector<std::string_view> namedKeywords(std::string_view text);

// Every row of the keyword, in row order, as a press of "确定" on the home screen performs them;
// `fromHome`: the home screen is hidden before each screen a row opens, as the press does.
void performKeyword(Ctx& c, std::string_view keyword, bool fromHome = true);

// The search from any window: the text read as a press of "确定" reads it, and one keyword
// performed as the home screen performs it, whether the home screen is shown or not; a keyword
// that only prints formulas shows the home screen, where they are printed. Returns the keywords
// the text named (the one performed, or the several to choose from).
std::vector<std::string_view> searchFromAnywhere(Session& session, std::string_view text);

} // namespace fincalc
