/*
 * Fills the player's side from the current party and remembers how many pets that gave. That count
 * is the ceiling for later unforced make_item() calls, so revival() can put back a pet that has
 * left the list but cannot grow the party. Levels and stars come from the player's own records,
 * save for an optional level from the caller.
 */
#include "obj/pet/ui/my_pet_list.h"

#include "logic/battle/battle_manager.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/pet/ui/pet.h"
#include "obj/pet/ui/pet_factory.h"
#include "obj/team/team_abstract.h"
#include "obj/team/util/util_team_abstract.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/unit_enum.h"
#include "platform/core/trace.h"

namespace vesk::obj::pet::ui {

namespace {
using ::vesk::logic::battle::battle_manager;
using ::vesk::obj::unit::unit_enum;
}  // namespace

my_pet_list::my_pet_list(std::shared_ptr<platform::display_object_container> in_layer_sky,
                         std::shared_ptr<platform::display_object_container> in_layer_ground)
    : pet_list_abstract(std::move(in_layer_sky), std::move(in_layer_ground), unit_enum::TEAM_MY,
                        unit_enum::ITEM_DEFAULT_ID_PET_LIST_MY_TEAM) {}

bool my_pet_list::refresh() {
  clear_items(false);
  // With the count at 0 an empty list already passes as full (0 >= 0), which is why the loop below
  // forces make_item().
  full_party_count_ = 0;
  const auto* slots = logic::pet_manager::getInstance().get_party_data_vec(-1);
  if (!slots || slots->empty()) return false;
  auto& infos = logic::info::pet_info_manager::getInstance();
  for (int index : *slots) {
    // Forcing also waives the ownership check inside make_item(), so it is done here. Entries of
    // -1 are skipped.
    if (index != -1 && infos.get_item(index)) make_item(index, false, true);
  }
  if (unit_count() == 0) return false;
  set_fps(pet::MODEL_FPS);
  reset();
  full_party_count_ = unit_count();
  return true;
}

// After a refresh that made 3 pets, 3 >= 3 is full; with one removed, 2 >= 3 is false and one more
// may be made.
bool my_pet_list::is_full_list() const { return unit_count() >= full_party_count_; }

std::shared_ptr<pet> my_pet_list::make_item(int in_index, bool in_need_reset, bool in_is_force, int in_lv) {
  auto* made_by = factory();
  if (in_index < 0 || !made_by || team_ == 0) return nullptr;
  if (!in_is_force && is_full_list()) return nullptr;
  if (get_unit_using_index(in_index, false, false)) return nullptr;
  const auto* record = logic::info::pet_info_manager::getInstance().get_item(in_index);
  if (!record && !in_is_force) return nullptr;
  // An owned pet uses its recorded level and a forced unowned one level 1; an in_lv above 0
  // replaces either.
  int lv = record ? record->level() : 1;
  if (in_lv > 0) lv = in_lv;
  const logic::data::pet_make_data order(item_last_id_ + 1, in_index, lv, record ? record->reinforcement_lv() : 0,
                                         record ? record->transcedence_lv() : 0, record ? record->star() : 1,
                                         unit_enum::TEAM_MY, unit_enum::MAKE_TYPE_NORMAL, -1, -1, false);
  auto made = made_by->make(&order);
  if (!made) return nullptr;
  made->set_visible(true);
  // The layer comes first here: a pet that gets none is disposed before it has been listed or
  // announced.
  if (!add_child(made)) {
    made->dispose();
    return nullptr;
  }
  push_item(made);
  next_id();
  battle_manager::getInstance().dispatch_unit_add(made);
  if (in_need_reset) made->reset();
  return made;
}

bool my_pet_list::revival(int in_index) {
  // A copy already in the list goes to revival_unit(). Only a missing pet is made, and then the
  // ownership and size limits apply.
  if (auto existing = get_unit_using_index(in_index, false, false)) return revival_unit(existing, true);
  auto made = make_item(in_index, true, false);
  if (!made) return false;
  auto row = logic::pet_manager::getInstance().get_data(in_index);
  if (auto* util_team = battle_manager::getInstance().get_util_team(team_); util_team && row && row->base_stat()) {
    const auto& base = *row->base_stat();
    const auto home = util_team->find_home_pos(base.pos_type(), base.range(), base.range_offset());
    made->set_position(static_cast<float>(util_team->start_pos_x()), static_cast<float>(home.y));
    made->set_home_pos(home.x, home.y, true);
  }
  made->set_fps(pet::MODEL_FPS);
  made->reset();
  return revival_internal(made);
}

bool my_pet_list::revival_internal(const unit_ptr& in_unit) {
  auto& bm = battle_manager::getInstance();
  if (!in_unit) return false;
  // A missing team only skips this step; the revival is still announced.
  if (auto side = bm.get_team(team_)) side->remove_dead_index(unit_enum::UNIT_TYPE_PET, in_unit->index());
  bm.dispatch_revival_complete(in_unit);
  bm.dispatch_unit_add(in_unit);
#ifndef NDEBUG
  platform::trace(TAG, "revival ok : " + in_unit->name());
#endif
  return true;
}

void my_pet_list::clear() {
  full_party_count_ = -1;
  pet_list_abstract::clear();
}

}  // namespace vesk::obj::pet::ui
