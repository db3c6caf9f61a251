/*
 * Builds one movie clip per live target and lets its COMPLETE event remove it again.
 * init_with_prefix fetches the frames, init_item spaces out the starts, and init_item_internal
 * places the clip on the unit, records it and hands it to the main juggler. onComplete removes the
 * item, and check_complete lands the effect once item_vec_ is empty. Derived kinds steer this
 * through the constructor values and by overriding find_item_pos.
 */
#include "obj/skill_obj/item/type_each_sprite/skill_obj_each_sprite.h"

#include <algorithm>

#include "logic/battle/battle_manager.h"
#include "obj/skill_obj/item/type_each_sprite/skill_obj_each_sprite_data.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/unit.h"
#include "platform/core/dispose_list.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/color_matrix_filter.h"
#include "platform/display/display_events.h"
#include "platform/display/movie_clip.h"
#include "ui/effect/util_effect_frames.h"

namespace vesk::obj::skill_obj::item::type_each_sprite {

namespace {
using ::vesk::obj::unit::skill_record::skill_enum;
}

skill_obj_each_sprite::skill_obj_each_sprite(row_ptr in_data, skill_obj_ptr in_obj_data, double in_scale_x,
                                             double in_scale_y, unsigned in_tint_color, double in_tint_value,
                                             double in_fps)
    : skill_obj_abstract(std::move(in_data), std::move(in_obj_data)),
      scale_x_(in_scale_x),
      scale_y_(in_scale_y),
      tint_color_(in_tint_color),
      tint_value_(in_tint_value),
      fps_(in_fps) {}

void skill_obj_each_sprite::init_with_prefix(const std::string& in_prefix) {
  init_item(::vesk::ui::effect::util_effect_frames::get(in_prefix));
}

void skill_obj_each_sprite::init_item(const frames& in_frames) {
  if (in_frames.empty() || !obj_data_ || !obj_data_->target_vec()) return;
  int k = 0;
  for (const auto& weak : *obj_data_->target_vec()) {
    if (!weak.lock()) continue;
    // Expired entries are skipped before counting, so the first live target starts after one frame
    // wherever it stands in the list.
    ++k;
    // The frames are captured by value because in_frames may be gone when the delayed call runs.
    later<skill_obj_each_sprite>(
        k * ::vesk::logic::battle::battle_manager::FRAME_MS,
        [weak, in_frames](skill_obj_each_sprite& in_self) { in_self.init_item_internal(weak.lock(), in_frames); });
  }
}

skill_obj_each_sprite::item_ptr skill_obj_each_sprite::init_item_internal(const std::shared_ptr<unit::unit>& in_target,
                                                                          const frames& in_frames) {
  // Checked again at the time of the call, since the target or this object may have ended during
  // the delay.
  if (is_disposed() || !in_target) return nullptr;
  auto mc = platform::movie_clip::create(in_frames, static_cast<float>(fps_));
  mc->set_scale_x(static_cast<float>(scale_x_));
  mc->set_scale_y(static_cast<float>(scale_y_));
  // The scale is set before this call because find_item_pos measures the clip.
  const auto [x, y] = find_item_pos(*mc, *in_target);
  mc->set_position(static_cast<float>(x), static_cast<float>(y));
  mc->set_loop(false);
  auto weak = weak_self<skill_obj_each_sprite>();
  // The raw pointer serves only to find the item again. A shared pointer in a listener that the
  // clip itself holds would keep the clip alive.
  const platform::movie_clip* raw = mc.get();
  mc->hold(
      ::vesk::platform::listen(*mc, platform::display_events::COMPLETE, [weak, raw](const platform::common_event&) {
        if (auto self = weak.lock(); self && !self->is_disposed()) self->onComplete(raw);
      }));
  // With a tint value of 0 or less the clip gets no filter.
  if (tint_value_ > 0) {
    auto filter = std::make_shared<platform::color_matrix_filter>();
    filter->tint(tint_color_, static_cast<float>(tint_value_));
    mc->set_filter(std::move(filter));
  }
  in_target->add_child(mc);
  auto item = std::make_shared<skill_obj_each_sprite_data>(in_target, mc);
  // The item is recorded before play, so that onComplete can find it by its clip.
  item_vec_.push_back(item);
  mc->play();
  platform::juggler::main().add(mc);
  return item;
}

std::pair<double, double> skill_obj_each_sprite::find_item_pos(const platform::movie_clip& in_mc,
                                                               const unit::unit& in_target) {
  return {calc_pos_x(in_mc), calc_pos_y(in_target, data_->offset_y())};
}

// Half the width to the left centres the clip on the unit's x origin: a width of 80 gives -40.
double skill_obj_each_sprite::calc_pos_x(const platform::movie_clip& in_mc) const { return -(in_mc.width() * 0.5); }

// The offset is a parameter so that a kind can pass one made from the clip's height. With height
// 120 and offset 10, top gives -130, bottom -10 and other positions -70.
double skill_obj_each_sprite::calc_pos_y(const unit::unit& in_target, double in_offset) const {
  switch (data_->position()) {
    case skill_enum::POSITION_TOP:
      return -(in_target.height() + in_offset);
    case skill_enum::POSITION_BTM:
      return -in_offset;
    default:
      return -(in_target.height() * 0.5 + in_offset);
  }
}

void skill_obj_each_sprite::onComplete(const platform::movie_clip* in_mc) {
  auto item = get_item_using_mc(in_mc);
  if (!item) return;
  remove_item(item);
  check_complete();
}

bool skill_obj_each_sprite::check_complete() {
  if (!item_vec_.empty()) return false;
  // The effect comes before dispatch_complete, so the skill has been applied when the completion
  // is announced.
  do_effect();
  dispatch_complete();
  return true;
}

bool skill_obj_each_sprite::remove_item(const item_ptr& in_item) { return platform::dispose_item(item_vec_, in_item); }

skill_obj_each_sprite::item_ptr skill_obj_each_sprite::get_item_using_mc(const platform::movie_clip* in_mc) const {
  for (const auto& i : item_vec_)
    if (i->mc().get() == in_mc) return i;
  return nullptr;
}

void skill_obj_each_sprite::dispose() {
  // Disposing the items also strips the clips' listeners, so no COMPLETE reaches this object from
  // them afterwards.
  platform::dispose_all(item_vec_);
  scale_x_ = scale_y_ = 1;
  tint_color_ = 0xFFFFFF;
  tint_value_ = 0;
  skill_obj_abstract::dispose();
}

}  // namespace vesk::obj::skill_obj::item::type_each_sprite
