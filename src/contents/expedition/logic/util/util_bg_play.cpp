#include "contents/expedition/logic/util/util_bg_play.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/api/expedition_records.h"
#include "contents/expedition/api/expedition_info.h"
#include "contents/expedition/logic/expedition_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/log/log.h"
#include "logic/network/Session.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "logic/services/ring_pet_service.h"
#include "logic/services/tutorial_service.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/reward/logic/reward_dungeon_data.h"
#include "obj/reward/logic/reward_manager.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::contents::expedition::logic::util {

namespace {
using ::vesk::common_lib::popup::popup_enums;
constexpr int32_t GOLD_ROOM = 30;
using holding_list = std::vector<std::shared_ptr<obj::reward::logic::reward_dungeon_data>>;

int32_t current_stage() {
  return static_cast<int32_t>(common_lib::stage::stage_manager::getInstance().current_stage_id());
}
auto& popups() { return ::vesk::ui::popup::gpu::popup_manager::getInstance(); }
}  // namespace

int64_t util_bg_play::elapsed_sec(double in_refresh_time_ms, double in_now_ms) {
  // Whole seconds, halves up; the rounding's fraction is not carried to the next drain.
  return static_cast<int64_t>(std::floor((in_now_ms - in_refresh_time_ms) / 1000 + 0.5));
}

bool util_bg_play::drain_using_dps(api::expedition_info* in_info, double in_dps, double in_now_ms) {
  if (!in_info || !in_info->is_playing() || in_dps < 1) return false;
  const int64_t elapsed = elapsed_sec(in_info->refresh_time(), in_now_ms);
  if (elapsed < 1) return false;
  const double before = in_info->hp();
  in_info->set_hp(std::max(0.0, before - in_dps * static_cast<double>(elapsed)));
  in_info->set_refresh_time(in_now_ms);
  return in_info->hp() != before;
}

bool util_bg_play::drain(int32_t in_dungeon_index, api::expedition_info* in_info, double in_now_ms) {
  if (!in_info || !in_info->is_playing()) return false;
  if (elapsed_sec(in_info->refresh_time(), in_now_ms) < 1) return false;
  if (!in_info->get_unit_stat()) return false;
  (void)obj::pet::logic::pet_manager::getInstance().refresh_global_buff(false, in_dungeon_index, false);
  (void)::vesk::logic::services::ring_pets().refresh_global_buff(false, in_dungeon_index, false);
  const double dps = obj::pet::logic::pet_manager::getInstance().get_dps(in_dungeon_index);
  if (dps < 1) return false;
  ::vesk::logic::log::log::getInstance().print_trace(
      expedition_manager::TAG,
      "expedition index : " + std::to_string(in_dungeon_index) + ", dps : " + std::to_string(dps));
  return drain_using_dps(in_info, dps, in_now_ms);
}

bool util_bg_play::play_background() const {
  if (!::vesk::logic::game::game_etc_manager::getInstance().did_receive_my_info()) return false;
  if (!::vesk::logic::network::Session::getInstance().is_server_contents_enable(false)) return false;
  if (::vesk::logic::services::tutorial().is_playing(0)) return false;
  const auto ids = ::vesk::logic::services::dungeons().index_vec();
  if (ids.empty()) return false;
  const int32_t shown = current_stage();
  const double now = ::vesk::logic::game::game_manager::getInstance().current_date_time();
  auto& records = dungeon::api::records();
  auto& manager = expedition_manager::getInstance();
  holding_list paid;
  bool changed = false;
  for (const int32_t id : ids) {
    if (id < 0) continue;
    auto* info = records.get_expedition_info(id);
    if (!info) continue;
    (void)manager.take_reward_daily(id, info, &paid);
    if (id == shown) continue;
    if (drain(id, info, now)) changed = true;
    // A boss left at 0 hp by a clear whose grant was refused is cleared again.
    else if (info->is_playing() && info->hp() <= 0)
      changed = true;
  }
  if (!changed && paid.empty()) return false;
  if (changed) (void)check_clear_background(false, false);
  // The pay and a clear arrive on their own, at any tick: each waits for its place, never closing a
  // window the player is using or a question not yet answered; what they list is already granted.
  if (!paid.empty()) (void)popups().show_arrival(popup_enums::POPUP_EXPEDITION_REWARD_DAILY, std::any(paid));
  records.save();
  manager.dispatch_refresh();
  (void)manager.check_stop_timer();
  return true;
}

bool util_bg_play::check_clear_background(bool in_is_save, bool in_is_refresh) const {
  // One clear at a time: the next boss waits while a clear shows or waits for its place.
  if (popups().is_show(popup_enums::POPUP_EXPEDITION_REWARD_CLEAR) ||
      popups().is_waiting(popup_enums::POPUP_EXPEDITION_REWARD_CLEAR))
    return false;
  const auto ids = ::vesk::logic::services::dungeons().index_vec();
  if (ids.empty()) return false;
  const int32_t shown = current_stage();
  auto& records = dungeon::api::records();
  for (const int32_t id : ids) {
    if (id < 0 || id == shown) continue;
    auto* info = records.get_expedition_info(id);
    if (!info || !info->is_playing() || info->hp() > 0) continue;
    // A refused grant leaves the boss dead for a later check; the next boss waits too.
    (void)set_clear(id, in_is_save);
    if (in_is_refresh) expedition_manager::getInstance().dispatch_refresh();
    return true;
  }
  return false;
}

bool util_bg_play::set_clear(int32_t in_dungeon_index, bool in_is_save) const {
  auto& records = dungeon::api::records();
  auto* info = records.get_expedition_info(in_dungeon_index);
  if (!info || !info->is_playing()) return false;
  auto reward = info->reward_clear();
  if (!reward) return false;
  // The boss stays dead until its reward is paid: a refused grant neither stops the
  // expedition nor raises the level, and the next background step tries again.
  const bool granted =
      in_dungeon_index == GOLD_ROOM
          ? info->reserve_gold(reward.get())
          : obj::reward::logic::reward_manager::getInstance().take_using_data(reward.get(), false, true);
  if (!granted) {
    info->set_hp(0);
    if (in_is_save) records.save();
    return false;
  }
  const int32_t lv = info->lv();
  (void)info->reset();
  (void)::vesk::logic::services::dungeons().set_current_stage(in_dungeon_index, lv + 1, false);
  if (in_is_save) records.save();
  auto holding = std::make_shared<obj::reward::logic::reward_dungeon_data>(in_dungeon_index);
  (void)holding->push_reward_using_data(std::move(reward));
  (void)popups().show_arrival(popup_enums::POPUP_EXPEDITION_REWARD_CLEAR, std::any(holding));
  return true;
}

}  // namespace vesk::contents::expedition::logic::util
