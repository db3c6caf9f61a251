/*
 * Decides who may wear an item and puts items on or takes them off the heroine's sets and the
 * pets. The heroine's slots live in the set manager and are saved with the hero; a pet's slots
 * live in its own record and are saved with the pets. An equip or unequip goes through set_equip,
 * which branches by unit type, changes the slot and then saves, shows a notice and sends an event
 * as its flags ask. A negative inventory index means taking off. Both checks and changes work on
 * shared singletons, so a result holds only until the next change.
 */
#include "contents/equipment/logic/util/util_equip.h"

#include <array>
#include <string>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_enum.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/logic/set_info/equipment_set_info_manager.h"
#include "contents/equipment/logic/util/util_etc.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/hero_service.h"
#include "logic/services/popup_service.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/unit/info/pet_equipment_info.h"
#include "obj/unit/unit_manager.h"
#include "sound/sound_manager.h"

namespace vesk::contents::equipment::logic::util {

namespace {

using E = equipment_enum;
using vesk::logic::lang::lang_manager;

constexpr int32_t SET_INDEX_PVP = 3;
// The normal sets are 0 to 2, which is why the PvP set has index 3 and is left out of loops up to
// this count.
constexpr int32_t SET_COUNT_NORMAL = 3;

info::equipment_info_manager& equipment_inventory() { return info::equipment_info_manager::getInstance(); }
set_info::equipment_set_info_manager& sets() { return set_info::equipment_set_info_manager::getInstance(); }

int32_t convert_type_to_part(int32_t in_type) { return util_etc::convert_type_to_part(in_type); }

// The heroine's parts an item of the type may sit on: both ring parts for a ring.
std::array<int32_t, 2> hero_parts(int32_t in_type) {
  if (in_type == static_cast<int32_t>(E::TYPE_RING)) return {E::PART_RING, E::PART_RING2};
  // The second entry is -1 for types with a single part, and callers skip negative parts.
  return {convert_type_to_part(in_type), -1};
}

// Tests the parts that fit the type, so a ring is found on either ring part of the set.
bool hero_set_wears(int32_t in_set_index, int32_t in_type, int32_t in_inventory_index) {
  for (int32_t part : hero_parts(in_type)) {
    if (part >= 0 && sets().get_inventory_index(in_set_index, part) == in_inventory_index) return true;
  }
  return false;
}

obj::pet::logic::info::pet_info_manager& pets() { return obj::pet::logic::info::pet_info_manager::getInstance(); }

// Whether an owned pet wears the item in the ring holder the dungeon uses, or in either
// of its holders.
bool pet_wears(int32_t in_inventory_index, int32_t in_dungeon_index, bool in_is_check_all) {
  for (int32_t index : pets().index_vec()) {
    const auto* pet = pets().get_item(index);
    if (!pet) continue;
    // With the check-all flag both holders of a pet are searched, the normal one (0) and the PvP
    // one (3). Without it only the holder that the dungeon uses counts, so a ring worn for PvP
    // doesn't block a normal dungeon.
    if (in_is_check_all) {
      const auto* normal = pet->get_equipment_info(0);
      const auto* pvp = pet->get_equipment_info(SET_INDEX_PVP);
      if ((normal && normal->is_equipped(in_inventory_index)) || (pvp && pvp->is_equipped(in_inventory_index)))
        return true;
    } else if (const auto* slots = pet->get_equipment_info_using_dungeon_index(in_dungeon_index);
               slots && slots->is_equipped(in_inventory_index)) {
      return true;
    }
  }
  return false;
}

void show_text(const char* in_key) {
  (void)vesk::logic::services::popups().show_notice(lang_manager::getInstance().get_text_using_str(in_key));
}

// "{0}{1} 장착되었습니다." with the base name and its subject particle.
void show_equip_notice(int32_t in_inventory_index, bool in_is_equip) {
  // Taking off from an empty slot arrives here with -1, and then there is no item to name.
  if (in_inventory_index < 0) return;
  const auto item = equipment_inventory().get_info_using_inventory_index(in_inventory_index);
  if (!item || !item->base_data()) return;
  auto& lang = lang_manager::getInstance();
  const std::string name = item->base_data()->name();
  const std::string& particle =
      lang.get_text_using_str(item->base_data()->name_sub_type() == 1 ? "NAME_SUB_4" : "NAME_SUB_3");
  (void)vesk::logic::services::popups().show_notice(
      lang_manager::fill(lang.get_text_using_str(in_is_equip ? "EQUIP_NOTICE" : "UNEQUIP_NOTICE"), {name, particle}));
}

}  // namespace

// Only checks and changes nothing. The tests run in a fixed order and the first one that fails
// gives the result, so an item that breaks several rules reports the earliest. The unnamed
// parameters, unit index and level, play no part.
int32_t util_equip::is_enable_equip(int32_t in_unit_type, int32_t, int32_t, int32_t in_inventory_index,
                                    bool in_is_check_already_equipped, int32_t in_set_index, int32_t in_dungeon_index,
                                    int32_t in_part) const {
  const auto item =
      in_inventory_index < 0 ? nullptr : equipment_inventory().get_info_using_inventory_index(in_inventory_index);
  if (!item || !item->data() || !item->base_data()) return E::EQUIP_RESULT_FAIL_NOT_EXIST;
  if (in_is_check_already_equipped) {
    // One mode is the PvP loadout with the pets' PvP records, the other everything else:
    // an item may sit in several heroine loadouts but never with two wearers of one mode.
    const bool own_loadout_only = in_unit_type == UNIT_TYPE_HERO || in_set_index == SET_INDEX_PVP;
    if (is_equipped_using_info(item.get(), !own_loadout_only, false, own_loadout_only ? in_set_index : -1)) {
      return E::EQUIP_RESULT_FAIL_ALREADY_EQUIPPED;
    }
  }
  if (!equipment_manager::is_enable_equip_unit_type(in_unit_type, item->data()->unit_type())) {
    return E::EQUIP_RESULT_FAIL_NOT_ENABLE_TYPE;
  }
  // This ring is limited to the PvP dungeon. On the heroine the opposite ring part is tested as
  // well: for PART_RING the check looks at PART_RING2 and the other way round, so the two can't be
  // worn together.
  if (item->base_index() == static_cast<int32_t>(E::BASE_INDEX_RING_SNIPER)) {
    if (in_dungeon_index != common_lib::stage::stage_enum::ID_DUNGEON_PVP) return E::EQUIP_RESULT_FAIL_ARENA_ONLY;
    if (in_unit_type == UNIT_TYPE_HERO &&
        (in_part == static_cast<int32_t>(E::PART_RING) || in_part == static_cast<int32_t>(E::PART_RING2))) {
      const int32_t other = in_part == static_cast<int32_t>(E::PART_RING) ? E::PART_RING2 : E::PART_RING;
      if (sets().is_equipped_ring_pet_sniper(other, in_set_index)) return E::EQUIP_RESULT_FAIL_NOT_SAME_TYPE;
    }
  }
  // Tests the set index, not the dungeon, so a caller has to pass a set and a dungeon that belong
  // together.
  if (in_set_index == SET_INDEX_PVP && !equipment_manager::is_enable_equip_in_pvp(item->equipment_index())) {
    return E::EQUIP_RESULT_FAIL_PVP;
  }
  return E::EQUIP_RESULT_OK;
}

bool util_equip::set_equip(int32_t in_part, int32_t in_unit_type, int32_t in_unit_index, int32_t in_inventory_index,
                           int32_t in_set_index, int32_t in_dungeon_index, bool in_need_save, bool in_need_notice,
                           bool in_need_dispatch) const {
  if (in_part < 0) return false;
  if (in_unit_type == UNIT_TYPE_PET) {
    return set_equip_pet(in_part, in_unit_index, in_inventory_index, in_dungeon_index, in_need_save, in_need_notice,
                         in_need_dispatch);
  }
  if (in_unit_type != UNIT_TYPE_HERO) return false;
  int32_t changed = in_inventory_index;
  const bool is_equip = in_inventory_index >= 0;
  if (!is_equip) {
    // Read before the slot is emptied; afterwards the notice and the event could no longer tell
    // which item came off.
    changed = sets().get_inventory_index(in_set_index, in_part);
    (void)sets().unequip_equipment(in_set_index, in_part);
  } else {
    const int32_t result = sets().equip_equipment(in_set_index, in_part, in_inventory_index, in_dungeon_index);
    // A refusal ends here, before saving, the event and the sound, so those happen only after a
    // slot operation that was not refused.
    if (result != static_cast<int32_t>(E::EQUIP_RESULT_OK)) {
      if (in_need_notice) (void)show_equip_fail_notice(result);
      return false;
    }
  }
  // A caller that passes false for in_need_save has to save the hero itself, or the change lives
  // only in memory.
  if (in_need_save) vesk::logic::services::hero().save();
  if (in_need_notice) show_equip_notice(changed, is_equip);
  if (in_need_dispatch) {
    (void)equipment_manager::getInstance().dispatch_equip(in_part, changed, is_equip, UNIT_TYPE_HERO, HERO_UNIT_INDEX);
  }
  (void)sound::sound_manager::getInstance().play_effect(SOUND_EQUIPMENT_EQUIP);
  return true;
}

// A pet wears a ring in the holder of the set the dungeon uses; after a change the
// equipment buffs of the stage shown and the pet's stat are rebuilt and every unit's
// stat refresh is announced.
bool util_equip::set_equip_pet(int32_t in_part, int32_t in_pet_index, int32_t in_inventory_index,
                               int32_t in_dungeon_index, bool in_need_save, bool in_need_notice,
                               bool in_need_dispatch) const {
  auto* pet = pets().get_item(in_pet_index);
  // The holder is chosen by the dungeon, so the same pet can wear one ring for PvP and another
  // elsewhere. An unknown pet or a dungeon without a holder returns false with nothing changed.
  auto* slots = pet ? pet->get_equipment_info_using_dungeon_index(in_dungeon_index) : nullptr;
  if (!slots) return false;
  int32_t changed = in_inventory_index;
  const bool is_equip = in_inventory_index >= 0;
  if (is_equip) {
    int32_t result = is_enable_equip(UNIT_TYPE_PET, in_pet_index, pet->level(), in_inventory_index, true,
                                     equipment_manager::get_set_index_using_dungeon_index(in_dungeon_index),
                                     in_dungeon_index, in_part);
    // A holder that refuses the item is reported as not existing, so both kinds of failure share
    // the notice and the early return below.
    if (result == static_cast<int32_t>(E::EQUIP_RESULT_OK) && !slots->equip(in_part, in_inventory_index))
      result = E::EQUIP_RESULT_FAIL_NOT_EXIST;
    if (result != static_cast<int32_t>(E::EQUIP_RESULT_OK)) {
      if (in_need_notice) (void)show_equip_fail_notice(result);
      return false;
    }
  } else {
    // The old index is needed for the notice and the event, so it is read before unequip clears
    // it. If nothing comes off, the method stops before stats, saving or sound.
    changed = slots->get_inventory_index(in_part);
    if (!slots->unequip(in_part)) return false;
  }
  // The order matters: the buff store is rebuilt first, then the pet's stat, which can depend on
  // it, and then the other units are told. The rebuild is forced because a stage that was already
  // built would otherwise be skipped.
  const auto stage = static_cast<int32_t>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  (void)equipment_manager::getInstance().refresh_global_buff(false, stage, true);
  (void)pet->refresh_stat(true, stage, 0, 1);
  (void)obj::unit::unit_manager::getInstance().dispatch_refresh_stat(-1);
  if (in_need_save) pets().save();
  if (in_need_notice) show_equip_notice(changed, is_equip);
  if (in_need_dispatch) {
    (void)equipment_manager::getInstance().dispatch_equip(in_part, changed, is_equip, UNIT_TYPE_PET, in_pet_index);
  }
  (void)sound::sound_manager::getInstance().play_effect(SOUND_EQUIPMENT_EQUIP);
  return true;
}

bool util_equip::toggle_equip(int32_t in_inventory_index, int32_t in_unit_type, int32_t in_unit_index,
                              int32_t in_set_index, int32_t in_dungeon_index) const {
  // An item that is worn by this unit comes off, another one goes on. Saving, notice and event are
  // switched on for both directions.
  const auto item = equipment_inventory().get_info_using_inventory_index(in_inventory_index);
  if (!item) return false;
  int32_t worn_part = -1;
  if (in_unit_type == UNIT_TYPE_HERO) {
    // Asks for the part that really holds the item, so a ring on the second ring part is taken off
    // there and the first ring stays.
    worn_part = sets().get_equipped_equipment_part(in_set_index, in_inventory_index);
  } else if (in_unit_type == UNIT_TYPE_PET && get_equipped_inventory_index(E::PART_RING, UNIT_TYPE_PET, in_unit_index,
                                                                           in_dungeon_index) == in_inventory_index) {
    // A pet wears only a ring, on part 3 of its record for the dungeon.
    worn_part = E::PART_RING;
  }
  if (worn_part >= 0) {
    return set_equip(worn_part, in_unit_type, in_unit_index, -1, in_set_index, in_dungeon_index, true, true, true);
  }
  const int32_t part = get_equip_enable_part(item->type(), in_unit_type, in_set_index);
  if (part < 0) return false;
  return set_equip(part, in_unit_type, in_unit_index, in_inventory_index, in_set_index, in_dungeon_index, true, true,
                   true);
}

int32_t util_equip::get_equip_enable_part(int32_t in_type, int32_t in_unit_type, int32_t in_set_index) const {
  const bool is_ring = in_type == static_cast<int32_t>(E::TYPE_RING);
  if (in_unit_type == UNIT_TYPE_HERO) {
    if (!is_ring) return convert_type_to_part(in_type);
    // The first ring part is used while it is empty, otherwise the second, even if that one is
    // taken too. With both filled, a further ring is therefore aimed at PART_RING2 and the first
    // ring keeps its place.
    return sets().get_inventory_index(in_set_index, E::PART_RING) < 0 ? E::PART_RING : E::PART_RING2;
  }
  // Pets take rings only; another type gives -1, which toggle_equip turns into false.
  if (in_unit_type == UNIT_TYPE_PET) return is_ring ? static_cast<int32_t>(E::PART_RING) : -1;
  return -1;
}

// Used when an item leaves the inventory, as equip_album does, so that no slot goes on pointing at
// its index. The unnamed last parameter has no effect. The result is true even if nobody wore the
// item.
bool util_equip::unequip_all(int32_t in_type, int32_t in_inventory_index, bool) const {
  for (int32_t part : hero_parts(in_type)) {
    if (part >= 0) (void)sets().unequip_all(part, in_inventory_index);
  }
  // A pet wears rings on part 3 only; both of its holders are emptied and its group saved.
  if (in_type != static_cast<int32_t>(E::TYPE_RING)) return true;
  // Gathers whether a pet lost a ring, so the pets are saved once after the loop and not at all
  // when nothing changed.
  bool changed = false;
  for (int32_t index : pets().index_vec()) {
    const auto* pet = pets().get_item(index);
    if (!pet) continue;
    for (int32_t set : {0, SET_INDEX_PVP}) {
      auto* slots = pet->get_equipment_info(set);
      if (slots && slots->get_inventory_index(E::PART_RING) == in_inventory_index)
        changed |= slots->unequip(E::PART_RING);
    }
  }
  if (changed) pets().save();
  return true;
}

int32_t util_equip::get_equipped_inventory_index(int32_t in_part, int32_t in_unit_type, int32_t in_unit_index,
                                                 int32_t in_dungeon_index) const {
  // For the heroine the unit index and the dungeon are ignored and -1 is passed as the set; code
  // that needs a particular set has to ask the set manager.
  if (in_unit_type == UNIT_TYPE_HERO) return sets().get_inventory_index(-1, in_part);
  if (in_unit_type != UNIT_TYPE_PET) return -1;
  const auto* pet = pets().get_item(in_unit_index);
  const auto* slots = pet ? pet->get_equipment_info_using_dungeon_index(in_dungeon_index) : nullptr;
  return slots ? slots->get_inventory_index(in_part) : -1;
}

bool util_equip::is_equipped_using_info(const info::equipment_info* in_item, bool in_is_check_all_hero,
                                        bool in_is_check_all_pet, int32_t in_set_index) const {
  // Without the test for a negative index, an item that has none would match an empty slot, which
  // also reads as -1, and would count as worn.
  if (!in_item || !in_item->base_data() || in_item->inventory_index() < 0) return false;
  const int32_t index = in_item->inventory_index();
  const int32_t type = in_item->type();
  // The check-all flag covers sets 0 to 2 and leaves out the PvP set; to test that one, pass false
  // and set 3. The set index also picks the dungeon for the pet check below, so it matters even
  // when the flag is true.
  if (in_is_check_all_hero) {
    for (int32_t set = 0; set < SET_COUNT_NORMAL; ++set) {
      if (hero_set_wears(set, type, index)) return true;
    }
  } else if (hero_set_wears(in_set_index, type, index)) {
    return true;
  }
  return pet_wears(index, equipment_manager::get_dungeon_index_using_set_index(in_set_index), in_is_check_all_pet);
}

bool util_equip::is_hero_equipped_using_equipment_base_index(int32_t in_base_index, int32_t in_set_index) const {
  // Compares kinds, not single items: two copies with the same base index both count. A negative
  // or unknown base index gives false before the slots are read.
  const auto base = in_base_index < 0 ? nullptr : equipment_manager::getInstance().get_base_data(in_base_index);
  if (!base || !obj::hero::logic::info::hero_info_manager::getInstance().info()) return false;
  for (int32_t part : hero_parts(base->type())) {
    if (part >= 0 && sets().get_equipment_base_index(in_set_index, part) == in_base_index) return true;
  }
  return false;
}

bool util_equip::show_equip_fail_notice(int32_t in_result) const {
  // The result code is the position in this table, so a new code needs its key at the same
  // position. Entry 0 is success and has no text.
  static constexpr std::array<const char*, 9> KEYS = {nullptr,
                                                      "EQUIP_RESULT_NOT_EXIST",
                                                      "EQUIP_RESULT_INFINITY_MODE",
                                                      "EQUIP_RESULT_NOT_ENABLE_TYPE",
                                                      "EQUIP_RESULT_STAR",
                                                      "EQUIP_RESULT_ALREADY_EQUIPPED",
                                                      "EQUIPMENT_PVP_UNABLE",
                                                      "EQUIPMENT_ARENA_ONLY",
                                                      "EQUIPMENT_NOT_SAME_TYPE"};
  // Accepts 1 to 8 with the present nine entries; 0 and codes beyond the table show nothing and
  // return false.
  if (in_result < 1 || in_result >= static_cast<int32_t>(KEYS.size())) return false;
  show_text(KEYS[static_cast<size_t>(in_result)]);
  return true;
}

bool util_equip::check_equip_buy_armor() const {
  // Works on the item the inventory noted as its last one, so it has to be called before another
  // item is added. If that item is not armour, nothing is put on.
  const int32_t index = equipment_inventory().last_item_inventory_index();
  const auto item = index < 0 ? nullptr : equipment_inventory().get_info_using_inventory_index(index);
  if (!item || !item->base_data() || item->type() != static_cast<int32_t>(E::TYPE_ARMOR)) return false;
  // Saves and sends the event but shows no notice. Set and dungeon are both passed as -1, leaving
  // the choice to the set manager.
  return set_equip(E::PART_ARMOR, UNIT_TYPE_HERO, HERO_UNIT_INDEX, index, -1, -1, true, false, true);
}

}  // namespace vesk::contents::equipment::logic::util
