#pragma once
// One row of the weapon-companion table: its kind, description, model file and
// placement, the damage add ratio and cooldown of its volley, and the volley's shots
// (bullet type and start point, slots without a valid type left out).
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "common_lib/data/data_object.h"
#include "obj/unit/stat/unit_bullet_info.h"

namespace vesk::obj::equipment_sub::logic::data {

class equipment_sub_data : public common_lib::data::data_object {
 public:
  static constexpr int32_t MAX_SHOT = 4;
  static constexpr const char* SKELETON_FOLDER = "skeleton/equipment_sub/";

  bool load(const nlohmann::json& in_row);

  int32_t index() const { return index_; }
  int32_t type() const { return type_; }
  // The description text (already looked up from its text key).
  const std::string& desc() const { return desc_; }
  const std::string& filename() const { return filename_; }
  double ratio() const { return ratio_; }
  double cooltime() const { return cooltime_; }
  double critical_ratio() const { return critical_ratio_; }
  double offset_x() const { return offset_x_; }
  double offset_y() const { return offset_y_; }
  double offset_width() const { return offset_width_; }
  double offset_height() const { return offset_height_; }
  const std::vector<unit::stat::unit_bullet_info>& bullet_info_vec() const { return bullet_info_vec_; }
  // The description with "{0}" the cooldown in seconds and "{1}" the shot's attack in
  // percent, round((1 + ratio) x 100).
  std::string str() const;

 private:
  int32_t index_ = -1;
  int32_t type_ = -1;
  std::string desc_;
  std::string filename_;
  double ratio_ = -1;
  double cooltime_ = -1;
  double critical_ratio_ = -1;
  double offset_x_ = -1;
  double offset_y_ = -1;
  double offset_width_ = -1;
  double offset_height_ = -1;
  std::vector<unit::stat::unit_bullet_info> bullet_info_vec_;
};

}  // namespace vesk::obj::equipment_sub::logic::data
