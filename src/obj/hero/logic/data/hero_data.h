#pragma once
// The heroine's table row: the shared unit keys (name, base stats, shots) read by the
// unit table base, plus her own keys (model file, basic equipment and skill) and the
// fixed paths of her two portraits. Her model is drawn facing right.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "obj/unit/data/unit_local_data.h"

namespace vesk::obj::hero::logic::data {

class hero_data : public ::vesk::obj::unit::data::unit_local_data {
 public:
  static constexpr const char* KEY_FILE = "f";
  static constexpr const char* KEY_BASIC_WEAPON = "bs_w";
  static constexpr const char* KEY_BASIC_ARMOR = "bs_a";
  static constexpr const char* KEY_BASIC_SKILL = "bs_s";
  static constexpr int MODEL_DIR = 2;

  hero_data() = default;
  // False for a row that is not an object or whose base stats cannot be read.
  bool init(const nlohmann::json& in_row);

  int basic_weapon() const { return basic_weapon_; }
  int basic_armor() const { return basic_armor_; }
  int basic_skill() const { return basic_skill_; }
  const std::string& pic() const { return pic_; }
  const std::string& pic_big() const { return pic_big_; }
  int model_dir() const { return MODEL_DIR; }

 private:
  int basic_weapon_ = 0;
  int basic_armor_ = -1;
  int basic_skill_ = -1;
  std::string pic_;
  std::string pic_big_;
};

}  // namespace vesk::obj::hero::logic::data
