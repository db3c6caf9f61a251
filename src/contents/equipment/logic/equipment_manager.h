#pragma once
// The one door through which the rest of the game reaches the equipment: the event
// source of the whole equipment subsystem (every equipment event is sent here, whoever
// raises it), the table lookups, the loadout and dungeon mapping, the checks of special
// items, the pictures and the grade comparison. Keeps no equipment data itself.
// It also owns the rule objects (equip rules, shared small rules) and forwards its
// actions to them, and sells the inventory's capacity. Process-wide; clear() for tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "common_lib/popup/popup_call.h"
#include "contents/equipment/api/equipment_events.h"
#include "contents/equipment/logic/item_hub.h"
#include "contents/equipment/logic/util/util_album.h"
#include "contents/equipment/logic/util/util_buff.h"
#include "contents/equipment/logic/util/util_equip.h"
#include "contents/equipment/logic/util/util_etc.h"
#include "contents/equipment/logic/util/util_pick.h"
#include "contents/equipment/logic/util/util_str.h"
#include "logic/services/equipment_service.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class texture;
}

namespace vesk::contents::equipment::logic {

namespace data {
class equipment_data;
}
namespace base_data {
class equipment_base_data;
}
namespace info {
class equipment_info;
}
namespace set_data {
class equipment_set_data;
}
namespace equipment_album_data {
class equipment_album_data;
}

// The payloads of "equip", "touch" and "refresh_free_count" (the feature's api records).
using equip_event = ::vesk::contents::equipment::api::equip_event;
using touch_event = ::vesk::contents::equipment::api::touch_event;
using free_count_event = ::vesk::contents::equipment::api::free_count_event;

class equipment_manager : public item_hub {
 public:
  static constexpr const char* SYMBOL_PATH = "overview_img/equipment/symbol/";
  static constexpr const char* TYPE_PATH = "overview_img/equipment/type/";

  // Besides item_hub's "equip", "touch", "refresh_item", "refresh" and "buy_add_max":
  static constexpr const char* EVENT_TOUCH_FOR_CHOICE = "touch_for_choice";
  static constexpr const char* EVENT_EQUIP_ALBUM = "equip_album";
  static constexpr const char* EVENT_REFRESH_FREE_COUNT = "refresh_free_count";
  static constexpr const char* EVENT_REFRESH_PICK = "refresh_pick";
  static constexpr const char* EVENT_PICK_MULTI = "pick_multi";
  static constexpr const char* EVENT_SHOW_OVERVIEW_IN_MODEL = "show_overview_in_model";
  static constexpr const char* EVENT_REFRESH_SHOP = "refresh_shop";
  static constexpr const char* EVENT_REFRESH_SHOP_AFTER_GET = "refresh_shop_after_get";

  static equipment_manager& getInstance();

  // --- table lookups ---
  // The item table record, none when the table holds none for the index.
  std::shared_ptr<data::equipment_data> get_data(int32_t in_equipment_index) const;
  // Every item record of the base (empty for none).
  std::vector<std::shared_ptr<data::equipment_data>> get_data_vec_using_base_index(int32_t in_base_index) const;
  std::shared_ptr<base_data::equipment_base_data> get_base_data(int32_t in_base_index) const;
  std::shared_ptr<base_data::equipment_base_data> get_base_data_using_equipment_index(int32_t in_equipment_index) const;
  // The base name, "" when unknown.
  std::string get_name(int32_t in_equipment_index) const;

  // --- loadouts, dungeons and special items ---
  static bool is_set_index_pvp(int32_t in_set_index);
  // 34 for loadout 3, -1 otherwise.
  static int32_t get_dungeon_index_using_set_index(int32_t in_set_index);
  // 3 for dungeon 34, -1 otherwise.
  static int32_t get_set_index_using_dungeon_index(int32_t in_dungeon_index);
  // False for the revival ring (163) and the live-water ring (181).
  static bool is_enable_equip_in_pvp(int in_equipment_index);
  // The four wood set pieces (56, 113, 176, 201).
  static bool is_wood_set(int32_t in_equipment_index);
  // The lava armour base (135) shows the stone decoration.
  static bool is_enable_stone(int32_t in_base_index);
  // Goods type pricing an option reset: 66, 67, 68; -1 otherwise.
  static int32_t convert_reset_type_to_shop_type(int32_t in_reset_type);
  // Equipment type that fits a part: 0 weapon, 1 shield, 3 armour (part 2), 2 ring
  // (parts 3 and 4); -1 for any other part.
  static int convert_part_to_type(int in_part);
  // True when the equipment's unit type is -1 (any) or the unit type itself.
  static bool is_enable_equip_unit_type(int in_unit_type, int in_equipment_unit_type);

  // --- owned items and who wears them ---
  // -1 when the index holds no item.
  int32_t get_equipment_index_using_inventory_index(int32_t in_inventory_index) const;
  int32_t get_equipment_base_index_using_inventory_index(int32_t in_inventory_index) const;
  // False when the index holds no item; else is_equipped_using_info.
  bool is_equipped(int32_t in_inventory_index, bool in_is_check_all_hero, bool in_is_check_all_pet,
                   int32_t in_set_index) const;
  bool is_equipped_using_info(const info::equipment_info* in_item, bool in_is_check_all_hero, bool in_is_check_all_pet,
                              int32_t in_set_index) const {
    return equip_.is_equipped_using_info(in_item, in_is_check_all_hero, in_is_check_all_pet, in_set_index);
  }
  bool is_hero_equipped_using_equipment_base_index(int32_t in_base_index, int32_t in_set_index) const {
    return equip_.is_hero_equipped_using_equipment_base_index(in_base_index, in_set_index);
  }
  int32_t get_equipped_inventory_index(int32_t in_part, int32_t in_unit_type, int32_t in_unit_index,
                                       int32_t in_dungeon_index) const {
    return equip_.get_equipped_inventory_index(in_part, in_unit_type, in_unit_index, in_dungeon_index);
  }
  // The owned item worn there, or none.
  std::shared_ptr<info::equipment_info> get_equipped_info(int32_t in_part, int32_t in_unit_type, int32_t in_unit_index,
                                                          int32_t in_dungeon_index) const;

  // --- item sets ---
  std::shared_ptr<set_data::equipment_set_data> get_set_data(int32_t in_set_index) const;
  std::shared_ptr<set_data::equipment_set_data> get_set_data_using_base_index(int32_t in_base_index) const;
  // Members of the set worn in the heroine's loadout in use; 0 for an unknown set,
  // before the heroine's record exists or without the loadout.
  int32_t get_set_count(int32_t in_set_index) const;
  // Members of the set worn in that loadout (-1 in use), the ring parts counting each;
  // 0 for no set.
  int32_t find_set_count(const set_data::equipment_set_data* in_set, int32_t in_set_index) const;

  // --- equipping (the rules in util_equip) ---
  // The equip check of a wearer (unit type 0 heroine with index 9999, 1 a pet): an equip
  // result 0..8.
  int32_t is_enable_equip(int32_t in_unit_type, int32_t in_unit_index, int32_t in_lv, int32_t in_inventory_index,
                          bool in_is_check_already_equipped, int32_t in_set_index, int32_t in_dungeon_index,
                          int32_t in_part) const {
    return equip_.is_enable_equip(in_unit_type, in_unit_index, in_lv, in_inventory_index, in_is_check_already_equipped,
                                  in_set_index, in_dungeon_index, in_part);
  }
  // Always sends "equip" on success.
  bool set_equip(int32_t in_part, int32_t in_unit_type, int32_t in_unit_index, int32_t in_inventory_index,
                 int32_t in_set_index, int32_t in_dungeon_index, bool in_need_save, bool in_need_notice) const {
    return equip_.set_equip(in_part, in_unit_type, in_unit_index, in_inventory_index, in_set_index, in_dungeon_index,
                            in_need_save, in_need_notice, true);
  }
  bool toggle_equip(int32_t in_inventory_index, int32_t in_unit_type, int32_t in_unit_index, int32_t in_set_index,
                    int32_t in_dungeon_index) const {
    return equip_.toggle_equip(in_inventory_index, in_unit_type, in_unit_index, in_set_index, in_dungeon_index);
  }
  bool unequip_all(int32_t in_type, int32_t in_inventory_index, bool in_need_dispatch) const {
    return equip_.unequip_all(in_type, in_inventory_index, in_need_dispatch);
  }
  int32_t get_equip_enable_part(int32_t in_type, int32_t in_unit_type, int32_t in_set_index) const {
    return equip_.get_equip_enable_part(in_type, in_unit_type, in_set_index);
  }
  static int convert_type_to_part(int in_type) { return util::util_etc::convert_type_to_part(in_type); }
  bool show_equip_fail_notice(int32_t in_result) const { return equip_.show_equip_fail_notice(in_result); }
  bool check_equip_buy_armor() const { return equip_.check_equip_buy_armor(); }
  // A uniformly drawn equipment index of the base; -1 for none.
  int32_t get_random_equipment_index_using_base_index(int32_t in_base_index) const {
    return etc_.get_random_equipment_index_using_base_index(in_base_index);
  }
  bool toggle_lock(int32_t in_inventory_index) const { return etc_.toggle_lock(in_inventory_index); }
  // The screens run these before a sale, a disassembly or placing in the album: the lock
  // first, then uniqueness.
  bool check_lock_for_action(int32_t in_inventory_index) const {
    return etc_.check_lock_for_action(in_inventory_index);
  }
  bool check_unique_for_remove(int32_t in_inventory_index, bool in_is_sale) const {
    return etc_.check_unique_for_remove(in_inventory_index, in_is_sale);
  }

  // --- texts (util_str) ---
  // The item's display name from its base name and record's unit type; "" when either
  // record is missing.
  std::string set_name_using_equipment_index(int32_t in_equipment_index) const;
  const util::util_str& str() const { return str_; }
  std::string str_name(const std::string& in_name, int32_t in_unit_type, int32_t in_equipment_index) const {
    return str_.str_name(in_name, in_unit_type, in_equipment_index);
  }
  std::string str_grade(int32_t in_grade, bool in_add_grade_word) const {
    return str_.str_grade(in_grade, in_add_grade_word);
  }
  std::string str_equipment(int32_t in_type) const { return str_.str_equipment(in_type); }
  std::string str_equipment_card(int32_t in_card_type) const { return str_.str_equipment_card(in_card_type); }
  std::string str_deck_name(int32_t in_equipment_index) const { return str_.str_deck_name(in_equipment_index); }
  static uint32_t get_grade_color(int32_t in_grade) { return util::util_str::get_grade_color(in_grade); }
  static std::string get_grade_color_str(int32_t in_grade) { return util::util_str::get_grade_color_str(in_grade); }

  // --- taking items and capacity ---
  // Adds a copy of the item (send-to-server and save both in_is_save; in_is_force lets
  // it into a full inventory); false for no item or when the inventory refuses it.
  bool take(const info::equipment_info* in_item, bool in_is_force, bool in_is_save) const;
  // Star stones for the next 20 slots: 200 + 200 per step bought; -1 at 300 slots.
  int32_t get_add_max_count_cost() const;
  // Pays the price and adds 20 slots ("buy_add_max"); false at the limit or when short.
  bool add_max_count();

  // --- album (util_album) ---
  std::shared_ptr<equipment_album_data::equipment_album_data> get_album_data(int32_t in_page_index) const;
  bool equip_album(const info::equipment_info* in_item) const { return album_.equip_album(in_item); }
  bool unequip_album(const info::equipment_info* in_item) const { return album_.unequip_album(in_item, true); }
  bool check_album_complete(const equipment_album_data::equipment_album_data* in_page) const {
    return album_.check_complete(in_page);
  }
  bool check_album_complete_enemy(const equipment_album_data::equipment_album_data* in_page) const {
    return album_.check_complete_enemy(in_page);
  }
  int32_t get_album_complete_count() const { return album_.get_album_complete_count(); }
  bool show_equip_album_confirm_popup(int32_t in_inventory_index, std::function<void()> in_callback) const {
    return album_.show_equip_confirm_popup(in_inventory_index, std::move(in_callback));
  }
  bool check_enable_equip_album(int32_t in_inventory_index) const {
    return album_.check_enable_equip(in_inventory_index);
  }
  bool refresh_global_buff_album(bool in_need_dispatch) const { return album_.refresh_global_buff(in_need_dispatch); }
  bool refresh_global_buff_album_enemy() const { return album_.refresh_global_buff_enemy(); }

  // --- picks (util_pick): buy and pick results, 99 success ---
  int32_t pick_premium(int32_t in_type) const { return pick_.pick_premium(in_type); }
  int32_t pick_free(int32_t in_card_type, bool in_is_use_card) const {
    return pick_.pick_free(in_card_type, in_is_use_card);
  }
  int32_t pick_free_multi(int32_t in_card_type) const { return pick_.pick_free_multi(in_card_type); }
  int32_t pick_choice(int32_t in_card_type, int32_t in_equipment_index) const {
    return pick_.pick_choice(in_card_type, in_equipment_index);
  }
  int32_t pick_ring_sniper() const { return pick_.pick_ring_sniper(); }
  int32_t pick_ring_sniper_choice(int32_t in_equipment_index) const {
    return pick_.pick_ring_sniper_choice(in_equipment_index);
  }
  std::optional<util::util_pick::record_vec> get_pick_enable_vec(int32_t in_type, int32_t in_grade) const {
    return pick_.get_pick_enable_vec(in_type, in_grade);
  }
  // --- popups: each answers whether the popup was shown ---
  // The reinforcement popup (kind 35) of the owned item (an album item too); false for none.
  bool show_reinforcement_popup(const std::shared_ptr<info::equipment_info>& in_item) const;
  // The set effect popup (kind 40) with {equipment_index, set_index}; false for a negative
  // equipment index. -1 for the loadout in use.
  bool show_set_effect(int32_t in_equipment_index, int32_t in_set_index) const;
  // The card browser (kind 68) with {equipment_index (-1: the first), equipment_type,
  // grade_type}.
  bool show_card_brief(int32_t in_equipment_index, int32_t in_type, int32_t in_grade_type) const;
  // The popup show_card_brief shows and its argument, answered instead of shown.
  static common_lib::popup::popup_call card_brief_call(int32_t in_equipment_index, int32_t in_type,
                                                       int32_t in_grade_type);
  // The list browser (kind 75); false for a missing or empty list.
  bool show_card_brief_using_vec(const std::vector<int32_t>* in_equipment_indexes) const;
  // The multi-pick result popup (kind 103) with {equipment_card_type, result_vec}; false
  // for an empty list.
  bool show_pick_multi_result(int32_t in_card_type, const nlohmann::json& in_result_vec) const;
  // The album item popup (kind 122) of an album index; false when negative.
  bool show_card_brief_album(int32_t in_album_index) const;
  // The album page popup (kind 123) at a kind of the page (-1 its first); false for a
  // negative page index.
  bool show_card_brief_album_with_arrow(int32_t in_page_index, int32_t in_equipment_index) const;

  // Rebuilds the equipment part of the player's global buffs for a dungeon (-1: the stage
  // shown); unforced, only a dungeon not built yet in this run.
  bool refresh_global_buff(bool in_need_dispatch, int32_t in_dungeon_index, bool in_need_force) {
    return buff_.refresh_global_buff(in_need_dispatch, in_dungeon_index, in_need_force);
  }
  bool refresh_global_buff_enemy() const { return buff_.refresh_global_buff_enemy(); }

  // --- pictures ---
  // Content base + "images/" + the type folder + "weapon", "shield", "ring" or "armor"
  // + ".png"; "" for another type.
  std::string get_type_img_path(int32_t in_type) const;
  // The frame "bg" of the equipment atlas; none while that atlas is not loaded.
  std::shared_ptr<platform::texture> get_pic_bg_tex() const;
  // The region of the equipment atlas named by the base index in decimal; none for a
  // negative index, a missing region or an atlas that is not loaded.
  std::shared_ptr<platform::texture> get_pic_tex(int32_t in_base_index) const;
  std::shared_ptr<platform::texture> get_pic_tex_using_equipment_index(int32_t in_equipment_index) const;
  // The set symbol picture of the item's base, "" for an unknown item or a base without one.
  std::string get_symbol_armor_path(int32_t in_equipment_index) const;
  // Content base + "images/" + the symbol folder + the file of a special armour base;
  // "" for a negative or any other base.
  std::string get_symbol_armor_path_using_base_index(int32_t in_base_index) const;

  // --- grades ---
  // 0 same, 1 left higher, 2 right higher over D < C < B < A < SET; a pair outside
  // 0-4 gives 0, except that D on the left loses to anything.
  static int32_t grade_compare(int32_t in_left, int32_t in_right);

  // --- events ---
  // dispatch_event with a bare integer payload ("refresh_pick", "equip_album"),
  // dispatch_refresh_item and dispatch_refresh: item_hub's.
  bool dispatch_equip(int32_t in_part, int32_t in_inventory_index, bool in_is_equip, int32_t in_unit_type,
                      int32_t in_unit_index);
  bool dispatch_touch(int32_t in_inventory_index, int32_t in_equip_state);
  // Not sent for a negative index.
  bool dispatch_touch_for_choice(int32_t in_equipment_index);
  bool dispatch_refresh_free_count(int32_t in_type, int32_t in_count);
  void dispatch_pick_multi(int32_t in_card_type);
  // Not sent for a negative index.
  bool dispatch_show_overview(int32_t in_equipment_index);
  void dispatch_refresh_shop(int32_t in_type);
  void dispatch_refresh_shop_after_get(int32_t in_type);

  // The pick-card type the choice popup was opened for (-1 at start; never reset).
  int32_t temp_pick_card_type() const { return temp_pick_card_type_; }
  void set_temp_pick_card_type(int32_t in_type) { temp_pick_card_type_ = in_type; }

  void clear();

 private:
  equipment_manager() = default;
  int32_t temp_pick_card_type_ = -1;
  util::util_equip equip_;
  util::util_etc etc_;
  util::util_str str_;
  util::util_buff buff_;
  util::util_pick pick_;
  util::util_album album_;
};

}  // namespace vesk::contents::equipment::logic
