/*
 * Fills the ring slot from the records of the pet. refresh looks up the pet, its loadout for the
 * dungeon, the inventory index and the item in turn, and resets the slot at the first step that
 * gives nothing.
 */
#include "contents/pet/contents/card/equipment/equipment_item.h"

#include "contents/equipment/api/equipment_screens.h"
#include "logic/services/equipment_service.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/unit/info/pet_equipment_info.h"
#include "platform/display/image.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::card::equipment {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<equipment_item> equipment_item::create(const std::shared_ptr<platform::texture>& in_check) {
  auto slot = platform::make_node<equipment_item>();
  slot->build(in_check);
  return slot;
}

void equipment_item::init_img_type() {
  img_type_ = kit::init_img_using_texture(this, texts::common_texture("equipment/type/ring"));
  texts::fit_placeholder(img_type_.get(), nullptr, SIZE, SIZE);
}

// The symbol starts hidden, since a new slot has no grade to show.
void equipment_item::init_pic_symbol() {
  // Any symbol texture gives the picture its place; refresh sets the grade's symbol.
  img_symbol_ = kit::init_img_using_texture(this, texts::common_texture("equipment/symbol/a"), 2, 2);
  texts::fit_placeholder(img_symbol_.get(), nullptr, 26, 26);
  kit::set_visible(img_symbol_.get(), false);
}

// Hides the symbol too, so the grade of a ring worn before does not stay on an empty slot.
void equipment_item::reset() {
  stat_obj_item::reset();
  kit::set_visible(img_symbol_.get(), false);
}

bool equipment_item::refresh(int32_t in_pet_index, int32_t in_dungeon_index) {
  const auto* pet = ::vesk::obj::pet::logic::info::pet_info_manager::getInstance().get_item(in_pet_index);
  if (!pet) {
    reset();
    return false;
  }
  const auto* loadout = pet->get_equipment_info_using_dungeon_index(in_dungeon_index);
  // A missing loadout counts as wearing nothing: both give -1, an empty slot and a result of true.
  const int32_t inventory = loadout ? loadout->get_inventory_index(PART) : -1;
  if (inventory == -1) {
    reset();
    return true;
  }
  const auto item = ::vesk::contents::equipment::api::screens().get_slot_item(inventory);
  if (!item) {
    reset();
    return true;
  }
  // The item was found but its records are incomplete, so the slot shows as empty and the caller
  // gets false.
  if (!item->is_complete) {
    reset();
    return false;
  }
  // Set only after all the checks, since equipment_group treats an index other than -1 as a slot
  // that can be tapped.
  inventory_index_ = inventory;
  kit::set_visible(img_type_.get(), false);
  // Grade 3 gives the a symbol and grade 4 the set symbol. Another grade, such as 2, gives null
  // and hides the symbol.
  const char* symbol = item->grade == GRADE_A     ? "equipment/symbol/a"
                       : item->grade == GRADE_SET ? "equipment/symbol/set"
                                                  : nullptr;
  const auto symbol_tex = symbol ? texts::common_texture(symbol) : nullptr;
  if (img_symbol_ && symbol_tex) img_symbol_->set_texture(symbol_tex);
  kit::set_visible(img_symbol_.get(), symbol_tex != nullptr);
  set_reinforcement(item->reinforcement_lv);
  set_item_texture(::vesk::logic::services::equipment().get_pic_tex(item->base_index));
  return true;
}

}  // namespace vesk::contents::pet::contents::card::equipment
