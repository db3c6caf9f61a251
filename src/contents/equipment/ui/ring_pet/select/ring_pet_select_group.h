#pragma once
// The grade selector of the ring pet bulk sale and disassembly popups: the normal and
// the unique grade, each unticked at first; turns the ticks into the ring pets to act
// on. Owned by its popup.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "contents/equipment/ui/select_disassemble/select/select_group_abstract.h"

namespace vesk::contents::equipment::ui::ring_pet::select {

class ring_pet_select_group : public ui::select_disassemble::select::select_group_abstract {
 public:
  static std::shared_ptr<ring_pet_select_group> create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
    return make<ring_pet_select_group>(in_atlas);
  }
  // None while no grade is ticked; otherwise the inventory indexes, in inventory order,
  // of the unlocked ring pets of a ticked grade that no pet wears in any set.
  std::optional<std::vector<int32_t>> target_index_vec() const;

 protected:
  ring_pet_select_group() : select_group_abstract(TYPE_GRADE) {}
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
  friend class ui::select_disassemble::select::select_group_abstract;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::select
