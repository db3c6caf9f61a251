#pragma once
// Gathers and loads, before a battle draws them, the skeletal files and sprite-sheet
// atlases of the basic set (heroine skills, party pets, battle effects, buff marks,
// particles, animals) and of each wave of reserved units, and announces the end of
// each load with one "event_complete_load" whose payload is the bare load type (int).
// Keeps every skeletal file it loaded or was told of, releasing them on dispose and the
// unused monster files on request. Summoning skills are followed with a visited set,
// so a cycle in the content ends.
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/event_dispatcher.h"

namespace vesk::common_lib::skeleton_loader {
class skeleton_loader_queue;
}
namespace vesk::common_lib::file_loader::texture_atlas {
class texture_atlas_loader_queue;
}
namespace vesk::obj::unit::data {
class unit_reserve_data;
}

namespace vesk::stages::ingame_abstract::util {

class asset_loader : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_COMPLETE_LOAD = "event_complete_load";
  static constexpr const char* TAG = "asset_loader";
  static constexpr int LOAD_TYPE_NORMAL = 0;
  static constexpr int LOAD_TYPE_MONSTER = 1;
  using reserve_list = std::vector<std::shared_ptr<obj::unit::data::unit_reserve_data>>;

  asset_loader();
  ~asset_loader() override;
  asset_loader(const asset_loader&) = delete;
  asset_loader& operator=(const asset_loader&) = delete;

  // True when something was queued and a completion event will follow.
  bool load_basic_asset();
  bool load_monster_data(const reserve_list* in_list);
  // A skeletal file a unit model or decoration loaded by itself, released with the rest.
  bool push_db_loaded_data(const std::string& in_path, const std::string& in_armature_name);
  // Releases the skeletal files of monsters no unit uses any more; true when one went.
  bool remove_unused_db();
  bool dispose();

  int load_type() const { return load_type_; }
  bool did_load_skeleton() const { return did_load_skeleton_; }
  bool did_load_texture_atlas() const { return did_load_texture_atlas_; }
  common_lib::skeleton_loader::skeleton_loader_queue* skeleton_loader() const { return skeleton_loader_.get(); }
  common_lib::file_loader::texture_atlas::texture_atlas_loader_queue* texture_atlas_loader() const {
    return texture_atlas_loader_.get();
  }

 private:
  bool push_skeleton_loader(const std::string& in_path, const std::string& in_name);
  bool push_texture_atlas_loader(const std::string& in_file, const std::string& in_path,
                                 const std::string& in_ctex_path);
  void load_unit(int in_unit_type, int in_index);
  void load_skill(int in_index);
  bool check_start_load();
  void on_complete_skeleton();
  void on_complete_texture_atlas();
  void check_complete();

  std::unique_ptr<common_lib::skeleton_loader::skeleton_loader_queue> skeleton_loader_;
  std::unique_ptr<common_lib::file_loader::texture_atlas::texture_atlas_loader_queue> texture_atlas_loader_;
  bool did_load_skeleton_ = false;
  bool did_load_texture_atlas_ = false;
  int load_type_ = -1;
  // Units (type, index) already followed during the current load.
  std::set<std::pair<int, int>> visited_units_;
  platform::listener_handle skeleton_handle_;
  platform::listener_handle atlas_handle_;
};

}  // namespace vesk::stages::ingame_abstract::util
