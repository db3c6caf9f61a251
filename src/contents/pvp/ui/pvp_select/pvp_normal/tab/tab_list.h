#pragma once
// The arena's sub tabs, left to right: the ranking, the fight records and the hall of fame.
namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::tab::tab_list {
enum : int { TAB_RANKING, TAB_RECORD, TAB_HALL_OF_FAME };
}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::tab::tab_list
