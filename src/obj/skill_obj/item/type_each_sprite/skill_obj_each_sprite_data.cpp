/*
 * Owns the clean-up of one clip, whether it is removed at its end, with the whole object, or by
 * the destructor.
 */
#include "obj/skill_obj/item/type_each_sprite/skill_obj_each_sprite_data.h"

#include "obj/unit/unit.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/movie_clip.h"

namespace vesk::obj::skill_obj::item::type_each_sprite {

skill_obj_each_sprite_data::skill_obj_each_sprite_data(const std::shared_ptr<unit::unit>& in_target,
                                                       std::shared_ptr<platform::movie_clip> in_mc)
    : target_(in_target), mc_(std::move(in_mc)) {}

skill_obj_each_sprite_data::~skill_obj_each_sprite_data() { dispose(); }

// A second call finds mc_ null and returns. The juggler and the parent are both detached before
// the reset, as each step needs the clip.
void skill_obj_each_sprite_data::dispose() {
  if (!mc_) return;
  mc_->stop();
  mc_->remove_event_listeners();
  platform::juggler::main().remove(mc_.get());
  mc_->remove_from_parent(true);
  mc_.reset();
  target_.reset();
}

}  // namespace vesk::obj::skill_obj::item::type_each_sprite
