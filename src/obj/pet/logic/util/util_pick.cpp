/*
 * Turns a draw into an owned pet: a star is rolled, a pet of that star is chosen, the price or
 * ticket is taken, and take records the result. Paid, free and choice draws differ in how they pay
 * and in whether the pet is rolled, but all end in take. Everything that can be checked without
 * spending is checked first. Paid draws also advance a counter that yields a ticket when it fills.
 */
#include "obj/pet/logic/util/util_pick.h"

#include <cmath>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "logic/achievement/achievement_enum.h"
#include "logic/achievement/achievement_manager.h"
#include "logic/network/Session.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/mission_service.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/logic/pet_fix_free/pet_fix_free_info_manager.h"
#include "obj/pet/logic/pet_free/pet_free_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/clock.h"
#include "platform/core/trace.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::obj::pet::logic::util {

namespace {

// A refusal's warning names the draw that asked.
bool server_contents_enable(
    ::vesk::logic::network::Session::call_site in_where = ::vesk::logic::network::Session::call_site::current()) {
  return ::vesk::logic::network::Session::getInstance().is_server_contents_enable(true, in_where);
}

}  // namespace

int32_t util_pick::roll_star(int32_t in_pick_type) {
  // One roll is compared with rising limits, so each limit includes the chances before it. For a
  // uniform roll from 0 to 1, the normal draw gives star 3 in 35%, star 2 in 40% and star 1 in 25%
  // of cases; a roll of 0.5 gives star 2.
  const double r = platform::random();
  switch (in_pick_type) {
    case pet_enum::PICK_TYPE_NORMAL:
      return r < 0.35 ? 3 : r < 0.75 ? 2 : 1;
    case pet_enum::PICK_TYPE_PREMIUM:
      return r < 0.15 ? 5 : 4;
    case pet_enum::PICK_TYPE_ALL:
      // The steps between the limits are 15% for star 5, 15% for star 4, 20% for star 3 and 25%
      // each for stars 2 and 1.
      return r < 0.15 ? 5 : r < 0.3 ? 4 : r < 0.5 ? 3 : r < 0.75 ? 2 : 1;
    default:
      return -1;
  }
}

int32_t util_pick::pick_pet_using_star(int32_t in_star) {
  // Also catches the -1 that roll_star gives for an unknown kind, so callers need to test only the
  // pet index.
  if (in_star < 1) return -1;
  const auto candidates = data::local_data::getInstance().get_pick_enable_index_vec(in_star);
  if (!candidates || candidates->empty()) return -1;
  // The roll is scaled to the list: 0.5 with 7 candidates gives 3.5, which becomes position 3. The
  // min on the next line keeps a roll of exactly 1 inside the list.
  const auto at = static_cast<std::size_t>(std::floor(platform::random() * static_cast<double>(candidates->size())));
  return (*candidates)[std::min(at, candidates->size() - 1)];
}

// Maps a ticket type to the draw kind whose star chances it shares; the draw kinds themselves are
// not accepted here.
int32_t util_pick::get_random_pet_index(int32_t in_pick_type) const {
  switch (in_pick_type) {
    case pet_enum::PICK_TYPE_CHOICE_NOT_HAVE_NORMAL:
      return pick_pet_using_star(roll_star(pet_enum::PICK_TYPE_NORMAL));
    case pet_enum::PICK_TYPE_CHOICE_NOT_HAVE_PREMIUM:
      return pick_pet_using_star(roll_star(pet_enum::PICK_TYPE_PREMIUM));
    case pet_enum::PICK_TYPE_CHOICE_NOT_HAVE_ALL:
      return pick_pet_using_star(roll_star(pet_enum::PICK_TYPE_ALL));
    default:
      return -1;
  }
}

bool util_pick::pick_normal() {
  return pick_paid(pet_enum::PICK_TYPE_NORMAL, GOODS_PICK_NORMAL, pet_enum::PICK_TYPE_CHOICE_NOT_HAVE_NORMAL,
                   "pet pick normal");
}

bool util_pick::pick_premium() {
  return pick_paid(pet_enum::PICK_TYPE_PREMIUM, GOODS_PICK_PREMIUM, pet_enum::PICK_TYPE_CHOICE_NOT_HAVE_PREMIUM,
                   "pet pick premium");
}

bool util_pick::pick_all() {
  return pick_paid(pet_enum::PICK_TYPE_ALL, GOODS_PICK_ALL, pet_enum::PICK_TYPE_CHOICE_NOT_HAVE_ALL, "pet pick all");
}

bool util_pick::pick_paid(int32_t in_pick_type, int32_t in_goods, int32_t in_ticket_type,
                          const std::string& in_reason) {
  if (!server_contents_enable()) return false;
  // The pet is drawn before the payment: a star without pickable pets (a table error)
  // must not take the player's star stones for nothing.
  const int32_t pet = pick_pet_using_star(roll_star(in_pick_type));
  if (pet < 0) return false;
  // Looked up before the wallet is touched, so goods without a shop entry end the draw with
  // nothing spent.
  const auto price = ::vesk::logic::services::shop().get_item_data(in_goods);
  if (!price) return false;
  if (!::vesk::logic::user::user_data::getInstance().sub_cost(price->pay_type, price->price, in_reason, false))
    return false;
  auto& counters = pet_fix_free::pet_fix_free_info_manager::getInstance();
  // Reached only after the payment, so a refused one does not count. Each draw kind has its own
  // counter, which starts over once it reaches the limit, when one ticket of the matching choice
  // type is added.
  if (counters.add_count(in_pick_type) >= pet_enum::PICK_FIX_FREE_COUNT) {
    counters.reset_count(in_pick_type);
    pet_free::pet_free_info_manager::getInstance().add_count(in_ticket_type, 1);
  }
  return take(pet, true);
}

bool util_pick::pick_normal_free() { return pick_free(pet_enum::PICK_TYPE_NORMAL); }

bool util_pick::pick_premium_free() { return pick_free(pet_enum::PICK_TYPE_PREMIUM); }

// The same number selects both the star chances and the kind of ticket that is spent.
bool util_pick::pick_free(int32_t in_pick_type) {
  if (!server_contents_enable()) return false;
  // Drawn first, as for the paid draws: no pet, no ticket spent.
  const int32_t pet = pick_pet_using_star(roll_star(in_pick_type));
  if (pet < 0) return false;
  if (!pet_free::pet_free_info_manager::getInstance().sub_count(in_pick_type, 1)) return false;
  return take(pet, true);
}

// The player names the pet, so nothing is rolled; the index must have a table row before the
// ticket is spent.
bool util_pick::pick_choice(int32_t in_pet_index, int32_t in_pick_type) {
  if (!server_contents_enable()) return false;
  if (in_pet_index < 0 || !data::local_data::getInstance().get_data_using_index(in_pet_index)) return false;
  if (!pet_free::pet_free_info_manager::getInstance().sub_count(in_pick_type, 1)) return false;
  return take(in_pet_index, true);
}

// Does not charge anything: callers must have settled the price or ticket before. False means a
// negative index or a new pet that could not be added, and then nothing is saved or announced.
bool util_pick::take(int32_t in_pet_index, bool in_need_show_popup) {
  if (in_pet_index < 0) return false;
  auto& pets = info::pet_info_manager::getInstance();
  auto& manager = pet_manager::getInstance();
  // Remembered before add_item runs, because afterwards the pet is owned either way and the
  // tutorial choice below could not tell a new pet from a duplicate.
  const bool was_owned = pets.get_item(in_pet_index) != nullptr;
  if (!was_owned) {
    if (!pets.add_item(in_pet_index, false)) return false;
    ::vesk::logic::services::missions().add_value(MISSION_PET_TAKE, 1, true, true);
    if (conf::is_debug())
      platform::trace(
          "pet", "pet card pick. idx : " + std::to_string(in_pet_index) + ", name : " + manager.get_name(in_pet_index));
  } else {
    auto* info = pets.get_item(in_pet_index);
    // A duplicate raises only the card count; level, star and the rest of the record stay as they
    // are.
    info->set_card_count(info->card_count() + 1);
    if (conf::is_debug())
      platform::trace("pet", "pet same card add. idx : " + std::to_string(in_pet_index) +
                                 ", count : " + std::to_string(info->card_count()));
  }
  // Saved and synced before the refresh goes out, so the new pet or card is already stored when
  // listeners react.
  pets.save();
  ::vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true);
  manager.dispatch_refresh(in_pet_index);
  ::vesk::logic::achievement::achievement_manager::getInstance().dispatch_complete(
      ::vesk::logic::achievement::achievement_enum::ID_PET_PICK());
  // During either take tutorial the drawn pet is removed from the party, whether new or a
  // duplicate. Outside them, only a duplicate starts the card tutorial.
  auto& tutorials = ::vesk::logic::services::tutorial();
  if (tutorials.is_playing(TUTORIAL_PET_TAKE_1) || tutorials.is_playing(TUTORIAL_PET_TAKE_2))
    manager.party_remove(-1, in_pet_index);
  else if (was_owned)
    tutorials.start(TUTORIAL_PET_CARD);
  if (in_need_show_popup)
    ui::popup::gpu::popup_manager::getInstance().show(common_lib::popup::popup_enums::POPUP_PET_PICK, in_pet_index);
  return true;
}

}  // namespace vesk::obj::pet::logic::util
