/*
 * Runs the game's event hub, its start-up and its frame clock. An event is wrapped with its data
 * in an event_record and goes either straight to the listeners or through an event loop timer tied
 * to life_. init() prepares the asset store and then drives the shell service up to the login
 * stage, while update_fps() refreshes the elapsed time that others read.
 */
#include "logic/game/game_manager.h"

#include <nlohmann/json.hpp>

#include "common_lib/event/common_event.h"
#include "common_lib/image/image_manager.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/shell_service.h"
#include "logic/util/frame_calculator.h"
#include "platform/core/clock.h"
#include "platform/core/event_loop.h"
#include "platform/core/reset_registry.h"
#include "platform/display/asset_store.h"
#include "platform/display/display_object_container.h"

namespace vesk::logic::game {

namespace {

using common_lib::event::debug_record;
using common_lib::event::event_record;

}  // namespace

game_manager& game_manager::getInstance() {
  static game_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

// Sets language 0 on the hub's first use; clear() does not repeat this.
game_manager::game_manager() { lang::lang_manager::getInstance().set_lang(0); }

bool game_manager::dispatch_event(const std::string& in_name, std::any in_data, double in_delay_ms) {
  platform::common_event ev(in_name, event_record{std::move(in_data)});
  if (in_delay_ms <= 0) {
    platform::event_dispatcher::dispatch_event(std::move(ev));
    return true;
  }
  // The lambda owns the event and is mutable so that it can move it out, which is fine because the
  // timer fires once.
  auto later = life_.guard([ev = std::move(ev)]() mutable {
    game_manager::getInstance().platform::event_dispatcher::dispatch_event(std::move(ev));
  });
  platform::event_loop::getInstance().set_timeout(std::move(later), in_delay_ms);
  return true;
}

// The payload is a debug_record, not the event_record other hub events carry.
void game_manager::dispatch_debug_msg(const std::string& in_msg) {
  platform::event_dispatcher::dispatch_event(platform::common_event(game_enum::EVENT_DEBUG_TEXT, debug_record{in_msg}));
}

void game_manager::init() {
  if (did_init_) return;
  // Set before the work starts, so a call made from within the steps below returns at once.
  did_init_ = true;
  frame_calc_ = std::make_unique<logic::util::frame_calculator>();
  asset_manager_ = std::make_shared<platform::asset_store>();
  common_lib::image::image_manager::getInstance().set_asset_store(asset_manager_);
  auto& shell = services::shell();
  shell.init_layer();
  shell.add_stage_manager();
  // Set before the login stage is shown; a width of 1000 would give 300.
  game_enum::HERO_POS_X = enums::WIDTH * 0.5 - 200;
  (void)shell.show_login_stage();
}

double game_manager::update_fps() {
  if (!frame_calc_) frame_calc_ = std::make_unique<logic::util::frame_calculator>();
  elapsed_time_ = frame_calc_->update_fps();
  // A long frame becomes one nominal frame, not 0.5: 0.5 s passes unchanged, 0.8 s turns into
  // A_FRAME_SEC. Only elapsed_time_ is replaced here, not the calculator's own total.
  if (elapsed_time_ > MAX_ELAPSED_TIME) elapsed_time_ = enums::A_FRAME_SEC;
  return elapsed_time_;
}

bool game_manager::reset_time() {
  if (frame_calc_) frame_calc_->reset_time();
  return true;
}

double game_manager::total_game_time() const { return frame_calc_ ? frame_calc_->total_game_time() : 0; }

bool game_manager::set_tween_clock_speed(double in_speed) {
  if (!services::shell().set_tween_clock_speed(in_speed)) return false;
  // Recorded only after the shell has accepted the speed, so a refused one leaves the old value
  // readable.
  tween_clock_speed_ = in_speed;
  return true;
}

double game_manager::date_time() const { return static_cast<double>(platform::current_clock().epoch_ms()); }

bool game_manager::show_webpage(const std::string& in_url) {
  if (in_url.empty()) return false;
  dispatch_event(game_enum::EVENT_SHOW_WEBPAGE, nlohmann::json{{"url", in_url}});
  return true;
}

bool game_manager::show_login_stage() { return services::shell().show_login_stage(); }

void game_manager::clear() {
  remove_event_listeners();
  // Without this, an event delayed before the reset could reach listeners registered after it.
  life_.renew();
  frame_calc_.reset();
  gpu_root_.reset();
  asset_manager_.reset();
  did_init_ = false;
  game_type_ = -1;
  elapsed_time_ = 0;
  server_time_offset_ = 0;
  tween_clock_speed_ = 1;
}

}  // namespace vesk::logic::game
