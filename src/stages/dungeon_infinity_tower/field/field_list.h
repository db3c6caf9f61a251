#pragma once
// The tower's floor fields: four strips stacked one floor apart like the backgrounds,
// but drawn on two scene layers: the floor below and the floor being fought behind the
// characters (the normal layer), the two floors above in front of them (the high
// layer). The list itself stays an empty holder inside the field layer. Each strip's
// images hang from its top edge, so a strip's y is the top of its floor's ground.
// Owned by the tower's field layer; the two layers belong to the stage.
#include <memory>

#include "stages/dungeon_infinity_tower/util/floor_strips.h"
#include "stages/ingame_abstract/field/field_list_abstract.h"

namespace vesk::stages::dungeon_infinity_tower::field {

class field_list : public util::floor_strip_list<ingame_abstract::field::field_list_abstract> {
 public:
  static std::shared_ptr<field_list> create(const layer_ptr& in_high, const layer_ptr& in_normal);
  ~field_list() override;

  // Rotates like the backgrounds, then puts slots 0 and 1 on the normal layer and 2 and
  // 3 on the high layer (a strip already on its layer stays where it is).
  bool set_next_floor() override;

  static double slot_y(int in_slot);
  // The field type of floor n: 400 for even floors, 401 for odd ones.
  static int type_of_floor(int in_floor);

 protected:
  field_list();
  // Top-aligned: the strip's y is the top of its ground.
  util::floor_strips::strip_ptr make_strip(int in_type) override;
  layer_ptr layer_of(size_t in_slot) override;

 private:
  std::weak_ptr<platform::display_object_container> high_layer_;
  std::weak_ptr<platform::display_object_container> normal_layer_;
};

}  // namespace vesk::stages::dungeon_infinity_tower::field
