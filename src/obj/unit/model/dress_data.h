#pragma once
// A dress record of the "dress" table: the (bone type, texture name) pairs it puts on the
// heroine's bones, in table order ("" hides the bone), and the bone types it makes
// visible. The dress table loader (contents/styling) fills them at start-up; the
// heroine's body applies them. Read-only after loading.
#include <cstddef>
#include <string>
#include <vector>

namespace vesk::obj::unit::model {

struct dress_room_texture_data {
  int bone_type = -1;
  std::string texture_name;
  bool operator==(const dress_room_texture_data&) const = default;
};

struct dress_data {
  int index = -1;
  std::vector<dress_room_texture_data> tex_data_vec;
  std::vector<int> show_bone_type_vec;

  bool has_texture(int in_bone_type) const {
    for (const auto& pair : tex_data_vec)
      if (pair.bone_type == in_bone_type) return true;
    return false;
  }
  // The pair at that position; null past the end.
  const dress_room_texture_data* get_texture_data(std::size_t in_position) const {
    return in_position < tex_data_vec.size() ? &tex_data_vec[in_position] : nullptr;
  }
};

}  // namespace vesk::obj::unit::model
