/*
 * Asks the manager for the effect, reports completion and releases the launch data for the skill
 * objects built on it. The calls into the battle manager and the event loop sit here, so the
 * header's templates need neither include.
 */
#include "obj/skill_obj/skill_obj_abstract.h"

#include "logic/battle/battle_manager.h"
#include "obj/skill_obj/skill_obj_manager.h"
#include "obj/unit/skill_record/skill_data.h"
#include "platform/core/event_loop.h"

namespace vesk::obj::skill_obj {

skill_obj_abstract::skill_obj_abstract(row_ptr in_data, skill_obj_ptr in_obj_data)
    : data_(std::move(in_data)), obj_data_(std::move(in_obj_data)) {}

skill_obj_abstract::~skill_obj_abstract() = default;

bool skill_obj_abstract::do_effect() {
  if (did_do_effect_) return false;
  // Set before the call, so a request that comes back in during the effect is refused.
  did_do_effect_ = true;
  return skill_obj_manager::getInstance().do_effect(obj_data_, true);
}

void skill_obj_abstract::dispatch_complete() {
  // The list drops its hold inside this send; the object lives until the send is over.
  auto keep = shared_from_this();
  did_complete_ = true;
  dispatch_event_with(EVENT_ANI_COMPLETE);
}

void skill_obj_abstract::dispose() {
  // An empty data_ is what is_disposed reads, so callbacks that check it stop from here on.
  data_.reset();
  obj_data_.reset();
  did_do_effect_ = false;
}

double skill_obj_abstract::scaled(double in_ms) {
  return ::vesk::logic::battle::battle_manager::getInstance().game_speed_divide(in_ms);
}

void skill_obj_abstract::schedule(double in_ms, std::function<void()> in_fn) {
  platform::event_loop::getInstance().set_timeout(std::move(in_fn), in_ms);
}

}  // namespace vesk::obj::skill_obj
