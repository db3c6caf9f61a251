/*
 * Rebuilds the ring pet share of the global buffs from what the party's pets wear. A refresh
 * settles the key, compares what the share would be built from with the memo of the last build,
 * and on a difference clears the share, adds the worn items' abilities again and has the unit
 * stats refreshed. The opponent's side takes the same path through worn() and add_abilities(), but
 * keeps no memo and leaves the unit stats alone. On both sides the reset has to come before the
 * adding, as it is called for the whole part of that side and key.
 */
#include "contents/equipment/logic/ring_pet/util/util_buff.h"

#include <memory>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "contents/equipment/logic/util/util_buff.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/global_buff/global_buff_enum.h"
#include "logic/global_buff/global_buff_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/pet_party_service.h"
#include "obj/pet/logic/info/pet_equipment_ring_pet_info.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"

namespace vesk::contents::equipment::logic::ring_pet::util {

namespace {

using obj::pet::logic::info::pet_info;
using obj::pet::logic::info::pet_info_manager;
using vesk::logic::global_buff::global_buff_enum;
using vesk::logic::global_buff::global_buff_manager;

constexpr int32_t TEAM_MY = 1;
constexpr int32_t TEAM_ENEMY = 2;
constexpr int32_t PART = global_buff_enum::PART_EQUIPMENT_RING_PET;

info::ring_pet_info_manager& inventory() { return info::ring_pet_info_manager::getInstance(); }

// The worn ring pet of the pet in the key's loadout, from the player's or the
// opponent's records.
std::shared_ptr<info::ring_pet_info> worn(const pet_info* in_pet, int32_t in_key, bool in_is_enemy) {
  if (!in_pet) return nullptr;
  const int32_t index = in_pet->get_ring_pet_info_using_dungeon_index(in_key)->get_inventory_index();
  // A negative inventory index marks an empty slot. Like the null pet above it ends in a null
  // result, so callers need just one check.
  if (index < 0) return nullptr;
  return in_is_enemy ? inventory().get_info_enemy_using_inventory_index(index)
                     : inventory().get_info_using_inventory_index(index);
}

// Copies each ability into a new ability_stat_data, so the list handed on holds objects separate
// from the item's own. A null item, one whose abilities are not enabled for that side, or one
// without ability data adds nothing.
void add_abilities(int32_t in_team, int32_t in_key, const info::ring_pet_info* in_item) {
  if (!in_item || !in_item->is_enable_ability(in_team == TEAM_ENEMY) || !in_item->ability_vec_data()) return;
  std::vector<std::shared_ptr<vesk::logic::ability::ability_stat_data>> list;
  for (const auto& ability : *in_item->ability_vec_data())
    list.push_back(std::make_shared<vesk::logic::ability::ability_stat_data>(ability));
  (void)global_buff_manager::getInstance().add_using_vec(in_team, in_key, PART, &list);
}

int32_t key_of(int32_t in_dungeon_index) {
  if (in_dungeon_index >= 0) return in_dungeon_index;
  return static_cast<int32_t>(common_lib::stage::stage_manager::getInstance().current_stage_id());
}

}  // namespace

// Lays the party out as one flat row that can be compared whole: two numbers for a pet without a
// ring pet, six for a pet with one. Pet 3 wearing nothing and pet 7 wearing item 12 of kind 5 at
// level 2, bound to a pet of 4 stars, with 1 ability, give 3, -1, 7, 12, 5, 2, 4, 1. Anything else
// that comes to affect the built abilities has to be added here, or the memo will skip a rebuild
// that is needed.
std::vector<int64_t> util_buff::inputs(int32_t in_key) {
  std::vector<int64_t> out;
  auto& pets = pet_info_manager::getInstance();
  for (int32_t pet_index : vesk::logic::services::pet_parties().get_party_data_vec(in_key)) {
    out.push_back(pet_index);
    const auto item = worn(pets.get_item(pet_index), in_key, false);
    if (!item) {
      out.push_back(-1);
      continue;
    }
    // The star is read from the pet the item is bound to, not from the wearer; -1 stands in when
    // there is no such record.
    const auto* bound = pets.get_item(item->pet_index());
    out.insert(out.end(), {item->inventory_index(), item->ring_pet_index(), item->reinforcement_lv(),
                           bound ? bound->star() : -1, item->ability_size()});
  }
  return out;
}

bool util_buff::refresh_global_buff(bool in_need_dispatch, int32_t in_dungeon_index, bool in_need_force) {
  const int32_t key = key_of(in_dungeon_index);
  auto now = inputs(key);
  const auto it = built_.find(key);
  if (!in_need_force && it != built_.end() && it->second == now) return false;
  // A negative key, left over when the current stage id is itself negative, is not stored, so it
  // is built again at each call.
  if (key >= 0) built_[key] = std::move(now);
  (void)global_buff_manager::getInstance().reset_part(TEAM_MY, key, PART);
  auto& pets = pet_info_manager::getInstance();
  for (int32_t pet_index : vesk::logic::services::pet_parties().get_party_data_vec(key)) {
    if (pet_index < 0) continue;
    add_abilities(TEAM_MY, key, worn(pets.get_item(pet_index), key, false).get());
  }
  // This is the equipment-wide util_buff, not this class: in this namespace a bare logic:: finds
  // the equipment one, which is why the global code is written vesk::logic::. It runs last, once
  // the new abilities are in place.
  logic::util::util_buff::refresh_unit_stat(in_need_dispatch);
  return true;
}

bool util_buff::refresh_global_buff_enemy() const {
  (void)global_buff_manager::getInstance().reset_part(TEAM_ENEMY, common_lib::stage::stage_enum::ID_DUNGEON_PVP, PART);
  auto& pets = pet_info_manager::getInstance();
  for (int32_t pet_index :
       vesk::logic::services::dungeons().get_party_data_enemy(common_lib::stage::stage_enum::ID_DUNGEON_PVP)) {
    if (pet_index < 0) continue;
    // The opponent's own pet record decides which ring pet is worn.
    add_abilities(TEAM_ENEMY, common_lib::stage::stage_enum::ID_DUNGEON_PVP,
                  worn(pets.get_item_enemy(pet_index), common_lib::stage::stage_enum::ID_DUNGEON_PVP, true).get());
  }
  return true;
}

}  // namespace vesk::contents::equipment::logic::ring_pet::util
