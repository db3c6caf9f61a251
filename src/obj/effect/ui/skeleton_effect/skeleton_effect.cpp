/*
 * Plays a skeletal decoration for one effect request and reports its end through complete().
 * build() creates the decoration and its listeners, and playback can't begin until the load
 * callback sets did_init_. A show() made earlier only stores its delay, which the callback then
 * uses. hide() keeps the decoration for reuse; dispose() gives it up.
 */
#include "obj/effect/ui/skeleton_effect/skeleton_effect.h"

#include "obj/effect/logic/info/db/effect_base_info_db.h"
#include "obj/effect/logic/info/db/effect_info_db.h"
#include "ui/gpu/decoration.h"
#include "ui/util/skeleton/util.h"

namespace vesk::obj::effect::ui::skeleton_effect {

namespace {
// The armature's first animation: placeholder and real files both offer it.
constexpr const char* FIRST_ANI = "";
}  // namespace

std::shared_ptr<skeleton_effect> skeleton_effect::create(int32_t in_type,
                                                         const logic::info::db::effect_base_info_db& in_base_info) {
  auto e = platform::make_node<skeleton_effect>(in_type, in_base_info);
  e->build(in_base_info);
  return e;
}

skeleton_effect::skeleton_effect(int32_t in_type, const logic::info::db::effect_base_info_db& in_base_info)
    : effect_abstract(in_base_info.type()), type_(in_type) {}

void skeleton_effect::build(const logic::info::db::effect_base_info_db& in_base_info) {
  // Weak, because the decoration belongs to this effect and its callbacks must not own the effect
  // in turn. It also lets a late event find the effect gone.
  std::weak_ptr<skeleton_effect> weak = std::static_pointer_cast<skeleton_effect>(shared_from_this());
  deco_ = vesk::ui::util::skeleton::util::init_deco(
      this, FOLDER + in_base_info.armature_name(), in_base_info.armature_name(), 0, 0, false, 1, 1, "", "",
      [weak](const platform::common_event&) {
        auto self = weak.lock();
        // The callback does nothing while deco_ is unset or after disposal, so did_init_ only
        // turns true with a decoration to play.
        if (!self || !self->deco_ || self->is_disposed()) return;
        self->deco_->remove_event_listeners(vesk::ui::gpu::decoration::EVENT_LOADED);
        self->did_init_ = true;
        self->show(self->delay_);
      },
      -1, false, false);
  deco_->hold(::vesk::platform::listen(*deco_, vesk::ui::gpu::decoration::EVENT_ANI_COMPLETE,
                                       [weak](const platform::common_event& in_e) {
                                         auto self = weak.lock();
                                         const auto* info = in_e.get<vesk::ui::gpu::decoration_complete_info>();
                                         // Only the end of this effect's own decoration counts,
                                         // and only while visible, so an animation ending after
                                         // hide() does not complete the effect.
                                         if (self && info && info->deco == self->deco_.get() && self->visible())
                                           self->complete();
                                       }));
}

// The parent is only checked for null; the scale comes from the info. With scale_x 0.5, an inverse
// direction gives -0.5, which mirrors the picture horizontally and leaves the vertical scale
// alone.
bool skeleton_effect::set_info(const platform::display_object_container* in_parent,
                               const logic::info::db::effect_info_db* in_info, int32_t in_dir) {
  if (!in_parent || !in_info || !deco_) return false;
  const double sign = in_info->is_inverse(in_dir) ? -1 : 1;
  deco_->set_rect_info(0, 0, in_info->scale_x() * sign, in_info->scale_y());
  return true;
}

void skeleton_effect::show(double in_delay) {
  delay_ = in_delay;
  if (!did_init_) return;
  // The delay is multiplied by 1000 for the timeout. Playback starts directly when there is no
  // delay or the timeout is refused.
  if (in_delay > 0 && timeout_obj_.set_timeout([this] { play(); }, in_delay * 1000)) return;
  play();
}

void skeleton_effect::play() {
  if (!deco_) return;
  set_visible(true);
  deco_->show(FIRST_ANI, true);
}

void skeleton_effect::hide() {
  set_visible(false);
  // Cancels a start still waiting on its delay, which would otherwise make the effect visible
  // again.
  timeout_obj_.clear_timeout();
  if (deco_) deco_->hide();
}

void skeleton_effect::dispose() {
  if (deco_) {
    // Listeners go before the decoration is cleared, so clearing it can't call back into this
    // effect.
    deco_->remove_event_listeners();
    deco_ = vesk::ui::util::skeleton::util::clear_deco(deco_);
  }
  effect_abstract::dispose();
}

}  // namespace vesk::obj::effect::ui::skeleton_effect
