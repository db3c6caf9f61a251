/*
 * Plays one effect clip from start to finish and reports its end through complete. create builds
 * the clip hidden, set_info applies tint, scale and alpha, and show starts play at once or after a
 * delay; the clip's COMPLETE event then leads to on_clip_complete. build sets did_init_ only when
 * frames were found; without it set_info returns false and show merely records the delay. The
 * start delay and the linger share timeout_obj_, so hide cancels whichever is pending.
 */
#include "obj/effect/ui/sprite_effect/sprite_effect.h"

#include "logic/battle/battle_manager.h"
#include "obj/effect/logic/info/sprite/effect_base_info_sprite.h"
#include "obj/effect/logic/info/sprite/effect_info_sprite.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/color_matrix_filter.h"
#include "platform/display/display_events.h"
#include "platform/display/movie_clip.h"
#include "ui/effect/util_effect_frames.h"

namespace vesk::obj::effect::ui::sprite_effect {

std::shared_ptr<sprite_effect> sprite_effect::create(int32_t in_type,
                                                     const logic::info::sprite::effect_base_info_sprite& in_base_info) {
  // build runs after make_node because it calls shared_from_this, which needs a shared_ptr that
  // already owns the node.
  auto e = platform::make_node<sprite_effect>(in_type, in_base_info);
  e->build(in_base_info);
  return e;
}

sprite_effect::sprite_effect(int32_t in_type, const logic::info::sprite::effect_base_info_sprite& in_base_info)
    : effect_abstract(in_base_info.type()), type_(in_type) {}

void sprite_effect::build(const logic::info::sprite::effect_base_info_sprite& in_base_info) {
  auto frames = ::vesk::ui::effect::util_effect_frames::get(in_base_info.filename());
  if (frames.empty()) return;
  mc_ = platform::movie_clip::create(std::move(frames), static_cast<float>(in_base_info.fps()));
  mc_->set_loop(false);
  mc_->set_pivot(mc_->width() * 0.5f, mc_->height() * 0.5f);
  built_width_ = mc_->width();
  built_height_ = mc_->height();
  // The clip belongs to this effect and holds the listener, so a strong capture would form a cycle
  // and neither would be freed.
  std::weak_ptr<sprite_effect> weak = std::static_pointer_cast<sprite_effect>(shared_from_this());
  mc_->hold(::vesk::platform::listen(*mc_, platform::display_events::COMPLETE, [weak](const platform::common_event&) {
    if (auto self = weak.lock()) self->on_clip_complete();
  }));
  mc_->set_visible(false);
  add_child(mc_);
  did_init_ = true;
}

bool sprite_effect::set_info(const platform::display_object_container& in_parent,
                             const logic::info::sprite::effect_info_sprite& in_info, double in_scale_offset,
                             double in_parent_width, double in_max_scale) {
  if (!did_init_ || !mc_) return false;
  if (in_info.tint_value() <= 0) {
    mc_->set_filter(nullptr);
  } else {
    // The filter is made on the first tinted use and kept; reset clears the previous tint before
    // the new one is applied.
    if (!filter_) filter_ = std::make_shared<platform::color_matrix_filter>();
    filter_->reset();
    filter_->tint(in_info.tint_color(), static_cast<float>(in_info.tint_value()));
    mc_->set_filter(filter_);
  }
  double sx = in_info.scale_x();
  double sy = in_info.scale_y();
  // The info's own scales are used when both are positive, and also when the clip is under 1 wide,
  // since the fitted branch divides by that width.
  if (built_width_ < 1 || (sx > 0 && sy > 0)) {
    if (in_scale_offset > 0) {
      sx *= in_scale_offset;
      sy *= in_scale_offset;
    }
    mc_->set_scale_x(static_cast<float>(sx));
    mc_->set_scale_y(static_cast<float>(sy));
  } else {
    const double w = in_parent_width >= 1 ? in_parent_width : in_parent.width();
    double s = w / built_width_;
    // The info's offset counts only when the clip has to shrink. A 400 wide clip in a 200 wide
    // parent gives 0.5; an info offset of 1.2 makes it 0.6, in_scale_offset 2 makes it 1.2, and
    // in_max_scale 1 caps it at 1. The cap comes last so that no offset can exceed it.
    if (in_info.scale_offset() > 0 && s < 1) s *= in_info.scale_offset();
    if (in_scale_offset > 0) s *= in_scale_offset;
    if (in_max_scale > 0 && s > in_max_scale) s = in_max_scale;
    mc_->set_scale(static_cast<float>(s));
  }
  mc_->set_alpha(static_cast<float>(in_info.alpha()));
  return true;
}

void sprite_effect::show(double in_delay) {
  delay_ = in_delay;
  if (!did_init_) return;
  // The delay is in seconds and the timer takes milliseconds, so 0.5 becomes 500. If the timer is
  // not set, play starts at once.
  if (in_delay > 0 && timeout_obj_.set_timeout([this] { play(); }, in_delay * 1000)) return;
  play();
}

void sprite_effect::play() {
  set_visible(true);
  mc_->set_visible(true);
  is_complete_ = false;
  // Rewinding lets the same effect be shown again from its first frame.
  mc_->set_current_frame(0);
  mc_->play();
  auto& clock = platform::juggler::main();
  // The clip may still be on the juggler from an earlier play, so it is added only when absent.
  if (!clock.contains(mc_.get())) clock.add(mc_);
}

void sprite_effect::on_clip_complete() {
  // Lets one play complete once; play clears the flag for the next.
  if (is_complete_) return;
  is_complete_ = true;
  if (type_ == TYPE_LINGERING) {
    const double ms = ::vesk::logic::battle::battle_manager::getInstance().game_speed_divide(LINGER_SECONDS) * 1000;
    if (timeout_obj_.set_timeout([this] { complete(); }, ms)) return;
  }
  complete();
}

void sprite_effect::hide() {
  set_visible(false);
  timeout_obj_.clear_timeout();
  if (!mc_) return;
  // From here on the clip is stopped and off the juggler, so a hidden effect gets no more frame
  // updates until play adds it again.
  mc_->set_visible(false);
  mc_->stop();
  platform::juggler::main().remove(mc_.get());
  mc_->set_filter(nullptr);
}

void sprite_effect::dispose() {
  if (mc_) {
    mc_->remove_event_listeners();
    platform::juggler::main().remove(mc_.get());
    mc_.reset();
  }
  filter_.reset();
  effect_abstract::dispose();
}

}  // namespace vesk::obj::effect::ui::sprite_effect
