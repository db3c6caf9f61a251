#pragma once
// Acts on the heroine's progress (level-up for gold, automatic level-up, reinforcement
// for rebirth points and its reset with refund), prices those steps, shows their
// notices and sends "event_refresh" on itself. Also the heroine's facade for her table
// row, name, pictures, stat building, damage per second, start position, target
// priority and skill-slot/cooltime mapping. Holds no progress: the record lives in
// hero_info_manager. Process-wide.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/event_dispatcher.h"

namespace vesk::logic::ability {
class ability_container;
}
namespace vesk::obj::unit::stat {
class unit_stat;
}
namespace vesk::obj::unit::util {
class unit_level_up_data;
}

namespace vesk::obj::hero::logic {

namespace data {
class hero_data;
class hero_make_data;
}  // namespace data
namespace util {
class util_stat;
}

class hero_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_REFRESH = "event_refresh";
  static constexpr int32_t ID = 9999;
  static constexpr int32_t TABLE_INDEX = 9999;
  static constexpr int32_t STAR_FOR_LEVEL_UP_COST = 3;
  static constexpr int32_t TUTORIAL_REINFORCEMENT = 50;
  static constexpr const char* REASON_LEVEL_UP = "hero level up";
  static constexpr const char* REASON_REINFORCEMENT = "hero reinforcement";

  static hero_manager& getInstance();

  bool level_up(bool in_is_continuity, bool in_need_show_notice);
  bool level_up_auto(const unit::util::unit_level_up_data* in_data);
  bool reinforcement();
  bool reinforcement_lv_reset();
  // The reset done again over a loaded copy, the take having seen in_level_seen: as many levels
  // go, refunded at what the top ones cost, and the levels the copy raised since stay (a copy
  // at or below the level seen is reset whole, as reinforcement_lv_reset does).
  bool reinforcement_lv_reset_again(int64_t in_level_seen);
  void dispatch_refresh();
  bool reset() { return true; }
  void save();
  const data::hero_data* get_data() const;
  double get_dps(int32_t in_dungeon_index);
  std::pair<double, double> get_reset_pos() const;
  bool refresh_stat(unit::stat::unit_stat* in_stat, ::vesk::logic::ability::ability_container* in_ability,
                    int32_t in_lv, int32_t in_reinforcement_lv, int32_t in_team, int32_t in_set_index,
                    bool in_tutorial_rule = true) const;
  std::string get_name() const;
  std::string get_pic_big() const;
  std::string get_pic() const;
  static int32_t calc_range_type_priority(int32_t in_src_pos_type, int32_t in_src_range, int32_t in_src_attack_type,
                                          int32_t in_dest_pos_type, int32_t in_dest_range);
  static int32_t convert_cooltime_type_to_skill_slot(int32_t in_cooltime_type);
  static int32_t convert_skill_slot_to_cooltime_type(int32_t in_skill_slot);
  // The heroine's window of a PvP equipment set (the arena's portrait joins the same window).
  bool show_manage_pvp(int32_t in_set_index);
  // The build order of the heroine at level 1, reinforcement 0, on the player's side, for
  // a screen (in_is_for_ui) or the field, wearing equipment loadout in_set_index (-1:
  // the active one).
  data::hero_make_data make_default_make_data(bool in_is_for_ui, int32_t in_set_index) const;
  // The skill in slot 2 (the monster skill) of the skill set in use; -1 when empty.
  int32_t monster_skill_index() const;
  int32_t level() const;
  double reset_pos_x() const;
  double level_up_cost() const;

  // The text of a result notice: key's text with name, number (thousands separated)
  // and the subject particle that number takes.
  std::string make_result_text(std::uint32_t in_text_key, int64_t in_value) const;

 private:
  hero_manager();
  ~hero_manager() override;
  void show_result_notice(std::uint32_t in_text_key, int64_t in_value) const;
  std::unique_ptr<util::util_stat> util_stat_;
};

}  // namespace vesk::obj::hero::logic
