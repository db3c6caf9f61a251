/*
 * Holds the owned dolls, at most one per type, and keeps the save group and the global battle buff
 * in line with them. Rolling a doll, changing its ability and charging time save here and then
 * have the doll rules rebuild the buff. The period methods add time without saving, which leaves
 * that to their caller. Loading rebuilds the list from JSON, and the ratio repair then corrects
 * dolls under a running period.
 */
#include "contents/buff_doll/logic/buff_doll_info_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/save_group_impl.h"
#include "contents/buff_doll/logic/buff_doll_data_manager.h"
#include "contents/buff_doll/logic/buff_doll_enum.h"
#include "contents/buff_doll/logic/buff_doll_manager.h"
#include "contents/buff_doll/logic/buff_doll_time_manager.h"
#include "contents/buff_doll/logic/data/save_data.h"
#include "logic/ability/ability_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::buff_doll::logic {

namespace {
// Keys of the stored records. Under a renamed key, existing saves would load with 0 seconds or
// without an ability.
constexpr const char* KEY_REMAIN_SEC = "r_s";
constexpr const char* KEY_ABILITY = "a";
// Records saved before the magic doll's boss damage took its global form.
constexpr int32_t ABILITY_BOSS_DAMAGE_LOCAL = 68;
constexpr int32_t ABILITY_BOSS_DAMAGE_GLOBAL = 120;
buff_doll_manager& rules() { return buff_doll_manager::getInstance(); }
}  // namespace

buff_doll_info_manager& buff_doll_info_manager::getInstance() {
  static buff_doll_info_manager instance;
  // Registered once, on the first call. It drops the dolls from memory and does not save.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.items_.clear(); });
  (void)joined;
  return instance;
}

// The pointer allows changes to the doll and stays valid while others are added, since each doll
// has its own allocation. It dangles once that doll is replaced or removed.
buff_doll_info* buff_doll_info_manager::get_item(int32_t in_type) const {
  if (in_type < 0) return nullptr;
  for (const auto& item : items_)
    if (item->type() == in_type) return item.get();
  return nullptr;
}

std::vector<int32_t> buff_doll_info_manager::index_vec() const {
  std::vector<int32_t> out;
  for (const auto& item : items_) out.push_back(item->type());
  return out;
}

// Replaces a doll of the same type in its place, which keeps types unique and the order stable.
// The old doll is destroyed, so pointers to it must not be used afterwards.
void buff_doll_info_manager::put(std::unique_ptr<buff_doll_info> in_info) {
  for (auto& item : items_) {
    if (item->type() != in_info->type()) continue;
    item = std::move(in_info);
    return;
  }
  items_.push_back(std::move(in_info));
}

void buff_doll_info_manager::save() { (void)data::save_data::getInstance().save(); }

// The roll comes first, so a type that yields no ability returns false with nothing changed. The
// ability already owned is passed to the roll, or -1 if there is none.
bool buff_doll_info_manager::add_item(int32_t in_type) {
  const auto* owned = get_item(in_type);
  auto ability = rules().make_random_ability(in_type, owned ? owned->ability_index() : -1);
  if (!ability) return false;
  (void)buff_doll_time_manager::getInstance().sub_remain_time();
  // The new doll replaces the old one together with its time: a doll with 300 s left comes out
  // with 900, not 1200.
  put(std::make_unique<buff_doll_info>(in_type, buff_doll_enum::BUFF_SEC, ability));
  save();
  rules().dispatch_refresh();
  (void)rules().refresh_global_buff(false);
  return true;
}

// Leaves the ability alone, so the listeners are told but the global buff is not rebuilt.
bool buff_doll_info_manager::add_remain_time(int32_t in_type, int32_t in_sec) {
  auto* item = get_item(in_type);
  if (!item || !item->add_remain_time(in_sec)) return false;
  save();
  rules().dispatch_refresh();
  return true;
}

// Neither saves nor refreshes, so the caller has to do both after adding its dolls. A doll already
// owned just gains the time and keeps its ability and ratio.
bool buff_doll_info_manager::add_item_using_period(int32_t in_type, int32_t in_sec) {
  if (in_sec < 1 || !buff_doll_data_manager::getInstance().get_item(in_type)) return false;
  if (auto* item = get_item(in_type)) return item->add_remain_time(in_sec);
  std::optional<vesk::logic::ability::ability_stat_data> ability;
  // A new gold or knight doll is rolled with the fixed period ratio, and the period marker has no
  // ability. A magic doll cannot be created this way.
  if (in_type == buff_doll_enum::TYPE_GOLD || in_type == buff_doll_enum::TYPE_KNIGHT) {
    ability = rules().make_random_ability(in_type, -1, buff_doll_enum::BUFF_RATIO_USING_PERIOD);
    if (!ability) return false;
  } else if (in_type != buff_doll_enum::TYPE_PERIOD) {
    return false;
  }
  put(std::make_unique<buff_doll_info>(in_type, in_sec, ability));
  return true;
}

bool buff_doll_info_manager::change_ability(int32_t in_type, int32_t in_ability_index) {
  auto* item = get_item(in_type);
  // Abilities can be chosen only while the period marker is owned. Choosing the one the doll
  // already has returns false, so nothing is saved or announced for it.
  if (!get_item(buff_doll_enum::TYPE_PERIOD) || !item || item->ability_index() == in_ability_index) return false;
  const auto* table = buff_doll_data_manager::getInstance().get_item(in_type);
  // The ability must be in this type's own table, so one that belongs to another doll is refused.
  const auto* range = table ? table->get_ability(in_ability_index) : nullptr;
  if (!range) return false;
  const vesk::logic::ability::ability_stat_data ability(in_ability_index, buff_doll_enum::BUFF_RATIO_USING_PERIOD,
                                                        range->probability_max(), range->cooltime_max(),
                                                        range->duration_max());
  (void)item->change_ability(ability);
  save();
  rules().dispatch_refresh();
  (void)rules().refresh_global_buff(false);
  // The notice is held back while tutorial 0 is playing; the change itself has already been saved.
  if (!::vesk::logic::services::tutorial().is_playing(0)) {
    auto& texts = vesk::logic::lang::lang_manager::getInstance();
    (void)::vesk::logic::services::popups().show_notice(vesk::logic::lang::lang_manager::fill(
        texts.get_text_using_str("BUFF_DOLL_ABILITY_CHANGE_NOTICE"),
        {vesk::logic::ability::ability_manager::getInstance().str_ability_using_data(&ability)}));
  }
  return true;
}

bool buff_doll_info_manager::remove_item(int32_t in_type, bool in_need_save, bool in_need_refresh) {
  auto it = std::find_if(items_.begin(), items_.end(), [in_type](const auto& in_i) { return in_i->type() == in_type; });
  if (it == items_.end()) return false;
  items_.erase(it);
  if (in_need_save) save();
  if (in_need_refresh) (void)rules().refresh_global_buff(false);
  return true;
}

// Takes the seconds off the dolls and removes those that run out. A doll with 5 s left that is
// charged 5 is gone, one with 6 stays with 1. The period form skips types other than the marker,
// gold and knight.
bool buff_doll_info_manager::charge(int32_t in_sec, bool in_period_only) {
  if (in_sec < 1 || items_.empty()) return false;
  std::vector<int32_t> expired;
  for (const auto& item : items_) {
    const int32_t type = item->type();
    if (in_period_only && type != buff_doll_enum::TYPE_PERIOD && type != buff_doll_enum::TYPE_GOLD &&
        type != buff_doll_enum::TYPE_KNIGHT)
      continue;
    // Expired types are only noted here, because removing a doll inside the loop would invalidate
    // its iterators.
    if (!item->sub_remain_time(in_sec)) expired.push_back(type);
  }
  for (int32_t type : expired) (void)remove_item(type, false, true);
  // Saves even if no doll expired, since the remaining seconds have changed.
  save();
  if (!expired.empty()) (void)rules().refresh_global_buff(false);
  return true;
}

bool buff_doll_info_manager::sub_remain_time(int32_t in_sec) { return charge(in_sec, false); }

bool buff_doll_info_manager::sub_remain_time_period(int32_t in_sec) { return charge(in_sec, true); }

// Stores the empty list as well; the global buff is not rebuilt here.
bool buff_doll_info_manager::reset() {
  items_.clear();
  save();
  return true;
}

// Does nothing without the period marker. A rolled gold doll of 0.13 that is owned when a period
// runs is set to 0.2. The answer tells the caller whether the global buff has to be rebuilt.
bool buff_doll_info_manager::repair_period_ratio() {
  if (!get_item(buff_doll_enum::TYPE_PERIOD)) return false;
  bool changed = false;
  for (int32_t type : {buff_doll_enum::TYPE_KNIGHT, buff_doll_enum::TYPE_GOLD}) {
    auto* item = get_item(type);
    auto* ability = item ? item->ability() : nullptr;
    // A doll that is absent or has no ability is skipped, as is one already at the period ratio,
    // so an unchanged list is not saved again.
    if (!ability || ability->ratio() == buff_doll_enum::BUFF_RATIO_USING_PERIOD) continue;
    ability->set_ratio(buff_doll_enum::BUFF_RATIO_USING_PERIOD);
    changed = true;
  }
  if (changed) save();
  return changed;
}

nlohmann::ordered_json buff_doll_info_manager::save_info() const {
  nlohmann::ordered_json obj = nlohmann::ordered_json::object();
  for (const auto& item : items_) {
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    record[KEY_REMAIN_SEC] = item->remain_sec();
    if (const auto* a = item->ability()) {
      record[KEY_ABILITY] = {
          {"i", a->index()}, {"p", a->probability()}, {"r", a->ratio()}, {"c", a->cooltime()}, {"d", a->duration()}};
    } else {
      // A doll without an ability, such as the period marker, is written with an explicit null,
      // which loading reads back as none.
      record[KEY_ABILITY] = nullptr;
    }
    obj[std::to_string(item->type())] = std::move(record);
  }
  return obj;
}

bool buff_doll_info_manager::load_info(const nlohmann::json* in_obj) {
  if (!in_obj) return false;
  const nlohmann::ordered_json ordered = *in_obj;
  return load_info(&ordered);
}

// Null returns false and keeps the current dolls. Any other value that is not an object empties
// the list and counts as loaded.
bool buff_doll_info_manager::load_info(const nlohmann::ordered_json* in_obj) {
  if (!in_obj || in_obj->is_null()) return false;
  items_.clear();
  if (!in_obj->is_object()) return true;
  for (auto it = in_obj->begin(); it != in_obj->end(); ++it) {
    if (it->is_null() || !it->is_object()) continue;
    int32_t type = -1;
    try {
      // Throws for a key that does not start with a number or does not fit an int; such a record
      // is skipped and the others still load.
      type = std::stoi(it.key());
    } catch (const std::exception&) {
      continue;
    }
    if (type < 0) continue;
    int32_t sec = 0;
    // Missing or non-numeric time counts as 0. The doll is still listed and goes at the next
    // charge that covers its type.
    if (auto r = it->find(KEY_REMAIN_SEC); r != it->end() && r->is_number()) sec = r->get<int32_t>();
    std::optional<vesk::logic::ability::ability_stat_data> ability;
    if (auto a = it->find(KEY_ABILITY); a != it->end() && a->is_object()) {
      ability.emplace(-1, -1, -1, -1, -1);
      (void)ability->load(nlohmann::json(*a));
      // Only the index changes, from 68 to 120; ratio, probability, cooldown and duration are
      // carried over.
      if (type == buff_doll_enum::TYPE_MAGIC && ability->index() == ABILITY_BOSS_DAMAGE_LOCAL)
        *ability =
            vesk::logic::ability::ability_stat_data(ABILITY_BOSS_DAMAGE_GLOBAL, ability->ratio(),
                                                    ability->probability(), ability->cooltime(), ability->duration());
    }
    // Going through put() keeps types unique: if two keys parse to the same type, the later record
    // wins.
    put(std::make_unique<buff_doll_info>(type, sec, ability));
  }
  return true;
}

}  // namespace vesk::contents::buff_doll::logic

// The save group of these records is made here.
template vesk::contents::buff_doll::logic::data::save_data&
vesk::contents::buff_doll::logic::data::save_data::getInstance();
