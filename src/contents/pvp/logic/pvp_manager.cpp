#include "contents/pvp/logic/pvp_manager.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/pvp/logic/cooltime/pvp_cooltime_manager.h"
#include "logic/services/pet_deck_service.h"
#include "logic/services/popup_service.h"
#include "logic/services/ring_pet_service.h"
#include "logic/services/shop_service.h"
#include "logic/user/user_data.h"
#include "logic/user/util/answer_reader.h"

namespace vesk::contents::pvp::logic {

namespace {

namespace services = ::vesk::logic::services;
using common_lib::popup::popup_enums;

// "1.7.18" as three numbers; none unless the text has exactly three parts. A part that is
// not a number reads as 0 on both sides, so it compares as equal.
std::optional<std::vector<int64_t>> version_parts(const std::string& in_text) {
  if (in_text.empty()) return std::nullopt;
  std::vector<std::string> parts(1);
  for (char c : in_text) {
    if (c == '.')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  if (parts.size() != 3) return std::nullopt;
  std::vector<int64_t> out;
  for (const auto& part : parts) {
    const auto value = ::vesk::logic::user::util::answer_reader::parse_num(part);
    out.push_back(value ? static_cast<int64_t>(*value) : -1);
  }
  return out;
}

}  // namespace

pvp_manager& pvp_manager::getInstance() {
  static pvp_manager instance;
  return instance;
}

bool pvp_manager::reset() {
  my_info_.reset();
  enemy_info_.reset();
  enemy_name_reserved_.clear();
  return true;
}

bool pvp_manager::show_result(int32_t in_score, int32_t in_score_diff, int32_t in_rank,
                              const std::string& in_enemy_name) {
  if (in_score < 0 || in_rank < 0) return false;
  return services::popups().show(
      static_cast<int>(popup_enums::POPUP_PVP_RESULT),
      {{"score", in_score}, {"score_diff", in_score_diff}, {"rank", in_rank}, {"enemy_name", in_enemy_name}});
}

bool pvp_manager::show_reward_take_popup(double in_reward, int32_t in_score, int32_t in_rank, int32_t in_win,
                                         int32_t in_lose) {
  if (!std::isfinite(in_reward) || in_reward < 1) return false;
  return services::popups().show(
      static_cast<int>(popup_enums::POPUP_PVP_REWARD_TAKE),
      {{"reward", in_reward}, {"score", in_score}, {"rank", in_rank}, {"win", in_win}, {"lose", in_lose}});
}

bool pvp_manager::use_admission_fee(bool in_is_real) {
  auto& free_entries = cooltime::pvp_cooltime_manager::getInstance();
  if (free_entries.is_enable_use()) {
    if (!in_is_real) return true;
    if (free_entries.use_count()) return true;
  }
  const auto price = services::shop().calc_product_cost_info(ADMISSION_PRODUCT);
  if (!price) return false;
  const auto [pay_type, cost] = *price;
  auto& wallet = ::vesk::logic::user::user_data::getInstance();
  if (!in_is_real) {
    if (wallet.has_cost(pay_type, cost)) return true;
    (void)services::shop().show_cost_shortage_popup(pay_type);
    return false;
  }
  return wallet.sub_cost(pay_type, cost, "dragon_direct_enter");
}

bool pvp_manager::refresh_enemy_global_buff() {
  // The opponent side's buffs of the records that publish them; the artifact, equipment,
  // album, animal, skill and pet records do not publish their opponent buffs yet.
  (void)services::pet_decks().refresh_global_buff_enemy();
  (void)services::ring_pets().refresh_global_buff_enemy();
  return true;
}

bool pvp_manager::check_need_update(const std::string& in_server_version) {
  const auto server = version_parts(in_server_version);
  const auto client = version_parts(CLIENT_VERSION);
  if (!server || !client) return false;
  for (std::size_t i = 0; i < 3; ++i) {
    if ((*server)[i] < 0) continue;
    if ((*server)[i] > (*client)[i]) return true;
    if ((*server)[i] < (*client)[i]) return false;
  }
  return false;
}

}  // namespace vesk::contents::pvp::logic
