#pragma once
// The base of every unit table row (heroine, pet, monster, big boss and parts, field
// object, animal, tap dragon): reads the keys all kinds share into one unit_base_stat
// that every unit of the kind shares. Each table's row class derives from it, calls
// set_base_info and set_base_stat from its load and adds its own keys. One record per
// row, made when its table loads and kept for the run.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace vesk::logic::ability {
class ability_stat_data;
}
namespace vesk::obj::unit::stat {
class unit_base_stat;
class unit_stat_ratio;
}  // namespace vesk::obj::unit::stat

namespace vesk::obj::unit::data {

class unit_local_data {
 public:
  static constexpr const char* KEY_INDEX = "i";
  static constexpr const char* KEY_NAME = "n";
  static constexpr const char* KEY_NAME_SUB_TYPE = "n_s_t";
  static constexpr const char* KEY_BASE_ATTACK = "b_a";
  static constexpr const char* KEY_BASE_SKILL_ATTACK = "b_ma";
  static constexpr const char* KEY_BASE_DEFENCE = "b_d";
  static constexpr const char* KEY_BASE_SKILL_DEFENCE = "b_md";
  static constexpr const char* KEY_BASE_HP = "b_h";
  static constexpr const char* KEY_LV_INC_ATTACK = "l_a";
  static constexpr const char* KEY_LV_INC_SKILL_ATTACK = "l_ma";
  static constexpr const char* KEY_LV_INC_DEFENCE = "l_d";
  static constexpr const char* KEY_LV_INC_SKILL_DEFENCE = "l_md";
  static constexpr const char* KEY_LV_INC_HP = "l_h";
  static constexpr const char* KEY_ATTACK_SPEED = "a_s";
  static constexpr const char* KEY_MOVE_SPEED = "m";
  static constexpr const char* KEY_CRITICAL_PROB = "c_p";
  static constexpr const char* KEY_CRITICAL_RATIO = "c_r";
  static constexpr const char* KEY_DODGE_RATIO = "d_r";
  static constexpr const char* KEY_SKILL_INDEX = "sk_i";
  static constexpr const char* KEY_SKILL_COOLTIME = "sk_c";
  static constexpr const char* KEY_SKILL_DURATION = "sk_d";
  static constexpr const char* KEY_SKILL_RATIO = "sk_r";
  static constexpr const char* KEY_SKILL_PROBABILITY = "sk_p";
  static constexpr const char* KEY_SKILL_TARGET_TYPE = "sk_t_t";
  static constexpr const char* KEY_OFFSET_X = "o_x";
  static constexpr const char* KEY_OFFSET_Y = "o_y";
  static constexpr const char* KEY_OFFSET_WIDTH = "o_w";
  static constexpr const char* KEY_OFFSET_HEIGHT = "o_h";
  static constexpr const char* KEY_RANGE = "r";
  static constexpr const char* KEY_RANGE_OFFSET = "ra_o";
  static constexpr const char* KEY_BULLET_TYPE = "bu_t";
  static constexpr const char* KEY_POS_TYPE = "p_t";
  static constexpr const char* KEY_ATTACK_TYPE = "a_t";
  static constexpr const char* KEY_ATTACK_EFFECT_TYPE = "ae_t";
  static constexpr const char* KEY_ATTACK_EFFECT_X = "ae_x";
  static constexpr const char* KEY_ATTACK_EFFECT_Y = "ae_y";
  static constexpr const char* KEY_ATTACK_EFFECT_SCALE = "ae_s";
  static constexpr const char* KEY_KNOCK_BACK_DISTANCE = "kn_d";
  static constexpr const char* KEY_HURT_ANI = "h_a";
  static constexpr const char* KEY_SPLASH_RATIO = "s_r";
  static constexpr const char* KEY_SHAKE_TIME = "sh_t";
  static constexpr const char* KEY_NORMAL_ATTACK_TYPE = "na_t";
  static constexpr const char* KEY_DAMAGE_REDUCE_UNIT_TYPE = "dr_ut";
  static constexpr const char* KEY_DAMAGE_REDUCE_UNIT_SUB_TYPE = "dr_ust";
  static constexpr const char* KEY_DAMAGE_REDUCE_UNIT_POS_TYPE = "dr_pt";
  static constexpr const char* KEY_DAMAGE_REDUCE_UNIT_RANGE_TYPE = "dr_rt";
  static constexpr const char* KEY_DAMAGE_REDUCE_ATTACK_TYPE = "dr_at";
  static constexpr const char* KEY_DAMAGE_REDUCE_RATIO = "dr_r";

  // One ability of a row from the five keys in_prefix + "i", "r", "p", "c", "d"; none
  // unless its id is 0 or more and its ratio and probability above 0.
  static std::optional<::vesk::logic::ability::ability_stat_data> read_ability(const nlohmann::json& in_row,
                                                                               const std::string& in_prefix);

  virtual ~unit_local_data();
  unit_local_data(const unit_local_data&) = delete;
  unit_local_data& operator=(const unit_local_data&) = delete;

  // Overridable: the animal row reads only its placement keys.
  virtual bool set_base_stat(const nlohmann::json& in_row);

  int index() const { return index_; }
  const std::string& name() const { return name_; }
  int name_sub_type() const { return name_sub_type_; }
  const std::string& armature_name() const { return armature_name_; }
  stat::unit_base_stat* base_stat() const { return base_stat_.get(); }
  double attack_ratio() const;
  double skill_attack_ratio() const;
  double defence_ratio() const;
  double skill_defence_ratio() const;
  double hp_ratio() const;

 protected:
  unit_local_data();

  bool set_base_info(const nlohmann::json& in_row);
  void set_name(const std::string& in_text_key);
  // The text of a text-table key; "" for "" and "-" (the tables' "none").
  static std::string text_of_key(const std::string& in_text_key);
  bool set_bullet_info(int in_bullet_type);
  static int find_attack_type(int in_base_attack, double in_lv_inc_attack, int in_pos_type, int in_attack_type,
                              int in_range);
  // The kinds whose rows carry stat ratios make the record before reading.
  void make_stat_ratio();
  void set_armature_name(std::string in_name) { armature_name_ = std::move(in_name); }

  int index_ = 0;
  std::string name_;
  int name_sub_type_ = 0;
  std::string armature_name_;
  std::unique_ptr<stat::unit_base_stat> base_stat_;
  std::unique_ptr<stat::unit_stat_ratio> stat_ratio_;
};

}  // namespace vesk::obj::unit::data
