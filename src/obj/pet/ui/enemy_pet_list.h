#pragma once
// The enemy side's pets (team 2, ids from 501): the PvP opponent's pets, pets placed
// by dungeons or summoned by enemy units, and revived enemy pets. Every value comes
// from the caller.
#include "obj/pet/ui/pet_list_abstract.h"

namespace vesk::obj::unit::data {
class unit_reserve_data;
}

namespace vesk::obj::pet::ui {

class pet;

class enemy_pet_list : public pet_list_abstract {
 public:
  static constexpr const char* TAG = "enemy_pet_list";

  enemy_pet_list(std::shared_ptr<platform::display_object_container> in_layer_sky,
                 std::shared_ptr<platform::display_object_container> in_layer_ground);

  // A pet of a reserve record, kept off the display until the side shows it.
  bool make_reserved_item(const ::vesk::obj::unit::data::unit_reserve_data* in_record);
  // Null without a factory, for a refused index, or when it could not go on a layer
  // (it stays in the list and announced then).
  std::shared_ptr<pet> make_item(int in_index, int in_lv, int in_reinforcement_lv, int in_transcedence_lv, int in_star,
                                 double in_x, double in_y, bool in_need_add_child, int in_make_type, int in_maker_id,
                                 double in_live_duration, bool in_is_for_ui);
  // Brings a dead pet of the index back, or makes it anew when none is in the list.
  // False when only a living copy is there.
  bool revival(int in_index, int in_lv);
  bool revival_using_index(int in_index, int in_lv) override { return revival(in_index, in_lv); }

 protected:
  void onLoadedUnit(const platform::common_event& in_event) override;
  bool revival_internal(const unit_ptr& in_unit) override;
};

}  // namespace vesk::obj::pet::ui
