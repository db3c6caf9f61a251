#pragma once
// The buttons of an equipment detail panel or inventory panel whose taps open windows, as
// the window holding the panel joins them (its join_opener): the join's name, the button as
// it stands (null while hidden or before the panel is built), the window, what it is given
// and the step a tap takes first. The panel's tap handlers run these joins by name, so a
// window that places the panel joins every one of them, and a panel placed without them
// opens nothing.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vesk::platform {
class display_object;
}
namespace vesk::ui::stat_obj::detail {
class stat_obj_detail;
}

namespace vesk::contents::equipment::api {

class inventory_panel;

struct panel_join {
  std::string name;
  std::function<std::shared_ptr<platform::display_object>()> button;
  unsigned opens = 0;
  std::function<std::any()> arg;
  // Calls its in_show to go on to the window; empty: the window shows at once.
  std::function<void(const std::function<void()>& in_show)> before;
};

// Answers the holder's detail panel as it stands (null before it is built).
using panel_finder = std::function<::vesk::ui::stat_obj::detail::stat_obj_detail*()>;
// Answers the holder's inventory panel as it stands (null before it is built).
using inventory_finder = std::function<inventory_panel*()>;

}  // namespace vesk::contents::equipment::api
