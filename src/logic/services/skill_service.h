#pragma once
// The skill rules and records units call outside their own skill use. Provided by the
// skills package and the unit rules (the learned skills and skill sets, the skill
// records, berserker mode, the after-revival invincibility and the iron ball, installed from its own installer). The
// null stand-in answers as if the provider had nothing to do.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "logic/services/service_slot.h"

namespace vesk::obj::unit {
class unit;
}
namespace vesk::obj::unit::stat {
class unit_stat;
}

namespace vesk::logic::services {

// What a skill's picture shows of its record.
struct skill_picture {
  std::string icon_file_path;
  bool is_passive = false;  // use type passive
  bool is_passive_slot_only = false;
};

// A learned skill's battle values at its level.
struct learned_skill {
  double ratio = 0;
  double probability = 0;
  double cooltime = 0;
  double duration = 0;
};

class skill_service {
 public:
  virtual ~skill_service() = default;

  // The berserker buff on a live unit in an action-enabled state, with that
  // probability and duration (s); false when it did not start.
  virtual bool berserker_mode_start(::vesk::obj::unit::unit& in_unit, double in_prob, double in_duration) = 0;
  // Ends a berserker buff of the unit (in_skill_index -1: whichever started it).
  virtual bool berserker_mode_end(::vesk::obj::unit::unit& in_unit, int in_skill_index) = 0;
  // The after-revival invincibility (ability 78) when the unit holds it.
  virtual bool invincible_after_revival(::vesk::obj::unit::unit& in_unit) = 0;
  // skill_info_manager.get_info(index) != null: the player has learned the skill.
  virtual bool is_skill_learned(int in_skill_index) = 0;
  // skill_manager.take: learns a skill (a reward); false for an unknown or learned one.
  virtual bool take(int in_skill_index) = 0;
  // skill_manager.str_name: the skill's display name; "" without a record.
  virtual std::string str_name(int in_skill_index) = 0;
  // skill_manager.str_desc: the skill's description with the given ratio, probability,
  // cooltime, duration and target type filled in; "" without a record.
  virtual std::string str_desc(int in_skill_index, double in_ratio, double in_probability, double in_cooltime,
                               double in_duration, int in_target_type) = 0;
  // skill_manager.get_data(index)->use_type (0 active); empty without a record.
  virtual std::optional<int> get_use_type(int in_skill_index) = 0;
  // skill_manager.get_data(index) as its picture shows it; empty without a record.
  virtual std::optional<skill_picture> get_picture(int in_skill_index) = 0;
  // skill_manager.get_empty_img_path: the empty look of a slot; "" without the skills.
  virtual std::string get_empty_img_path(int in_slot_index) = 0;
  // The iron ball (skill 67) on the targets, with the attacker's skill attack values.
  virtual bool use_iron_ball(::vesk::obj::unit::unit& in_unit,
                             const std::vector<std::shared_ptr<::vesk::obj::unit::unit>>& in_targets) = 0;
  // The player's learned skills and skill sets, or with in_is_enemy the current PvP
  // opponent's copies; a set of -1 is the set in use.
  // skill_set_info_manager.get_skill_index(_enemy): the skill in a slot; -1 when empty.
  virtual int get_equipped_skill_index(bool in_is_enemy, int in_set, int in_slot) = 0;
  // skill_set_info_manager.clone_if_empty: copies skill set 0 into an empty set; true when
  // it copied.
  virtual bool clone_if_empty(int in_set) = 0;
  // Whether the set holds the skill in one of its slots.
  virtual bool is_skill_equipped(bool in_is_enemy, int in_set, int in_skill_index) = 0;
  // skill_info_manager.get_info(_enemy) of a learned skill; empty when not learned.
  virtual std::optional<learned_skill> get_learned_skill(bool in_is_enemy, int in_skill_index) = 0;
  // skill_manager.add_basic_skill: the heroine's basic skill learned and put in slot 1.
  virtual bool add_basic_skill() = 0;
  // skill_manager.make_monster_skill_stat for the side's set in use: the stats of a
  // monster skill's monster; null for no monster skill.
  virtual std::shared_ptr<::vesk::obj::unit::stat::unit_stat> make_monster_skill_stat(int in_skill_index,
                                                                                      int in_team) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_skill_service : public skill_service {
 public:
  bool berserker_mode_start(::vesk::obj::unit::unit&, double, double) override { return false; }
  bool berserker_mode_end(::vesk::obj::unit::unit&, int) override { return false; }
  bool invincible_after_revival(::vesk::obj::unit::unit&) override { return false; }
  bool is_skill_learned(int) override { return false; }
  std::string str_name(int) override { return {}; }
  std::string str_desc(int, double, double, double, double, int) override { return {}; }
  std::optional<int> get_use_type(int) override { return std::nullopt; }
  std::optional<skill_picture> get_picture(int) override { return std::nullopt; }
  std::string get_empty_img_path(int) override { return {}; }
  bool use_iron_ball(::vesk::obj::unit::unit&, const std::vector<std::shared_ptr<::vesk::obj::unit::unit>>&) override {
    return false;
  }
  int get_equipped_skill_index(bool, int, int) override { return -1; }
  bool clone_if_empty(int) override { return false; }
  bool is_skill_equipped(bool, int, int) override { return false; }
  std::optional<learned_skill> get_learned_skill(bool, int) override { return std::nullopt; }
  bool add_basic_skill() override { return false; }
  bool take(int) override { return false; }
  std::shared_ptr<::vesk::obj::unit::stat::unit_stat> make_monster_skill_stat(int, int) override { return nullptr; }
};

VESK_SERVICE_SLOT(skill_service, skills, "contents/skill/skill_installer.h")

}  // namespace vesk::logic::services
