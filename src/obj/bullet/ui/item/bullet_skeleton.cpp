/*
 * Plays its shot as a chain of animation events instead of a flight. The decoration is loaded once
 * in init, and its load callback starts the first shot; later records start at once if loading is
 * done. Each finished animation comes back to on_ani_complete, which moves on to the next stage or
 * ends the shot. Reset is not overridden, so the loaded decoration stays for reuse.
 */
#include "obj/bullet/ui/item/bullet_skeleton.h"

#include <cmath>

#include "logic/battle/battle_manager.h"
#include "logic/battle/effect_enum.h"
#include "obj/bullet/logic/bullet_enum.h"
#include "obj/bullet/logic/data/bullet_data.h"
#include "obj/bullet/logic/data/local_data.h"
#include "obj/unit/unit.h"
#include "platform/core/clock.h"
#include "ui/gpu/decoration.h"
#include "ui/util/skeleton/util.h"

namespace vesk::obj::bullet::ui::item {

bool bullet_skeleton::init() {
  row_ = logic::data::local_data::getInstance().get_data(bullet_type_);
  if (!row_ || row_->obj_type() != logic::bullet_enum::OBJECT_TYPE_SKELETON) return false;
  // The decoration adds the content base, the picture folder and the file extension.
  const std::string& file = row_->file_path();
  // Both callbacks below capture this weakly, so a late load or animation event does nothing once
  // the projectile is gone.
  std::weak_ptr<bullet_skeleton> weak = std::static_pointer_cast<bullet_skeleton>(shared_from_this());
  deco_ = vesk::ui::util::skeleton::util::init_deco(
      this, file, row_->filename(), -(row_->width() * 0.5), 0, false, 1, 1, "", "",
      [weak](const platform::common_event&) {
        auto self = weak.lock();
        if (!self || !self->deco_) return;
        self->is_loaded_ = true;
        self->start();
      },
      -1, false);
  deco_->hold(platform::listen(*deco_, vesk::ui::gpu::decoration::EVENT_ANI_COMPLETE,
                               [weak](const platform::common_event& in_e) {
                                 auto self = weak.lock();
                                 const auto* info = in_e.get<vesk::ui::gpu::decoration_complete_info>();
                                 // Comparing the decoration pointer lets through only completions
                                 // reported for this projectile's own decoration.
                                 if (self && info && info->deco == self->deco_.get()) self->on_ani_complete(info->name);
                               }));
  return true;
}

bool bullet_skeleton::set_data(logic::data::bullet_obj_ptr in_data) {
  if (!bullet_abstract::set_data(std::move(in_data))) return false;
  // False while still loading, but the record is already stored, so the load callback starts the
  // shot with it.
  return is_loaded_ && start();
}

bool bullet_skeleton::start() {
  if (!deco_ || !data_) return false;
  auto target = data_->target();
  if (!target) return false;
  // Whole offsets of -20 to 20, halves rounded up.
  auto jitter = [] { return std::floor(platform::random() * RANDOM_RANGE - RANDOM_RANGE / 2 + 0.5); };
  // Drawn separately for each axis and again for every shot, so repeated hits on one target do not
  // stack exactly. A random value of 0.25 gives floor(10 - 20 + 0.5) = -10.
  const double jx = jitter();
  const double jy = jitter();
  set_position(static_cast<float>(target->center_x() + jx), static_cast<float>(target->center_y() + jy));
  deco_->show(ANI_ATTACK, true);
  return true;
}

void bullet_skeleton::on_ani_complete(const std::string& in_name) {
  // A completion can still arrive after a reset has dropped the record; it must not report a hit.
  if (!data_) return;
  if (in_name == ANI_ATTACK) {
    deco_->show(ANI_POINT, true);
    if (auto target = data_->target()) {
      ::vesk::logic::battle::battle_manager::getInstance().make_effect(
          ::vesk::logic::battle::effect_enum::TYPE_PARTICLE_CRITICAL_RANGE_LONG, nullptr, 0, target->center_x(),
          target->center_y(), 1, 0, 0, 0, ::vesk::logic::battle::battle_manager::FRAME_MS);
    }
    return;
  }
  dispatch_hurt();
  dispatch_complete();
}

void bullet_skeleton::dispose() {
  if (deco_) {
    // Listeners go first, so clearing the decoration cannot call back into a projectile being torn
    // down.
    deco_->remove_event_listeners();
    deco_ = vesk::ui::util::skeleton::util::clear_deco(deco_);
  }
  bullet_abstract::dispose();
}

}  // namespace vesk::obj::bullet::ui::item
