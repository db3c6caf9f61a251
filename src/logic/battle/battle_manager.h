#pragma once
// The battle registry: the one place where battle code finds the two sides, the
// heroine, the unit lists and the big boss of the running battle, scales durations by
// the game speed, and turns battle happenings into named events on the game hub
// (payload wrapped as {data: ...} by the hub). Owns nothing: it holds the references
// that their owners set and clear. Process-wide; clear() for tests.
#include <memory>
#include <string>

namespace vesk::platform {
class display_object_container;
}
namespace vesk::obj::unit {
class unit;
class unit_list;
}  // namespace vesk::obj::unit
namespace vesk::obj::team {
class team_abstract;
namespace util {
class util_team_abstract;
}
}  // namespace vesk::obj::team

namespace vesk::logic::battle {

class battle_manager {
 public:
  using unit_ptr = std::shared_ptr<obj::unit::unit>;
  using list_ptr = std::shared_ptr<obj::unit::unit_list>;
  using team_ptr = std::shared_ptr<obj::team::team_abstract>;

  static constexpr const char* EVENT_BOSS_GAUGE_INIT = "boss_gauge_init";
  static constexpr const char* EVENT_BOSS_GAUGE_REFRESH = "boss_gauge_refresh";
  static constexpr const char* EVENT_HP_GAUGE_REFRESH = "event_hp_gauge_refresh";
  static constexpr const char* EVENT_MAKE_REWARD_AFTER_MONSTER_DEAD = "event_make_reward_after_monster_dead";
  static constexpr const char* EVENT_MAKE_REWARD_GOLD_SHOWER = "event_make_reward_gold_shower";
  static constexpr const char* EVENT_MAKE_REWARD_STAR_STONE_SHOWER = "event_make_reward_star_stone_shower";
  static constexpr const char* EVENT_MAKE_BUFF_STRING = "event_make_buff_string";
  static constexpr const char* EVENT_MAKE_LEVEL_UP_EFFECT = "make_level_up_effect";
  static constexpr const char* EVENT_MAKE_EFFECT_STRING = "make_effect_string";
  static constexpr const char* EVENT_MAKE_EFFECT = "make_effect";
  static constexpr const char* EVENT_SKILL_BG_EFFECT_ALPHA_ANI = "event_skill_bg_effect_alpha_ani";
  static constexpr const char* EVENT_SKILL_BG_EFFECT_MAKE = "event_skill_bg_effect_make";
  static constexpr const char* EVENT_UNIT_ADD = "unit_add";
  static constexpr const char* EVENT_UNIT_REMOVE = "unit_remove";
  static constexpr const char* EVENT_REVIVAL_COMPLETE = "revival_complete";
  static constexpr const char* EVENT_UNIT_DEAD = "unit_dead";
  static constexpr const char* EVENT_SHAKE = "shake";
  static constexpr const char* EVENT_SHAKE_STOP = "shake_stop";
  static constexpr const char* EVENT_CHARACTER_SORT_ALL = "event_character_sort_all";
  static constexpr const char* EVENT_CHARACTER_SORT_LAST = "event_character_sort_last";
  static constexpr const char* EVENT_PET_SKILL_REMAIN_TIME = "pet_skill_remain_time";
  static constexpr const char* EVENT_HERO_SKILL_REMAIN_TIME = "hero_skill_remain_time";
  static constexpr const char* EVENT_HERO_REVIVAL_TIME_REFRESH = "hero_revival_time_refresh";
  static constexpr const char* EVENT_REVIVAL_HERO = "event_revival_hero";
  static constexpr const char* EVENT_TAP_END = "tap_end";
  // One frame of the battle, in ms.
  static constexpr double FRAME_MS = 1000.0 / 60.0;

  // Payload of "unit_remove" (inside the hub's {data: ...}).
  struct unit_remove_data {
    unit_ptr unit;
    bool is_dispose = false;
  };
  // Payload of "make_effect"; the other record payloads travel as nlohmann::json. The
  // container is held weakly: the event may be delayed past the container's disposal.
  struct make_effect_data {
    int type = -1;
    std::weak_ptr<platform::display_object_container> obj;
    int layer_type = 0;
    double x = 0;
    double y = 0;
    double scale = 0;
    int dir = 0;
    double delay = 0;
    double parent_width = 0;
  };

  static battle_manager& getInstance();

  double game_speed_multiply(double in_value) const;
  double game_speed_divide(double in_value) const;

  // Lookups: team 1 is the player side, any other value the enemy side.
  team_ptr get_team(int in_team) const;
  team_ptr get_opponent_team(int in_team) const;
  obj::team::util::util_team_abstract* get_util_team(int in_team) const;
  obj::team::util::util_team_abstract* get_opponent_util_team(int in_team) const;
  list_ptr get_game_obj_list_using_team(int in_team) const;
  list_ptr get_monster_list_using_team(int in_team) const;
  list_ptr get_pet_list_using_team(int in_team) const;

  const team_ptr& my_team() const { return my_team_; }
  void set_my_team(team_ptr in_v) { my_team_ = std::move(in_v); }
  const team_ptr& enemy_team() const { return enemy_team_; }
  void set_enemy_team(team_ptr in_v) { enemy_team_ = std::move(in_v); }
  const unit_ptr& hero() const { return hero_; }
  void set_hero(unit_ptr in_v) { hero_ = std::move(in_v); }
  const list_ptr& my_pet_list() const { return my_pet_list_; }
  void set_my_pet_list(list_ptr in_v) { my_pet_list_ = std::move(in_v); }
  const list_ptr& my_monster_list() const { return my_monster_list_; }
  void set_my_monster_list(list_ptr in_v) { my_monster_list_ = std::move(in_v); }
  const list_ptr& my_game_obj_list() const { return my_game_obj_list_; }
  void set_my_game_obj_list(list_ptr in_v) { my_game_obj_list_ = std::move(in_v); }
  const list_ptr& enemy_monster_list() const { return enemy_monster_list_; }
  void set_enemy_monster_list(list_ptr in_v) { enemy_monster_list_ = std::move(in_v); }
  const list_ptr& enemy_pet_list() const { return enemy_pet_list_; }
  void set_enemy_pet_list(list_ptr in_v) { enemy_pet_list_ = std::move(in_v); }
  const list_ptr& enemy_game_obj_list() const { return enemy_game_obj_list_; }
  void set_enemy_game_obj_list(list_ptr in_v) { enemy_game_obj_list_ = std::move(in_v); }
  const unit_ptr& enemy_monster_big() const { return enemy_monster_big_; }
  void set_enemy_monster_big(unit_ptr in_v) { enemy_monster_big_ = std::move(in_v); }
  // The PvP opponent's heroine, set and cleared by the enemy side.
  const unit_ptr& enemy_hero() const { return enemy_hero_; }
  void set_enemy_hero(unit_ptr in_v) { enemy_hero_ = std::move(in_v); }
  bool is_battle_enabled() const { return is_battle_enabled_; }
  // Setting it false sends "tap_end" every time.
  void set_is_battle_enabled(bool in_v);
  bool is_battle_both_side() const { return is_battle_both_side_; }
  void set_is_battle_both_side(bool in_v) { is_battle_both_side_ = in_v; }

  // Events (true once handed to the hub; false when the guard refuses).
  bool dispatch_init_boss_gauge(const unit_ptr& in_unit);
  bool dispatch_refresh_boss_gauge(int in_id, double in_hp, double in_max_hp);
  bool dispatch_refresh_hp_gauge(int in_id, double in_hp, double in_max_hp);
  bool make_reward(double in_x, double in_y, bool in_is_boss, bool in_is_last_monster, int in_unit_type,
                   int in_unit_index);
  bool make_reward_gold_shower(int in_count);
  bool make_reward_star_stone_shower(int in_count);
  bool make_buff_string(double in_x, double in_y, double in_value, unsigned in_color, unsigned in_size);
  bool make_level_up_effect(int in_unit_type, int in_unit_index);
  bool make_effect_string(double in_damage, int in_damage_type, double in_x, double in_y, int in_dps_buff_type,
                          int in_team);
  bool make_effect(int in_type, const std::shared_ptr<platform::display_object_container>& in_obj, int in_layer_type,
                   double in_x, double in_y, double in_scale, int in_dir, double in_delay, double in_parent_width,
                   double in_dispatch_delay);
  bool make_dead_effect(double in_x, double in_y, double in_width, double in_dispatch_delay);
  bool skill_bg_effect_alpha_ani(unsigned in_color, double in_appear, double in_idle, double in_disappear);
  bool skill_bg_effect_make(const std::string& in_filename, const std::string& in_armature_name, double in_x,
                            double in_y);
  bool dispatch_unit_add(const unit_ptr& in_unit);
  bool dispatch_unit_remove(const unit_ptr& in_unit, bool in_is_dispose);
  bool dispatch_revival_complete(const unit_ptr& in_unit);
  bool dispatch_dead(int in_unit_type, int in_unit_index, double in_x, double in_y, int in_team, double in_revival_time,
                     double in_width);
  void shake(double in_duration = 1);
  void shake_stop();
  bool sort_character_all(int in_pos_type);
  bool sort_character_last(const unit_ptr& in_unit);
  bool dispatch_pet_skill_remain_time(int in_unit_type, int in_unit_index, int in_team, double in_time,
                                      bool in_is_using_skill);
  bool dispatch_hero_skill_remain_time(int in_skill_index, int in_team, double in_time, bool in_is_using_skill);
  bool dispatch_hero_revival_time_refresh(double in_time, int in_team);
  bool dispatch_revival_hero(double in_hp_ratio, int in_team);

  bool set_unit_remove(const unit_ptr& in_unit);
  bool show_revival_notice(const unit_ptr& in_unit);
  bool is_5star_irene_exist(int in_team) const;
  double get_my_team_dps(int in_dungeon_index) const;

  // Every slot empty and both flags at their start values (tests).
  void clear();

 private:
  battle_manager() = default;

  team_ptr my_team_;
  team_ptr enemy_team_;
  unit_ptr hero_;
  list_ptr my_pet_list_;
  list_ptr my_monster_list_;
  list_ptr my_game_obj_list_;
  list_ptr enemy_monster_list_;
  list_ptr enemy_pet_list_;
  list_ptr enemy_game_obj_list_;
  unit_ptr enemy_monster_big_;
  unit_ptr enemy_hero_;
  bool is_battle_enabled_ = true;
  bool is_battle_both_side_ = false;
};

}  // namespace vesk::logic::battle
