#pragma once
// One entry of the save-group registry: the group's name in the upload document and
// the group itself (a process-lifetime singleton, not owned).
#include <string>
#include <utility>

namespace vesk::common_lib::save_data {
class save_data_abstract;
}

namespace vesk::logic::save_data::info {

class save_obj_info {
 public:
  save_obj_info(std::string in_key, common_lib::save_data::save_data_abstract* in_instance, bool in_has_enemy)
      : key_(std::move(in_key)), instance_(in_instance), has_enemy_(in_has_enemy) {}
  const std::string& key() const { return key_; }
  common_lib::save_data::save_data_abstract* instance() const { return instance_; }
  // The group also takes a PvP opponent's copy.
  bool has_enemy() const { return has_enemy_; }
  // The owning feature's own group replaces the stand-in (save_obj_info_manager::bind).
  void bind(common_lib::save_data::save_data_abstract* in_instance) { instance_ = in_instance; }

 private:
  std::string key_;
  common_lib::save_data::save_data_abstract* instance_;
  bool has_enemy_;
};

}  // namespace vesk::logic::save_data::info
