/*
 * Lets battle code that does not know each other meet in one object, in two ways. Owners put
 * sides, units and lists into slots through setters, and others read them directly or by team
 * number. For happenings, a sender calls a method here, which fills one of the payload structs and
 * sends it under the matching event constant; a listener uses the same constant, which fixes the
 * payload type for both. The slots must be filled before a lookup can return anything but null,
 * and cleared when the battle ends.
 */
#pragma once
// The battle registry: the one place where battle code finds the two sides, the
// heroine, the unit lists and the big boss of the running battle, scales durations by
// the game speed, and turns battle happenings into typed events on the game hub (each
// descriptor below names its payload struct; listen with game_manager::listen). Owns
// nothing: it holds the references that their owners set and clear. Process-wide;
// clear() for tests.
#include <memory>
#include <string>

#include "common_lib/event/hub_event.h"
#include "logic/util/position.h"

namespace vesk::platform {
// Forward declarations are enough here because these types appear only in smart pointers,
// references and raw pointers. Code that uses their members must include their own headers.
class display_object_container;
}
namespace vesk::obj::unit {
class unit;
class unit_list;
}  // namespace vesk::obj::unit
namespace vesk::obj::team {
class team_abstract;
namespace util {
// Named here only as the return type of the lookups and of the installed functions.
class util_team_abstract;
}
}  // namespace vesk::obj::team

namespace vesk::logic::battle {

// The constructor is private, so getInstance() is the one way to reach the object. State is kept
// in plain members without a lock.
class battle_manager {
 public:
  using unit_ptr = std::shared_ptr<obj::unit::unit>;
  using list_ptr = std::shared_ptr<obj::unit::unit_list>;
  using team_ptr = std::shared_ptr<obj::team::team_abstract>;

  // These texts are the names the events carry. Some begin with "event_" and others do not, so use
  // the constant instead of typing the text.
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

  // --- payloads of the battle events ---------------------------------------------
  // "boss_gauge_refresh" and "event_hp_gauge_refresh".
  struct gauge_data {
    // The -1 default means no unit, in line with the dispatch methods, which refuse negative ids.
    int id = -1;
    double hp = 0;
    double max_hp = 0;
    // Compares member by member, and doubles exactly: an hp of 0.1 + 0.2 does not equal one of
    // 0.3.
    bool operator==(const gauge_data&) const = default;
  };
  // Member order matters in these structs: the sending methods fill them with brace lists by
  // position, so a member moved here must also be moved there.
  struct reward_after_monster_dead_data {
    double x = 0;
    double y = 0;
    bool is_boss = false;
    bool is_last_monster = false;
    int unit_type = -1;
    // Together with unit_type this names the dead monster; no pointer to it is sent.
    int unit_index = -1;
    bool operator==(const reward_after_monster_dead_data&) const = default;
  };
  struct buff_string_data {
    double x = 0;
    double y = 0;
    double value = 0;
    unsigned color = 0;
    unsigned size = 0;
    bool operator==(const buff_string_data&) const = default;
  };
  struct level_up_effect_data {
    int unit_type = -1;
    int unit_index = -1;
    bool operator==(const level_up_effect_data&) const = default;
  };
  // The position is carried as numbers, so showing the text does not need the unit that was hit.
  struct effect_string_data {
    double damage = 0;
    int damage_type = 0;
    double x = 0;
    double y = 0;
    int dps_buff_type = 0;
    int team = 0;
    bool operator==(const effect_string_data&) const = default;
  };
  // The container is held weakly: the event may be delayed past the container's disposal.
  struct make_effect_data {
    // make_effect refuses negative types, so the default does not reach listeners through it.
    int type = -1;
    // Lock it before use and expect null: the sender may have passed no container, or it may have
    // gone since. A weak pointer has no equality operator, which is why this struct has none
    // either.
    std::weak_ptr<platform::display_object_container> obj;
    int layer_type = 0;
    double x = 0;
    double y = 0;
    double scale = 0;
    int dir = 0;
    // A wait for the listener to apply, apart from the delay with which the event itself may be
    // sent.
    double delay = 0;
    // make_dead_effect puts the dead unit's width here, having no container to measure.
    double parent_width = 0;
  };
  // Durations already divided by the game speed.
  struct skill_bg_effect_alpha_ani_data {
    unsigned color = 0;
    double appear_duration = 0;
    double idle_duration = 0;
    double disappear_duration = 0;
    bool operator==(const skill_bg_effect_alpha_ani_data&) const = default;
  };
  struct skill_bg_effect_make_data {
    // Held as own copies, so the caller's strings may go away after the send.
    std::string filename;
    std::string armature_name;
    logic::util::position position;
    bool operator==(const skill_bg_effect_make_data&) const = default;
  };
  struct unit_remove_data {
    // A strong pointer: the unit stays alive at least as long as this payload does.
    unit_ptr unit;
    // False when the event comes from set_unit_remove.
    bool is_dispose = false;
  };
  // Values only, copied at the moment of death, because the event arrives a turn later, when the
  // unit may no longer exist.
  struct unit_dead_data {
    int unit_type = -1;
    int unit_index = -1;
    double x = 0;
    double y = 0;
    // Needed by listeners because deaths on both sides use this one event.
    int team = 0;
    double revival_time = -1;
    double width = 0;
    bool operator==(const unit_dead_data&) const = default;
  };
  // Sent for pets that are not on the enemy side. There is no team member, so a listener cannot
  // tell sides apart.
  struct pet_skill_remain_time_data {
    int index = -1;
    double remain_time = 0;
    bool is_using_skill = false;
    bool operator==(const pet_skill_remain_time_data&) const = default;
  };
  // Like the pet's record, but the index is that of a skill and not of a unit.
  struct hero_skill_remain_time_data {
    int skill_index = -1;
    double remain_time = 0;
    bool is_using_skill = false;
    bool operator==(const hero_skill_remain_time_data&) const = default;
  };
  // Has a team member because this event goes out for either side.
  struct revival_hero_data {
    double hp_ratio = 0;
    int team = 0;
    bool operator==(const revival_hero_data&) const = default;
  };

  // --- the battle events: name and payload type --------------------------------------
  template <class T = void>
  using event = common_lib::event::hub_event<T>;
  // Static constexpr members are implicitly inline, so these constants need no definition in the
  // source file. The template argument fixes the payload: sending another type fails to compile
  // unless it converts.
  static constexpr event<unit_ptr> BOSS_GAUGE_INIT{EVENT_BOSS_GAUGE_INIT};
  static constexpr event<gauge_data> BOSS_GAUGE_REFRESH{EVENT_BOSS_GAUGE_REFRESH};
  // Same payload type as the boss gauge event. Only the name tells them apart, so the compiler
  // does not notice if one is used for the other.
  static constexpr event<gauge_data> HP_GAUGE_REFRESH{EVENT_HP_GAUGE_REFRESH};
  static constexpr event<reward_after_monster_dead_data> MAKE_REWARD_AFTER_MONSTER_DEAD{
      EVENT_MAKE_REWARD_AFTER_MONSTER_DEAD};
  // The number of drops.
  static constexpr event<int> MAKE_REWARD_GOLD_SHOWER{EVENT_MAKE_REWARD_GOLD_SHOWER};
  // Carries a count, as the gold shower does.
  static constexpr event<int> MAKE_REWARD_STAR_STONE_SHOWER{EVENT_MAKE_REWARD_STAR_STONE_SHOWER};
  static constexpr event<buff_string_data> MAKE_BUFF_STRING{EVENT_MAKE_BUFF_STRING};
  static constexpr event<level_up_effect_data> MAKE_LEVEL_UP_EFFECT{EVENT_MAKE_LEVEL_UP_EFFECT};
  static constexpr event<effect_string_data> MAKE_EFFECT_STRING{EVENT_MAKE_EFFECT_STRING};
  // The one event here whose sender lets the caller choose the dispatch delay.
  static constexpr event<make_effect_data> MAKE_EFFECT{EVENT_MAKE_EFFECT};
  static constexpr event<skill_bg_effect_alpha_ani_data> SKILL_BG_EFFECT_ALPHA_ANI{EVENT_SKILL_BG_EFFECT_ALPHA_ANI};
  static constexpr event<skill_bg_effect_make_data> SKILL_BG_EFFECT_MAKE{EVENT_SKILL_BG_EFFECT_MAKE};
  // Carries the unit itself; null is refused before sending.
  static constexpr event<unit_ptr> UNIT_ADD{EVENT_UNIT_ADD};
  static constexpr event<unit_remove_data> UNIT_REMOVE{EVENT_UNIT_REMOVE};
  // Sent 1 ms late with the unit held weakly.
  static constexpr event<std::weak_ptr<obj::unit::unit>> REVIVAL_COMPLETE{EVENT_REVIVAL_COMPLETE};
  // Also sent 1 ms late, after the code that reported the death has finished its turn.
  static constexpr event<unit_dead_data> UNIT_DEAD{EVENT_UNIT_DEAD};
  // The duration in seconds.
  static constexpr event<double> SHAKE{EVENT_SHAKE};
  // The empty argument list means void: no payload, only the fact that it happened.
  static constexpr event<> SHAKE_STOP{EVENT_SHAKE_STOP};
  // The position type.
  static constexpr event<int> CHARACTER_SORT_ALL{EVENT_CHARACTER_SORT_ALL};
  static constexpr event<unit_ptr> CHARACTER_SORT_LAST{EVENT_CHARACTER_SORT_LAST};
  static constexpr event<pet_skill_remain_time_data> PET_SKILL_REMAIN_TIME{EVENT_PET_SKILL_REMAIN_TIME};
  static constexpr event<hero_skill_remain_time_data> HERO_SKILL_REMAIN_TIME{EVENT_HERO_SKILL_REMAIN_TIME};
  // The seconds left (-1: none).
  static constexpr event<double> HERO_REVIVAL_TIME_REFRESH{EVENT_HERO_REVIVAL_TIME_REFRESH};
  static constexpr event<revival_hero_data> REVIVAL_HERO{EVENT_REVIVAL_HERO};
  // Sent by set_is_battle_enabled(false), so that input still held down can be ended.
  static constexpr event<> TAP_END{EVENT_TAP_END};

  static battle_manager& getInstance();

  // Opposites of each other for a positive speed. At speed 0 the first gives 0, while the second
  // returns its argument unchanged.
  double game_speed_multiply(double in_value) const;
  double game_speed_divide(double in_value) const;

  // The side utilities the sides' package installs from its installer (the player's and
  // the enemy's process-wide instances), fetched on each lookup so that each is still
  // made on its first use.
  using util_team_source = obj::team::util::util_team_abstract& (*)();
  // Call it before the first lookup of a side utility. A second call replaces both functions.
  void set_util_teams(util_team_source in_my, util_team_source in_enemy);

  // Lookups: team 1 is the player side, any other value the enemy side. The side
  // utilities are null while none are installed.
  team_ptr get_team(int in_team) const;
  // The other side of in_team, seen from a unit: TEAM_MY gives the enemy's slot, any other value
  // the player's.
  team_ptr get_opponent_team(int in_team) const;
  obj::team::util::util_team_abstract* get_util_team(int in_team) const;
  obj::team::util::util_team_abstract* get_opponent_util_team(int in_team) const;
  // Null until the owner has set the list, so check it before walking through it.
  list_ptr get_game_obj_list_using_team(int in_team) const;
  list_ptr get_monster_list_using_team(int in_team) const;
  list_ptr get_pet_list_using_team(int in_team) const;

  // These getters return a reference to the slot, not a copy. After a later set or clear() that
  // reference shows the new content, so copy the pointer if the object must outlive the call.
  const team_ptr& my_team() const { return my_team_; }
  // Passing null empties the slot. The setters only store: no event is sent, and the other slots
  // are not adjusted.
  void set_my_team(team_ptr in_v) { my_team_ = std::move(in_v); }
  const team_ptr& enemy_team() const { return enemy_team_; }
  void set_enemy_team(team_ptr in_v) { enemy_team_ = std::move(in_v); }
  // A slot of its own: setting the side or a list does not fill it, nor the other way round.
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
  // Separate from the enemy monster list, so the owner has to set and empty both.
  const unit_ptr& enemy_monster_big() const { return enemy_monster_big_; }
  void set_enemy_monster_big(unit_ptr in_v) { enemy_monster_big_ = std::move(in_v); }
  // The PvP opponent's heroine, set and cleared by the enemy side.
  const unit_ptr& enemy_hero() const { return enemy_hero_; }
  void set_enemy_hero(unit_ptr in_v) { enemy_hero_ = std::move(in_v); }
  bool is_battle_enabled() const { return is_battle_enabled_; }
  // Setting it false sends "tap_end" every time.
  void set_is_battle_enabled(bool in_v);
  // A plain flag; unlike is_battle_enabled, changing it sends nothing.
  bool is_battle_both_side() const { return is_battle_both_side_; }
  void set_is_battle_both_side(bool in_v) { is_battle_both_side_ = in_v; }

  // Events (true once handed to the hub; false when the guard refuses).
  bool dispatch_init_boss_gauge(const unit_ptr& in_unit);
  bool dispatch_refresh_boss_gauge(int in_id, double in_hp, double in_max_hp);
  // Follows the same rule as the boss gauge: a negative id gives false and no event.
  bool dispatch_refresh_hp_gauge(int in_id, double in_hp, double in_max_hp);
  bool make_reward(double in_x, double in_y, bool in_is_boss, bool in_is_last_monster, int in_unit_type,
                   int in_unit_index);
  bool make_reward_gold_shower(int in_count);
  bool make_reward_star_stone_shower(int in_count);
  bool make_buff_string(double in_x, double in_y, double in_value, unsigned in_color, unsigned in_size);
  bool make_level_up_effect(int in_unit_type, int in_unit_index);
  bool make_effect_string(double in_damage, int in_damage_type, double in_x, double in_y, int in_dps_buff_type,
                          int in_team);
  // Pass a null in_obj for an effect that belongs to no container.
  bool make_effect(int in_type, const std::shared_ptr<platform::display_object_container>& in_obj, int in_layer_type,
                   double in_x, double in_y, double in_scale, int in_dir, double in_delay, double in_parent_width,
                   double in_dispatch_delay);
  bool make_dead_effect(double in_x, double in_y, double in_width, double in_dispatch_delay);
  // Pass durations at normal speed; the method divides them by the game speed.
  bool skill_bg_effect_alpha_ani(unsigned in_color, double in_appear, double in_idle, double in_disappear);
  bool skill_bg_effect_make(const std::string& in_filename, const std::string& in_armature_name, double in_x,
                            double in_y);
  bool dispatch_unit_add(const unit_ptr& in_unit);
  bool dispatch_unit_remove(const unit_ptr& in_unit, bool in_is_dispose);
  bool dispatch_revival_complete(const unit_ptr& in_unit);
  // Has no guard: the values go out as given.
  bool dispatch_dead(int in_unit_type, int in_unit_index, double in_x, double in_y, int in_team, double in_revival_time,
                     double in_width);
  // Without an argument it shakes for one second.
  void shake(double in_duration = 1);
  void shake_stop();
  bool sort_character_all(int in_pos_type);
  bool sort_character_last(const unit_ptr& in_unit);
  bool dispatch_pet_skill_remain_time(int in_unit_type, int in_unit_index, int in_team, double in_time,
                                      bool in_is_using_skill);
  bool dispatch_hero_skill_remain_time(int in_skill_index, int in_team, double in_time, bool in_is_using_skill);
  // Refused for any side but the player's. A time of -1 is sent on, telling listeners that no
  // revival is pending.
  bool dispatch_hero_revival_time_refresh(double in_time, int in_team);
  bool dispatch_revival_hero(double in_hp_ratio, int in_team);

  // What true means depends on the stage: in an expedition the removal is still to come, one frame
  // later.
  bool set_unit_remove(const unit_ptr& in_unit);
  // False for a null unit or one without a record.
  bool show_revival_notice(const unit_ptr& in_unit);
  bool is_5star_irene_exist(int in_team) const;
  // Adds the heroine's and the pets' figures; it does not read the slots below, so it needs no
  // running battle here.
  double get_my_team_dps(int in_dungeon_index) const;

  // Every slot empty and both flags at their start values (tests). The installed side
  // utilities stay.
  void clear();

 private:
  battle_manager() = default;

  // The slots are strong pointers: a set slot keeps its object alive until it is set to null,
  // replaced or cleared. Owners must therefore empty their slot when they dispose of the object.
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
  // Starts true, so a battle accepts input without anyone setting the flag first.
  bool is_battle_enabled_ = true;
  bool is_battle_both_side_ = false;
  // Plain function pointers, null until set_util_teams; they keep no object alive.
  util_team_source my_util_team_ = nullptr;
  util_team_source enemy_util_team_ = nullptr;
};

}  // namespace vesk::logic::battle
