/*
 * Extends the base record with the two strings that locate a skeletal asset and fixes the display
 * kind to OBJ_TYPE_DB, so a creator supplies only type, layer, path and armature.
 */
#pragma once
// A skeletal animation: the file's location without its extension and the armature.
#include <string>

#include "obj/effect/logic/effect_enum.h"
#include "obj/effect/logic/info/effect_base_info.h"

namespace vesk::obj::effect::logic::info::db {

class effect_base_info_db : public effect_base_info {
 public:
  effect_base_info_db(int32_t in_type, int32_t in_layer_index, std::string in_path, std::string in_armature_name)
      : effect_base_info(in_type, effect_enum::OBJ_TYPE_DB, in_layer_index),
        path_(std::move(in_path)),
        armature_name_(std::move(in_armature_name)) {}
  // Returned by reference: keep the record alive while using it.
  const std::string& path() const { return path_; }
  const std::string& armature_name() const { return armature_name_; }

 private:
  std::string path_;
  std::string armature_name_;
};

}  // namespace vesk::obj::effect::logic::info::db
