/*
 * Runs the expeditions' repeating timer and is the single entry to their background step, rewards
 * and gold withdrawal. Each tick queues the next one and then passes control to util_bg_play;
 * reward questions go to util_reward. The state of an expedition is not held here but in the
 * dungeon records, which are asked afresh each time. The timer should therefore be started after
 * an expedition was started, because start_timer() refuses when no record is running.
 */
#include "contents/expedition/logic/expedition_manager.h"

#include <algorithm>
#include <cmath>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "contents/dungeon/api/expedition_records.h"
#include "contents/expedition/api/expedition_info.h"
#include "contents/expedition/logic/data/local_data.h"
#include "contents/expedition/logic/util/util_bg_play.h"
#include "contents/expedition/logic/util/util_reward.h"
#include "logic/game/UserCurrency.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "logic/util/timeout_obj.h"
#include "logic/util/util_time.h"
#include "obj/reward/logic/reward_dungeon_data.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::expedition::logic {

// The instance is built before its clear() is joined to the reset registry, and both statics are
// initialised once, so repeated calls join no second reset.
expedition_manager& expedition_manager::getInstance() {
  static expedition_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

expedition_manager::expedition_manager()
    : timer_(std::make_unique<::vesk::logic::util::timeout_obj>()),
      util_bg_play_(std::make_unique<util::util_bg_play>()),
      util_reward_(std::make_unique<util::util_reward>()) {}

expedition_manager::~expedition_manager() = default;

// The check comes before the cast: a negative index turned into unsigned would become a huge stage
// id.
int expedition_manager::game_type(int32_t in_dungeon_index) {
  // The game type is a fact of the expedition's stage kind: its descriptor's.
  if (!::vesk::common_lib::stage::stage_manager::is_dungeon_expedition(in_dungeon_index)) return -1;
  return ::vesk::common_lib::stage::stage_kind_registry::game_type(static_cast<unsigned>(in_dungeon_index));
}

std::shared_ptr<data::expedition_data> expedition_manager::get_data(int32_t in_dungeon_index) const {
  return data::local_data::getInstance().get_data_using_dungeon_index(in_dungeon_index);
}

double expedition_manager::reward_daily_cooltime_sec() const { return conf::is_test() ? 3600 : 86400; }

double expedition_manager::get_reward_add_count(int32_t in_dungeon_index) const {
  return util_reward_->get_reward_add_count(in_dungeon_index);
}

double expedition_manager::get_reward_add_value(int32_t in_dungeon_index) const {
  return util_reward_->get_reward_add_value(in_dungeon_index);
}

// Stops at the first running expedition. Negative ids and dungeons without an expedition record
// are passed over.
bool expedition_manager::is_playing_any() const {
  auto& records = dungeon::api::records();
  for (const int32_t id : ::vesk::logic::services::dungeons().index_vec()) {
    if (id < 0) continue;
    const auto* info = records.get_expedition_info(id);
    if (info && info->is_playing()) return true;
  }
  return false;
}

// Queues a single tick; repetition comes from the callback queuing the next one. Because that
// happens before the step, a stop_timer() called from within the step also cancels the tick just
// queued.
void expedition_manager::schedule_tick() {
  (void)timer_->set_timeout(
      [this] {
        // The next tick is due one delay after this one, whatever the step does.
        if (timer_running_) schedule_tick();
        (void)play_background(false);
      },
      timer_delay_ms_);
}

// Always stops the old timer first, so a second start replaces the running period instead of
// adding another chain of ticks.
bool expedition_manager::start_timer(double in_seconds) {
  if (!is_playing_any()) {
    (void)stop_timer();
    return false;
  }
  (void)stop_timer();
  // Seconds become ms with a floor of 1: 60 gives 60000, while 0 or a negative period gives 1.
  timer_delay_ms_ = std::max(1.0, in_seconds * 1000);
  timer_running_ = true;
  schedule_tick();
  return true;
}

// Lowers the flag as well as clearing the timeout, since the tick callback queues a successor only
// while the flag is set. Harmless to call when nothing is scheduled, and true either way.
bool expedition_manager::stop_timer() {
  timer_running_ = false;
  (void)timer_->clear_timeout();
  return true;
}

// False means that an expedition still runs and the timer was left as it was; it does not start a
// stopped timer.
bool expedition_manager::check_stop_timer() {
  if (is_playing_any()) return false;
  return stop_timer();
}

bool expedition_manager::is_timer_running() const { return timer_running_; }

bool expedition_manager::play_background(bool) { return util_bg_play_->play_background(); }

bool expedition_manager::check_clear_background(bool in_is_save, bool in_is_refresh) {
  return util_bg_play_->check_clear_background(in_is_save, in_is_refresh);
}

bool expedition_manager::set_clear(int32_t in_dungeon_index, bool in_is_save) {
  return util_bg_play_->set_clear(in_dungeon_index, in_is_save);
}

bool expedition_manager::take_reward_daily(
    int32_t in_dungeon_index, api::expedition_info* in_info,
    std::vector<std::shared_ptr<obj::reward::logic::reward_dungeon_data>>* out_list) {
  return util_reward_->take_reward_daily(in_dungeon_index, in_info, out_list);
}

// Pays out the whole reserve of the dungeon, or returns false with nothing changed when there is
// no record or less than 1 gold is held.
bool expedition_manager::gold_withdraw(int32_t in_dungeon_index) {
  auto* info = dungeon::api::records().get_expedition_info(in_dungeon_index);
  if (!info || in_dungeon_index < 0) return false;
  const double gold = info->reserved_gold();
  if (gold < 1) return false;
  (void)::vesk::logic::user::user_data::getInstance().gold_add(gold, "expedition_withdraw", true);
  (void)info->reset_reserved_gold();
  // Saved only after the reserve was emptied; saving earlier would store gold that was already
  // credited, and a reload would offer it again.
  dungeon::api::records().save();
  const auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
  (void)::vesk::logic::notice::notice_manager::getInstance().show_notice(
      lang.fill(lang.get_text_using_str("NOTE_GOLD_TAKE"),
                {::vesk::logic::game::UserCurrency::thousandsSeperate(std::ceil(gold))}));
  return true;
}

// A due time below 1 means none is set, so the full period is shown. With less than one second
// left the text is empty: due 1000 at clock 999.5 leaves 0.5 and gives "".
std::string expedition_manager::str_reward_daily_remain_time(double in_due_sec) const {
  if (in_due_sec < 1) return ::vesk::logic::util::util_time::time_to_str_brief(reward_daily_cooltime_sec());
  const double remaining = in_due_sec - ::vesk::logic::game::game_manager::getInstance().current_date_sec();
  if (remaining < 1) return "";
  return ::vesk::logic::util::util_time::time_to_str_brief(remaining);
}

void expedition_manager::dispatch_refresh() { (void)dispatch_event_with(EVENT_REFRESH); }

// Resets the timer state alone; running expeditions live in the dungeon records and are not
// touched.
void expedition_manager::clear() {
  (void)stop_timer();
  timer_delay_ms_ = 1000;
}

}  // namespace vesk::contents::expedition::logic
