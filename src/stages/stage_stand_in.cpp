/*
 * Runs a stage without a screen: init loads and shows it, show lifts the curtain before on_arrive,
 * and hide disposes it.
 */
#include "stages/stage_stand_in.h"

#include "loading/loading_manager.h"
#include "platform/core/trace.h"

namespace vesk::stages {

void stage_stand_in::init() {
  complete_load();
  show();
}

void stage_stand_in::show() {
  if (check_loading()) return;
  set_visible(true);
  ++show_count_;
  platform::trace(name_, "show");
  loading::loading_manager::getInstance().hide_curtain(curtain_hide_duration_);
  on_arrive();
}

void stage_stand_in::hide() {
  // A repeated hide stops here, so dispose is not run twice.
  if (!visible()) return;
  set_visible(false);
  if (loading_state() == COMPLETE_LOAD) dispose();
}

}  // namespace vesk::stages
