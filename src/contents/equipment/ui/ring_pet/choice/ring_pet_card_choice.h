#pragma once
// The ring pet choice card (kind 117): one ring pet a choice card can give, on the
// unowned card without its description lines, with a pick button that asks for
// confirmation. The confirmed pick is announced once as "ring_pet_choice" on the hub
// with the ring pet index (the pick shop's offer draws with its card); then the choice
// list (kind 116) and this popup close. The close button closes this popup alone.
// Shown with the bare ring pet table index. Changes no saved state.
#include <memory>

#include "contents/equipment/ui/ring_pet/brief/ring_pet_brief_not_have.h"

namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::equipment::ui::ring_pet::choice {

class ring_pet_card_choice : public brief::ring_pet_brief_not_have {
 public:
  using ring_pet_brief_not_have::ring_pet_brief_not_have;
  void dispose() override;

  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_pick() const { return btn_pick_; }
  bool did_confirm() const { return did_confirm_; }
  // The pick press: the confirm popup for a ring pet with a record; nothing otherwise.
  void click_pick();
  // The confirmation of the common confirm popup; acts once per opening.
  void confirm();

 protected:
  void init_extra() override;
  bool is_show_desc() const override { return false; }

 private:
  bool did_confirm_ = false;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_pick_;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::choice
