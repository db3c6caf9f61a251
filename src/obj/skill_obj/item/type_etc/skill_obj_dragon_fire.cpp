/*
 * Plays an opening animation in a container, then sends columns of explosions across the field.
 * init loads the decoration, on_loaded places it and starts ANI_START, and on_ani_complete moves
 * on to ANI_HIT and finally to do_process. From there step repeats on a timer, while a second
 * timer lands the hit. The container is held weakly, and without it init starts nothing.
 */
#include "obj/skill_obj/item/type_etc/skill_obj_dragon_fire.h"

#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/unit.h"
#include "ui/gpu/decoration.h"
#include "ui/util/skeleton/util.h"

namespace vesk::obj::skill_obj::item::type_etc {

namespace {
using ::vesk::logic::battle::battle_manager;
}

skill_obj_dragon_fire::skill_obj_dragon_fire(row_ptr in_data, skill_obj_ptr in_obj_data,
                                             const std::shared_ptr<platform::display_object_container>& in_container)
    : skill_obj_etc(std::move(in_data), std::move(in_obj_data)), container_(in_container) {}

void skill_obj_dragon_fire::init() {
  auto container = container_.lock();
  if (!container) return;
  auto weak = weak_self<skill_obj_dragon_fire>();
  deco_ = ui::util::skeleton::util::init_deco(
      container.get(), ::vesk::obj::unit::skill_record::skill_enum::make_db_path(OPENING), OPENING, 0, 0, false, 1, 1,
      "", "",
      [weak](const platform::common_event&) {
        if (auto self = weak.lock(); self && !self->is_disposed()) self->on_loaded();
      },
      -1, false);
  skill_obj_etc::init();
}

void skill_obj_dragon_fire::on_loaded() {
  if (!deco_) return;
  deco_->remove_event_listeners(ui::gpu::decoration::EVENT_LOADED);
  const double w = ::vesk::logic::enums::WIDTH;
  const double h = ::vesk::logic::enums::HEIGHT;
  // The position follows the field size: a field of 1000 by 600 would give x 188 and y -68.
  deco_->set_rect_info((w - 250) * 0.5 - 187, (h - 200) * 0.5 - 268, 1, 1);
  auto weak = weak_self<skill_obj_dragon_fire>();
  deco_->hold(::vesk::platform::listen(*deco_, ui::gpu::decoration::EVENT_ANI_COMPLETE,
                                       [weak](const platform::common_event& in_e) {
                                         auto self = weak.lock();
                                         const auto* info = in_e.get<ui::gpu::decoration_complete_info>();
                                         // Completions are accepted only from the decoration this
                                         // object currently holds.
                                         if (self && !self->is_disposed() && info && info->deco == self->deco_.get())
                                           self->on_ani_complete(info->name);
                                       }));
  deco_->show(ANI_START, true);
}

void skill_obj_dragon_fire::on_ani_complete(const std::string& in_name) {
  if (in_name == ANI_START) {
    deco_->show(ANI_HIT, true);
    battle_manager::getInstance().skill_bg_effect_alpha_ani(0xFF0000, 0.3, 0.3, 0.3);
    return;
  }
  // The flag lets the end of ANI_HIT start the walk only once.
  if (in_name != ANI_HIT || did_opening_end_) return;
  did_opening_end_ = true;
  do_process();
}

bool skill_obj_dragon_fire::do_process() {
  // A call that comes before the opening has ended starts nothing; on_ani_complete calls again
  // when it has.
  if (!did_opening_end_) return false;
  battle_manager::getInstance().shake(1);
  auto from = obj_data_ ? obj_data_->from() : nullptr;
  // Without a unit to start from there is no direction to walk, so the hit lands at once.
  if (!from) {
    hit_and_complete();
    return true;
  }
  if (from->team() == 1) {
    // One step behind the start, because step moves before it draws: with a start of 200 and a
    // step of 80, x_ is 120 and the first column stands at 200. The other side mirrors this.
    x_ = obj::team::util::util_my_team::getInstance().start_pos_x() - STEP_PX;
    step_ = STEP_PX;
  } else {
    x_ = obj::team::util::util_enemy_team::getInstance().start_pos_x() + STEP_PX;
    step_ = -STEP_PX;
  }
  // Set before step, which may end the walk at once and must then find the timer to clear it.
  hit_timeout_obj_.set_timeout([this] { do_effect(); }, scaled(HIT_MS));
  step();
  return true;
}

void skill_obj_dragon_fire::step() {
  x_ += step_;
  // step_ is passed for its sign, as the walk can run either way.
  if (is_past_far_line(x_, step_)) {
    hit_timeout_obj_.clear_timeout();
    hit_and_complete();
    return;
  }
  // Four explosions per column, at y 100, 250, 400 and 550, given 1 to 4 frame times in turn.
  for (int i = 0; i < 4; ++i) effect(TYPE_BOMB, 0, x_, 100 + 150 * i, 0, 0, (i + 1) * battle_manager::FRAME_MS);
  timeout_obj_.set_timeout([this] { step(); }, scaled(STEP_MS));
}

void skill_obj_dragon_fire::dispose() {
  // The timer's callback uses a bare this, so it must not outlive the object.
  hit_timeout_obj_.clear_timeout();
  container_.reset();
  if (deco_) {
    deco_->remove_event_listeners();
    deco_ = ui::util::skeleton::util::clear_deco(deco_, false);
  }
  skill_obj_etc::dispose();
}

}  // namespace vesk::obj::skill_obj::item::type_etc
