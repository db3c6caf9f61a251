#pragma once
// The tower's floor fields: four strips stacked one floor apart like the backgrounds,
// but drawn on two scene layers: the floor below and the floor being fought behind the
// characters (the normal layer), the two floors above in front of them (the high
// layer). The list itself stays an empty holder inside the field layer. Each strip's
// images hang from its top edge, so a strip's y is the top of its floor's ground.
// Owned by the tower's field layer; the two layers belong to the stage.
#include <memory>
#include <vector>

#include "stages/dungeon_infinity_tower/util/floor_strips.h"
#include "stages/ingame_abstract/field/field_list_abstract.h"

namespace vesk::stages::dungeon_infinity_tower::field {

class field_list : public ingame_abstract::field::field_list_abstract {
 public:
  static constexpr int SLOT_COUNT = util::floor_strips::SLOT_COUNT;
  using layer_ptr = std::shared_ptr<platform::display_object_container>;

  static std::shared_ptr<field_list> create(const layer_ptr& in_high, const layer_ptr& in_normal);
  ~field_list() override;

  bool set_prev_item(int in_type) { return set_item(0, in_type); }
  bool set_normal_item(int in_type) { return set_item(1, in_type); }
  bool set_high_item(int in_type) { return set_item(2, in_type); }
  bool set_sub_item(int in_type) { return set_item(3, in_type); }
  bool set_item(int in_slot, int in_type);
  bool reset() override;
  bool move_y(double in_distance);
  // Rotates like the backgrounds, then puts slots 0 and 1 on the normal layer and 2 and
  // 3 on the high layer (a strip already on its layer stays where it is).
  bool set_next_floor();
  bool is_loaded() const override;
  void dispose() override;

  static double slot_y(int in_slot);
  // The field type of floor n: 400 for even floors, 401 for odd ones.
  static int type_of_floor(int in_floor);
  const std::vector<util::floor_strips::strip_ptr>& items() const { return strips_.items(); }

 protected:
  field_list();

 private:
  layer_ptr layer_of(size_t in_slot) const;

  std::weak_ptr<platform::display_object_container> high_layer_;
  std::weak_ptr<platform::display_object_container> normal_layer_;
  util::floor_strips strips_;
};

}  // namespace vesk::stages::dungeon_infinity_tower::field
