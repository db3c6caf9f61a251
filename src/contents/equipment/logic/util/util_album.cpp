/*
 * Moves items between the inventory and the album and turns completed album pages into global
 * buffs. Placing an item sends a lower-level copy back to the inventory, stores the new item,
 * takes it off its wearers and out of the inventory, rebuilds the buffs and then announces the
 * change. One completion test serves both the player's and the opponent's album, depending on the
 * lookup passed in. The inventory, the album and the buff store are shared singletons, so the
 * order of the steps matters to other code that reads them.
 */
#include "contents/equipment/logic/util/util_album.h"

#include <memory>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_album_data/equipment_album_data.h"
#include "contents/equipment/logic/equipment_album_data/local_data.h"
#include "contents/equipment/logic/equipment_album_info/equipment_album_info_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/logic/util/util_buff.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/global_buff/global_buff_enum.h"
#include "logic/global_buff/global_buff_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/popup_service.h"
#include "logic/services/tutorial_service.h"

namespace vesk::contents::equipment::logic::util {

namespace {

using ::vesk::logic::global_buff::global_buff_manager;
using vesk::logic::lang::lang_manager;
constexpr int32_t PART = ::vesk::logic::global_buff::global_buff_enum::PART_EQUIPMENT_ALBUM;

equipment_album_info::equipment_album_info_manager& album() {
  return equipment_album_info::equipment_album_info_manager::getInstance();
}
info::equipment_info_manager& inventory() { return info::equipment_info_manager::getInstance(); }
const std::string& text(const char* in_key) { return lang_manager::getInstance().get_text_using_str(in_key); }

// The item's name with its level (and the wearer suffix when asked) in its grade colour.
std::string coloured_name(const info::equipment_info& in_item) {
  auto& facade = equipment_manager::getInstance();
  const std::string name =
      facade.str().str_name_with_reinforcement_lv(in_item.name(), in_item.data() ? in_item.data()->unit_type() : -1,
                                                  in_item.reinforcement_lv(), false, in_item.equipment_index());
  return "<font color='#" + equipment_manager::get_grade_color_str(in_item.grade()) + "'>" + name + "</font>";
}

using lookup =
    std::shared_ptr<info::equipment_info> (equipment_album_info::equipment_album_info_manager::*)(int32_t) const;

// Negative slots are skipped; each other slot needs an album copy at the page's level or higher.
// For a page of level 5 with slots 12, -1 and 30, copies of 12 at level 5 and 30 at level 7
// complete it, while 30 at level 4 does not. A page without slots is never complete.
bool complete_in(const equipment_album_data::equipment_album_data* in_page, lookup in_find) {
  if (!in_page || in_page->slot_vec().empty()) return false;
  for (int32_t equipment : in_page->slot_vec()) {
    if (equipment < 0) continue;
    const auto item = (album().*in_find)(equipment);
    if (!item || item->reinforcement_lv() < in_page->reinforcement_lv()) return false;
  }
  return true;
}

// An index whose record can't be found is left out, so callers may use each returned pointer
// without a null test.
std::vector<std::shared_ptr<equipment_album_data::equipment_album_data>> pages() {
  std::vector<std::shared_ptr<equipment_album_data::equipment_album_data>> out;
  auto& table = equipment_album_data::local_data::getInstance();
  for (int32_t index : table.index_vec()) {
    if (auto page = table.get_data_using_index(index)) out.push_back(page);
  }
  return out;
}

}  // namespace

bool util_album::equip_album(const info::equipment_info* in_item) const {
  if (!in_item || !in_item->data() || in_item->data()->is_unique()) return false;
  if (!inventory().is_exist_equipment_using_info(in_item)) return false;
  const auto older = album().get_info_using_equipment_index(in_item->equipment_index());
  // An equal level is refused too: with a copy at level 3 in the album, a new item at level 3
  // stays in the inventory and one at level 4 replaces the copy.
  if (older && older->reinforcement_lv() >= in_item->reinforcement_lv()) return false;
  if (older) {
    // The older copy goes back even to a full inventory: the count is the same once the
    // new item has left it, and the album never holds two items of one kind.
    if (inventory().add_item(older.get(), false, false, true) < 0) return false;
    (void)album().remove_item(older->inventory_index(), false);
  }
  if (album().add_item(in_item, true, true) < 0) return false;
  // The inventory may own the object behind in_item, so what the later steps and the notice need
  // is copied before remove_item can end its life.
  const int32_t index = in_item->inventory_index();
  const int32_t type = in_item->type();
  const int32_t equipment_index = in_item->equipment_index();
  const std::string name = in_item->name();
  const int32_t sub_type = in_item->name_sub_type();
  const int32_t level = in_item->reinforcement_lv();
  (void)equipment_manager::getInstance().unequip_all(type, index, false);
  (void)inventory().remove_item(index, true);
  (void)refresh_global_buff(false);
  // Sent after the item has moved and the album buffs are rebuilt, so a listener that reads them
  // gets the new state.
  equipment_manager::getInstance().dispatch_event(equipment_manager::EVENT_EQUIP_ALBUM, -1);
  const std::string shown =
      equipment_manager::getInstance().str().str_name_with_reinforcement_lv(name, -1, level, false, equipment_index);
  // Only the notice depends on the tutorial; by now the item is placed whether or not the text is
  // shown.
  if (!shown.empty() && !vesk::logic::services::tutorial().is_playing(0)) {
    (void)vesk::logic::services::popups().show_notice(lang_manager::fill(
        text("EQUIPMENT_ALBUM_EQUIP_NOTICE"), {shown, text(sub_type == 1 ? "NAME_SUB_4" : "NAME_SUB_3")}));
  }
  return true;
}

bool util_album::unequip_album(const info::equipment_info* in_item, bool in_is_save) const {
  if (!in_item) return false;
  // The inventory takes its copy first. If it refuses, the album entry has not been touched and
  // the item is not lost. Unlike equip_album, this method neither rebuilds the album buffs nor
  // sends an event.
  if (inventory().add_item(in_item, in_is_save, in_is_save, false) < 0) return false;
  return album().remove_item(in_item->inventory_index(), in_is_save);
}

bool util_album::check_complete(const equipment_album_data::equipment_album_data* in_page) const {
  return complete_in(in_page, &equipment_album_info::equipment_album_info_manager::get_info_using_equipment_index);
}

bool util_album::check_complete_enemy(const equipment_album_data::equipment_album_data* in_page) const {
  return complete_in(in_page,
                     &equipment_album_info::equipment_album_info_manager::get_info_enemy_using_equipment_index);
}

int32_t util_album::get_album_complete_count() const {
  int32_t count = 0;
  // Counted anew on each call by testing the pages of the table, so there is no stored number to
  // keep in step with the album.
  for (const auto& page : pages()) count += check_complete(page.get()) ? 1 : 0;
  return count;
}

// Nothing is moved here: the placing is left to the callback handed to the popup. A negative
// index, an empty callback or an item without a record returns false before a popup is opened.
bool util_album::show_equip_confirm_popup(int32_t in_inventory_index, std::function<void()> in_callback) const {
  if (in_inventory_index < 0 || !in_callback) return false;
  const auto item = inventory().get_info_using_inventory_index(in_inventory_index);
  if (!item || !item->data()) return false;
  std::string replaced;
  // The sentence about the replaced copy is built only when the album holds one; otherwise it
  // stays empty and fills its place in the main message with nothing.
  if (const auto older = album().get_info_using_equipment_index(item->equipment_index())) {
    const int32_t sub = older->base_data() ? older->base_data()->name_sub_type() : 0;
    replaced = lang_manager::fill(text("EQUIPMENT_ALBUM_EQUIP_CONFIRM2"),
                                  {coloured_name(*older), text(sub == 1 ? "NAME_SUB_2" : "NAME_SUB_1")});
  }
  const std::string message =
      lang_manager::fill(text("EQUIPMENT_ALBUM_EQUIP_CONFIRM"), {coloured_name(*item), replaced});
  return vesk::logic::services::popups().show_popup(common_lib::popup::popup_enums::POPUP_COMMON_CONFIRM, "", message,
                                                    std::move(in_callback));
}

bool util_album::check_enable_equip(int32_t in_inventory_index) const {
  if (in_inventory_index < 0) return false;
  const auto item = inventory().get_info_using_inventory_index(in_inventory_index);
  if (!item) return false;
  const auto older = album().get_info_using_equipment_index(item->equipment_index());
  // The same level rule as in equip_album, tested early so that the player gets a reason. Only
  // levels are compared here; the record and its unique flag are left to equip_album.
  if (older && older->reinforcement_lv() >= item->reinforcement_lv()) {
    (void)vesk::logic::services::popups().show_popup(
        common_lib::popup::popup_enums::POPUP_COMMON, "",
        lang_manager::fill(text("EQUIPMENT_ALBUM_EQUIP_FAIL_ALREADY"), {std::to_string(older->reinforcement_lv())}),
        nullptr);
    return false;
  }
  return true;
}

bool util_album::refresh_global_buff(bool in_need_dispatch) const {
  auto& store = global_buff_manager::getInstance();
  const auto dungeons = store.dungeon_index_vec();
  if (dungeons.empty()) return false;
  // The album part is cleared in each dungeon before rewards are added, since adding to the old
  // entries would count a page twice after a second refresh.
  for (int32_t d : dungeons) store.reset_part(1, d, PART);
  const auto all = pages();
  if (all.empty()) return false;
  for (const auto& page : all) {
    if (!check_complete(page.get()) || !page->ability_data()) continue;
    for (int32_t d : dungeons) (void)store.add(1, d, PART, page->ability_data());
  }
  // Reached only after the store holds the new rewards, so units that rebuild their stats at once
  // read the finished state.
  util_buff::refresh_unit_stat(in_need_dispatch);
  return true;
}

bool util_album::refresh_global_buff_enemy() const {
  auto& store = global_buff_manager::getInstance();
  store.reset_part(2, common_lib::stage::stage_enum::ID_DUNGEON_PVP, PART);
  bool any = false;
  for (const auto& page : pages()) {
    if (!check_complete_enemy(page.get())) continue;
    // Set before the ability test, so a complete page without a reward still makes the result
    // true.
    any = true;
    if (page->ability_data())
      (void)store.add(2, common_lib::stage::stage_enum::ID_DUNGEON_PVP, PART, page->ability_data());
  }
  return any;
}

}  // namespace vesk::contents::equipment::logic::util
