// The search index: every keyword normalised and spelt in pinyin, the aliases normalised, and the
// ranking of candidates. ICU folds the texts (NFKC with case folding), reads traditional characters
// as simplified and gives each character's pinyin; financeReadings() adds the readings it lacks.
#include "home/Search.h"

#include "home/SearchTable.h"

#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace fincalc {

namespace {

constexpr int kHome = 1;
// Spellings kept per keyword, however many readings its characters have.
constexpr std::size_t kMostSpellings = 64;

// A normalised alias or pinyin spelling, and the keyword it names (an index into the keywords).
struct Form {
    std::string text;
    std::size_t keyword;
    bool operator<(const Form& other) const { return text < other.text; }
};

std::unique_ptr<icu::Transliterator> transliterator(const char* id) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> t(
        icu::Transliterator::createInstance(icu::UnicodeString(id, -1, US_INV), UTRANS_FORWARD, status));
    if (U_FAILURE(status) || !t)
        throw std::runtime_error(std::string("ICU has no transliterator ") + id + ": " + u_errorName(status));
    return t;
}

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The toneless pinyin readings of one character: the finance readings where a character has them,
// else the library's; a letter or digit is its own reading; other characters have none.
std::vector<std::string> readings(UChar32 c, const icu::Transliterator& toPinyin) {
    for (const PinyinReadings& entry : financeReadings())
        if (static_cast<UChar32>(entry.character) == c)
            return {entry.readings.begin(), entry.readings.end()};
    if (u_hasBinaryProperty(c, UCHAR_IDEOGRAPHIC)) {
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeString latin(c);
        toPinyin.transliterate(latin);
        const icu::UnicodeString marked = icu::Normalizer2::getNFDInstance(status)->normalize(latin, status);
        std::string reading;
        for (int32_t i = 0; U_SUCCESS(status) && i < marked.length(); ++i) {
            const char16_t unit = marked.charAt(i);
            if (unit == u'\u0308' && !reading.empty() && reading.back() == 'u')
                reading.back() = 'v'; // ü
            else if (unit < 0x80 && u_isalpha(unit))
                reading += static_cast<char>(u_tolower(unit));
        }
        if (!reading.empty())
            return {reading};
    }
    if (u_isalnum(c))
        return {utf8(icu::UnicodeString(c))};
    return {};
}

class SearchIndex {
public:
    SearchIndex();

    std::string normalise(std::string_view text) const;
    std::vector<SearchCandidate> candidates(std::string_view text, std::size_t count) const;
    std::vector<std::string_view> named(std::string_view text) const;

private:
    // The keywords of the forms in [first, last), in row order, each once.
    std::vector<std::string_view> keywordsOf(auto first, auto last) const;
    void addSpellings(std::size_t keyword, const icu::Transliterator& toPinyin);

    const icu::Normalizer2* fold_;
    std::unique_ptr<icu::Transliterator> toSimplified_; // null while the keywords are indexed
    std::vector<UChar32> known_; // sorted: characters of the keywords and aliases, read as they are
    // Every distinct keyword in row order, and the same normalised.
    std::vector<std::string_view> keywords_;
    std::vector<std::string> normalised_;
    std::vector<Form> aliases_; // in table order
    std::vector<Form> pinyin_;  // sorted by spelling: full spellings and initials
};

SearchIndex::SearchIndex() {
    UErrorCode status = U_ZERO_ERROR;
    fold_ = icu::Normalizer2::getNFKCCasefoldInstance(status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("ICU cannot fold case: ") + u_errorName(status));
    // Only the keywords are read as pinyin: the transliterator, large, goes once they are.
    const std::unique_ptr<icu::Transliterator> toPinyin = transliterator("Han-Latin");

    for (const SearchEntry& row : searchTable())
        if (std::find(keywords_.begin(), keywords_.end(), row.keyword) == keywords_.end()) {
            keywords_.push_back(row.keyword);
            normalised_.push_back(normalise(row.keyword));
            addSpellings(keywords_.size() - 1, *toPinyin);
        }
    for (const SearchAlias& alias : searchAliases()) {
        const auto k = std::find(keywords_.begin(), keywords_.end(), alias.keyword);
        if (k == keywords_.end())
            throw std::logic_error("alias " + std::string(alias.alias) + " of no keyword");
        aliases_.push_back({normalise(alias.alias), static_cast<std::size_t>(k - keywords_.begin())});
    }
    std::sort(pinyin_.begin(), pinyin_.end());

    const auto know = [this](const std::string& text) {
        const icu::UnicodeString u = icu::UnicodeString::fromUTF8(text);
        for (int32_t i = 0; i < u.length(); i = u.moveIndex32(i, 1))
            known_.push_back(u.char32At(i));
    };
    std::for_each(normalised_.begin(), normalised_.end(), know);
    for (const Form& alias : aliases_)
        know(alias.text);
    std::sort(known_.begin(), known_.end());
    known_.erase(std::unique(known_.begin(), known_.end()), known_.end());
    toSimplified_ = transliterator("Traditional-Simplified");
}

std::string SearchIndex::normalise(std::string_view text) const {
    if (isAscii(text)) { // what a pinyin or abbreviation keystroke gives, without ICU's round trip
        std::string out;
        for (const char c : text)
            if (c != ' ' && (c < '\t' || c > '\r'))
                out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return out;
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString folded = fold_->normalize(
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size()))),
        status);
    if (U_FAILURE(status))
        return {};
    // Characters of the keywords stand as they are; only others are looked up as traditional.
    const auto unknown = [&] {
        for (int32_t i = 0; i < folded.length(); i = folded.moveIndex32(i, 1))
            if (!std::binary_search(known_.begin(), known_.end(), folded.char32At(i)))
                return true;
        return false;
    };
    if (toSimplified_ && unknown())
        toSimplified_->transliterate(folded);
    icu::UnicodeString out;
    for (int32_t i = 0; i < folded.length(); i = folded.moveIndex32(i, 1)) {
        const UChar32 c = folded.char32At(i);
        if (u_isUWhiteSpace(c))
            continue;
        out.append(c == U'ü' ? UChar32('v') : c);
    }
    return utf8(out);
}

// Every spelling of the keyword from one reading of each character: in full and by initials.
void SearchIndex::addSpellings(std::size_t keyword, const icu::Transliterator& toPinyin) {
    std::vector<std::string> full{""}, initials{""};
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(normalised_[keyword]);
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const std::vector<std::string> each = readings(text.char32At(i), toPinyin);
        if (each.empty())
            continue;
        std::vector<std::string> longer, shorter;
        for (std::size_t s = 0; s < full.size(); ++s)
            for (const std::string& reading : each)
                if (longer.size() < kMostSpellings) {
                    longer.push_back(full[s] + reading);
                    // A reading's first character, which is one byte for a letter of pinyin.
                    const icu::UnicodeString r = icu::UnicodeString::fromUTF8(reading);
                    shorter.push_back(initials[s] + utf8(r.tempSubString(0, r.moveIndex32(0, 1))));
                }
        full = std::move(longer);
        initials = std::move(shorter);
    }
    full.insert(full.end(), initials.begin(), initials.end());
    std::sort(full.begin(), full.end());
    full.erase(std::unique(full.begin(), full.end()), full.end());
    for (std::string& spelling : full)
        if (!spelling.empty())
            pinyin_.push_back({std::move(spelling), keyword});
}

std::vector<SearchCandidate> SearchIndex::candidates(std::string_view text, std::size_t count) const {
    std::vector<SearchCandidate> out;
    const std::string wanted = normalise(text);
    if (wanted.empty())
        return out;
    std::vector<bool> taken(keywords_.size());
    // A tier's matches as (closeness, keyword): the closer first, then in row order.
    std::vector<std::pair<int, std::size_t>> tier;
    const auto takeTier = [&](MatchKind match) {
        std::sort(tier.begin(), tier.end());
        for (const auto& [closeness, k] : tier)
            if (out.size() < count && !taken[k]) {
                taken[k] = true;
                out.push_back({keywords_[k], match});
            }
        tier.clear();
        return out.size() == count;
    };

    std::vector<std::size_t> exact, prefix, contains;
    for (std::size_t k = 0; k < normalised_.size(); ++k) {
        const std::size_t at = normalised_[k].find(wanted);
        if (at == std::string::npos)
            continue;
        (at > 0 ? contains : normalised_[k].size() == wanted.size() ? exact : prefix).push_back(k);
    }
    for (const std::size_t k : exact)
        tier.emplace_back(0, k);
    if (takeTier(MatchKind::Keyword))
        return out;
    for (const Form& alias : aliases_)
        if (alias.text.starts_with(wanted))
            tier.emplace_back(alias.text.size() == wanted.size() ? 0 : 1, alias.keyword);
    if (takeTier(MatchKind::Alias))
        return out;
    for (const std::size_t k : prefix)
        tier.emplace_back(0, k);
    if (takeTier(MatchKind::Prefix))
        return out;
    for (auto f = std::lower_bound(pinyin_.begin(), pinyin_.end(), Form{wanted, 0});
         f != pinyin_.end() && f->text.starts_with(wanted); ++f)
        tier.emplace_back(f->text.size() == wanted.size() ? 0 : 1, f->keyword);
    if (takeTier(MatchKind::Pinyin))
        return out;
    for (const std::size_t k : contains)
        tier.emplace_back(0, k);
    takeTier(MatchKind::Contains);
    return out;
}

std::vector<std::string_view> SearchIndex::keywordsOf(auto first, auto last) const {
    std::vector<std::size_t> ks;
    for (auto f = first; f != last; ++f)
        ks.push_back(f->keyword);
    std::sort(ks.begin(), ks.end());
    ks.erase(std::unique(ks.begin(), ks.end()), ks.end());
    std::vector<std::string_view> out;
    for (const std::size_t k : ks)
        out.push_back(keywords_[k]);
    return out;
}

std::vector<std::string_view> SearchIndex::named(std::string_view text) const {
    const std::string wanted = normalise(text);
    if (wanted.empty())
        return {};
    std::vector<Form> same;
    for (std::size_t k = 0; k < normalised_.size(); ++k)
        if (normalised_[k] == wanted)
            same.push_back({{}, k});
    if (!same.empty())
        return keywordsOf(same.begin(), same.end());
    for (const Form& alias : aliases_)
        if (alias.text == wanted)
            same.push_back(alias);
    if (!same.empty())
        return keywordsOf(same.begin(), same.end());
    const auto [first, last] = std::equal_range(pinyin_.begin(), pinyin_.end(), Form{wanted, 0});
    return keywordsOf(first, last);
}

const SearchIndex& searchIndex() {
    static const SearchIndex index;
    return index;
}

} // namespace

void prepareSearch() { searchIndex(); }

std::string normaliseSearchText(std::string_view text) { return searchIndex().normalise(text); }

std::vector<SearchCandidate> searchCandidates(std::string_view text, std::size_t count) {
    return searchIndex().candidates(text, count);
}

std::vector<std::string_view> namedKeywords(std::string_view text) {
    // A keyword as it stands does what it always did, without the index.
    for (const SearchEntry& row : searchTable())
        if (row.keyword == text)
            return {row.keyword};
    return searchIndex().named(text);
}

std::vector<std::string_view> searchFromAnywhere(Session& session, std::string_view text) {
    const std::vector<std::string_view> named = namedKeywords(text);
    if (named.size() != 1)
        return named;
    session.runFor(kHome, [keyword = named.front()](Ctx& c) {
        performKeyword(c, keyword, c.visible(kHome));
        const auto rows = searchTable();
        const auto opens = [&](const SearchEntry& row) {
            return row.keyword == keyword && row.kind == SearchKind::OpenScreen;
        };
        const auto prints = [&](const SearchEntry& row) {
            return row.keyword == keyword && row.kind == SearchKind::PrintFormula;
        };
        if (!c.visible(kHome) && std::none_of(rows.begin(), rows.end(), opens) &&
            std::any_of(rows.begin(), rows.end(), prints))
            c.show(kHome);
    });
    return named;
}

} // namespace fincalc
