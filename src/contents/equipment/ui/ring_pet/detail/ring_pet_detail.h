#pragma once
// The detail panel of one owned ring pet beside a pet's card: the owned ring pet card and
// the actions put on or take off the card's pet, lock, reinforce, disassemble and sell.
// Every rule is applied when a button is used; no button is ever disabled. While shown
// it hides itself when any disassembly completes, and it tells the card's other parts
// whether it is shown ("equipment_detail_visible"). It does not hear the ring pet
// manager: its owner refills it. Owned by the pet card; built once with the card's atlas.
#include <cstdint>
#include <memory>

#include "contents/equipment/ui/detail/owned_item_detail.h"

namespace vesk::contents::equipment::ui::ring_pet::contents {
class ring_pet_content_have;
}

namespace vesk::contents::equipment::ui::ring_pet::detail {

class ring_pet_detail : public ui::detail::owned_item_detail {
 public:
  static std::shared_ptr<ring_pet_detail> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  // The unit type is ignored: the panel always acts for the pet of the card.
  bool set_info(int32_t in_inventory_index, int32_t in_unit_type, int32_t in_pet_index,
                int32_t in_dungeon_index) override;

  int32_t pet_index() const { return pet_index_; }
  const std::shared_ptr<contents::ring_pet_content_have>& content() const { return content_; }

  void dispose() override;

 protected:
  ring_pet_detail() = default;
  void init_content(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
  void onClickEquip(const platform::common_event& in_event) override;
  void onClickLock(const platform::common_event& in_event) override;
  void onClickReinforcement(const platform::common_event& in_event) override;
  void onClickDisassemble(const platform::common_event& in_event) override;
  void onClickSell(const platform::common_event& in_event) override;

 private:
  std::shared_ptr<contents::ring_pet_content_have> content_;
  int32_t pet_index_ = -1;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::detail
