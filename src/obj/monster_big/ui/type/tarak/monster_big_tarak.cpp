/*
 * Sets up a two-handed boss and ties its entrance and its death to the story and mission services.
 * A constant layout table goes to monster_big_handed, while the factory overrides supply the
 * model, the brain and the hands. The two event overrides wrap the base behaviour: one may hold it
 * back, the other acts on its result.
 */
#include "obj/monster_big/ui/type/tarak/monster_big_tarak.h"

#include "logic/services/mission_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/monster_big/logic/data/monster_big_enum.h"
#include "obj/monster_big/logic/part/data/monster_big_obj_enum.h"
#include "obj/monster_big/ui/part/type/tarak_hand/tarak_hand.h"
#include "obj/monster_big/ui/type/tarak/monster_big_tarak_brain.h"
#include "obj/monster_big/ui/type/tarak/monster_big_tarak_enum.h"
#include "obj/monster_big/ui/type/tarak/unit_model_tarak.h"

namespace vesk::obj::monster_big::ui::type::tarak {

namespace {
using e = monster_big_tarak_enum;
constexpr int MISSION_TARAK_HUNT = 20;
// Matched against the tutorial service in on_appear_end.
constexpr int TUTORIAL_TARAK_STORY = 48;

// The ability rows stand in the order of the ability constants 0 to 3: right thunder, left
// thunder, right fireball, left fireball. Reordering one side alone would break that match.
constexpr ::vesk::obj::monster_big::ui::handed::handed_kind KIND{
    0.5,
    50,
    ::vesk::obj::monster_big::logic::part::data::monster_big_obj_enum::INDEX_TARAK_HAND,
    470,
    -90,
    -470,
    -90,
    {{{e::ANI_NAME_ABILITY1, true, 20, 8, 0},
      {e::ANI_NAME_ABILITY1, false, 20, 7, 0},
      {e::ANI_NAME_ABILITY2, true, 10, 8, 1},
      {e::ANI_NAME_ABILITY2, false, 10, 7, 1}}}};
}  // namespace

monster_big_tarak::monster_big_tarak(int in_index, logic::data::monster_big_layer_data in_layer_data, int in_lv,
                                     bool in_is_for_ui)
    : monster_big_handed(in_index, std::move(in_layer_data), in_lv, in_is_for_ui, KIND) {}

void monster_big_tarak::init_model(double in_origin_scale) { model_ = unit_model_tarak::create(in_origin_scale); }

void monster_big_tarak::init_brain(const std::string& in_name, int in_name_sub_type) {
  brain_ = std::make_unique<monster_big_tarak_brain>(this, in_name, in_name_sub_type, team_);
  // Runs after the assignment, so brain_ is already set for whatever init() reaches through the
  // owner.
  brain_->init();
}

std::shared_ptr<::vesk::obj::monster_big::ui::part::handed::handed_hand> monster_big_tarak::make_hand(
    int in_part_index, int in_id, bool in_is_inverse) {
  return make_hand_of<::vesk::obj::monster_big::ui::part::type::tarak_hand::tarak_hand>(in_part_index, in_id,
                                                                                        in_is_inverse);
}

void monster_big_tarak::on_appear_end() {
  // The story scene of Tarak's defeat shows the boss standing: nothing follows.
  if (::vesk::logic::services::tutorial().is_playing(TUTORIAL_TARAK_STORY)) return;
  monster_big_handed::on_appear_end();
}

// Counts a kill only when the base class accepts the death. If it answers false, the mission value
// stays as it was and the caller gets the same false.
bool monster_big_tarak::set_dead() {
  if (!monster_big_handed::set_dead()) return false;
  ::vesk::logic::services::missions().add_value(MISSION_TARAK_HUNT, 1, true, true);
  return true;
}

}  // namespace vesk::obj::monster_big::ui::type::tarak
