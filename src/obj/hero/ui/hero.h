#pragma once
// The heroine on the battle field (side 1 for the player, side 2 for a PvP opponent)
// and on screens (is_for_ui): a unit of type 0, id and table index 9999, whose stats
// come from her record rather than a table row, who counts her revival down after
// death and revives herself outside PvP, and whose skills fire by themselves only in
// the automatic control type. Owned by her side (or the screen that shows her).
#include <memory>
#include <optional>

#include "logic/services/equipment_service.h"
#include "obj/hero/logic/data/hero_make_data.h"
#include "obj/unit/unit_kind.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::obj::unit::data {
class unit_skill_data;
}
namespace vesk::obj::unit::model {
struct dress_data;
}

namespace vesk::obj::hero::ui {

namespace util {
class util_skill;
}

class hero : public ::vesk::obj::unit::unit_kind {
 public:
  static constexpr const char* EVENT_UNIT_MODEL_LOADED = "event_unit_model_loaded";
  static constexpr int ABILITY_HERO_REVIVAL_TIME_REDUCE = 25;
  static constexpr int ABILITY_INVINCIBILITY_AFTER_REVIVAL = 78;
  static constexpr int ABILITY_SKILL_HEAL_PRING_AUTO_USE = 273;
  static constexpr int SKILL_HEAL = 4;
  static constexpr int COOLTIME_TYPE_REVIVAL = 10;
  // Outside PvP the countdown never starts below this, so she always comes back.
  static constexpr double REVIVAL_TIME_MIN = 1;
  // Her equipment parts (0 weapon, 1 shield, 2 armour, 3 and 4 rings).
  static constexpr int PART_ARMOR = 2;
  static constexpr int PART_COUNT = 5;

  explicit hero(logic::data::hero_make_data in_make_data);
  ~hero() override;

  bool reset() override;
  bool battle_start() override;
  bool show_hp_gauge() override;
  bool revival(double in_hp_ratio, bool in_is_show_notice) override;
  bool add_skill_cooltime(double in_sec = -1) override;
  bool use_skill() override;
  bool check_use_skill() override;
  void dispose() override;
  int unit_type() const override { return 0; }
  bool is_skill_auto() const override;

  // Seconds from death to revival: -1 in PvP (she stays dead), else 20 - 20 x the
  // revival-time reduction, never below REVIVAL_TIME_MIN.
  double calc_revival_time();
  bool reset_skill_info();
  // Copies a skill slot's values into her current skill.
  bool set_skill_info(const ::vesk::obj::unit::data::unit_skill_data& in_item);
  // Her skill slots: cooltime of a slot (-1 empty), and a cast asked by the skill
  // button or the death and revival bookkeeping of her dead states.
  double get_skill_cooltime(int in_slot, bool in_is_half) const;
  bool check_use_skill_using_skill_index(int in_skill_index, bool in_is_from_manual, bool in_is_force);
  bool set_remain_skill_cooltime();
  util::util_skill* skill_slots() const { return util_skill_.get(); }
  bool refresh();
  bool reset_texture();
  bool reset_equip(int in_except_type);
  // Dresses the side's item at that inventory index on its body part; false without a
  // model or for an item without a dress.
  bool refresh_equipment_model(int in_inventory_index);
  // The same for a given item (the stone decoration by its base); the item need not be
  // worn.
  bool refresh_equipment_model_using_info(const ::vesk::logic::services::equipment_service::owned_item& in_item);
  // Puts a dress on her body part as an item of that base would wear it, with the stone
  // decoration when the base carries one (and without it otherwise); false without a
  // model or a dress.
  bool set_equip(int32_t in_base_index, const ::vesk::obj::unit::model::dress_data* in_dress);
  void set_is_refresh_auto(bool in_on) { is_refresh_auto_ = in_on; }
  bool is_refresh_auto() const { return is_refresh_auto_; }
  bool did_load_model() const { return did_load_model_; }
  const logic::data::hero_make_data* make_data() const { return make_data_.get(); }

 protected:
  bool init() override;
  void init_brain(const std::string& in_name, int in_name_sub_type) override;
  void init_model(double in_origin_scale) override;
  void init_hp_gauge() override;
  bool check_enable_attack_sky() const override { return true; }
  bool cooltime_end(int in_type, int in_id) override;
  bool cooltime_1sec_passed(int in_type, int in_remain_sec) override;
  void onLoadedArmatureSet(const platform::common_event& in_event) override;

 private:
  bool reset_stat();
  // Her worn items of the set in use: the stone decoration while the armour carries one
  // (base 135) and the weapon companions of every worn item.
  bool refresh_equipment();
  // Shows the stone when the side's item at that inventory index carries one, else
  // clears it; true when it shows.
  bool refresh_stone(int in_inventory_index);
  bool refresh_stone(const std::optional<::vesk::logic::services::equipment_service::owned_item>& in_item);
  int equipment_side() const;

  std::unique_ptr<logic::data::hero_make_data> make_data_;
  std::unique_ptr<util::util_skill> util_skill_;
  bool is_refresh_auto_ = true;
  bool did_load_model_ = false;
  platform::listener_handle equip_listener_;
};

}  // namespace vesk::obj::hero::ui
