#pragma once
// The panel of an equipment pick row: a pick panel with the equipment pick window of its
// equipment type; a draw is refused while the equipment inventory is full.
#include <cstdint>
#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "contents/shop/ui/pick_shop/obj/pick_panel.h"

namespace vesk::contents::shop::ui::pick_shop::equipment::list::contents::window {
class window;
}

namespace vesk::contents::shop::ui::pick_shop::equipment::list::contents {

class contents_abstract : public obj::pick_panel {
 public:
  // The window the help button opens: the drawable equipment's brief (the equipment draws'
  // show_card_brief).
  static constexpr unsigned HELP_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_EQUIPMENT_BRIEF_WITH_ARROW;
  int32_t equipment_type() const { return equipment_type_; }
  window::window* pick_window() const;

 protected:
  contents_abstract(int32_t in_type, int32_t in_equipment_type, ::vesk::ui::gpu::list::list_item* in_owner,
                    std::shared_ptr<platform::texture_atlas> in_atlas)
      : pick_panel(in_type, in_owner, std::move(in_atlas)), equipment_type_(in_equipment_type) {}
  std::shared_ptr<obj::window_abstract> make_window() override;
  const char* help_join() const override { return "equipment_help"; }
  // Inventory check, then the base's cost check and animation.
  void onPick() override;
  // Configures the window with the panel's equipment type (it takes the first one only).
  bool set_window();

  int32_t equipment_type_;
};

using obj::make_panel;

}  // namespace vesk::contents::shop::ui::pick_shop::equipment::list::contents
