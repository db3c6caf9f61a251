/*
 * Splits a pet slot's work in two: what is particular to a pet goes to part_, which is handed the
 * slot itself to draw on, while picture, name and level text go through methods inherited from
 * Base. set_info comes first in the flow of data: it has part_ find the pet's record, which set_lv
 * then reads back through part_.info().
 */
#include "stages/ingame_abstract/game_ui/character_info_pet_slot.h"

#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/pet_manager.h"
#include "stages/ingame_abstract/game_ui/character_info_abstract.h"
#include "stages/ingame_abstract/game_ui/character_info_dungeon_item.h"
#include "stages/ingame_abstract/game_ui/character_info_item.h"

namespace vesk::stages::ingame_abstract::game_ui {

template <class Base>
character_info_pet_slot<Base>::character_info_pet_slot(int in_pet_index,
                                                       std::weak_ptr<character_info_abstract> in_owner)
    : Base(Base::UNIT_TYPE_PET, in_pet_index, std::move(in_owner)), part_(in_pet_index) {}

template <class Base>
void character_info_pet_slot<Base>::init() {
  Base::init();
  part_.init_overlay(*this);
  this->refresh_img_dark_layer();
}

template <class Base>
void character_info_pet_slot<Base>::init_star() {
  part_.init_star(*this);
}

template <class Base>
bool character_info_pet_slot<Base>::set_info() {
  // Without a record this returns before drawing, so set_pic and the name are left alone.
  if (!part_.set_info()) return false;
  auto& pets = obj::pet::logic::pet_manager::getInstance();
  const auto tex = this->get_profile_tex(pets.get_pic_tex(this->unit_index_));
  this->set_pic(tex);
  this->set_name_on_stand_in(tex, pets.str_name(this->unit_index_));
  // The level's own answer is not passed on: true here means that the record was found.
  set_lv();
  return true;
}

template <class Base>
bool character_info_pet_slot<Base>::set_lv() {
  const auto* record = part_.info();
  // The null test comes first, so a slot without a record answers false and reads nothing.
  return record && this->set_lv_internal(record->level(), record->reinforcement_lv());
}

template <class Base>
bool character_info_pet_slot<Base>::set_skill_remain_time(double in_remain, bool in_is_using_skill) {
  return part_.set_skill_remain_time(*this, in_remain, in_is_using_skill);
}

template <class Base>
bool character_info_pet_slot<Base>::set_dead() {
  return part_.set_dead(*this);
}

template <class Base>
bool character_info_pet_slot<Base>::set_revival() {
  return part_.set_revival(*this);
}

template <class Base>
void character_info_pet_slot<Base>::dispose() {
  part_.dispose();
  Base::dispose();
}

// These member definitions are visible in this source file alone, so each Base needs its explicit
// instantiation here; a slot over a third Base would fail to link without its own line.
template class character_info_pet_slot<character_info_item>;
template class character_info_pet_slot<character_info_dungeon_item>;

}  // namespace vesk::stages::ingame_abstract::game_ui
