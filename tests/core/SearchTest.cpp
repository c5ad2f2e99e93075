// The search as people type it: keywords as they stand, blanks, traditional characters, aliases,
// pinyin, the ranking of candidates, ambiguous texts, and the search from any window.
#include "Cli.h"

#include "app/Session.h"
#include "home/Search.h"
#include "home/SearchTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace fincalc;
using fincalc::test::Cli;

namespace {

std::string pressing(std::string_view text) {
    Cli cli;
    return cli.run("type Form1.Text1 " + std::string(text) + "\nclick Form1.Command1\n");
}

std::vector<std::string_view> distinctKeywords() {
    std::vector<std::string_view> keywords;
    for (const SearchEntry& row : searchTable())
        if (std::find(keywords.begin(), keywords.end(), row.keyword) == keywords.end())
            keywords.push_back(row.keyword);
    return keywords;
}

std::vector<std::string_view> keywordsOf(const std::vector<SearchCandidate>& candidates) {
    std::vector<std::string_view> keywords;
    for (const SearchCandidate& c : candidates)
        keywords.push_back(c.keyword);
    return keywords;
}

// The events of the session's observers, as the console prints them.
class Recorder : public Observer {
public:
    std::string events;
    void onEvent(const Event& e) override {
        const std::string form = "Form" + std::to_string(e.screen);
        switch (e.kind) {
        case Event::Kind::Show:
            events += "show\t" + form + "\n";
            break;
        case Event::Kind::Hide:
            events += "hide\t" + form + "\n";
            break;
        case Event::Kind::Print:
            events += "print\t" + form + "\t" + e.text + "\n";
            break;
        case Event::Kind::Message:
            events += "message\t" + e.text + "\n";
            break;
        default:
            events += "other\n";
        }
    }
};

} // namespace

// Every keyword of the table, typed as it stands, does what its rows say, in row order: no
// keyword has changed its meaning. With blanks around it, it does the same.
TEST(Search, EveryKeywordDoesWhatItsRowsSay) {
    for (const std::string_view keyword : distinctKeywords()) {
        std::string expected;
        for (const SearchEntry& row : searchTable()) {
            if (row.keyword != keyword)
                continue;
            switch (row.kind) {
            case SearchKind::OpenScreen:
                expected += "hide\tForm1\nshow\tForm" + std::to_string(row.target) + "\n";
                break;
            case SearchKind::ShowDefinition:
                expected += "message\t" + escapeField(row.text) + "\n";
                break;
            case SearchKind::PrintFormula:
                expected += "print\tForm1\t" + escapeField(row.text) + "\n";
                break;
            }
        }
        EXPECT_EQ(pressing(keyword), expected) << keyword;
        EXPECT_EQ(namedKeywords(" " + std::string(keyword) + "\u3000"), std::vector{keyword}) << keyword;
        const auto candidates = searchCandidates(keyword);
        ASSERT_FALSE(candidates.empty()) << keyword;
        EXPECT_EQ(candidates.front().keyword, keyword);
        EXPECT_EQ(candidates.front().match, MatchKind::Keyword);
    }
}

// Blanks anywhere, full-width forms, letter case and traditional characters do not count.
TEST(Search, NormalisedTextsActAsTheirKeyword) {
    const struct {
        const char* text;
        const char* keyword;
    } cases[] = {
        {" 复利计算 ", "复利计算"},
        {"复利 计算", "复利计算"},
        {"\t复利\u3000计算\t", "复利计算"},
        {"複利計算", "复利计算"},
        {"流動比率", "流动比率"},
        {"現金流量表", "现金流量表"},
        {"營業週期", "营业周期"},
        {"现金返回线r", "现金返回线R"},
        {"Β系数", "β系数"},
        {"發放股票股利後的每股收益（市價）", "发放股票股利后的每股收益(市价)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(namedKeywords(c.text), std::vector<std::string_view>{c.keyword}) << c.text;
        EXPECT_EQ(pressing(c.text), pressing(c.keyword)) << c.text;
    }
    EXPECT_EQ(normaliseSearchText(" ＮＰＶ\u3000Lü "), "npvlv");
}

// Abbreviations and English terms: every alias names its keyword, as the user may write it.
TEST(Search, AliasesNameTheirKeywords) {
    for (const SearchAlias& alias : searchAliases()) {
        const auto named = namedKeywords(alias.alias);
        EXPECT_NE(std::find(named.begin(), named.end(), alias.keyword), named.end()) << alias.alias;
    }
    const struct {
        const char* text;
        std::vector<std::string_view> keywords;
    } cases[] = {
        {"NPV", {"净现值"}},
        {"npv", {"净现值"}},
        {"ＮＰＶ", {"净现值"}},
        {"IRR", {"内含报酬率计算"}},
        {"p/e", {"市盈率"}},
        {"PE", {"市盈率"}},
        {"EOQ", {"经济订货量"}},
        {"Break-Even", {"保本点销售量"}},
        {"Compound Interest", {"复利计算"}},
        {"beta", {"系统风险系数", "β系数"}}, // in row order
        {"depreciation", {"现金净流量", "营业现金流量", "折旧"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(namedKeywords(c.text), c.keywords) << c.text;
    EXPECT_EQ(pressing("EOQ"), pressing("经济订货量"));
    EXPECT_EQ(pressing("DOL"), "hide\tForm1\nshow\tForm82\n");
}

// Full pinyin and initials, tones ignored, across the groups; characters with several readings by
// each reading finance words use (长 chang, 行 hang and xing, 率 lv, 重 zhong, 还 huan, 差 cha,
// 调 tiao, 会 kuai, 数 shu).
TEST(Search, PinyinAndInitialsNameKeywords) {
    const struct {
        const char* text;
        const char* keyword;
    } cases[] = {
        {"fljs", "复利计算"},
        {"fulijisuan", "复利计算"},
        {"FuLiJiSuan", "复利计算"},
        {"ptnj", "普通年金"},
        {"ldbl", "流动比率"},
        {"ll", "利率"},
        {"lr", "利润"},
        {"liudongbilv", "流动比率"},
        {"liudongbilü", "流动比率"},
        {"zcfzb", "资产负债表"},
        {"changqijiekuanzijinchengbenlv", "长期借款资金成本率"},
        {"cqjkzjcbl", "长期借款资金成本率"},
        {"yinhangjiekuanchengben", "银行借款成本"},
        {"xianxinghuilvfa", "现行汇率法"},
        {"huankuanjihua", "还款计划"},
        {"xiaoshoubizhong", "销售比重"},
        {"chayi", "差异"},
        {"tiaozhengxianjinliuliangfa", "调整现金流量法"},
        {"kuaijishouyilv", "会计收益率"},
        {"xitongfengxianxishu", "系统风险系数"},
        {"jjdhl", "经济订货量"},
        {"bbdxsl", "保本点销售量"},
        {"hkjh", "还款计划"},
        {"dingjia", "定价"},
        {"xjfhxr", "现金返回线R"},
    };
    for (const auto& c : cases) {
        const auto named = namedKeywords(c.text);
        EXPECT_EQ(named, std::vector<std::string_view>{c.keyword}) << c.text;
    }
    EXPECT_EQ(pressing("fljs"), "hide\tForm1\nshow\tForm2\n");
}

// Candidates as the user types: the keyword, then aliases, then keywords it begins, then pinyin,
// then keywords that hold it; at most ten, each once.
TEST(Search, CandidatesAreRanked) {
    const struct {
        const char* text;
        std::vector<std::string_view> first;
        std::vector<MatchKind> kinds;
    } cases[] = {
        {"利率",
         {"利率", "利率推算", "利率调整"},
         {MatchKind::Keyword, MatchKind::Prefix, MatchKind::Prefix}},
        {"fljs", {"复利计算"}, {MatchKind::Pinyin}},
        {"pe", {"市盈率"}, {MatchKind::Alias}},
        {"复利",
         {"复利", "复利计算", "复利利率"},
         {MatchKind::Keyword, MatchKind::Prefix, MatchKind::Prefix}},
        {"流動", {"流动比率", "流动资产"}, {MatchKind::Prefix, MatchKind::Prefix}},
        {"差异", {"差异", "或变动制造费用成本差异"}, {MatchKind::Keyword, MatchKind::Contains}},
        {"lr", {"利润", "利润总额"}, {MatchKind::Pinyin, MatchKind::Pinyin}},
        {"xyz", {}, {}},
        {" ", {}, {}},
    };
    for (const auto& c : cases) {
        const auto candidates = searchCandidates(c.text);
        EXPECT_LE(candidates.size(), 10u) << c.text;
        auto keywords = keywordsOf(candidates);
        auto kinds = std::vector<MatchKind>();
        for (const SearchCandidate& candidate : candidates)
            kinds.push_back(candidate.match);
        EXPECT_TRUE(std::is_sorted(kinds.begin(), kinds.end())) << c.text;
        std::vector<std::string_view> unique = keywords;
        std::sort(unique.begin(), unique.end());
        EXPECT_EQ(std::adjacent_find(unique.begin(), unique.end()), unique.end()) << c.text;
        keywords.resize(std::min(keywords.size(), c.first.size()));
        kinds.resize(keywords.size());
        EXPECT_EQ(keywords, c.first) << c.text;
        EXPECT_EQ(kinds, c.kinds) << c.text;
    }
    EXPECT_EQ(searchCandidates("l").size(), 10u);
    EXPECT_EQ(searchCandidates("l", 3).size(), 3u);
}

// A text that names several keywords does nothing when pressed; the console lists them.
TEST(Search, AnAmbiguousTextListsItsCandidates) {
    EXPECT_EQ(namedKeywords("sy"), (std::vector<std::string_view>{"收益", "商誉"}));
    for (const char* text : {"beta", "sy", "没有这个词", ""})
        EXPECT_EQ(pressing(text), "") << text;
    Cli cli;
    EXPECT_EQ(cli.run("search beta\n"), "hit\t系统风险系数\nhit\tβ系数\n");
    EXPECT_TRUE(cli.run("search 复利\n").starts_with("hit\t复利\nhit\t复利计算\nhit\t复利利率\n"));
    EXPECT_EQ(cli.run("search 没有这个词\nsearch\n"), "");
    EXPECT_EQ(cli.run("read Form1.Text1\n"), "text\tForm1.Text1\t\n"); // nothing changed
}

// From any window: the keyword acts for the home screen, which stays hidden unless the keyword
// only prints formulas; a text that names several or none does nothing.
TEST(Search, FromAnyWindow) {
    Session session;
    Recorder recorder;
    session.addObserver(&recorder);
    session.start();
    session.type(1, "Text1", "复利计算");
    session.click(1, "Command1");
    recorder.events.clear();

    EXPECT_EQ(searchFromAnywhere(session, "EOQ"), std::vector<std::string_view>{"经济订货量"});
    EXPECT_EQ(recorder.events,
              "show\tForm117\nprint\tForm1\t" +
                  std::string(std::find_if(formulaRows().begin(), formulaRows().end(),
                                           [](const SearchEntry& row) { return row.keyword == "经济订货量"; })
                                  ->text) +
                  "\n");
    recorder.events.clear();
    EXPECT_EQ(searchFromAnywhere(session, "yyzq"), std::vector<std::string_view>{"营业周期"});
    EXPECT_EQ(recorder.events, "print\tForm1\t营业周期=存货周转天数+应收账款周转天数\nshow\tForm1\n");
    recorder.events.clear();
    // With the home screen shown, exactly as its own press.
    EXPECT_EQ(searchFromAnywhere(session, "nj"), std::vector<std::string_view>{"年金"});
    EXPECT_EQ(recorder.events,
              "hide\tForm1\nshow\tForm32\nmessage\t" +
                  std::string(std::find_if(definitionRows().begin(), definitionRows().end(),
                                           [](const SearchEntry& row) { return row.keyword == "年金"; })
                                  ->text) +
                  "\n");
    recorder.events.clear();
    EXPECT_EQ(searchFromAnywhere(session, "beta").size(), 2u);
    EXPECT_TRUE(searchFromAnywhere(session, "没有这个词").empty());
    EXPECT_EQ(recorder.events, "");
    EXPECT_EQ(session.screen(1)->texts.at("Text1"), "复利计算");
    session.removeObserver(&recorder);
}
