/*
 * Sets up an animal unit from its build order and derives its fighting stats from the hero stat.
 * init copies the record's base stat and asks for the sprite, onLoadedArmatureSet completes the
 * setup once the model is there, and reset rebuilds stats and abilities. The record is looked up
 * by index each time instead of being held, so each of these steps checks that it exists. After
 * dispose the order is gone and init refuses to run.
 */
#include "obj/animal/ui/animal.h"

#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_lv_data.h"
#include "obj/animal/logic/data/animal_data.h"
#include "obj/animal/logic/data/animal_enum.h"
#include "obj/animal/logic/info/animal_info.h"
#include "obj/animal/logic/info/animal_info_manager.h"
#include "obj/animal/logic/util/animal_manager.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"

namespace vesk::obj::animal::ui {

// Keeps its own copy of the order, so the caller may pass a local one, as
// my_animal_list::make_item does through the factory.
animal::animal(logic::data::animal_make_data in_make_data)
    : unit_kind(in_make_data.id(), in_make_data.index(), in_make_data.team(), 0, -1, -1, false),
      make_data_(std::make_unique<logic::data::animal_make_data>(in_make_data)) {
  set_touchable(false);
}

bool animal::init() {
  if (!make_data_) return false;
  auto record = logic::util::animal_manager::getInstance().get_data(index_);
  if (!record || !record->base_stat()) return false;
  if (!unit::init()) return false;
  const auto& base = *record->base_stat();
  init_using_base_stat(base, base.origin_scale(), record->name(), record->name_sub_type());
  data()->set_lv_info(make_data_->lv(), 0, 0, 0);
  // The sprite model finds its atlas by the name alone; an animal's file is not counted.
  init_armature_using_base_stat("", record->armature_name(), base, false);
  return true;
}

void animal::onLoadedArmatureSet(const platform::common_event&) {
  // Without a model the animal stays uninitialised and no loaded event is scheduled.
  if (!model_) return;
  model_->init_body(this);
  idle_after_load();
  did_init_ = true;
  dispatch_loaded_later();
}

bool animal::reset() {
  if (!unit::reset()) return false;
  // The result is ignored on purpose of the flow: a buff animal gets false here, yet its reset
  // still succeeds.
  reset_stat();
  reset_unit_attack();
  add_ability_cooltime();
  return true;
}

bool animal::reset_stat() {
  auto record = logic::util::animal_manager::getInstance().get_data(index_);
  if (!record || record->type() == logic::data::animal_enum::TYPE_BUFF) return false;
  auto owned = logic::info::animal_info_manager::getInstance().get_item(index_);
  const auto* hero_stat = logic::util::animal_manager::hero_stat();
  auto* st = stat();
  // All sources are checked before st->reset(), so a missing one leaves the previous stats as they
  // were.
  if (!owned || !record->base_stat() || !hero_stat || !st) return false;
  st->reset();
  // The clone must come before the setters below, since it would overwrite the animal's own
  // values.
  st->clone(hero_stat);
  const double ratio = owned->attack_ratio();
  // With a hero attack of 1000 and a ratio of 0.5, the animal attacks with 500.
  st->set_origin_attack(hero_stat->origin_attack_add_infinity() * ratio);
  st->set_origin_skill_attack(hero_stat->origin_skill_attack_add_infinity() * ratio);
  st->set_origin_move_speed(0);
  const auto& base = *record->base_stat();
  // Attack speed and critical values come from the animal's own record, not from the hero.
  st->set_origin_attack_speed(base.attack_speed());
  st->set_origin_critical_prob(base.critical_prob());
  st->set_origin_critical_ratio(base.critical_ratio());
  return refresh_ability(owned->lv(), record->special_ability_vec(), owned->select_buff_ability());
}

bool animal::refresh_ability(int in_lv, const std::vector<::vesk::logic::ability::ability_stat_lv_data>& in_specials,
                             const ::vesk::logic::ability::ability_stat_data* in_default) {
  auto* abilities = ability_data();
  if (!abilities) return false;
  // Starts from an empty set, so repeated resets do not pile up abilities.
  abilities->reset();
  // Global-buff abilities act only through the animal global buffs.
  if (in_default) abilities->refresh_ability(in_default, false);
  for (const auto& special : in_specials)
    if (special.enable_lv() <= in_lv) abilities->refresh_ability(special.ability(), false);
  return true;
}

void animal::dispose() {
  make_data_.reset();
  unit::dispose();
}

}  // namespace vesk::obj::animal::ui
