#pragma once
// The skill rules and records units call outside their own skill use. Provided by the
// skills package and the unit rules (the learned skills, the skill records, berserker
// mode, the after-revival invincibility and the iron ball, installed by the shell). The
// null stand-in answers as if the provider had nothing to do.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "logic/services/service_slot.h"

namespace vesk::obj::unit {
class unit;
}

namespace vesk::logic::services {

// What a skill's picture shows of its record.
struct skill_picture {
  std::string icon_file_path;
  bool is_passive = false;  // use type passive
  bool is_passive_slot_only = false;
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
  // skill_manager.str_name: the skill's display name; "" without a record.
  virtual std::string str_name(int in_skill_index) = 0;
  // skill_manager.get_data(index)->use_type (0 active); empty without a record.
  virtual std::optional<int> get_use_type(int in_skill_index) = 0;
  // skill_manager.get_data(index) as its picture shows it; empty without a record.
  virtual std::optional<skill_picture> get_picture(int in_skill_index) = 0;
  // skill_manager.get_empty_img_path: the empty look of a slot; "" without the skills.
  virtual std::string get_empty_img_path(int in_slot_index) = 0;
  // The iron ball (skill 67) on the targets, with the attacker's skill attack values.
  virtual bool use_iron_ball(::vesk::obj::unit::unit& in_unit,
                             const std::vector<std::shared_ptr<::vesk::obj::unit::unit>>& in_targets) = 0;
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
  std::optional<int> get_use_type(int) override { return std::nullopt; }
  std::optional<skill_picture> get_picture(int) override { return std::nullopt; }
  std::string get_empty_img_path(int) override { return {}; }
  bool use_iron_ball(::vesk::obj::unit::unit&, const std::vector<std::shared_ptr<::vesk::obj::unit::unit>>&) override {
    return false;
  }
};

VESK_SERVICE_SLOT(skill_service, skills)

}  // namespace vesk::logic::services
