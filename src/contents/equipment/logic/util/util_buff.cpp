/*
 * Fills the equipment part of the global buff store from what is currently worn. A rebuild clears
 * that part, then adds the abilities of the heroine's items, of the item sets they complete and of
 * the rings on the party pets. The player's side and the opponent's side share the same helpers
 * and differ in the lookup that turns an inventory index into an item. The player's side remembers
 * which dungeons it has built, so a caller that changed the equipment has to force the rebuild.
 */
#include "contents/equipment/logic/util/util_buff.h"

#include <array>
#include <functional>
#include <memory>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/equipment/logic/equipment_enum.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/logic/set_data/local_data.h"
#include "contents/equipment/logic/set_info/equipment_set_info.h"
#include "contents/equipment/logic/set_info/equipment_set_info_manager.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/global_buff/global_buff_enum.h"
#include "logic/global_buff/global_buff_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/pet_party_service.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/unit/info/pet_equipment_info.h"
#include "obj/unit/unit_manager.h"

namespace vesk::contents::equipment::logic::util {

namespace {

using ::vesk::logic::global_buff::global_buff_enum;
using ::vesk::logic::global_buff::global_buff_manager;
using E = equipment_enum;
using item_lookup = std::function<std::shared_ptr<info::equipment_info>(int32_t)>;

constexpr int32_t TEAM_MY = 1;
constexpr int32_t TEAM_ENEMY = 2;
constexpr int32_t BUFF_PART_EQUIPMENT = global_buff_enum::PART_EQUIPMENT;

void add_item(int32_t in_team, int32_t in_dungeon, const info::equipment_info* in_item) {
  // A null item stands for an empty slot, so callers pass the result of a lookup straight in
  // without testing it.
  if (!in_item || !in_item->ability_vec_data()) return;
  for (const auto& ability : *in_item->ability_vec_data()) {
    (void)global_buff_manager::getInstance().add(in_team, in_dungeon, BUFF_PART_EQUIPMENT, &ability);
  }
}

// The heroine's worn items in the part order weapon, shield, ring, second ring, armour,
// then the abilities of the item sets they complete.
void add_hero(int32_t in_team, int32_t in_dungeon, const set_info::equipment_set_info* in_set,
              const item_lookup& in_lookup) {
  if (!in_set) return;
  static constexpr std::array<uint32_t, 5> PARTS = {E::PART_WEAPON, E::PART_SHIELD, E::PART_RING, E::PART_RING2,
                                                    E::PART_ARMOR};
  // One base index per entry of PARTS, with -1 for a slot that is empty or whose item can't be
  // found. The positions must match the argument order of find_equip_set below, so a change to
  // PARTS has to be made there as well.
  std::array<int32_t, 5> bases{};
  for (std::size_t i = 0; i < PARTS.size(); ++i) {
    const int32_t index = in_set->get_inventory_index(static_cast<int32_t>(PARTS[i]));
    const auto item = index < 0 ? nullptr : in_lookup(index);
    add_item(in_team, in_dungeon, item.get());
    bases[i] = item ? item->base_index() : -1;
  }
  const auto matches =
      set_data::local_data::getInstance().find_equip_set(bases[0], bases[1], bases[2], bases[3], bases[4]);
  if (!matches) return;
  for (const auto& match : *matches) {
    // Set bonuses add up from two pieces on: a match with set_count 4 adds the abilities for 2, 3
    // and 4 pieces, skipping a count that has none.
    for (int32_t k = 2; k <= match.set_count; ++k) {
      if (const auto* ability = match.data->get_ability(k)) {
        (void)global_buff_manager::getInstance().add(in_team, in_dungeon, BUFF_PART_EQUIPMENT, ability);
      }
    }
  }
}

}  // namespace

bool util_buff::refresh_global_buff(bool in_need_dispatch, int32_t in_dungeon_index, bool in_need_force) {
  int32_t dungeon = in_dungeon_index;
  // The negative index is resolved before the map is consulted, so a dungeon is remembered under
  // its real id and not under -1.
  if (dungeon < 0) dungeon = static_cast<int32_t>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  // The presence of the key is what counts; the stored bool is not read. An unforced second call
  // for a dungeon therefore leaves through here even if the equipment has changed since.
  if (!in_need_force && refreshed_.contains(dungeon)) return false;
  refreshed_[dungeon] = true;
  global_buff_manager::getInstance().reset_part(TEAM_MY, dungeon, BUFF_PART_EQUIPMENT);
  auto& inventory = info::equipment_info_manager::getInstance();
  const item_lookup mine = [&inventory](int32_t in_index) {
    return inventory.get_info_using_inventory_index(in_index);
  };
  // Dungeons that don't use the heroine get no item or set abilities from her, but their pets'
  // rings are still added below.
  if (common_lib::stage::stage_manager::is_dungeon_hero_use(dungeon)) {
    const int32_t set_index = equipment_manager::get_set_index_using_dungeon_index(dungeon);
    add_hero(TEAM_MY, dungeon, set_info::equipment_set_info_manager::getInstance().get_info(set_index).get(), mine);
  }
  auto& facade = equipment_manager::getInstance();
  for (int32_t pet : vesk::logic::services::pet_parties().get_party_data_vec(dungeon)) {
    if (pet < 0) continue;
    const int32_t ring = facade.get_equipped_inventory_index(E::PART_RING, 1, pet, dungeon);
    add_item(TEAM_MY, dungeon, ring < 0 ? nullptr : mine(ring).get());
  }
  // Comes last because units may rebuild their stats at once, and they need the finished store.
  refresh_unit_stat(in_need_dispatch);
  return true;
}

void util_buff::refresh_unit_stat(bool in_need_dispatch) {
  auto& units = obj::unit::unit_manager::getInstance();
  if (in_need_dispatch) {
    (void)units.dispatch_refresh_stat(-1);
  } else {
    (void)units.reset_did_refresh_stat();
  }
}

bool util_buff::refresh_global_buff_enemy() const {
  global_buff_manager::getInstance().reset_part(TEAM_ENEMY, common_lib::stage::stage_enum::ID_DUNGEON_PVP,
                                                BUFF_PART_EQUIPMENT);
  auto& inventory = info::equipment_info_manager::getInstance();
  // The opponent's indexes refer to the opponent's inventory; looked up in the player's own, they
  // would find unrelated items or none.
  const item_lookup theirs = [&inventory](int32_t in_index) {
    return inventory.get_info_enemy_using_inventory_index(in_index);
  };
  add_hero(TEAM_ENEMY, common_lib::stage::stage_enum::ID_DUNGEON_PVP,
           set_info::equipment_set_info_manager::getInstance().get_info_enemy(E::SET_INDEX_PVP).get(), theirs);
  // The opponent's party pets, each with the ring its own record wears for the dungeon.
  auto& their_pets = obj::pet::logic::info::pet_info_manager::getInstance();
  for (int32_t pet :
       vesk::logic::services::dungeons().get_party_data_enemy(common_lib::stage::stage_enum::ID_DUNGEON_PVP)) {
    // A negative pet, an unknown pet or one without a holder for the dungeon ends up as ring -1,
    // which adds nothing.
    const auto* info = pet < 0 ? nullptr : their_pets.get_item_enemy(pet);
    const auto* slots =
        info ? info->get_equipment_info_using_dungeon_index(common_lib::stage::stage_enum::ID_DUNGEON_PVP) : nullptr;
    const int32_t ring = slots ? slots->get_inventory_index(static_cast<int32_t>(E::PART_RING)) : -1;
    add_item(TEAM_ENEMY, common_lib::stage::stage_enum::ID_DUNGEON_PVP, ring < 0 ? nullptr : theirs(ring).get());
  }
  return true;
}

}  // namespace vesk::contents::equipment::logic::util
