/*
 * Fills the ring pet slot in the same way as the ring slot, but without a grade symbol. The grade
 * and reinforcement come as a pair from the ring pet service.
 */
#include "contents/pet/contents/card/equipment/ring_pet_item.h"

#include "logic/services/ring_pet_service.h"
#include "obj/pet/logic/info/pet_equipment_ring_pet_info.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "platform/display/image.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::card::equipment {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<ring_pet_item> ring_pet_item::create(const std::shared_ptr<platform::texture>& in_check) {
  auto slot = platform::make_node<ring_pet_item>();
  slot->build(in_check);
  return slot;
}

void ring_pet_item::init_img_type() {
  img_type_ = kit::init_img_using_texture(this, texts::common_texture("equipment/type/ring_pet"));
  texts::fit_placeholder(img_type_.get(), nullptr, SIZE, SIZE);
}

bool ring_pet_item::refresh(int32_t in_pet_index, int32_t in_dungeon_index) {
  const auto* pet = ::vesk::obj::pet::logic::info::pet_info_manager::getInstance().get_item(in_pet_index);
  // A pet not owned passes null on, so the index becomes -1 and one reset covers each empty case.
  const auto* loadout = pet ? pet->get_ring_pet_info_using_dungeon_index(in_dungeon_index) : nullptr;
  const int32_t inventory = loadout ? loadout->get_inventory_index() : -1;
  auto& ring_pets = ::vesk::logic::services::ring_pets();
  // The service is not asked about -1; the empty optional stands for nothing worn.
  const auto worn = inventory == -1 ? std::nullopt : ring_pets.get_grade_reinforcement(inventory);
  if (!worn) {
    reset();
    // An owned pet without a ring pet gives true, a pet not owned gives false, and the slot is
    // reset in both cases.
    return pet != nullptr;
  }
  inventory_index_ = inventory;
  kit::set_visible(img_type_.get(), false);
  set_reinforcement(worn->second);
  // The icon depends on the reinforcement as well as the grade, so both values are passed.
  set_item_texture(ring_pets.get_icon_tex(worn->first, worn->second));
  return true;
}

}  // namespace vesk::contents::pet::contents::card::equipment
