#pragma once
// The display node that holds one recycling list and its scroll decorator and wires
// their events: it re-sends the list's add-item events under the same names, turns a
// decorator move into "event_scroll_moving", and tells the rows whether a strong fling
// runs and whether a tap counts. Its window (or screen) owns it; dispose ends both.
#include <memory>

#include "platform/display/display_object_container.h"
#include "ui/gpu/list/list_owner_interface.h"

namespace vesk::platform {
class texture_atlas;
}
namespace vesk::ui::gpu::list {
class list;
}
namespace vesk::ui::gpu::decorator {
class scroll_decorator;
}

namespace vesk::ui::common {

class list_obj : public platform::display_object_container, public gpu::list::list_owner_interface {
 public:
  static constexpr const char* EVENT_SCROLL_MOVING = "event_scroll_moving";

  static std::shared_ptr<list_obj> create();

  bool set_list(std::shared_ptr<gpu::list::list> in_list);
  bool set_scroll(std::shared_ptr<gpu::decorator::scroll_decorator> in_scroll);
  bool make_list(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {});
  bool add_event();
  bool remove_event();
  bool refresh_scroll_rect();
  void show();
  void hide();
  void dispose() override;

  bool is_strong_auto_move() const override { return is_strong_auto_move_; }
  bool enable_click_list() const override;
  const std::shared_ptr<gpu::list::list>& get_list() const { return list_; }
  bool did_add_event() const { return did_add_event_; }

 protected:
  list_obj() = default;

 private:
  // Listeners on the parts this object owns; they go away with it.
  std::vector<platform::listener_handle> child_listeners_;
  std::shared_ptr<gpu::list::list> list_;
  std::shared_ptr<gpu::decorator::scroll_decorator> scroll_;
  bool is_strong_auto_move_ = false;
  bool did_add_event_ = false;
};

}  // namespace vesk::ui::common
