/*
 * Decides on the client what an arena entry or a shop purchase costs and whether it can go
 * through, and passes results to the popups. One check, is_enable_buy, serves both shop_list and
 * buy, so a listed row has met the same ownership and count rule that buy tests again. A purchase
 * then runs in a fixed order: can_grant, payment, grant, forced sync, event. The entry fee uses
 * one method for both asking and paying, chosen by its flag. The player's and opponent's records
 * live in the single instance, and reset empties them.
 */
#include "contents/pvp/logic/pvp_manager.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/save_data/save_transaction.h"
#include "contents/artifact/api/artifact_battle_buffs.h"
#include "contents/artifact/api/artifact_grants.h"
#include "contents/equipment/api/equipment_battle_stats.h"
#include "contents/equipment/api/equipment_inventory_grants.h"
#include "contents/equipment/api/equipment_screens.h"
#include "contents/pvp/logic/cooltime/pvp_cooltime_manager.h"
#include "contents/pvp/logic/pvp_enum.h"
#include "contents/pvp/logic/shop_data/local_data.h"
#include "contents/pvp/logic/shop_data/pvp_shop_data.h"
#include "contents/pvp/logic/shop_info/pvp_shop_info_manager.h"
#include "contents/skill/api/skill_battle_buffs.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/animal_service.h"
#include "logic/services/artifact_service.h"
#include "logic/services/pet_battle_service.h"
#include "logic/services/pet_deck_service.h"
#include "logic/services/popup_service.h"
#include "logic/services/reward_service.h"
#include "logic/services/ring_pet_service.h"
#include "logic/services/shop_service.h"
#include "logic/services/styling_service.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/user_data.h"
#include "logic/user/util/answer_reader.h"
#include "obj/reward/logic/reward_enum.h"

namespace vesk::contents::pvp::logic {

namespace {

namespace services = ::vesk::logic::services;
using common_lib::popup::popup_enums;

// "1.7.18" as three numbers; none unless the text has exactly three parts. A part that is
// not a number reads as 0 on both sides, so it compares as equal.
std::optional<std::vector<int64_t>> version_parts(const std::string& in_text) {
  // Empty text has to leave here, because the split below starts with one part already in the
  // list.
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
    // A part that does not parse is stored as -1, a mark that check_need_update skips when it
    // stands on the server's side.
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
                              const std::string& in_enemy_name, bool in_is_time_up) {
  // Zero passes for both values. The score difference is not tested, since a lost fight makes it
  // negative.
  if (in_score < 0 || in_rank < 0) return false;
  return services::popups().show(static_cast<int>(popup_enums::POPUP_PVP_RESULT), {{"score", in_score},
                                                                                   {"score_diff", in_score_diff},
                                                                                   {"rank", in_rank},
                                                                                   {"enemy_name", in_enemy_name},
                                                                                   {"time_up", in_is_time_up}});
}

bool pvp_manager::show_reward_take_popup(double in_reward, int32_t in_score, int32_t in_rank, int32_t in_win,
                                         int32_t in_lose) {
  // The finite test is needed beside the comparison: NaN < 1 is false, so NaN would otherwise get
  // through. A reward of 0.5 is refused and 1 is shown.
  if (!std::isfinite(in_reward) || in_reward < 1) return false;
  return services::popups().show(
      static_cast<int>(popup_enums::POPUP_PVP_REWARD_TAKE),
      {{"reward", in_reward}, {"score", in_score}, {"rank", in_rank}, {"win", in_win}, {"lose", in_lose}});
}

// With in_is_real false nothing is spent, though a shortage popup may open. A caller can ask first
// and pay later, but the paying call works out the source again, so it may use another one if the
// free entries changed in between.
bool pvp_manager::use_admission_fee(bool in_is_real) {
  auto& free_entries = cooltime::pvp_cooltime_manager::getInstance();
  if (free_entries.is_enable_use()) {
    if (!in_is_real) return true;
    // If the free entry cannot be taken after all, control falls through and the entry is paid at
    // the product's price.
    if (free_entries.use_count()) return true;
  }
  const auto price = services::shop().calc_product_cost_info(ADMISSION_PRODUCT);
  // Without a price the entry is refused, not given away.
  if (!price) return false;
  const auto [pay_type, cost] = *price;
  auto& wallet = ::vesk::logic::user::user_data::getInstance();
  if (!in_is_real) {
    // Only the asking call opens the shortage popup. A failed payment below just returns false.
    if (wallet.has_cost(pay_type, cost)) return true;
    (void)services::shop().show_cost_shortage_popup(pay_type);
    return false;
  }
  return wallet.sub_cost(pay_type, cost, "dragon_direct_enter");
}

bool pvp_manager::refresh_enemy_global_buff() {
  // Each record rebuilds its own part of the opponent side from the opponent's copies; a
  // record the opponent lacks leaves its part empty.
  (void)::vesk::contents::artifact::api::battle_buffs().refresh_global_buff_enemy();
  (void)services::pet_decks().refresh_global_buff_enemy();
  auto& equipment = ::vesk::contents::equipment::api::battle_stats();
  (void)equipment.refresh_global_buff_enemy();
  (void)equipment.refresh_global_buff_album_enemy();
  (void)services::animals().refresh_global_buff_enemy();
  (void)::vesk::contents::skill::api::battle_buffs().refresh_global_buff_enemy();
  (void)services::pet_battle().refresh_global_buff_enemy();
  (void)services::ring_pets().refresh_global_buff_enemy();
  // The results above are dropped, so true means that each refresh was called, not that each one
  // succeeded.
  return true;
}

bool pvp_manager::check_need_update(const std::string& in_server_version) {
  const auto server = version_parts(in_server_version);
  const auto client = version_parts(CLIENT_VERSION);
  if (!server || !client) return false;
  // Parts are compared as numbers from the left, and the first difference decides. Against client
  // 1.7.18, server 1.8.0 returns true at the second part, while 1.7.9 returns false at the third
  // because 9 is below 18.
  for (std::size_t i = 0; i < 3; ++i) {
    if ((*server)[i] < 0) continue;
    if ((*server)[i] > (*client)[i]) return true;
    if ((*server)[i] < (*client)[i]) return false;
  }
  return false;
}

std::shared_ptr<shop_data::pvp_shop_data> pvp_manager::get_shop_data(int32_t in_index) {
  return shop_data::local_data::getInstance().get_item(in_index);
}

// Artifacts and costumes can be bought once, so owning one closes the sale. Special items go by a
// purchase count instead.
bool pvp_manager::is_enable_buy(const shop_data::pvp_shop_data& in_data) {
  switch (in_data.type()) {
    case pvp_enum::SHOP_TYPE_ARTIFACT:
      return !services::artifacts().is_artifact_owned(in_data.sub_index());
    case pvp_enum::SHOP_TYPE_STYLING:
      return !services::styling().has_item(in_data.sub_index());
    case pvp_enum::SHOP_TYPE_SPECIAL_ITEM:
      // A negative limit means no limit. With a limit of 3, a count of 2 still passes and a count
      // of 3 does not.
      return in_data.buy_enable_count() < 0 ||
             shop_info::pvp_shop_info_manager::getInstance().get_count(in_data.index()) < in_data.buy_enable_count();
    default:
      return false;
  }
}

namespace {

// Whether the goods can be handed out now, asked before anything is paid: the artifact
// and the ring ask their own records (a missing record or a second unique ring is
// refused); any other special item is not sold.
bool can_grant(const shop_data::pvp_shop_data& in_data) {
  switch (in_data.type()) {
    case pvp_enum::SHOP_TYPE_SPECIAL_ITEM:
      if (in_data.index() == pvp_enum::SHOP_INDEX_PET_CHOICE) return true;
      return in_data.index() == pvp_enum::SHOP_INDEX_EQUIPMENT_RING_OBSSESION &&
             ::vesk::contents::equipment::api::inventory_grants().can_add_item(in_data.sub_index());
    case pvp_enum::SHOP_TYPE_ARTIFACT:
      return ::vesk::contents::artifact::api::grants().can_grant(in_data.sub_index());
    case pvp_enum::SHOP_TYPE_STYLING:
      return true;
    default:
      return false;
  }
}

// Hands out the goods; the ring's inventory index goes to out_ring_index (-1 otherwise).
bool grant(const shop_data::pvp_shop_data& in_data, int32_t& out_ring_index) {
  using ::vesk::obj::reward::logic::reward_enum;
  // Set first so that every return path below leaves a defined value, including those for goods
  // that are not rings.
  out_ring_index = -1;
  // Costumes and artifacts return without touching the purchase count, as is_enable_buy asks about
  // their ownership instead.
  if (in_data.type() == pvp_enum::SHOP_TYPE_STYLING) return services::styling().add_item(in_data.sub_index(), true);
  if (in_data.type() == pvp_enum::SHOP_TYPE_ARTIFACT)
    return ::vesk::contents::artifact::api::grants().grant(in_data.sub_index());
  bool given = false;
  if (in_data.index() == pvp_enum::SHOP_INDEX_PET_CHOICE) {
    // One pet choice ticket (free pick kind 2).
    given = services::rewards().take(static_cast<int32_t>(reward_enum::TYPE_PET_FREE), 2, 1, false);
  } else if (in_data.index() == pvp_enum::SHOP_INDEX_EQUIPMENT_RING_OBSSESION) {
    // The ring goes into the inventory even when it is full; the forced upload after the
    // purchase carries it to the server.
    out_ring_index = ::vesk::contents::equipment::api::inventory_grants().add_item_forced(in_data.sub_index());
    given = out_ring_index >= 0;
  }
  // The count rises only after the item was given, because && stops at a failed hand-out. This is
  // the count that is_enable_buy compares with the limit.
  return given && shop_info::pvp_shop_info_manager::getInstance().add_count(in_data.index(), 1);
}

}  // namespace

bool pvp_manager::buy(const std::shared_ptr<shop_data::pvp_shop_data>& in_data) {
  if (!in_data) return false;
  if (!::vesk::logic::network::Session::getInstance().is_server_contents_enable()) return false;
  // Both tests come before the transaction, so goods that are sold out or cannot be granted are
  // refused with no blood tears moved.
  if (!is_enable_buy(*in_data) || !can_grant(*in_data)) return false;
  auto& wallet = ::vesk::logic::user::user_data::getInstance();
  // Declared outside the block because the ring popup needs it after the transaction object is
  // gone.
  int32_t ring_index = -1;
  {
    // The payment and the goods are stored together or not at all.
    common_lib::save_data::save_transaction transaction;
    // Payment comes before the goods, so a failed payment leaves with nothing granted.
    if (!wallet.sub_cost(PAY_TYPE_BLOOD_TEAR, in_data->cost(), "ad show")) return false;
    // When the grant fails, the same cost is put back in the wallet before the block ends.
    if (!grant(*in_data, ring_index)) {
      (void)wallet.add_goods(PAY_TYPE_BLOOD_TEAR, in_data->cost(), "ad show", true);
      return false;
    }
  }
  // The new ring's detail popup, with its reveal, as a taken item that can be equipped.
  if (ring_index >= 0)
    (void)::vesk::contents::equipment::api::screens().show_detail_popup_equipment(in_data->sub_index(), ring_index);
  (void)::vesk::logic::save_data::save_data_manager::getInstance().sync(
      ::vesk::logic::save_data::save_data_manager::STATE_NONE, true);
  // Sent after the goods are in place and the sync was requested, so listeners that rebuild the
  // list see the new ownership and counts.
  dispatch_event_with(EVENT_BUY);
  // The purchase notice is shown only while the current tutorial type is 0. The purchase succeeds
  // either way.
  if (services::tutorial().current_type() == 0)
    (void)services::popups().show_notice(
        ::vesk::logic::lang::lang_manager::getInstance().get_text(::vesk::logic::lang::lang_enum::BUY_COMPLETE2));
  return true;
}

std::vector<int32_t> pvp_manager::shop_list(int32_t in_tab) {
  std::vector<int32_t> kinds;
  if (in_tab == 1)
    kinds = {pvp_enum::SHOP_TYPE_SPECIAL_ITEM};
  else if (in_tab == 2)
    kinds = {pvp_enum::SHOP_TYPE_ARTIFACT};
  else if (in_tab == 3)
    kinds = {pvp_enum::SHOP_TYPE_STYLING};
  else
    kinds = {pvp_enum::SHOP_TYPE_SPECIAL_ITEM, pvp_enum::SHOP_TYPE_ARTIFACT, pvp_enum::SHOP_TYPE_STYLING};
  auto& table = shop_data::local_data::getInstance();
  std::vector<int32_t> out;
  // The outer loop runs over kinds, which keeps the kinds grouped. The table is walked once per
  // kind, so the full list takes three passes.
  for (int32_t kind : kinds)
    for (int32_t index : table.index_vec_loaded()) {
      const auto row = table.get_item(index);
      // Rows that are missing, of another kind, owned or at their limit are left out, so the
      // result can be empty.
      if (row && row->type() == kind && is_enable_buy(*row)) out.push_back(index);
    }
  return out;
}

}  // namespace vesk::contents::pvp::logic
