#pragma once
// The hub events (payload in the record's data) that tie the compose tab page, the
// compose panel and the pet management popup together.
namespace vesk::contents::pet::contents::compose {

struct compose_events {
  static constexpr int CARD_COUNT = 30;
  // The management panel, on tab 3 (payload: the compose mode) and on leaving it.
  static constexpr const char* SHOW = "pet_compose_show";
  static constexpr const char* HIDE = "pet_compose_hide";
  // The tab page, after a sort change of kind 7 or 8 (payload: the compose mode).
  static constexpr const char* RESET = "pet_compose_reset";
  // A row of the compose list was tapped (payload: the pet index).
  static constexpr const char* SELECT = "pet_compose_select";
  // A card of that pet entered a slot (payload: the pet index).
  static constexpr const char* SELECT_COMPLETE = "pet_compose_select_complete";
  // A filled slot was tapped and emptied (payload: the pet index).
  static constexpr const char* UNSELECT = "pet_compose_unselect";
  // A compose finished: the list is rebuilt from the new card counts.
  static constexpr const char* REFRESH_LIST = "pet_compose_refresh_list";
};

}  // namespace vesk::contents::pet::contents::compose
