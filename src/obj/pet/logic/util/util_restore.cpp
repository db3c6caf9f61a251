/*
 * Gives back what was spent on pets and sets their growth back. One path walks all owned pets for
 * free and undoes reinforcement, star and transcendence; the other takes a shop price and undoes
 * the reinforcement of a single pet. In both, the refund is worked out from the pet's current
 * values before these are reset, and a save transaction spans the wallet and the pet records. Each
 * ends by saving, syncing and showing the amounts.
 */
#include "obj/pet/logic/util/util_restore.h"

#include <string>

#include "common_lib/save_data/save_transaction.h"
#include "logic/formula/formula_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/log/log.h"
#include "logic/network/Session.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/pet/logic/util/util_star_add.h"
#include "obj/pet/logic/util/util_transcedence.h"

namespace vesk::obj::pet::logic::util {

namespace {

std::string grouped(double in_value) { return ::vesk::logic::game::UserCurrency::thousandsSeperate(in_value); }

auto& formulas() { return ::vesk::logic::formula::formula_manager::getInstance(); }

}  // namespace

// Only reads the pet, so it must run while the old values are still there; after the reset it
// would find nothing to refund.
util_restore::refund util_restore::calc_refund(const info::pet_info& in_info, int32_t in_base_star) {
  refund out;
  out.rebirth_point = formulas().get_total_rebirth_point(in_info.reinforcement_lv(), in_info.star());
  // Adds the price of each star step above the base: from base star 3 to star 5 these are the
  // costs for 3 and 4. A cost of zero or less is left out and does not lower the sum.
  for (int32_t star = in_base_star; star < in_info.star(); ++star) {
    const int32_t cost = util_star_add::get_cost(star);
    if (cost > 0) out.star_add_item += cost;
  }
  // Steps are priced by the level they start from, so transcendence level 2 returns the costs of
  // steps 0 and 1.
  for (int32_t t = 0; t < in_info.transcedence_lv(); ++t) {
    out.ruby += util_transcedence::get_cost(t);
    out.card += util_transcedence::get_card_count(t);
  }
  return out;
}

// The transaction is the first local and so is destroyed last, on the early returns as well as
// after the final sync.
bool util_restore::restore() {
  // The refunds and the pets in one transaction.
  common_lib::save_data::save_transaction transaction;
  if (!::vesk::logic::network::Session::getInstance().is_server_contents_enable(false)) return false;
  auto& pets = info::pet_info_manager::getInstance();
  const auto owned = pets.index_vec();
  if (owned.empty()) return false;
  refund total;
  for (int32_t index : owned) {
    auto* info = pets.get_item(index);
    const auto row = data::local_data::getInstance().get_data_using_index(index);
    // A pet without a record or table row is passed over unchanged, since its base star is
    // unknown; the others are still restored.
    if (!info || !row) continue;
    // Priced at the pet's current values, before the star goes back.
    const refund r = calc_refund(*info, row->star());
    total.rebirth_point += r.rebirth_point;
    total.star_add_item += r.star_add_item;
    total.ruby += r.ruby;
    total.card += r.card;
    // The pet's level is not reset, and nothing is refunded for it.
    info->set_reinforcement_lv(0);
    info->set_transcedence_lv(0);
    info->set_star(row->star());
    // Cards return to the pet they were spent on, on top of those it still holds; total.card
    // serves only the message.
    info->set_card_count(info->card_count() + r.card);
  }
  auto& wallet = ::vesk::logic::user::user_data::getInstance();
  // The currencies are summed over all pets and booked once each, and a sum below 1 is not booked.
  // One wallet save then covers all three.
  if (total.rebirth_point >= 1) wallet.rebirth_point_add(total.rebirth_point, "", false);
  if (total.star_add_item >= 1) wallet.star_add_item_add(total.star_add_item, "", false);
  if (total.ruby >= 1) wallet.ruby_add(total.ruby, "", false);
  wallet.save();
  pets.save();
  ::vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true);
  auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
  pet_manager::getInstance().show_message_text(lang.fill(
      lang.get_text(::vesk::logic::lang::lang_enum::PET_RESTORE_RESULT),
      {grouped(total.rebirth_point), grouped(total.star_add_item), grouped(total.ruby), grouped(total.card)}));
  return true;
}

// Star and transcendence stay as they are, so nothing is refunded for them.
bool util_restore::rebirth_stone_restore(int32_t in_pet_index) {
  // The price, the refund and the pet in one transaction.
  common_lib::save_data::save_transaction transaction;
  if (!::vesk::logic::network::Session::getInstance().is_server_contents_enable(true)) return false;
  auto* info = in_pet_index < 0 ? nullptr : info::pet_info_manager::getInstance().get_item(in_pet_index);
  if (!info) return false;
  // The star still affects the amount, as the formula takes it together with the reinforcement
  // level.
  const double refund = formulas().get_total_rebirth_point(info->reinforcement_lv(), info->star());
  // Checked before the price is taken, so a pet with nothing to give back costs the player
  // nothing.
  if (refund < 1) return false;
  const auto price = ::vesk::logic::services::shop().get_item_data(GOODS_REBIRTH_STONE_RESTORE);
  if (!price) return false;
  auto& wallet = ::vesk::logic::user::user_data::getInstance();
  // The last step that can refuse. Once the price is paid, the refund, the reset and the save
  // follow without another exit.
  if (!wallet.sub_cost(price->pay_type, price->price, REASON_REBIRTH_STONE_RESTORE, false)) return false;
  wallet.rebirth_point_add(refund, REASON_REBIRTH_STONE_RESTORE);
  // The refund is already held in a local, so the reset does not change the amount shown below.
  info->set_reinforcement_lv(0);
  info::pet_info_manager::getInstance().save();
  ::vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true);
  auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
  auto& manager = pet_manager::getInstance();
  manager.show_message_text(
      lang.fill(lang.get_text(::vesk::logic::lang::lang_enum::REBIRTH_STONE_RESTORE_RESULT), {grouped(refund)}));
  // Sent after the reset is saved, so listeners read the pet at reinforcement level 0.
  manager.dispatch_refresh(in_pet_index);
  // The analytics action names the pet.
  ::vesk::logic::log::log::getInstance().track_event(EVENT_REBIRTH_STONE_RESTORE, std::to_string(in_pet_index));
  return true;
}

}  // namespace vesk::obj::pet::logic::util
