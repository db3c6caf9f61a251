#pragma once
// A dress record: the (bone type, texture name) pairs it puts on the heroine's bones,
// in table order ("" hides the bone), and the bone types it makes visible.
// TODO: the dress records of the ring-pet, styling and dress subsystem (dress_data,
// dress_room_texture_data, dress_manager) replace this stand-in.
#include <string>
#include <vector>

namespace vesk::obj::unit::model {

struct dress_room_texture_data {
  int bone_type = -1;
  std::string texture_name;
};

struct dress_data {
  std::vector<dress_room_texture_data> tex_data_vec;
  std::vector<int> show_bone_type_vec;
};

}  // namespace vesk::obj::unit::model
