#pragma once
// The left pane of the option reset popup: the owned items of one equipment type as a
// scrolling grid in the chosen order, the explanation of the reset kind, and the type and
// sort controls. A tapped cell announces its item through the equipment manager's "touch".
// Owned by the popup; the atlas is the popup's.
#include <cstdint>
#include <memory>
#include <vector>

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
class align_btn_equipment_type;
}  // namespace vesk::ui::common::align_btn

namespace vesk::contents::equipment::ui::reset::select {

namespace list {
class list;
}

class equipment_select : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 430;
  static constexpr double HEIGHT = 560;

  static std::shared_ptr<equipment_select> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // The grid with its scroll, the type control and the sort control (at their defaults:
  // weapon; grade, descending). Once, after the popup's layout.
  void init_etc();
  // Rebuilds the grid for the controls' choice and writes the description of the kind.
  bool set_info(int32_t in_reset_type);
  // The equipment type of the type control's kind (0 without the control).
  int32_t current_type() const;

  std::shared_ptr<list::list> grid() const;
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<vesk::ui::common::align_btn::align_btn_equipment_type>& btn_type() const { return btn_type_; }
  const std::shared_ptr<vesk::ui::common::align_btn::align_btn_equipment>& btn_sort() const { return btn_sort_; }
  void dispose() override;

 protected:
  equipment_select() = default;

 private:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  bool make_grid(int32_t in_type, int in_sort_kind, int in_direction);

  std::shared_ptr<platform::texture_atlas> atlas_;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<vesk::ui::common::list_obj> list_obj_;
  std::shared_ptr<vesk::ui::common::align_btn::align_btn_equipment_type> btn_type_;
  std::shared_ptr<vesk::ui::common::align_btn::align_btn_equipment> btn_sort_;
  std::vector<platform::listener_handle> listeners_;
  bool did_add_scroll_event_ = false;
};

}  // namespace vesk::contents::equipment::ui::reset::select
