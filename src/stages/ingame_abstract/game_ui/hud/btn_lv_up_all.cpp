/*
 * Turns a press or a hold on one button into a chain of level-up requests, each sent as an event
 * that another object carries out. on_touch sends the first through level_up and starts a frame
 * listener; on_frame sends the next when the wait has run out. During a hold level_up_ing_ stops
 * the count from a request until its completion event. release ends the chain, announces the end
 * and queues the saves.
 */
#include "stages/ingame_abstract/game_ui/hud/btn_lv_up_all.h"

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/services/mission_service.h"
#include "logic/services/pet_growth_service.h"
#include "logic/services/pet_party_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "platform/core/event_loop.h"
#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "platform/display/touch.h"

namespace vesk::stages::ingame_abstract::game_ui::hud {

namespace {
constexpr int PAY_TYPE_GOLD = 0;
constexpr int CURRENT_PARTY = -1;
using logic::game::game_enum;
}  // namespace

bool btn_lv_up_all::is_enable_level_up() {
  const auto* hero = obj::hero::logic::info::hero_info_manager::getInstance().info();
  // A locked heroine adds nothing, as locked pets add nothing below: with her locked and two
  // unlocked pets costing 30 and 20, the gold must cover 50.
  double cost = hero && hero->is_level_up_lock() ? 0 : obj::hero::logic::hero_manager::getInstance().level_up_cost();
  auto& records = obj::pet::logic::info::pet_info_manager::getInstance();
  for (int32_t index : logic::services::pet_parties().get_party_data_vec(CURRENT_PARTY)) {
    if (index < 0) continue;
    const auto* info = records.get_item(index);
    if (!info || info->is_level_up_lock()) continue;
    cost += logic::services::pet_growth().get_level_up_cost_using_info(index);
  }
  // A sum of 0, as when every unit is locked, gives true without asking the wallet.
  return cost <= 0 || logic::user::user_data::getInstance().has_cost(PAY_TYPE_GOLD, cost);
}

// Locked units count here, unlike in the cost: a heroine at 10 with pets at 5 and 7 gives 22.
double btn_lv_up_all::party_levels() {
  const auto* hero = obj::hero::logic::info::hero_info_manager::getInstance().info();
  double levels = hero ? hero->level() : 0;
  auto& records = obj::pet::logic::info::pet_info_manager::getInstance();
  for (int32_t index : logic::services::pet_parties().get_party_data_vec(CURRENT_PARTY))
    if (const auto* info = index < 0 ? nullptr : records.get_item(index)) levels += info->level();
  return levels;
}

void btn_lv_up_all::init() {
  btn_abstract::init();
  if (btn_) {
    touch_listener_ = platform::listen(*btn_, platform::display_events::TOUCH,
                                       [this](const platform::common_event& in_e) { on_touch(in_e); });
  }
  complete_listener_ = platform::listen(logic::game::game_manager::getInstance(),
                                        game_enum::EVENT_LEVEL_UP_ALL_COMPLETE, [this](const platform::common_event&) {
                                          // Lets on_frame count again; the refresh after it checks
                                          // the gold anew, and a disabled button makes the next
                                          // level_up() fail.
                                          level_up_ing_ = false;
                                          refresh();
                                        });
  refresh();
}

bool btn_lv_up_all::refresh() {
  if (!btn_) return false;
  btn_->set_enabled(is_enable_level_up());
  return true;
}

void btn_lv_up_all::on_touch(const platform::common_event& in_event) {
  if (platform::get_touch(in_event, btn_.get(), platform::touch_phase::began)) {
    play_click();
    if (!level_up()) {
      btn_->set_enabled(false);
      return;
    }
    // A second press during a hold keeps the running frame listener and only starts the long first
    // wait again.
    touch_total_time_ = 0;
    touch_duration_ = TOUCH_DURATION_FIRST;
    if (!did_add_event_enter_frame_) {
      did_add_event_enter_frame_ = true;
      frame_listener_ = platform::listen(*this, platform::display_events::ENTER_FRAME,
                                         [this](const platform::common_event&) { on_frame(); });
    }
  } else if (platform::get_touch(in_event, btn_.get(), platform::touch_phase::ended)) {
    // Also reached after a refused press; did_level_up_ is then false and nothing is written.
    release();
  }
}

void btn_lv_up_all::on_frame() {
  // Time spent waiting for the completion does not count towards the next request.
  if (level_up_ing_) return;
  touch_total_time_ += logic::game::game_manager::getInstance().elapsed_time();
  // With frames of 0.016 s the first wait ends on frame 32 (0.512 s) and later ones on frame 4
  // (0.064 s); the excess is dropped, not carried over.
  if (touch_total_time_ < touch_duration_) return;
  touch_duration_ = TOUCH_DURATION;
  touch_total_time_ = 0;
  if (!level_up()) {
    btn_->set_enabled(false);
    release();
  }
}

bool btn_lv_up_all::level_up() {
  if (!btn_ || !btn_->enabled()) return false;
  // The event leaves later, so level_up_ing_ is already true when the completion comes back to
  // clear it.
  request_timeout_.set_timeout(
      [] { logic::game::game_manager::getInstance().dispatch_event(game_enum::EVENT_LEVEL_UP_ALL); }, 10);
  did_level_up_ = true;
  level_up_ing_ = true;
  return true;
}

void btn_lv_up_all::release() {
  frame_listener_.reset();
  did_add_event_enter_frame_ = false;
  if (did_level_up_) {
    logic::game::game_manager::getInstance().dispatch_event(game_enum::EVENT_LEVEL_UP_ALL_END);
    // The writes touch process-wide groups only: they run also when the button is gone.
    auto& loop = platform::event_loop::getInstance();
    // These callbacks capture nothing from the button. They are due at 10, 20 and 30 ms: heroine,
    // then pets with missions, then wallet.
    loop.set_timeout(
        [] {
          if (auto* hero = obj::hero::logic::info::hero_info_manager::getInstance().info())
            hero->reset_did_refresh_stat();
          obj::hero::logic::hero_manager::getInstance().save();
        },
        10);
    loop.set_timeout(
        [] {
          auto& records = obj::pet::logic::info::pet_info_manager::getInstance();
          bool any = false;
          for (int32_t index : logic::services::pet_parties().get_party_data_vec(CURRENT_PARTY)) {
            auto* info = index < 0 ? nullptr : records.get_item(index);
            if (!info) continue;
            info->reset_did_refresh_stat();
            // Each pet reports under the same mission index: pets at 5 and 7 send 5, then 7.
            logic::services::missions().set_value(INDEX_PET_LEVEL_UP, info->level());
            any = true;
          }
          if (!any) return;
          records.save();
          logic::services::missions().save();
        },
        20);
    loop.set_timeout([] { logic::user::user_data::getInstance().save(); }, 30);
  }
  did_level_up_ = false;
  level_up_ing_ = false;
}

void btn_lv_up_all::dispose() {
  // Removal in the middle of a hold still sends the end event and queues the saves for the levels
  // gained.
  if (did_add_event_enter_frame_) release();
  touch_listener_.reset();
  complete_listener_.reset();
  // Drops a request whose 10 ms have not yet passed.
  request_timeout_.clear_timeout();
  btn_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui::hud
