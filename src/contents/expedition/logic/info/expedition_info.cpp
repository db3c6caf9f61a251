/*
 * Holds the state of one expedition and the rules that start it, stop it, store it and price its
 * rewards. A refresh time of 1 or more is the sole mark of a running expedition, so the methods
 * that set or clear it decide what is_playing() answers. Boss stat and rewards are not stored but
 * computed on request from the table row and the owner's current level. The daily due time is kept
 * in seconds and the refresh time in ms, and the two must not be mixed.
 */
#include "contents/expedition/api/expedition_info.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/expedition/logic/data/expedition_data.h"
#include "contents/expedition/logic/data/local_data.h"
#include "contents/expedition/logic/expedition_manager.h"
#include "logic/game/game_manager.h"
#include "logic/services/registry.h"
#include "logic/services/ring_pet_service.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_enum.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_stat.h"

namespace vesk::contents::expedition::api {

namespace {
double now_sec() { return ::vesk::logic::game::game_manager::getInstance().current_date_sec(); }
double now_ms() { return ::vesk::logic::game::game_manager::getInstance().current_date_time(); }
}  // namespace

expedition_info::expedition_info(int32_t in_dungeon_index, std::function<int32_t()> in_lv)
    : dungeon_index_(in_dungeon_index), lv_(std::move(in_lv)) {}

// The reserve goes through its accessor, so a remainder below 1 is stored as 0; the other fields
// are written as they are.
nlohmann::json expedition_info::save() const {
  return nlohmann::json{{KEY_HP, hp_},
                        {KEY_REFRESH_TIME, refresh_time_},
                        {KEY_DAILY_COOLTIME_END, reward_daily_cooltime_end_sec_},
                        {KEY_RESERVED_GOLD, reserved_gold()}};
}

bool expedition_info::load(const nlohmann::json* in_obj) {
  if (!in_obj || !in_obj->is_object()) return false;
  common_lib::save_data::record_reader r(in_obj);
  // All values are read into locals first, so a failed read leaves the expedition as it was
  // instead of half replaced.
  const double hp = r.get_num(KEY_HP, -1, -1, HP_MAX);
  const double refresh_time = r.get_num(KEY_REFRESH_TIME, -1, -1, TIME_MS_MAX);
  const double cooltime_end = r.get_num(KEY_DAILY_COOLTIME_END, -1, -1, TIME_SEC_MAX);
  const double reserved_gold = r.get_num(KEY_RESERVED_GOLD, 0, 0, RESERVED_GOLD_MAX);
  if (!r.ok()) return false;
  hp_ = hp;
  refresh_time_ = refresh_time;
  reward_daily_cooltime_end_sec_ = cooltime_end;
  reserved_gold_ = reserved_gold;
  // Has to follow the assignments above, because is_playing() looks at the refresh time just
  // loaded.
  if (is_playing() && reward_daily_cooltime_end_sec_ <= 0) (void)refresh_reward_daily_cooltime();
  return true;
}

bool expedition_info::reset() {
  hp_ = -1;
  refresh_time_ = -1;
  reward_daily_cooltime_end_sec_ = -1;
  return true;
}

// The stat is fetched before anything is written, so a dungeon without a boss keeps its state. The
// refresh time is set last, as it is what turns the expedition into a running one.
bool expedition_info::start() {
  if (is_playing()) return true;
  const auto stat = get_unit_stat();
  if (!stat) return false;
  hp_ = stat->hp();
  (void)refresh_reward_daily_cooltime();
  refresh_time_ = now_ms();
  return true;
}

// False when nothing was running, which lets a caller tell a real stop from an idle call.
bool expedition_info::stop() {
  if (!is_playing()) return false;
  return reset();
}

bool expedition_info::refresh() {
  refresh_time_ = now_ms();
  return true;
}

// Keeps the due time on its original grid of periods rather than restarting it from now. With a
// period of 86400, a due time of 100000 and now at 300000, the lag is 200000, or 2.31 periods;
// rounded up to 3 this adds 259200 and gives 359200. A due time equal to now stays where it is.
bool expedition_info::refresh_reward_daily_cooltime() {
  const double now = now_sec();
  if (reward_daily_cooltime_end_sec_ > now) return true;
  const double period = logic::expedition_manager::getInstance().reward_daily_cooltime_sec();
  if (reward_daily_cooltime_end_sec_ < 1) {
    reward_daily_cooltime_end_sec_ = now + period;
    return true;
  }
  // Skipped periods pay nothing: jump straight to the first due point not before now.
  const double behind = now - reward_daily_cooltime_end_sec_;
  reward_daily_cooltime_end_sec_ += std::ceil(behind / period) * period;
  // Covers rounding in the division above, which could leave the result just short of now.
  if (reward_daily_cooltime_end_sec_ < now) reward_daily_cooltime_end_sec_ += period;
  return true;
}

std::shared_ptr<logic::data::expedition_data> expedition_info::get_data() const {
  return logic::expedition_manager::getInstance().get_data(dungeon_index_);
}

// Each started block of 100 levels above the threshold adds 5. With threshold 99, level 99 gives
// 0, levels 100 to 199 give 5 and level 200 gives 10; with threshold 219, level 220 is the first
// to give 5.
int32_t expedition_info::hp_multiplier(int32_t in_dungeon_index, int32_t in_lv) {
  int32_t threshold = 0;
  if (in_dungeon_index == static_cast<int32_t>(common_lib::stage::stage_enum::ID_DUNGEON_EXPEDITION_CURSED_DOOR))
    threshold = 219;
  else if (common_lib::stage::stage_manager::is_dungeon_expedition(in_dungeon_index))
    threshold = 99;
  else
    return 0;
  if (in_lv <= threshold) return 0;
  return static_cast<int32_t>(std::ceil((in_lv - threshold) / 100.0)) * 5;
}

std::shared_ptr<obj::unit::stat::unit_stat> expedition_info::get_unit_stat() const {
  const auto row = get_data();
  if (!row) return nullptr;
  const auto monster = obj::monster::logic::util::monster_manager::getInstance().get_data(row->monster_index);
  if (!monster) return nullptr;
  auto stat = std::make_shared<obj::unit::stat::unit_stat>();
  (void)stat->reset();
  (void)stat->set_using_base_stat(monster->base_stat());
  const int32_t level = lv();
  (void)obj::unit::stat::stat_manager::getInstance().refresh_stat(stat.get(), monster->base_stat(), level, 0, -1, 0);
  const int32_t multiplier = hp_multiplier(dungeon_index_, level);
  // Applied after the stat was brought to the level, since it scales that level's hp. The test
  // keeps a multiplier of 0, meaning no bonus, from wiping out the hp.
  if (multiplier > 1) (void)stat->set_origin_hp(stat->hp() * multiplier);
  return stat;
}

// Shared by the clear and daily rewards, which differ only in the table columns they read. Not a
// plain read: it refreshes the party's buffs on the way.
std::shared_ptr<obj::reward::logic::reward_data> expedition_info::make_reward(bool in_is_clear) const {
  const auto row = get_data();
  if (!row) return nullptr;
  // The bonus abilities of the dungeon's party count only once its buffs are current.
  (void)obj::pet::logic::pet_manager::getInstance().refresh_global_buff(false, dungeon_index_, false);
  (void)::vesk::logic::services::ring_pets().refresh_global_buff(false, dungeon_index_, false);
  const int32_t max_lv = in_is_clear ? row->reward_clear_max_lv : row->reward_daily_max_lv;
  int32_t level = lv();
  if (max_lv > 0 && level > max_lv) level = max_lv;
  const double value = in_is_clear ? row->reward_clear_value : row->reward_daily_value;
  const double inc = in_is_clear ? row->reward_clear_value_inc : row->reward_daily_value_inc;
  // Level 1 pays the base value, and growth stops at the capped level. With value 100, growth 10,
  // cap 20 and level 35 the amount is 100 + 10 * 19 = 290. The flat bonus is added before the
  // ratio, so a count of 10 and a ratio of 0.5 make it (290 + 10) * 1.5 = 450.
  double amount = value + inc * (level - 1);
  auto& manager = logic::expedition_manager::getInstance();
  amount += manager.get_reward_add_count(dungeon_index_);
  const double ratio = manager.get_reward_add_value(dungeon_index_);
  if (ratio > 0) amount *= 1 + ratio;
  return std::make_shared<obj::reward::logic::reward_data>(
      in_is_clear ? row->reward_clear_type : row->reward_daily_type,
      in_is_clear ? row->reward_clear_index : row->reward_daily_index, amount, 1);
}

std::shared_ptr<obj::reward::logic::reward_data> expedition_info::reward_clear() const { return make_reward(true); }
std::shared_ptr<obj::reward::logic::reward_data> expedition_info::reward_daily() const { return make_reward(false); }

// Adds to the reserve without crediting the user; that happens when the manager's gold_withdraw()
// pays it out. False, with the reserve unchanged, for a missing reward, another type or a value
// below 1.
bool expedition_info::reserve_gold(const obj::reward::logic::reward_data* in_reward) {
  if (!in_reward || in_reward->type() != static_cast<int32_t>(obj::reward::logic::reward_enum::TYPE_GOLD) ||
      in_reward->value() < 1)
    return false;
  reserved_gold_ = reserved_gold() + in_reward->value();
  return true;
}

// Empties the reserve without paying it, so the amount must be read and credited beforehand, as
// gold_withdraw() does.
bool expedition_info::reset_reserved_gold() {
  reserved_gold_ = 0;
  return true;
}

}  // namespace vesk::contents::expedition::api
