#pragma once
// One row of the table "skill", completed at load from its use type's row
// ("skill_active", "skill_passive" or "skill_monster"), so the rest of the game reads
// one record per skill. Made once at start, never changed.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "common_lib/data/data_object.h"
#include "obj/unit/skill_record/skill_action.h"

namespace vesk::obj::unit::skill_record::skill_monster_data {
class skill_monster_data;
}

namespace vesk::obj::unit::skill_record {

class skill_data : public common_lib::data::data_object, public skill_action {
 public:
  // False for a row that is not an object or has an unknown use type (that row keeps
  // index, texts and use type, but no picture and no copied fields).
  bool load(const nlohmann::json& in_record);

  uint32_t index() const { return index_; }
  const std::string& name() const { return name_; }
  int32_t name_sub_type() const { return name_sub_type_; }
  const std::string& desc() const { return desc_; }
  int32_t icon_index() const { return icon_index_; }
  int32_t use_type() const { return use_type_; }
  const std::string& icon_file_path() const { return icon_file_path_; }
  int32_t ability_index() const { return ability_index_; }
  bool is_passive_slot_only() const { return is_passive_slot_only_; }
  const std::shared_ptr<skill_monster_data::skill_monster_data>& monster_data() const { return monster_data_; }

 private:
  void complete_active(int32_t in_row);
  void complete_passive(int32_t in_row);
  void complete_monster(int32_t in_row);

  uint32_t index_ = 0;
  std::string name_;
  int32_t name_sub_type_ = 0;
  std::string desc_;
  int32_t icon_index_ = -1;
  int32_t use_type_ = 0;
  std::string icon_file_path_;
  int32_t ability_index_ = -1;
  bool is_passive_slot_only_ = false;
  std::shared_ptr<skill_monster_data::skill_monster_data> monster_data_;
};

}  // namespace vesk::obj::unit::skill_record
