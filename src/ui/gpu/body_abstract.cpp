/*
 * Forwards animation and bone requests to an armature holder it does not own. The requests check
 * the holder first, so after clear they return false. Completions travel the other way: the
 * holder's event reaches the listener made in add_event, which passes the animation's name to the
 * owner's callback.
 */
#include "ui/gpu/body_abstract.h"

#include "platform/display/skeleton/armature.h"
#include "platform/display/skeleton/skeleton_factory.h"
#include "ui/util/skeleton/armature_base_set.h"

namespace vesk::ui::gpu {

using util::skeleton::armature_base_set;

body_abstract::body_abstract(armature_base_set* in_set, platform::skeleton_factory* in_factory, complete_fn in_callback)
    : armature_set_(in_set), factory_(in_factory), ani_complete_callback_(std::move(in_callback)) {
  add_event();
}

body_abstract::~body_abstract() = default;

bool body_abstract::add_event() {
  // One listener at a time, or the owner would hear each completion twice; without a callback
  // there is nobody to tell.
  if (did_add_event_ || !ani_complete_callback_ || !armature_set_) return false;
  did_add_event_ = true;
  listener_ = platform::listen(*armature_set_, armature_base_set::EVENT_ANI_COMPLETE,
                               [this](const platform::common_event& in_e) {
                                 const auto* info = in_e.get<util::skeleton::armature_complete_info>();
                                 if (ani_complete_callback_) ani_complete_callback_(info ? info->name : "");
                               });
  return true;
}

bool body_abstract::remove_event() {
  if (!did_add_event_) return false;
  did_add_event_ = false;
  listener_.reset();
  return true;
}

bool body_abstract::start_ani(const std::string& in_name, bool in_force) {
  return armature_set_ && armature_set_->start(in_name, in_force);
}

bool body_abstract::stop_ani() { return armature_set_ && armature_set_->stop(); }

bool body_abstract::set_visible_bone(const std::string& in_bone, bool in_visible) {
  if (!armature_set_ || !armature_set_->armature()) return false;
  auto& a = *armature_set_->armature();
  if (!a.get_bone(in_bone)) return false;
  return a.set_bone_visible(in_bone, in_visible);
}

bool body_abstract::set_texture(const std::string& in_bone, const std::string& in_texture) {
  if (!armature_set_ || !armature_set_->armature()) return false;
  auto& a = *armature_set_->armature();
  if (!a.get_bone(in_bone)) return false;
  // An empty name means no picture: the bone is hidden and that counts as success, while a name
  // without a texture also hides it but returns false.
  if (in_texture.empty()) {
    a.set_bone_visible(in_bone, false);
    return true;
  }
  auto tex = factory_ ? factory_->get_texture(armature_set_->armature_name(), "parts/" + in_texture) : nullptr;
  if (!tex) {
    a.set_bone_visible(in_bone, false);
    return false;
  }
  // Shown before the comparison, because an earlier call may have hidden the bone while it kept
  // this same picture; the false below then means only that the picture did not change.
  a.set_bone_visible(in_bone, true);
  if (a.current_texture(in_bone) == tex) return false;
  return a.set_texture(in_bone, tex);
}

void body_abstract::clear() {
  // Stops listening while the holder is still known; the pointers are then dropped, not freed.
  remove_event();
  ani_complete_callback_ = nullptr;
  armature_set_ = nullptr;
  factory_ = nullptr;
}

std::string body_abstract::ani_name() const { return armature_set_ ? armature_set_->ani_name() : ""; }

}  // namespace vesk::ui::gpu
