#pragma once
// The permanent stat ratios the heroine gained by eating berries (attack, defence, skill
// attack, skill defence, hp), saved as {"a_a", "d_a", "sa_a", "sd_a", "h_a"} and capped by
// the infinity tower's progress. Owned by a heroine record (the player's and the PvP
// opponent's copy each their own). Under the balancing-test switch every ratio reads 0.
#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace vesk::obj::unit::info {

class unit_berry_info {
 public:
  nlohmann::json save() const;
  bool load(const nlohmann::json* in_record);
  bool reset();

  bool add_atk_ratio(double in_value) { return add(0, in_value); }
  bool add_def_ratio(double in_value) { return add(1, in_value); }
  bool add_skill_atk_ratio(double in_value) { return add(2, in_value); }
  bool add_skill_def_ratio(double in_value) { return add(3, in_value); }
  bool add_hp_ratio(double in_value) { return add(4, in_value); }

  // Lowers every ratio above its cap from the tower's current stage (one step of 0.01
  // per three stages, dealt out attack first), lists each change in the berry notice
  // and shows it; true when any ratio was lowered, so that the caller saves.
  bool check_exception(bool in_is_infinity_tower_restore);
  // The same caps from a given tower stage, lowered silently: a PvP opponent's copy is
  // held to what its own record would be held to at its tower stage.
  bool hold_to_caps(int in_tower_stage);
  // The notice text of the last check that lowered something ("" otherwise).
  const std::string& last_message() const { return last_message_; }

  double atk_add_ratio() const { return get(0); }
  double def_add_ratio() const { return get(1); }
  double skill_atk_add_ratio() const { return get(2); }
  double skill_def_add_ratio() const { return get(3); }
  double hp_add_ratio() const { return get(4); }

 private:
  // Every ratio's cap at a tower stage (all 0 before the first step).
  static std::array<double, 5> caps_at(int in_tower_stage);
  // Whether a ratio stands above its cap (one at 0 before the first step: above any 0).
  static bool is_over(double in_ratio, double in_cap, bool in_has_step);
  bool add(int in_field, double in_value);
  double get(int in_field) const;

  std::array<double, 5> ratios_{};
  std::string last_message_;
};

}  // namespace vesk::obj::unit::info
