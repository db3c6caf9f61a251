/*
 * Places skeletal effects on a parent, reusing one of the same base type when the pool offers it
 * and asking the factory otherwise. Each request sets type, position, mirroring and delay again,
 * since a reused effect still has those of its last use. The direction decides both the offset and
 * the mirroring.
 */
#include "obj/effect/ui/skeleton_effect/skeleton_effect_group.h"

#include "logic/game/save_data.h"
#include "obj/effect/logic/info/db/effect_base_info_db.h"
#include "obj/effect/logic/info/db/effect_info_db.h"
#include "obj/effect/ui/skeleton_effect/skeleton_effect.h"
#include "obj/effect/ui/skeleton_effect/skeleton_effect_factory.h"
#include "platform/display/display_object_container.h"

namespace vesk::obj::effect::ui::skeleton_effect {

skeleton_effect_group::skeleton_effect_group() : factory_(std::make_unique<skeleton_effect_factory>()) {}

// Defined here, where skeleton_effect_factory is a complete type, as the unique_ptr needs to
// delete it.
skeleton_effect_group::~skeleton_effect_group() = default;

bool skeleton_effect_group::make(const std::shared_ptr<platform::display_object_container>& in_parent,
                                 const logic::info::db::effect_base_info_db* in_base_info,
                                 const logic::info::db::effect_info_db* in_info, double in_x, double in_y,
                                 int32_t in_dir, double in_delay) {
  if (!in_parent || !in_base_info || !in_info || !factory_ ||
      !::vesk::logic::game::save_data::getInstance().use_game_effect())
    return false;
  auto e = std::static_pointer_cast<skeleton_effect>(pop(in_base_info->type()));
  if (!e) {
    e = factory_->make(in_info->type(), *in_base_info);
    if (!e) return false;
    // A new effect starts hidden, before the pool takes it over.
    e->hide();
    adopt(e);
  }
  e->set_type(in_info->type());
  // The mirrored picture has its own offsets: with in_x 100, offset_x 10 and offset_x_inverse -10,
  // the effect stands at 110 normally and at 90 when inverse.
  if (in_info->is_inverse(in_dir))
    e->set_position(static_cast<float>(in_x + in_info->offset_x_inverse()),
                    static_cast<float>(in_y + in_info->offset_y_inverse()));
  else
    e->set_position(static_cast<float>(in_x + in_info->offset_x()), static_cast<float>(in_y + in_info->offset_y()));
  e->set_info(in_parent.get(), in_info, in_dir);
  e->show(in_delay);
  add_child(*in_parent, e, in_base_info->layer_index());
  item_push(e);
  return true;
}

void skeleton_effect_group::dispose() {
  effect_part_group_abstract::dispose();
  // With the factory gone, make() returns false from here on.
  factory_.reset();
}

}  // namespace vesk::obj::effect::ui::skeleton_effect
