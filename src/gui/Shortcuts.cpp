/*
 * A fixed table of shortcut keys and what each does, in the order the help lists them, handed out
 * as a span over static storage so the pointers stay valid for the whole run.
 */
#include "gui/Shortcuts.h"

namespace fincalc::gui {

namespace {

constexpr ShortcutHelp kShortcuts[] = {
    {"F1", "本窗口的帮助：计算什么、各输入框、各按钮的公式、用到的名词"},
    {"F10 或 Alt", "主界面的菜单栏：方向键移动，Enter 打开，Esc 离开"},
    {"Enter", "在搜索框中：搜索；在输入框中：到下一个输入框；在按钮上：按下它"},
    {"Tab / Shift+Tab", "到下一个 / 上一个输入框"},
    {"Ctrl+S", "保存本窗口的输入和结果（CSV）；在图表窗口中：保存为图片"},
    {"Ctrl+O", "打开保存的文件，填回本窗口"},
    {"Ctrl+H", "历史记录：每次计算的输入和结果，可查找、可放回原窗口"},
    {"Esc", "关闭帮助、名词与公式窗口"},
};

} // namespace

std::span<const ShortcutHelp> shortcutHelp() { return kShortcuts; }

} // namespace fincalc::gui
