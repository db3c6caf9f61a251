#pragma once
// The event a tab bar sends when a tab is chosen (payload: the tab's type).
namespace vesk::ui::common {

struct tab_enum {
  static constexpr const char* EVENT_SELECT = "event_select";
};

}  // namespace vesk::ui::common
