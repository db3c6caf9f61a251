/*
 * Passes right for both directions to the model, so the head keeps one facing whatever directions
 * the caller gives; without a model it answers false.
 */
#include "obj/monster_big/ui/part/type/bolteron_giant_head/monster_big_obj_bolteron_giant_head.h"

#include "obj/unit/model/unit_model_abstract.h"
#include "obj/unit/unit_enum.h"

namespace vesk::obj::monster_big::ui::part::type::bolteron_giant_head {

bool monster_big_obj_bolteron_giant_head::set_model_dir(int, int) {
  using ::vesk::obj::unit::unit_enum;
  return model_ && model_->set_dir(unit_enum::DIR_RIGHT, unit_enum::DIR_RIGHT);
}

}  // namespace vesk::obj::monster_big::ui::part::type::bolteron_giant_head
