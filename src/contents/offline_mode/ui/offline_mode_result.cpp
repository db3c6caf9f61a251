#include "contents/offline_mode/ui/offline_mode_result.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "logic/ad/ad_enum.h"
#include "logic/ad/ad_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "logic/user/util/neighbour_hooks.h"
#include "logic/util/util.h"

namespace vesk::contents::offline_mode::ui {

using vesk::logic::user::util::neighbour_hooks;

namespace {
std::string whole(double in_value) { return std::to_string(static_cast<int64_t>(std::floor(in_value + 0.5))); }

std::string thousands(int64_t in_value) {
  std::string digits = std::to_string(in_value < 0 ? -in_value : in_value);
  if (in_value > -1000 && in_value < 1000) return std::to_string(in_value);
  std::string out;
  int count = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (count > 0 && count % 3 == 0) out.insert(out.begin(), ',');
    out.insert(out.begin(), *it);
    ++count;
  }
  return in_value < 0 ? "-" + out : out;
}
}  // namespace

offline_mode_result::offline_mode_result() = default;
offline_mode_result::~offline_mode_result() = default;

bool offline_mode_result::show(const nlohmann::json* in_record) {
  if (in_record != nullptr && in_record->is_object()) {
    using rec = vesk::logic::util::util;
    earn_gold_ = rec::get_num_value(*in_record, "earn_gold", 0);
    clear_stage_ = rec::get_int_value(*in_record, "clear_stage", 0);
    current_stage_ = rec::get_int_value(*in_record, "current_stage", 0);
    sec_ = rec::get_num_value(*in_record, "sec", 0);
    earn_reward_box_ = rec::get_int_value(*in_record, "earn_reward_box", 0);
    stage_clear_count_ = rec::get_int_value(*in_record, "stage_clear_count", 0);
  }
  is_show_ = true;
  is_clicked_ = false;
  ad_listener_ =
      platform::listen(vesk::logic::ad::ad_manager::getInstance(), vesk::logic::ad::ad_manager::EVENT_COMPLETE,
                       [this](const platform::common_event& in_e) { on_ad_complete(in_e); });
  return true;
}

bool offline_mode_result::is_double_enabled() const {
  return vesk::logic::ad::ad_manager::getInstance().is_enable_show_ad();
}

void offline_mode_result::take_gold(double in_amount, const char* in_reason) {
  if (did_take_gold_) return;
  did_take_gold_ = true;
  (void)vesk::logic::user::user_data::getInstance().gold_add(in_amount, in_reason, true);
  neighbour_hooks::getInstance().show_gold_notice(in_amount);
}

void offline_mode_result::on_confirm() {
  if (!is_show_ || is_clicked_) return;
  is_clicked_ = true;
  take_gold(earn_gold_, REASON_SINGLE);
  hide();
}

void offline_mode_result::on_double() {
  if (!is_show_ || is_clicked_ || did_take_gold_ || !is_double_enabled()) return;
  (void)vesk::logic::ad::ad_manager::getInstance().dispatch_show_ad(
      vesk::logic::ad::ad_enum::TYPE_OFFLINE_MODE_GOLD_X2);
}

void offline_mode_result::on_ad_complete(const platform::common_event& in_event) {
  const auto* payload = in_event.get<nlohmann::json>();
  if (payload == nullptr || !payload->is_object()) return;
  if (vesk::logic::util::util::get_int_value(*payload, "type", -1) !=
      static_cast<int32_t>(vesk::logic::ad::ad_enum::TYPE_OFFLINE_MODE_GOLD_X2))
    return;
  if (!is_show_ || is_clicked_) return;
  is_clicked_ = true;
  take_gold(earn_gold_ * 2, REASON_DOUBLE);
  hide();
}

bool offline_mode_result::hide(bool) {
  if (!is_show_) return false;
  is_show_ = false;
  ad_listener_.reset();
  take_gold(earn_gold_, REASON_SINGLE);
  neighbour_hooks::getInstance().expedition_play_background();
  return true;
}

void offline_mode_result::dispose() {
  ad_listener_.reset();
  is_show_ = false;
  earn_gold_ = 0;
  clear_stage_ = current_stage_ = earn_reward_box_ = stage_clear_count_ = 0;
  sec_ = 0;
  did_take_gold_ = false;
}

std::string offline_mode_result::gold_text() const { return whole(earn_gold_) + " GOLD"; }

std::string offline_mode_result::desc_text() const {
  auto& lang = vesk::logic::lang::lang_manager::getInstance();
  auto& hooks = neighbour_hooks::getInstance();
  int32_t best = hooks.dungeon_max_stage_all_time(hooks.normal_dungeon_index());
  std::string text = vesk::logic::lang::lang_manager::fill(lang.get_text_using_str("OFFLINE_MODE_DESC"),
                                                           {thousands(current_stage_), thousands(best)});
  if (earn_reward_box_ > 0) {
    text += "\n" + vesk::logic::lang::lang_manager::fill(lang.get_text_using_str("OFFLINE_MODE_DESC_REWARD_BOX"),
                                                         {std::to_string(earn_reward_box_)});
  }
  return text;
}

}  // namespace vesk::contents::offline_mode::ui
