/*
 * Builds enemy pets from values handed in by the caller and brings dead ones back. make_item()
 * registers and announces a unit, and the rest waits for its loaded event: onLoadedUnit() then
 * sets the home position, shows the gauge and starts the movement, unless the side claims the pet
 * as a reserve. revival() starts the movement of a newly made unit itself and ends in
 * revival_internal().
 */
#include "obj/pet/ui/enemy_pet_list.h"

#include "logic/ability/ability_container.h"
#include "logic/battle/battle_manager.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/pet/ui/pet.h"
#include "obj/pet/ui/pet_factory.h"
#include "obj/team/team_abstract.h"
#include "obj/team/util/util_team_abstract.h"
#include "obj/unit/data/unit_reserve_data.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"
#include "platform/core/trace.h"

namespace vesk::obj::pet::ui {

namespace {

using ::vesk::logic::battle::battle_manager;
using ::vesk::obj::unit::unit_enum;

}  // namespace

enemy_pet_list::enemy_pet_list(std::shared_ptr<platform::display_object_container> in_layer_sky,
                               std::shared_ptr<platform::display_object_container> in_layer_ground)
    : pet_list_abstract(std::move(in_layer_sky), std::move(in_layer_ground), unit_enum::TEAM_ENEMY,
                        unit_enum::ITEM_DEFAULT_ID_PET_LIST_ENEMY_TEAM) {}

// The unit is made at 0, 0 and recorded with add_not_add_child_unit() instead of going on a layer.
bool enemy_pet_list::make_reserved_item(const ::vesk::obj::unit::data::unit_reserve_data* in_record) {
  if (!in_record) return false;
  auto made =
      make_item(in_record->index(), in_record->lv(), in_record->reinforcement_lv(), in_record->transcedence_lv(),
                in_record->star(), 0, 0, false, unit_enum::MAKE_TYPE_NORMAL, -1, -1, false);
  if (!made) return false;
  add_not_add_child_unit(made);
  return true;
}

std::shared_ptr<pet> enemy_pet_list::make_item(int in_index, int in_lv, int in_reinforcement_lv, int in_transcedence_lv,
                                               int in_star, double in_x, double in_y, bool in_need_add_child,
                                               int in_make_type, int in_maker_id, double in_live_duration,
                                               bool in_is_for_ui) {
  auto* made_by = factory();
  if (!made_by || team_ == 0) return nullptr;
  // The order carries the next id, but next_id() runs only after push_item() accepts the unit, so
  // a refused pet uses up no id.
  const logic::data::pet_make_data order(item_last_id_ + 1, in_index, in_lv, in_reinforcement_lv, in_transcedence_lv,
                                         in_star, unit_enum::TEAM_ENEMY, in_make_type, in_maker_id, in_live_duration,
                                         in_is_for_ui);
  auto made = made_by->make(&order);
  if (!made) return nullptr;
  if (!push_item(made)) return nullptr;
  next_id();
  // onLoadedUnit() finishes the set-up; without this listener a pet placed by its caller would get
  // no home position and would not start moving.
  listen_loaded(made);
  made->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  battle_manager::getInstance().dispatch_unit_add(made);
  if (in_need_add_child && !add_child(made)) return nullptr;
  return made;
}

void enemy_pet_list::onLoadedUnit(const platform::common_event& in_event) {
  const auto* payload = in_event.get<unit_ptr>();
  if (!payload || !*payload) return;
  auto loaded = std::dynamic_pointer_cast<pet>(*payload);
  if (!loaded) return;
#ifndef NDEBUG
  platform::trace(TAG, "onLoadedPet : " + loaded->name());
#endif
  // The placement below is for the first load only. pet::revival() sends the loaded event again,
  // and that must not run it a second time.
  unlisten_loaded(loaded.get());
  auto& bm = battle_manager::getInstance();
  // A pet that the side takes as a loaded reserve is left here unplaced, without gauge or
  // movement.
  if (auto side = bm.get_team(team_); side && side->loaded_reserve_item(unit_enum::UNIT_TYPE_PET, loaded->index()))
    return;

  double y = loaded->y();
  // Only this make type gets a height worked out from its position type and range; the others keep
  // the y they already have.
  if (loaded->make_type() == unit_enum::MAKE_TYPE_DROOBY) {
    auto row = logic::pet_manager::getInstance().get_data(loaded->index());
    if (auto* util_team = bm.get_util_team(team_); row && row->base_stat() && util_team)
      y = util_team->find_home_pos_y(row->base_stat()->pos_type(), row->base_stat()->range(), -1, -1);
    loaded->set_position(loaded->x(), static_cast<float>(y));
  }
  loaded->set_home_pos(loaded->x(), y, false);
  loaded->reset();
  loaded->show_hp_gauge();
  loaded->start_move();
  retarget_other_side_for_agro(*loaded);
  bm.sort_character_all(::vesk::obj::unit::unit_manager::getInstance().get_unit_pos_type(loaded.get()));
}

// in_lv counts only when a pet is made anew; a dead copy goes to revival_unit() without it.
bool enemy_pet_list::revival(int in_index, int in_lv) {
  // Only a dead copy is revived; a pet that still fights is no revival (and sends
  // no notices).
  if (auto dead = get_unit_using_index(in_index, false, true)) return revival_unit(dead, true);
  if (get_unit_using_index(in_index, false, false)) return false;

  auto& bm = battle_manager::getInstance();
  auto* util_team = bm.get_util_team(team_);
  auto row = logic::pet_manager::getInstance().get_data(in_index);
  if (!util_team || !row || !row->base_stat()) return false;
  const auto& base = *row->base_stat();
  const auto home = util_team->find_home_pos(base.pos_type(), base.range(), base.range_offset());
  // The pet starts at the team's start x but already at its home y, so only x separates it from
  // home when start_move() runs.
  auto made = make_item(in_index, in_lv, 0, 0, -1, util_team->start_pos_x(), home.y, true, unit_enum::MAKE_TYPE_NORMAL,
                        -1, -1, false);
  if (!made) return false;
  made->set_fps(pet::MODEL_FPS);
  made->reset();
  if (auto* abilities = made->ability_data()) abilities->reset_after_revival();
  made->set_home_pos(home.x, home.y, true);
  made->start_move();
  return revival_internal(made);
}

bool enemy_pet_list::revival_internal(const unit_ptr& in_unit) {
  auto& bm = battle_manager::getInstance();
  auto side = bm.enemy_team();
  if (!side || !in_unit) return false;
  // The side must drop this index from its dead pets, or the revived pet would still be listed
  // there.
  side->remove_dead_index(unit_enum::UNIT_TYPE_PET, in_unit->index());
  bm.dispatch_revival_complete(in_unit);
  bm.dispatch_unit_add(in_unit);
#ifndef NDEBUG
  platform::trace(TAG, "revival ok : " + in_unit->name());
#endif
  return true;
}

}  // namespace vesk::obj::pet::ui
