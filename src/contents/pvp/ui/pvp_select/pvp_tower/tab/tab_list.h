#pragma once
// The PvP tower's sub tabs, left to right (neither has a list): the ranking and the fight records.
namespace vesk::contents::pvp::ui::pvp_select::pvp_tower::tab::tab_list {
enum : int { TAB_RANKING, TAB_RECORD };
}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_tower::tab::tab_list
