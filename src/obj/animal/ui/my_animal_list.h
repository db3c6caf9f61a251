#pragma once
// The player's animals on the field (ids from 1501), one unit per owned animal at its
// fixed place. Owned by the player side.
#include <memory>

#include "obj/animal/ui/animal_list_abstract.h"

namespace vesk::obj::animal::ui {

class animal;

class my_animal_list : public animal_list_abstract {
 public:
  static constexpr int DEFAULT_ID = 1500;

  my_animal_list(std::shared_ptr<platform::display_object_container> in_layer_sky,
                 std::shared_ptr<platform::display_object_container> in_layer_ground, int in_team);

  // Makes the units of newly owned animals, then resets every unit.
  bool refresh() override;
  // Null for a negative index, a cleared list, an animal already on the field, one not
  // owned, or one without a place.
  std::shared_ptr<animal> make_item(int in_index, double in_x, double in_y, bool in_need_reset = true);
  // The field place of an animal index; false for one without a place.
  static bool get_pos(int in_index, double& out_x, double& out_y);
};

}  // namespace vesk::obj::animal::ui
