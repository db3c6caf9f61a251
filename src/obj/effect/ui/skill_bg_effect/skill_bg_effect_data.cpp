/*
 * Plays one overlay and sees to its own removal. init() creates the decoration, the load callback
 * adds the listener for the animation's end, and that leads to on_ani_complete(). From there the
 * owner removes the overlay from its list, or the overlay disposes itself.
 */
#include "obj/effect/ui/skill_bg_effect/skill_bg_effect_data.h"

#include "obj/effect/ui/skill_bg_effect/skill_bg_effect.h"
#include "ui/gpu/decoration.h"
#include "ui/util/skeleton/util.h"

namespace vesk::obj::effect::ui::skill_bg_effect {

std::shared_ptr<skill_bg_effect_data> skill_bg_effect_data::create(const std::string& in_filename,
                                                                   const std::string& in_armature,
                                                                   const std::shared_ptr<skill_bg_effect>& in_owner) {
  auto d = platform::make_node<skill_bg_effect_data>(in_owner);
  d->init(in_filename, in_armature);
  return d;
}

// The owner holds its overlays by shared pointer, so the link back is weak; otherwise neither
// would be freed.
skill_bg_effect_data::skill_bg_effect_data(const std::shared_ptr<skill_bg_effect>& in_owner) : owner_(in_owner) {
  set_touchable(false);
}

void skill_bg_effect_data::init(const std::string& in_filename, const std::string& in_armature) {
  std::weak_ptr<skill_bg_effect_data> weak = std::static_pointer_cast<skill_bg_effect_data>(shared_from_this());
  deco_ = vesk::ui::util::skeleton::util::init_deco(
      this, in_filename, in_armature, 0, 0, false, 1, 1, "", "",
      [weak](const platform::common_event&) {
        auto self = weak.lock();
        // Nothing is set up when the overlay has gone or has already given up its decoration.
        if (!self || !self->deco_) return;
        self->deco_->remove_event_listeners(vesk::ui::gpu::decoration::EVENT_LOADED);
        self->deco_->hold(::vesk::platform::listen(*self->deco_, vesk::ui::gpu::decoration::EVENT_ANI_COMPLETE,
                                                   [weak](const platform::common_event&) {
                                                     if (auto s = weak.lock()) s->on_ani_complete();
                                                   }));
      },
      -1, true);
}

void skill_bg_effect_data::on_ani_complete() {
  // Keeps this object alive during removal, when the owner's list lets go of its pointer.
  auto keep = shared_from_this();
  auto owner = owner_.lock();
  // A true result means the owner has dealt with the overlay. If the owner is gone or does not
  // hold it, nobody else would dispose it.
  if (!owner || !owner->remove_item(std::static_pointer_cast<skill_bg_effect_data>(keep))) dispose();
}

void skill_bg_effect_data::dispose() {
  if (deco_) {
    // No load or completion event may reach the overlay while its decoration is being cleared.
    deco_->remove_event_listeners();
    deco_ = vesk::ui::util::skeleton::util::clear_deco(deco_, false);
  }
  owner_.reset();
  remove_from_parent();
  display_object_container::dispose();
}

}  // namespace vesk::obj::effect::ui::skill_bg_effect
