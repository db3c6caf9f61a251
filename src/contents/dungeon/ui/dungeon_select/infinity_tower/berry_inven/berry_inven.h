#pragma once
// The infinity tower's berry box: its title tab, description, the list of stored berries
// and the take-all button (with a confirmation). The list follows the berry store's
// "event_refresh". Owned by the tower page.
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::common {
class list_obj;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::dungeon::ui::dungeon_select::infinity_tower::berry_inven {

namespace obj {
class title;
}

class berry_inven : public platform::display_object_container {
 public:
  static constexpr double LIST_WIDTH = 383;
  static constexpr double LIST_HEIGHT = 340;

  static std::shared_ptr<berry_inven> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // Makes the list holder once; false when it exists.
  bool init_list();
  // Remakes the list; nothing before init_list.
  bool refresh();
  void on_take_all();
  const std::shared_ptr<::vesk::ui::common::list_obj>& list_obj() const { return list_obj_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_take() const { return btn_take_; }
  // The berry of the row tapped last (-1: none yet), which the window's join of the rows
  // gives the berry brief.
  int tapped_berry() const { return tapped_berry_; }
  void set_tapped_berry(int in_index) { tapped_berry_ = in_index; }
  void dispose() override;

 protected:
  explicit berry_inven(std::shared_ptr<platform::texture_atlas> in_atlas) : atlas_(std::move(in_atlas)) {}
  void init();

 private:
  std::shared_ptr<platform::texture_atlas> atlas_;
  std::shared_ptr<obj::title> title_;
  std::shared_ptr<platform::image> img_line_top_;
  std::shared_ptr<platform::image> img_line_btm_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_take_;
  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
  platform::listener_handle store_listener_;
  int tapped_berry_ = -1;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::infinity_tower::berry_inven
