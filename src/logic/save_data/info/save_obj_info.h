#pragma once
// One entry of the save-group registry: the group's name in the upload document, the
// data name of its local record, and the group itself once its feature has bound it (a
// process-lifetime singleton, not owned; null until then).
#include <string>
#include <utility>

namespace vesk::common_lib::save_data {
class save_data_abstract;
}

namespace vesk::logic::save_data::info {

class save_obj_info {
 public:
  save_obj_info(std::string in_key, std::string in_data_name, bool in_has_enemy)
      : key_(std::move(in_key)), data_name_(std::move(in_data_name)), has_enemy_(in_has_enemy) {}
  const std::string& key() const { return key_; }
  // The local record's name; only a group of this data name may be bound to the row.
  const std::string& data_name() const { return data_name_; }
  // Null while no feature has bound its group.
  common_lib::save_data::save_data_abstract* instance() const { return instance_; }
  // The group also takes a PvP opponent's copy.
  bool has_enemy() const { return has_enemy_; }
  // The owning feature's own group takes the row (save_obj_info_manager::bind).
  void bind(common_lib::save_data::save_data_abstract* in_instance) { instance_ = in_instance; }

 private:
  std::string key_;
  std::string data_name_;
  common_lib::save_data::save_data_abstract* instance_ = nullptr;
  bool has_enemy_;
};

}  // namespace vesk::logic::save_data::info
