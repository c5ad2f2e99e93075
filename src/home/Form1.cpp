// The home screen: the keyword search and the menu bar of categories.
#include "app/Session.h"
#include "home/Search.h"
#include "home/SearchTable.h"

namespace fincalc {

// Every row of the keyword, in row order; none stops the search.
void performKeyword(Ctx& c, std::string_view keyword, bool fromHome) {
    for (const SearchEntry& row : searchTable()) {
        if (row.keyword != keyword)
            continue;
        switch (row.kind) {
        case SearchKind::OpenScreen:
            if (c.exists(row.target)) {
                if (fromHome)
                    c.hide(1);
                c.show(row.target);
            }
            break;
        case SearchKind::ShowDefinition:
            c.message(row.text);
            break;
        case SearchKind::PrintFormula:
            c.print(row.text);
            break;
        }
    }
}

namespace {

// The box's text read as a keyword: a keyword as it stands, or the one keyword its normalised
// text, an alias or a pinyin spelling names. A text that names several or none does nothing here;
// the front ends offer the candidates.
void search(Ctx& c) {
    if (const auto named = namedKeywords(c.text("Text1")); named.size() == 1)
        performKeyword(c, named.front());
}

Handler showMenu(int screen) {
    return [screen](Ctx& c) { c.show(screen); };
}

} // namespace

ScreenDesign declareForm1() {
    return ScreenDesign(1)
        .heading("Label1", "财务管理计算")
        .box("Text1", 1, 0)
        .button("Command1", "确定", search)
        .button("Command4", "清除", [](Ctx& c) { c.setText("Text1", {}); })
        .cancel("Command3")
        .side("Command2", "退出", [](Ctx& c) { c.end(); })
        .buttonColumns(2)
        .menuItem("利率", "利率/年金", showMenu(32))
        .menuItem("收益", "收益/风险", showMenu(33))
        .menuItem("预计量", "预计量/预算", showMenu(34))
        .menuItem("报表", "财务报表", showMenu(80))
        .menuItem("资金", "资金/资本成本率", showMenu(94))
        .menuItem("杠杆", "杠杆系数", showMenu(95))
        .menuItem("净值", "净值/年金成本", showMenu(100))
        .menuItem("股票", "股票/债券/基金", showMenu(105))
        .menuItem("成本", "成本管理", showMenu(148))
        .menuItem("定价", "定价", showMenu(162))
        .menuItem("名词", "名词/公式", [](Ctx& c) { c.message("请在空格中输入名词"); })
        .menuItem("工具", "工具", showMenu(166));
}

} // namespace fincalc
