/*
 * Decides whether a pet may wear a ring pet and carries out the change in the pet's slot for a
 * loadout. Putting one on goes through is_enable_equip() first, which can also scan the pets for
 * the same item; a refusal there leaves the slot as it was. After a change rebuild() has to run,
 * because buffs and stats still reflect what was worn before. Saving, notices and the dispatch
 * come after that in set_equip(), switched by the caller's flags. The slots live in the pet
 * records and the items in the ring pet inventory, so nothing is kept here.
 */
#include "contents/equipment/logic/ring_pet/util/util_equip.h"

#include <string>

#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "contents/equipment/logic/equipment_enum.h"
#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/popup_service.h"
#include "logic/services/tutorial_service.h"
#include "obj/pet/logic/info/pet_equipment_ring_pet_info.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/unit/unit_manager.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"

namespace vesk::contents::equipment::logic::ring_pet::util {

namespace {

using E = equipment_enum;
using obj::pet::logic::info::pet_info_manager;
using vesk::logic::lang::lang_manager;

// Pets hold a separate slot for this key. Other keys share the normal slot, which the code here
// reaches with 0.
constexpr int32_t PVP_LOADOUT = 34;

info::ring_pet_info_manager& ring_pets() { return info::ring_pet_info_manager::getInstance(); }

}  // namespace

// The buffs and stats that read the worn ring pets are built anew.
void util_equip::rebuild() {
  // Dropping the memo removes the entries of all keys, so a later refresh of another dungeon
  // cannot be skipped on the strength of an old one. The stat flags are reset after the buffs, so
  // that stats worked out from then on start from the new abilities.
  auto& facade = ring_pet_manager::getInstance();
  facade.clear_buff_memo();
  (void)facade.refresh_global_buff(false, -1, true);
  (void)pet_info_manager::getInstance().reset_did_refresh_stat();
  (void)obj::unit::unit_manager::getInstance().reset_did_refresh_stat();
}

namespace {

constexpr int UNIT_TYPE_PET_WEARER = 1;
constexpr double EQUIP_NOTICE_SECONDS = 2;

// Beside the wearing pet's big picture, for two seconds.
void show_equip_notice(int32_t in_inventory_index, bool in_is_equip, int32_t in_pet_index) {
  // Taking off from a slot that was already empty arrives here with -1 and shows nothing.
  if (in_inventory_index < 0 || vesk::logic::services::tutorial().is_playing(0)) return;
  const auto item = ring_pets().get_info_using_inventory_index(in_inventory_index);
  if (!item || !item->data()) return;
  auto& lang = lang_manager::getInstance();
  using vesk::logic::notice::notice_manager;
  (void)notice_manager::getInstance().show_notice_with_talk_img(
      lang_manager::fill(lang.get_text_using_str(in_is_equip ? "EQUIP_NOTICE" : "UNEQUIP_NOTICE"), {item->name(), ""}),
      obj::unit::unit_manager::getInstance().get_pic_big(UNIT_TYPE_PET_WEARER, in_pet_index), false,
      notice_manager::DIR_LEFT, notice_manager::DEFAULT_COLOR, EQUIP_NOTICE_SECONDS);
}

// Picks a text for the refusal codes listed. Any other code, success included, returns before key
// is used, so key is set whenever the notice is reached. A new refusal code needs its own case
// here, or it stays silent.
void show_equip_fail_notice(int32_t in_result) {
  const char* key = nullptr;
  switch (in_result) {
    case E::EQUIP_RESULT_FAIL_NOT_EXIST:
      key = "EQUIP_RESULT_NOT_EXIST";
      break;
    case E::EQUIP_RESULT_FAIL_INFINITY_MODE:
      key = "EQUIP_RESULT_INFINITY_MODE";
      break;
    case E::EQUIP_RESULT_FAIL_NOT_ENABLE_TYPE:
      key = "EQUIP_RESULT_NOT_ENABLE_TYPE";
      break;
    case E::EQUIP_RESULT_FAIL_ALREADY_EQUIPPED:
      key = "EQUIP_RESULT_ALREADY_EQUIPPED";
      break;
    default:
      return;
  }
  if (vesk::logic::services::tutorial().is_playing(0)) return;
  (void)vesk::logic::services::popups().show_notice(lang_manager::getInstance().get_text_using_str(key));
}

}  // namespace

// The first failing check is the one reported, so the order decides which reason the player is
// told. The pet index is only compared with the item's binding; whether the pet is owned is left
// to the caller, as set_equip() does before it asks.
int32_t util_equip::is_enable_equip(int32_t in_pet_index, int32_t in_inventory_index, int32_t in_dungeon_index,
                                    bool in_is_check_already_equipped) const {
  if (in_inventory_index < 0) return E::EQUIP_RESULT_FAIL_NOT_EXIST;
  // Outside the test switch, equipping is open only while the normal dungeon index is the infinity
  // dungeon.
  if (!conf::is_test() && vesk::logic::services::dungeons().get_normal_dungeon_index() !=
                              common_lib::stage::stage_enum::ID_DUNGEON_INFINITY) {
    return E::EQUIP_RESULT_FAIL_INFINITY_MODE;
  }
  const auto item = ring_pets().get_info_using_inventory_index(in_inventory_index);
  if (!item || !item->data()) return E::EQUIP_RESULT_FAIL_NOT_EXIST;
  // A ring pet bound to a pet fits that pet alone, and an unbound one (-1) fits any. With one
  // bound to pet 4, pet 4 passes and pet 6 is refused.
  if (!is_enable_equip_unit_type(in_pet_index, item->pet_index())) return E::EQUIP_RESULT_FAIL_NOT_ENABLE_TYPE;
  // The scan covers all pets but just this one loadout. Item 12 worn by pet 3 in the normal
  // loadout is refused to pet 5 for dungeon 0, and to pet 3 itself, yet pet 5 may still take it
  // for dungeon 34 if nobody wears it there.
  if (in_is_check_already_equipped && is_equipped_using_info(item.get(), in_dungeon_index, false)) {
    return E::EQUIP_RESULT_FAIL_ALREADY_EQUIPPED;
  }
  return E::EQUIP_RESULT_OK;
}

bool util_equip::set_equip(int32_t in_pet_index, int32_t in_inventory_index, int32_t in_dungeon_index,
                           bool in_need_save, bool in_need_notice, bool in_need_dispatch) const {
  auto* pet = pet_info_manager::getInstance().get_item(in_pet_index);
  if (!pet) return false;
  auto* slot = pet->get_ring_pet_info_using_dungeon_index(in_dungeon_index);
  // Any negative index means taking off. That path skips the equip checks, so it works for an
  // owned pet whatever the dungeon progress.
  const bool is_equip = in_inventory_index >= 0;
  int32_t changed = in_inventory_index;
  if (is_equip) {
    const int32_t result = is_enable_equip(in_pet_index, in_inventory_index, in_dungeon_index, true);
    if (result == E::EQUIP_RESULT_OK && !slot->equip(in_inventory_index)) {
      // The slot already holds it, or the ring pet has gone.
      if (in_need_notice) show_equip_fail_notice(E::EQUIP_RESULT_FAIL_NOT_EXIST);
      return false;
    }
    if (result != E::EQUIP_RESULT_OK) {
      if (in_need_notice) show_equip_fail_notice(result);
      return false;
    }
  } else {
    // Has to be read before unequip(), since the notice and the dispatch need to name the item
    // that was worn. An empty slot gives -1; the steps below still run and the call returns true.
    changed = slot->get_inventory_index();
    (void)slot->unequip();
  }
  // Comes before the notice and the dispatch, so that whoever hears of the change finds the
  // rebuild already done.
  rebuild();
  if (in_need_save) pet_info_manager::getInstance().save();
  if (in_need_notice) show_equip_notice(changed, is_equip, in_pet_index);
  if (in_need_dispatch) ring_pet_manager::getInstance().dispatch_equip(changed, is_equip, in_pet_index);
  (void)sound::sound_manager::getInstance().play_effect(sound::sound_enum::SOUND_EQUIPMENT_EQUIP);
  return true;
}

bool util_equip::is_equipped(int32_t in_inventory_index, int32_t in_dungeon_index, bool in_is_check_all) const {
  const auto item = ring_pets().get_info_using_inventory_index(in_inventory_index);
  return item && is_equipped_using_info(item.get(), in_dungeon_index, in_is_check_all);
}

// Finds a wearer by walking the pets' slots. With in_is_check_all the dungeon index is ignored and
// both loadouts count: an item worn just for PvP is found with the flag, but not without it for
// dungeon 0. A negative inventory index is turned away first, as it could be taken for the index
// of an empty slot.
bool util_equip::is_equipped_using_info(const info::ring_pet_info* in_info, int32_t in_dungeon_index,
                                        bool in_is_check_all) const {
  if (!in_info || in_info->inventory_index() < 0) return false;
  auto& pets = pet_info_manager::getInstance();
  for (int32_t index : pets.index_vec()) {
    const auto* pet = pets.get_item(index);
    if (!pet) continue;
    if (in_is_check_all) {
      if (pet->get_ring_pet_info_using_dungeon_index(0)->is_equipped(in_info->inventory_index()) ||
          pet->get_ring_pet_info_using_dungeon_index(PVP_LOADOUT)->is_equipped(in_info->inventory_index())) {
        return true;
      }
    } else if (pet->get_ring_pet_info_using_dungeon_index(in_dungeon_index)->is_equipped(in_info->inventory_index())) {
      return true;
    }
  }
  return false;
}

// Goes on after the first hit, because the same item may be worn once in each loadout, even by
// different pets.
bool util_equip::unequip_all(int32_t in_inventory_index, bool) const {
  auto& pets = pet_info_manager::getInstance();
  bool changed = false;
  for (int32_t index : pets.index_vec()) {
    auto* pet = pets.get_item(index);
    if (!pet) continue;
    for (int32_t dungeon : {0, PVP_LOADOUT}) {
      auto* slot = pet->get_ring_pet_info_using_dungeon_index(dungeon);
      // unequip() has to stand left of the ||. The other way round, short-circuiting would skip
      // the call once changed is true, and a second slot would keep the item.
      if (slot->is_equipped(in_inventory_index)) changed = slot->unequip() || changed;
    }
  }
  // Leaves before the save and the rebuild, so a call for an item nobody wears costs just the
  // scan.
  if (!changed) return false;
  pets.save();
  // A ring pet that is sold or broken down must stop counting at once.
  rebuild();
  return true;
}

bool util_equip::toggle_equip(int32_t in_inventory_index, int32_t in_pet_index, int32_t in_dungeon_index) const {
  if (!ring_pets().get_info_using_inventory_index(in_inventory_index)) return false;
  const auto* pet = pet_info_manager::getInstance().get_item(in_pet_index);
  const int32_t worn = pet ? pet->get_ring_pet_info_using_dungeon_index(in_dungeon_index)->get_inventory_index() : -1;
  // With item 8 worn, asking for 8 gives the target -1, which takes it off, while asking for 5
  // gives 5. A missing pet record counts as wearing -1, so the target stays the item and the
  // refusal is left to set_equip().
  const int32_t target = worn == in_inventory_index ? -1 : in_inventory_index;
  return ring_pet_manager::getInstance().set_equip(in_pet_index, target, in_dungeon_index, true, true);
}

bool util_equip::toggle_lock(int32_t in_inventory_index) const {
  // A missing item returns false, which the caller cannot tell from toggle_lock() itself returning
  // false.
  const auto item = ring_pets().get_info_using_inventory_index(in_inventory_index);
  return item && item->toggle_lock();
}

}  // namespace vesk::contents::equipment::logic::ring_pet::util
