#pragma once
// Popup kind 81: a ring pet of the table on the unowned card with its description lines
// and a close button; a tap outside closes it. Kind 84 builds on it with a browse list.
// Made by the popup manager on first use, disposed after hiding.
#include <cstdint>
#include <memory>

#include "contents/equipment/ui/brief/card_brief.h"
#include "contents/equipment/ui/ring_pet/contents/ring_pet_content_not_have.h"

namespace vesk::contents::equipment::ui::ring_pet::brief {

class ring_pet_brief_not_have : public ui::brief::unowned_brief<contents::ring_pet_content_not_have> {
 public:
  // The argument: the ring pet table index (int32_t or a json number), kept when given.
  ring_pet_brief_not_have(int in_type, bool in_is_auto_remove);

  int32_t ring_pet_index() const { return index_; }

 protected:
  std::shared_ptr<contents::ring_pet_content_not_have> make_view() override;
  bool refresh() override;
  // An index that matches no row leaves an empty card; the popup still opens.
  bool closes_when_empty() const override { return false; }
  // Whether the card carries its description lines.
  virtual bool is_show_desc() const { return true; }
};

}  // namespace vesk::contents::equipment::ui::ring_pet::brief
