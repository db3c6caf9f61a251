#pragma once
// The heroine's skeletal body: swaps the pictures on her bones for a dress's textures,
// shows the dress's optional bones and puts the default outfit back. The heroine's own
// body derives from it and decides which dresses apply. The dress records of an index come
// from the dress table's owner (joined_dress_lookup, obj/unit/model/dress_lookup.h).
#include <string>

#include "obj/unit/model/body_unit.h"

namespace vesk::obj::unit::model {

struct dress_data;

class body_hero_type : public body_unit {
 public:
  using body_unit::body_unit;

  bool set_equip(const dress_data* in_dress_data) override;
  bool reset_texture() override;

  bool set_equip_internal2(int in_bone_type, const std::string& in_texture_name);
  // An equipment kind's dress, by the kind's dress index (-1 without a base record).
  bool refresh_equipment_internal(int in_dress_index_of_base);
  bool refresh_equipment_using_dress(int in_dress_index);
};

}  // namespace vesk::obj::unit::model
