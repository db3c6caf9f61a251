#pragma once
// The one door to the ring pets: kind lookups and pictures, the six draw pools and their
// names, the inventory's room and its purchase, reward grants, and the equip, lock, buff
// and draw rules it holds. Sends "touch", "equip", "refresh_item", "refresh", "pick" and
// "buy_add_max" on itself. Process-wide.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common_lib/popup/popup_call.h"
#include "contents/equipment/api/equipment_events.h"
#include "contents/equipment/logic/item_hub.h"
#include "contents/equipment/logic/ring_pet/ring_pet_enum.h"
#include "contents/equipment/logic/ring_pet/util/util_buff.h"
#include "contents/equipment/logic/ring_pet/util/util_equip.h"
#include "contents/equipment/logic/ring_pet/util/util_pick.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class texture;
}
namespace vesk::contents::equipment::logic::ring_pet::data {
class ring_pet_data;
}
namespace vesk::contents::equipment::logic::ring_pet::info {
class ring_pet_info;
}

namespace vesk::contents::equipment::logic::ring_pet {

// Payload of "touch".
using ring_pet_touch_event = ::vesk::contents::equipment::api::ring_pet_touch_event;
// Payload of "equip".
using ring_pet_equip_event = ::vesk::contents::equipment::api::ring_pet_equip_event;

class ring_pet_manager : public item_hub {
 public:
  // Besides item_hub's "touch", "equip", "refresh_item", "refresh" and "buy_add_max":
  static constexpr const char* EVENT_PICK = "pick";

  static ring_pet_manager& getInstance();

  std::shared_ptr<data::ring_pet_data> get_data(int32_t in_ring_pet_index) const;
  // The picture file of a grade (the bright one of a unique ring pet from +5); "" for
  // another grade.
  std::string get_icon_path(int32_t in_grade, int32_t in_reinforcement_lv) const;
  std::string get_icon_path_using_index(int32_t in_ring_pet_index) const;
  std::shared_ptr<platform::texture> get_icon_tex(int32_t in_grade, int32_t in_reinforcement_lv) const;
  std::shared_ptr<platform::texture> get_icon_tex_using_index(int32_t in_ring_pet_index) const;
  uint32_t get_grade_color(int32_t in_grade) const { return str_.get_grade_color(in_grade); }
  std::string get_grade_color_str(int32_t in_grade) const { return str_.get_grade_color_str(in_grade); }
  static std::string str_composition_type(int32_t in_composition_type);
  std::string str_name(int32_t in_composition_type) const;
  std::string str_card_name(int32_t in_composition_type) const;
  // The pool's ten pets in order; none for another pool.
  static std::optional<std::vector<int32_t>> get_pet_composition_index_vec(int32_t in_composition_type);
  static int32_t get_card_type(int32_t in_composition_type);
  static int32_t get_composition_type_using_card_type(int32_t in_card_type);

  int32_t inventory_obj_count() const;
  int32_t inventory_max_count() const;
  bool is_inventory_max() const { return inventory_obj_count() >= inventory_max_count(); }
  // True when full, after the inventory-full popup when asked.
  bool check_inventory_max(bool in_is_show_popup) const;
  bool show_inventory_max_popup() const;
  // 200 + 200 x floor((capacity - 100) / 20) star stones; -1 at 300.
  int32_t get_add_max_count_cost() const;
  bool add_max_count();

  // Adds the rolled item (save: locally and an upload request); false when refused.
  bool take(const info::ring_pet_info* in_item, bool in_is_force, bool in_is_save) const;
  // True for an unlocked item; a locked one shows the unlock-first popup.
  bool check_lock_for_action(int32_t in_inventory_index) const;
  bool show_card_brief(int32_t in_ring_pet_index, int32_t in_composition_type) const;
  // The popup show_card_brief shows and its argument, answered instead of shown.
  static common_lib::popup::popup_call card_brief_call(int32_t in_ring_pet_index, int32_t in_composition_type);

  void dispatch_touch(int32_t in_inventory_index, int32_t in_equip_state);
  void dispatch_equip(int32_t in_inventory_index, bool in_is_equip, int32_t in_pet_index);
  // dispatch_refresh_item, dispatch_refresh and dispatch_event: item_hub's.
  void dispatch_pick();

  bool set_equip(int32_t in_pet_index, int32_t in_inventory_index, int32_t in_dungeon_index, bool in_need_save,
                 bool in_need_notice) const {
    return equip_.set_equip(in_pet_index, in_inventory_index, in_dungeon_index, in_need_save, in_need_notice, true);
  }
  bool toggle_equip(int32_t in_inventory_index, int32_t in_pet_index, int32_t in_dungeon_index) const {
    return equip_.toggle_equip(in_inventory_index, in_pet_index, in_dungeon_index);
  }
  bool toggle_lock(int32_t in_inventory_index) const { return equip_.toggle_lock(in_inventory_index); }
  bool unequip_all(int32_t in_inventory_index, bool in_need_dispatch) const {
    return equip_.unequip_all(in_inventory_index, in_need_dispatch);
  }
  bool is_equipped_using_info(const info::ring_pet_info* in_info, int32_t in_dungeon_index,
                              bool in_is_check_all) const {
    return equip_.is_equipped_using_info(in_info, in_dungeon_index, in_is_check_all);
  }
  bool is_equipped(int32_t in_inventory_index, int32_t in_dungeon_index, bool in_is_check_all) const {
    return equip_.is_equipped(in_inventory_index, in_dungeon_index, in_is_check_all);
  }
  int32_t is_enable_equip(int32_t in_pet_index, int32_t in_inventory_index, int32_t in_dungeon_index,
                          bool in_is_check_already_equipped) const {
    return equip_.is_enable_equip(in_pet_index, in_inventory_index, in_dungeon_index, in_is_check_already_equipped);
  }
  static bool is_enable_equip_unit_type(int32_t in_pet_index, int32_t in_ring_pet_pet_index) {
    return util::util_equip::is_enable_equip_unit_type(in_pet_index, in_ring_pet_pet_index);
  }
  bool refresh_global_buff(bool in_need_dispatch, int32_t in_dungeon_index, bool in_need_force) {
    return buff_.refresh_global_buff(in_need_dispatch, in_dungeon_index, in_need_force);
  }
  bool refresh_global_buff_enemy() const { return buff_.refresh_global_buff_enemy(); }
  // What the ring pet buffs are built from changed: every dungeon key is built anew.
  void clear_buff_memo() { buff_.clear_memo(); }
  const util::util_buff& buff() const { return buff_; }
  int32_t pick(int32_t in_composition_type) const { return pick_.pick(in_composition_type); }
  int32_t pick_choice(int32_t in_card_type, int32_t in_ring_pet_index) const {
    return pick_.pick_choice(in_card_type, in_ring_pet_index);
  }
  std::optional<util::util_pick::record_vec> get_pick_enable_vec(int32_t in_composition_type, int32_t in_grade) const {
    return pick_.get_pick_enable_vec(in_composition_type, in_grade);
  }

  int32_t temp_pick_card_type = -1;

 private:
  ring_pet_manager() = default;
  util::util_equip equip_;
  util::util_buff buff_;
  util::util_pick pick_;
  util_str str_;
};

}  // namespace vesk::contents::equipment::logic::ring_pet
