#pragma once
// The full-screen catalogues of the equipment feature (the equipment catalogue 1002, the
// ring pet catalogue 1003): a grey panel over the whole screen, a scrolling grid from
// the top left below the tab row, and a square close button at the top right. Only the
// close button and the back key close them. Registered with the popup factory; no
// screen opens them.
#include <any>
#include <functional>
#include <memory>

#include "contents/equipment/ui/screen_popup.h"

namespace vesk::platform {
class display_object_container;
}
namespace vesk::ui::common {
class list_obj;
}
namespace vesk::ui::gpu::list {
class list;
}

namespace vesk::contents::equipment::ui::common {

class catalogue_popup : public screen_popup {
 public:
  static constexpr double PAD = 20;
  static constexpr double GRID_Y = 80;
  static constexpr double CLOSE = 40;

  std::shared_ptr<::vesk::ui::gpu::list::list> grid() const;
  void dispose() override;

 protected:
  using grid_maker = std::function<std::shared_ptr<::vesk::ui::gpu::list::list>(
      ::vesk::ui::common::list_obj* in_holder, std::shared_ptr<platform::display_object_container> in_viewport)>;

  catalogue_popup(int in_type, bool in_is_auto_remove);
  // The panel over the whole screen; first in init_contents, after init_group.
  void add_panel();
  // The grid in_width wide from (PAD, GRID_Y) down to PAD above the bottom, vertically
  // scrolling.
  void add_grid(double in_width, const grid_maker& in_make);
  // The close button, last so that it stays above the rest.
  void add_close_btn();
  // The popup's show without the tap outside; false when the popup refused to show. The
  // kind listens (add_event) once it has added its own listeners.
  bool show_catalogue(const std::any& in_arg);
};

}  // namespace vesk::contents::equipment::ui::common
