/*
 * Ties a decoration's life on the unit to the life of this item, so dropping the last reference
 * also clears the picture.
 */
#include "obj/skill_obj/item/type_each/skill_obj_each_data.h"

#include "obj/unit/unit.h"
#include "ui/gpu/decoration.h"
#include "ui/util/skeleton/util.h"

namespace vesk::obj::skill_obj::item::type_each {

skill_obj_each_data::skill_obj_each_data(const std::shared_ptr<unit::unit>& in_target,
                                         std::shared_ptr<ui::gpu::decoration> in_deco)
    : target_(in_target), deco_(std::move(in_deco)) {}

skill_obj_each_data::~skill_obj_each_data() { dispose(); }

// May run twice, once explicitly and once from the destructor: the deco_ test guards against that.
void skill_obj_each_data::dispose() {
  if (!deco_) return;
  deco_->remove_event_listeners();
  // The skeleton stays cached: the next cast on a unit reuses it.
  deco_ = ui::util::skeleton::util::clear_deco(deco_, false);
  target_.reset();
}

}  // namespace vesk::obj::skill_obj::item::type_each
