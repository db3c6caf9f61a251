/*
 * Plays a skill as one skeletal animation whose own events drive it, with no timer. init creates
 * the decoration and subscribes to its events; loading starts "start" and positions it, the end of
 * "start" lands the effect and switches to "hit", and the end of "hit" completes the object.
 * Disposal cuts the listeners before releasing the decoration.
 */
#include "obj/skill_obj/item/type_one/skill_obj_one.h"

#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/unit.h"
#include "ui/gpu/decoration.h"
#include "ui/util/skeleton/util.h"

namespace vesk::obj::skill_obj::item::type_one {

namespace {
using ::vesk::obj::unit::skill_record::skill_enum;
// Gap in px between the blizzard and the screen edge it stands at.
constexpr double BLIZZARD_EDGE = 100;
}  // namespace

// The container is held weakly, so this object does not keep it alive.
skill_obj_one::skill_obj_one(row_ptr in_data, skill_obj_ptr in_obj_data,
                             const std::shared_ptr<platform::display_object_container>& in_container)
    : skill_obj_abstract(std::move(in_data), std::move(in_obj_data)), container_(in_container) {}

void skill_obj_one::init() {
  auto container = container_.lock();
  if (!container || !data_) return;
  const std::string& file = data_->obj_filename();
  // The callbacks may outlive the object, so they take a weak pointer and do nothing once it has
  // gone or been disposed.
  auto weak = weak_self<skill_obj_one>();
  deco_ = ui::util::skeleton::util::init_deco(
      container.get(), skill_enum::make_db_path(file), file, 0, 0, false, 1, 1, "", "",
      [weak](const platform::common_event&) {
        if (auto self = weak.lock(); self && !self->is_disposed()) self->on_loaded();
      },
      -1, false);
  deco_->hold(::vesk::platform::listen(*deco_, ui::gpu::decoration::EVENT_ANI_COMPLETE,
                                       [weak](const platform::common_event& in_e) {
                                         auto self = weak.lock();
                                         const auto* info = in_e.get<ui::gpu::decoration_complete_info>();
                                         // Only the end of this object's own decoration counts.
                                         if (self && !self->is_disposed() && info && info->deco == self->deco_.get())
                                           self->on_ani_complete(info->name);
                                       }));
}

void skill_obj_one::on_loaded() {
  if (!deco_) return;
  // Loading is handled once; the size is known only now, so the placing waits until here.
  deco_->remove_event_listeners(ui::gpu::decoration::EVENT_LOADED);
  deco_->show(ANI_START, true);
  ::vesk::logic::battle::battle_manager::getInstance().shake(1);
  const double w = deco_->width();
  const double h = deco_->height();
  const double sw = ::vesk::logic::enums::WIDTH;
  const double sh = ::vesk::logic::enums::HEIGHT;
  // Centres the drawing and takes off the row's offset: on a 1000 px screen, width 400 and offset
  // 20 give x = 280.
  double x = (sw - w) / 2 - data_->offset_x();
  const double y = (sh - h) / 2 - data_->offset_y();
  auto from = obj_data_ ? obj_data_->from() : nullptr;
  if (data_->index() == skill_enum::INDEX_BLIZZARD && from) {
    // Search team 1 puts the right edge of the drawing 100 px short of the screen's right side;
    // otherwise its left edge stands 100 px in from the left.
    x = from->team_for_find_target() == 1 ? sw - w - data_->offset_x() - BLIZZARD_EDGE
                                          : -data_->offset_x() + BLIZZARD_EDGE;
  }
  deco_->set_rect_info(x, y, 1, 1);
}

void skill_obj_one::on_ani_complete(const std::string& in_name) {
  if (in_name == ANI_START) {
    deco_->show(ANI_HIT, true);
    do_effect();
    return;
  }
  do_effect();
  dispatch_complete();
}

void skill_obj_one::dispose() {
  container_.reset();
  if (deco_) {
    // Listeners go first, so that clearing the decoration cannot call back into a half-disposed
    // object.
    deco_->remove_event_listeners();
    deco_ = ui::util::skeleton::util::clear_deco(deco_, false);
  }
  skill_obj_abstract::dispose();
}

}  // namespace vesk::obj::skill_obj::item::type_one
