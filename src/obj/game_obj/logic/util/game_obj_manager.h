#pragma once
// The one entry point for questions about field objects: table rows, model file names
// and paths (objects that stand for a pet take the pet's model) and the kind tests the
// side formation and the unit code use. Holds no state; process-wide.
#include <memory>
#include <string>

namespace vesk::obj::game_obj::logic::data {
class game_obj_data;
}

namespace vesk::obj::game_obj::logic::util {

class game_obj_manager {
 public:
  static game_obj_manager& getInstance();

  // Null for a negative index or a missing row.
  std::shared_ptr<data::game_obj_data> get_data(int in_index) const;
  // The row's armature name; "" without a row.
  std::string file_name_game_obj(int in_index) const;
  // The mapped pet's armature name, else the row's.
  std::string file_name(int in_index) const;
  // "" for an empty name; pet-mapped objects load from the pet folder.
  std::string file_path(int in_index, const std::string& in_file_name) const;
  bool is_pet_obj(int in_index) const;
  // Drums stand in the formation's front rows.
  bool is_obstacle_obj(int in_index) const;
  bool is_primiary_obj(int in_index) const;

 private:
  game_obj_manager() = default;
};

}  // namespace vesk::obj::game_obj::logic::util
