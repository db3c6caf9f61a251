#pragma once
// Popup kind 85: one owned ring pet and the range of ingredients it may yield; one tap
// on the action button breaks it down at once (no confirmation), then the popup shows
// the ingredients gained and a button that closes it. Opened with the inventory index;
// built on each show and disposed after hiding.
#include <memory>

#include "contents/equipment/ui/disassemble/disassemble_popup.h"

namespace vesk::ui::common::pic {
class pic_ring_pet_with_bg;
}

namespace vesk::contents::equipment::ui::ring_pet::disassemble {

class ring_pet_disassemble : public ui::disassemble::disassemble_popup {
 public:
  ring_pet_disassemble(int in_type, bool in_is_auto_remove);

  bool refresh() override;
  void dispose() override;

 protected:
  void init() override;
  void init_contents() override;
  void on_shown() override { add_event(); }
  void on_disassemble() override;

 private:
  std::shared_ptr<::vesk::ui::common::pic::pic_ring_pet_with_bg> pic_;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::disassemble
