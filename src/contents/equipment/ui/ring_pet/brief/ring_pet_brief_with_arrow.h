#pragma once
// Popup kind 84: the unowned ring pet card browsing the normal ring pet and the unique
// ring pets of a draw pool with a left and a right arrow (wrapping, each labelled with
// the 1-based position it leads to).
#include <any>
#include <cstdint>

#include "contents/equipment/ui/ring_pet/brief/ring_pet_brief_not_have.h"
#include "contents/equipment/ui/ring_pet/brief/util_show_type.h"

namespace vesk::contents::equipment::ui::ring_pet::brief {

class ring_pet_brief_with_arrow : public ui::brief::browse_brief<ring_pet_brief_not_have, util_show_type> {
 public:
  // The argument: a json record {"ring_pet_index" (-1: the head of the list),
  // "composition_type"}.
  ring_pet_brief_with_arrow(int in_type, bool in_is_auto_remove);
  void dispose() override;

 protected:
  void store_arg(const std::any& in_arg) override;
  bool prepare_show() override;

 private:
  int32_t composition_type_ = -1;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::brief
