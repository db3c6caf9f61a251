#pragma once
// The detail panel of one owned ring pet beside a pet's card: the owned ring pet card and
// the actions put on or take off the card's pet, lock, reinforce, disassemble and sell.
// Every rule is applied when a button is used; no button is ever disabled. While shown
// it hides itself when any disassembly completes, and it tells the card's other parts
// whether it is shown ("equipment_detail_visible"). It does not hear the ring pet
// manager: its owner refills it. Owned by the pet card; built once with the card's atlas.
#include <cstdint>
#include <memory>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/api/panel_joins.h"
#include "contents/equipment/ui/detail/owned_item_detail.h"

namespace vesk::contents::equipment::ui::ring_pet::contents {
class ring_pet_content_have;
}

namespace vesk::contents::equipment::ui::ring_pet::detail {

class ring_pet_detail : public ui::detail::owned_item_detail {
 public:
  // The windows its reinforcement and disassembly buttons open, with the ring pet's
  // inventory index, and the names its holder joins those buttons by.
  static constexpr unsigned REINFORCEMENT_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_RING_PET_REINFORCEMENT;
  static constexpr unsigned DISASSEMBLE_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_RING_PET_DISASSEMBLE;
  static constexpr const char* REINFORCEMENT_JOIN = "ring_pet_detail_reinforcement";
  static constexpr const char* DISASSEMBLE_JOIN = "ring_pet_detail_disassemble";
  static std::shared_ptr<ring_pet_detail> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // The joins of its reinforcement and disassembly buttons (while shown), with the checks a
  // tap takes first; in_find answers the holder's panel as it stands.
  static std::vector<api::panel_join> joins(api::panel_finder in_find);

  // The unit type is ignored: the panel always acts for the pet of the card.
  bool set_info(int32_t in_inventory_index, int32_t in_unit_type, int32_t in_pet_index,
                int32_t in_dungeon_index) override;

  int32_t pet_index() const { return pet_index_; }
  const std::shared_ptr<contents::ring_pet_content_have>& content() const { return content_; }

  void dispose() override;

 protected:
  ring_pet_detail() = default;
  void init_content(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
  // The base's buttons, the reinforcement and the disassembly declaring the joins their taps run.
  void init_btn(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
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
