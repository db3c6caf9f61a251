#include "contents/offline_mode/logic/offline_mode_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/save_data/save_transaction.h"
#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "contents/offline_mode/logic/offline_mode_connect_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/log/log.h"
#include "logic/network/Session.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/loading_service.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/services/reward_box_service.h"
#include "logic/services/reward_service.h"
#include "logic/services/stage_service.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/goods/goods_enum.h"
#include "logic/user/handed_once.h"
#include "logic/user/user_data.h"
#include "platform/core/event_loop.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::offline_mode::logic {

namespace {
constexpr const char* TAG = "offline_mode_mgr";
// The time-away result window.
using common_lib::popup::popup_enums;

void trace(const std::string& in_text) { vesk::logic::log::log::getInstance().print_trace(TAG, in_text); }

std::string num_text(double in_value) {
  if (std::floor(in_value) == in_value && std::fabs(in_value) < 1e18)
    return std::to_string(static_cast<int64_t>(in_value));
  return std::to_string(in_value);
}
}  // namespace

offline_mode_manager& offline_mode_manager::getInstance() {
  static offline_mode_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

offline_mode_manager::offline_mode_manager() : last_record_(std::make_unique<nlohmann::json>()) {}

void offline_mode_manager::clear() {
  check_when_comeback_ = true;
  need_take_reward_ = false;
  *last_record_ = nlohmann::json();
  if (result_) result_->dispose();
  result_.reset();
  life_.renew();
}

const nlohmann::json& offline_mode_manager::last_record() const { return *last_record_; }

bool offline_mode_manager::check_take_reward() {
  need_take_reward_ = false;
  if (conf::is_balancing_test()) return false;
  if (!vesk::logic::network::Session::getInstance().is_server_contents_enable(false)) return false;
  if (vesk::logic::services::stages().current_stage_id() != common_lib::stage::stage_enum::ID_WORLD) return false;
  if (vesk::logic::services::tutorial().is_playing(0)) return false;
  // The time away is handed out once too: while the account's copy is awaited it is not asked,
  // and the play is not reported (offline_mode_connect_manager::game_end_time_update), so the
  // server still counts the whole absence from the last report, and the first lobby after the
  // copy has loaded pays it into the copy.
  if (vesk::logic::user::handed_once::waits()) return false;
  pay_waiting_gold();
  return offline_mode_connect_manager::getInstance().game_end_time_get();
}

void offline_mode_manager::pay_waiting_gold() {
  for (const auto& away : vesk::logic::user::handed_once::unpaid_from_earlier_runs(HELD_KIND)) {
    if (!vesk::logic::user::handed_once::pay(away)) continue;
    // The notice the window's close shows with its gold, once the player can see the lobby.
    for (const auto& g : away.goods) tell_gold_in_lobby(g.value, TELL_TRIES);
  }
}

void offline_mode_manager::tell_gold_in_lobby(double in_amount, int in_tries_left) {
  const bool lobby = vesk::logic::services::stages().current_stage_id() == common_lib::stage::stage_enum::ID_WORLD &&
                     !vesk::logic::services::loading().is_loading();
  if (!lobby && in_tries_left > 0) {
    (void)platform::event_loop::getInstance().set_timeout(
        life_.guard([in_amount, in_tries_left] { getInstance().tell_gold_in_lobby(in_amount, in_tries_left - 1); }),
        TELL_CHECK_MS);
    return;
  }
  show_gold_notice(in_amount);
}

void offline_mode_manager::show_gold_notice(double in_amount) {
  const std::string amount = vesk::logic::game::UserCurrency::thousandsSeperate(std::floor(in_amount + 0.5));
  (void)vesk::logic::services::popups().show_notice(vesk::logic::lang::lang_manager::fill(
      vesk::logic::lang::lang_manager::getInstance().get_text_using_str("NOTE_GOLD_TAKE"), {amount}));
}

bool offline_mode_manager::take_reward(double in_sec) {
  // One check at a time: a result asked for counts as showing from the ask on, while it waits for
  // its place, while its window is still being built (or built and its show to follow, a hide
  // meanwhile notwithstanding: it then shows itself) and while it shows. So a second answer of the
  // same absence never makes a second record that some road would pay.
  constexpr auto kind = popup_enums::POPUP_OFFLINE_MODE_RESULT;
  auto& popups = vesk::logic::services::popups();
  if (popups.is_show(kind) || popups.is_waiting(kind) || popups.is_coming(kind) || (result_ && result_->is_show()))
    return false;
  double sec = in_sec;
  if (!(sec >= 1)) return false;
  // The server counts the absence from the last play report it heard. A report lost after a night
  // was paid leaves it counting that night again: what the records paid already is not paid
  // twice, whichever device asks.
  auto& user = vesk::logic::user::user_data::getInstance();
  const double now = vesk::logic::game::game_manager::getInstance().current_date_time();
  if (user.away_paid_until() > 0) sec = std::min(sec, std::floor((now - user.away_paid_until()) / 1000));
  if (!(sec >= 1)) {
    trace("time away of " + num_text(in_sec) + " s already paid up to the records' last night");
    return false;
  }
  if (sec > MAX_SEC) {
    sec = MAX_SEC;
  } else if (sec < MIN_SEC) {
    return false;
  }
  const int32_t clears = static_cast<int32_t>(std::floor(sec / STAGE_CLEAR_SEC));

  const int32_t dungeon = vesk::logic::services::dungeons().get_normal_dungeon_index();
  int32_t stage = vesk::logic::services::dungeons().get_current_stage(dungeon);
  const int32_t start_stage = stage;
  int32_t best_ever = vesk::logic::services::dungeons().get_max_stage_all_time(dungeon);
  const int32_t best_this_run = vesk::logic::services::dungeons().get_max_stage_this_time(dungeon);
  if (best_ever < stage) best_ever = stage;

  auto gold_of = [&](int32_t in_stage) { return vesk::logic::services::rewards().get_earn_gold_using_stage(in_stage); };
  double gold = 0;
  int32_t boxes = 0;
  if (clears < 1) {
    gold = gold_of(stage) * GOLD_RATIO * GOLD_RATIO_SHORT;
  } else {
    for (int32_t i = 0; i < clears; ++i) {
      double value = gold_of(stage) * GOLD_RATIO;
      if (stage >= best_ever) {
        // Every remaining clear pays at the best stage.
        gold += value * (clears - i);
        break;
      }
      if (stage > best_this_run && stage % REWARD_BOX_STAGE_INTERVAL == 0) ++boxes;
      gold += value;
      ++stage;
    }
  }
  // Negative gold values (a stage below 1) pay nothing.
  gold = std::max(0.0, std::floor(gold + 0.5));
  uint64_t held = 0;
  {
    // The stages and boxes are stored with the hold of the gold, which the window pays at its
    // close, or the next start when the run ends first.
    common_lib::save_data::save_transaction transaction;
    (void)vesk::logic::services::dungeons().set_current_stage(dungeon, stage, true);
    if (boxes > 0) {
      boxes = std::min(boxes, std::max(0, vesk::logic::services::reward_boxes().remain_count()));
      if (boxes > 0) (void)vesk::logic::services::reward_boxes().add(REWARD_BOX_GRADE, boxes, true);
    }
    user.set_away_paid_until(now);
    // Held whole: the stages and boxes as in the records from now, the gold until its window pays
    // it, so that a copy loaded before an upload holds them gets the night once.
    const night reached{dungeon, stage, boxes, now};
    (void)vesk::logic::user::handed_once::held({HELD_NIGHT_KIND, night_name(reached), {}, {}, night_seen(reached)});
    if (gold > 0)
      held = vesk::logic::user::handed_once::handed_out(
          {HELD_KIND, num_text(sec) + " s", {{vesk::logic::user::goods::goods_enum::TYPE_GOLD, gold}}, {}});
  }
  // Without gold no window's pay uploads the records: the take does.
  if (held == 0) vesk::logic::user::handed_once::taken();

  const std::string line(29, '-');
  trace(line);
  trace("take reward start");
  trace(line);
  trace("diff time : " + num_text(sec));
  trace("take reward. add gold : " + num_text(gold) + " stage : " + std::to_string(stage));

  nlohmann::json record = {{"earn_gold", gold}, {"clear_stage", stage - start_stage}, {"current_stage", stage},
                           {"sec", sec},        {"earn_reward_box", boxes},           {"stage_clear_count", clears}};
  if (held != 0) record[HELD_RECORD] = held;
  *last_record_ = record;
  show_result(record);
  if (stage - start_stage > 0) {
    auto& hub = vesk::logic::game::game_manager::getInstance();
    hub.dispatch_event(vesk::logic::game::game_enum::EVENT_EXIT_INGAME);
    hub.dispatch_event(vesk::logic::game::game_enum::EVENT_REFRESH_STAGE);
  }
  return true;
}

std::string offline_mode_manager::night_name(const night& in_night) {
  return "stage " + std::to_string(in_night.stage) + " of " + std::to_string(in_night.dungeon) + ", " +
         std::to_string(in_night.boxes) + " boxes, paid to " + num_text(std::floor(in_night.paid_until));
}

std::string offline_mode_manager::night_seen(const night& in_night) {
  return nlohmann::json{
      {"d", in_night.dungeon}, {"s", in_night.stage}, {"b", in_night.boxes}, {"u", in_night.paid_until}}
      .dump();
}

std::optional<offline_mode_manager::night> offline_mode_manager::night_of(const nlohmann::json& in_seen) {
  if (!in_seen.is_object()) return std::nullopt;
  const auto integer = [&](const char* in_key) -> std::optional<int32_t> {
    const auto it = in_seen.find(in_key);
    if (it == in_seen.end() || !it->is_number_integer()) return std::nullopt;
    const auto v = it->get<int64_t>();
    if (v < 0 || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(v);
  };
  const auto until = in_seen.find("u");
  const auto dungeon = integer("d"), stage = integer("s"), boxes = integer("b");
  if (!dungeon || !stage || !boxes || until == in_seen.end() || !until->is_number() ||
      !std::isfinite(until->get<double>()) || until->get<double>() < 0)
    return std::nullopt;
  return night{*dungeon, *stage, *boxes, until->get<double>()};
}

void offline_mode_manager::give_night_again(const night& in_night) {
  auto& dungeons = vesk::logic::services::dungeons();
  if (dungeons.get_current_stage(in_night.dungeon) < in_night.stage)
    (void)dungeons.set_current_stage(in_night.dungeon, in_night.stage, true);
  const int32_t boxes = std::min(in_night.boxes, std::max(0, vesk::logic::services::reward_boxes().remain_count()));
  if (boxes > 0) (void)vesk::logic::services::reward_boxes().add(REWARD_BOX_GRADE, boxes, true);
  vesk::logic::user::user_data::getInstance().set_away_paid_until(in_night.paid_until);
  trace("the night given again into the loaded copy: " + night_name(in_night));
}

bool offline_mode_manager::show_result(const nlohmann::json& in_record) {
  // The result arrives on its own, whatever the player has open: it waits while windows stand over
  // its place or a question or message box shows, keeping the record (its gold is paid at its
  // close), and comes on top once they are gone.
  if (vesk::logic::services::popups().show_arrival(popup_enums::POPUP_OFFLINE_MODE_RESULT, in_record)) return true;
  // Without a popup system nobody can press the window's buttons: its rules close it at
  // once, which pays the single gold.
  if (result_) result_->dispose();
  result_.reset();
  if (auto made = joined_result_window_maker().make(in_record)) result_ = std::move(made);
  return true;
}

}  // namespace vesk::contents::offline_mode::logic
