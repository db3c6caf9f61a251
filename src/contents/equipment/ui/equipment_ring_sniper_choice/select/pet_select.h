#pragma once
// The left pane of the sniper ring choice: a title, three help lines, the sort control
// and the grid of the pets that have a sniper ring. Owned by the popup; init_etc builds
// the grid and the sort control once the popup is set up, set_info rebuilds the grid.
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
namespace vesk::ui::common::align_btn {
class align_btn_equipment;
}

namespace vesk::contents::equipment::ui::equipment_ring_sniper_choice::select {

class list;

class pet_select : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 460;
  static constexpr double HEIGHT = 620;
  static std::shared_ptr<pet_select> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void init_etc();
  bool set_info();
  std::shared_ptr<list> grid() const;
  const std::shared_ptr<::vesk::ui::common::list_obj>& grid_holder() const { return list_obj_; }
  const std::shared_ptr<::vesk::ui::common::align_btn::align_btn_equipment>& align() const { return align_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  void dispose() override;

 protected:
  explicit pet_select(std::shared_ptr<platform::texture_atlas> in_atlas) : atlas_(std::move(in_atlas)) {}

 private:
  void build();
  bool make_grid();

  std::shared_ptr<platform::texture_atlas> atlas_;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<::vesk::ui::common::align_btn::align_btn_equipment> align_;
  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
  platform::listener_handle align_listener_;
};

}  // namespace vesk::contents::equipment::ui::equipment_ring_sniper_choice::select
