#pragma once
// The multi-pick confirm popup (kind 104): how many cards of the type are held and a
// confirm button that raises "pick_multi" with the card type on the equipment manager
// (the pick shop's row runs the ten-card pick on it). Shown with the bare card type; a
// negative type closes it at once. Closing it sends nothing.
#include <any>
#include <cstdint>
#include <memory>

#include "contents/equipment/ui/screen_popup.h"

namespace vesk::contents::equipment::ui::pick_multi_confirm {

class equipment_pick_multi_confirm : public screen_popup {
 public:
  static constexpr double WIDTH = 520;
  static constexpr double HEIGHT = 340;
  static constexpr double WINDOW_SCALE = 0.7;

  equipment_pick_multi_confirm(int in_type, bool in_is_auto_remove);
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  int32_t card_type() const { return card_type_; }
  const std::shared_ptr<platform::button>& btn_confirm() const { return btn_confirm_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  void confirm();

 protected:
  void init_contents() override;

 private:
  bool build();

  int32_t card_type_ = -1;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::display_object> window_;
  std::shared_ptr<platform::button> btn_confirm_;
};

}  // namespace vesk::contents::equipment::ui::pick_multi_confirm
