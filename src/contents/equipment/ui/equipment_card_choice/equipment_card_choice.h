#pragma once
// The choice card popup (kind 79): one record a choice card can give, as the card of an
// item not owned (the popup is the card's size), with the set effect button for SET records and the pick button. The
// confirmed pick is announced as "equipment_choice" on the hub with the equipment index
// (the pick shop's row spends the card); then the list (kind 78) and this popup close.
// Shown with the bare equipment index.
#include <any>
#include <cstdint>
#include <memory>

#include "contents/equipment/ui/screen_popup.h"

namespace vesk::contents::equipment::ui::contents {
class equipment_content_not_have;
}

namespace vesk::contents::equipment::ui::equipment_card_choice {

class equipment_card_choice : public screen_popup {
 public:
  equipment_card_choice(int in_type, bool in_is_auto_remove);
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  int32_t equipment_index() const { return equipment_index_; }
  const std::shared_ptr<contents::equipment_content_not_have>& card() const { return card_; }
  const std::shared_ptr<platform::button>& btn_set() const { return btn_set_; }
  const std::shared_ptr<platform::button>& btn_pick() const { return btn_pick_; }
  bool did_confirm() const { return did_confirm_; }
  void click_set();
  void click_pick();
  // The confirmation of the common confirm popup; acts once.
  void confirm();

 protected:
  void init_contents() override;

 private:
  bool build();

  int32_t equipment_index_ = -1;
  bool did_confirm_ = false;
  std::shared_ptr<contents::equipment_content_not_have> card_;
  std::shared_ptr<platform::button> btn_set_;
  std::shared_ptr<platform::button> btn_pick_;
};

}  // namespace vesk::contents::equipment::ui::equipment_card_choice
