/*
 * Walks a row of effects by a chain of timeouts: do_process sets the start, end and direction, and
 * each step makes one effect and schedules the next until the end is passed.
 */
#include "obj/bullet/ui/item/sub_item/bullet_ice.h"

#include "logic/battle/battle_manager.h"
#include "logic/battle/effect_catalogue.h"
#include "logic/battle/effect_enum.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"

namespace vesk::obj::bullet::ui::item::sub_item {

using ::vesk::logic::battle::effect_enum;

bool bullet_ice::do_process() {
  timer_.clear_timeout();
  if (!::vesk::logic::battle::joined_effect_catalogue().can_show(effect_enum::TYPE_ICE)) return false;
  auto from = data_ ? data_->from() : nullptr;
  auto target = data_ ? data_->target() : nullptr;
  if (!from || !target || !from->data()) {
    dispatch_hurt();
    dispatch_complete();
    return true;
  }
  if (from->data()->target_dir() == unit::unit_enum::DIR_LEFT) {
    step_ = -STEP;
    // The start lies one step before the first effect, as step advances first. For a target at 400
    // this is 550 and the end is 300, giving effects at 500, 450, 400, 350 and 300.
    x_ = target->center_x() + 3 * STEP;
  } else {
    step_ = STEP;
    x_ = target->center_x() - STEP;
  }
  end_x_ = x_ + COUNT * step_;
  y_ = target->y() - 30;
  step();
  return true;
}

void bullet_ice::step() {
  x_ += step_;
  // Strict comparisons let the effect at the end position still appear; the following step sends
  // the hit.
  if ((step_ > 0 && x_ > end_x_) || (step_ < 0 && x_ < end_x_)) {
    dispatch_hurt();
    dispatch_complete();
    return;
  }
  auto& bm = ::vesk::logic::battle::battle_manager::getInstance();
  bm.make_effect(effect_enum::TYPE_ICE,
                 std::static_pointer_cast<platform::display_object_container>(shared_from_this()), -1, x_, y_, 0, 0, 0,
                 0, 0);
  std::weak_ptr<bullet_ice> weak = std::static_pointer_cast<bullet_ice>(shared_from_this());
  timer_.set_timeout(
      [weak] {
        if (auto self = weak.lock()) self->step();
      },
      bm.game_speed_divide(INTERVAL) * 1000);
}

}  // namespace vesk::obj::bullet::ui::item::sub_item
