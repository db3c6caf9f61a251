/*
 * Maps a coupon type to its fixed rewards and pays them. make_list selects the entries with a
 * switch and collects them through a small chaining builder, leaving the crowdfunding tiers to a
 * recursive helper. take_reward checks the type, builds the list anew and hands it to the reward
 * manager in a single call, so nothing is kept between calls.
 */
#include "contents/event/logic/coupon/coupon_manager.h"

#include "contents/equipment/api/equipment_inventory_grants.h"
#include "contents/event/logic/coupon/coupon_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"

namespace vesk::contents::event::logic::coupon {

using obj::reward::logic::reward_manager;
using list = reward_manager::reward_list;

namespace {
// Reward types and indexes of the lists.
constexpr int32_t GOLD = 2, STAR_STONE = 1, RUBY = 4, STAR_ADD = 10, CARD = 12, EQUIPMENT = 5, SKILL = 13, TICKET = 14;
constexpr int32_t NORMAL = 0, PREMIUM = 1;
constexpr int32_t CARD_WEAPON_A = 9, CARD_SHIELD_A = 10, CARD_RING_A = 11;
constexpr int32_t ARMOR_DRAGON = 200, WEAPON_LENE = 54, SHIELD_LENE = 115, RING_LENE = 178, ARMOR_LENE = 199;
// An index has meaning only beside its reward type: 14 is a skill here, while the same number as a
// type is TICKET.
constexpr int32_t SKILL_MONSTER_ASMO = 14;

// Each add returns the builder itself so that entries can be chained. The result of make_reward is
// dropped, so a chain runs to its end whatever one entry reports.
struct builder {
  list out;
  builder& add(int32_t in_type, int32_t in_index, double in_value) {
    (void)reward_manager::getInstance().make_reward(in_type, in_index, in_value, &out);
    return *this;
  }
};

// The crowdfunding tiers build on each other: each appends to the tier below it.
void tumblebug(int32_t in_type, builder& io) {
  using E = coupon_enum;
  // The four top tiers have no case in the switch and start from the complete 50k list instead.
  // The test relies on their numbers being the highest passed in: type 19 and above would match
  // too, so callers must pass only 11 to 18.
  if (in_type >= E::TYPE_TUMBLEBUG_100k) tumblebug(E::TYPE_TUMBLEBUG_50k, io);
  // Each tier adds the one below before its own entries, and 5k ends the recursion. 30k therefore
  // yields 200000 gold, 1000 star stones, one ring card, three normal tickets, three premium
  // tickets and the dragon armour, in that order.
  switch (in_type) {
    case E::TYPE_TUMBLEBUG_5k:
      io.add(GOLD, 0, 200000).add(STAR_STONE, 0, 1000);
      break;
    case E::TYPE_TUMBLEBUG_10k:
      tumblebug(E::TYPE_TUMBLEBUG_5k, io);
      io.add(CARD, CARD_RING_A, 1).add(TICKET, NORMAL, 3);
      break;
    case E::TYPE_TUMBLEBUG_30k:
      tumblebug(E::TYPE_TUMBLEBUG_10k, io);
      io.add(TICKET, PREMIUM, 3).add(EQUIPMENT, ARMOR_DRAGON, 1);
      break;
    case E::TYPE_TUMBLEBUG_50k:
      tumblebug(E::TYPE_TUMBLEBUG_30k, io);
      io.add(CARD, CARD_WEAPON_A, 2).add(STAR_STONE, 0, 10000).add(SKILL, SKILL_MONSTER_ASMO, 1);
      break;
    default:
      break;
  }
  // Added on top of the 50k list, so star stones total 1000 + 10000 + 15000 = 26000 and weapon
  // cards 2 + 1 = 3.
  if (in_type >= E::TYPE_TUMBLEBUG_100k) {
    io.add(CARD, CARD_WEAPON_A, 1)
        .add(CARD, CARD_SHIELD_A, 2)
        .add(CARD, CARD_RING_A, 2)
        .add(TICKET, NORMAL, 2)
        .add(TICKET, PREMIUM, 2)
        .add(STAR_STONE, 0, 15000)
        .add(RUBY, 0, 500)
        .add(EQUIPMENT, WEAPON_LENE, 1)
        .add(EQUIPMENT, SHIELD_LENE, 1)
        .add(EQUIPMENT, RING_LENE, 1)
        .add(EQUIPMENT, ARMOR_LENE, 1);
  }
  // These extras each extend the 100k list and not one another: rubies come to 500 for 100k, 1000
  // for 130k, 1250 for 150k and 3500 for 300k.
  if (in_type == E::TYPE_TUMBLEBUG_130k) io.add(RUBY, 0, 500);
  if (in_type == E::TYPE_TUMBLEBUG_150k) io.add(RUBY, 0, 750);
  if (in_type == E::TYPE_TUMBLEBUG_300k) io.add(RUBY, 0, 3000);
}
}  // namespace

coupon_manager& coupon_manager::getInstance() {
  static coupon_manager instance;
  return instance;
}

// A plain range test, which works because the types run from 7 to 31 without a gap. A new type
// needs the bound moved here and a case in make_list; without the case its list is empty and
// take_reward returns false.
bool coupon_manager::is_exist_type(int32_t in_type) const {
  return in_type >= coupon_enum::TYPE_PRE_RESERVATION && in_type <= coupon_enum::TYPE_PRE_RESERVATION_2ND_VIP;
}

list coupon_manager::make_list(int32_t in_type) const {
  using E = coupon_enum;
  builder b;
  switch (in_type) {
    case E::TYPE_PRE_RESERVATION:
    case E::TYPE_LUNCHING:
    case E::TYPE_INDIE_GAME_S:
      b.add(STAR_STONE, 0, 1000).add(TICKET, PREMIUM, 1);
      break;
    case E::TYPE_PRE_RESERVATION_SPECIAL:
    case E::TYPE_LUNCHING_SPECIAL:
    case E::TYPE_PRE_RESERVATION_2ND_SPECIAL:
    case E::TYPE_PRE_RESERVATION_2ND_PLUS:
      b.add(STAR_STONE, 0, 2000).add(TICKET, PREMIUM, 2);
      break;
    case E::TYPE_TUMBLEBUG_5k:
    case E::TYPE_TUMBLEBUG_10k:
    case E::TYPE_TUMBLEBUG_30k:
    case E::TYPE_TUMBLEBUG_50k:
    case E::TYPE_TUMBLEBUG_100k:
    case E::TYPE_TUMBLEBUG_130k:
    case E::TYPE_TUMBLEBUG_150k:
    case E::TYPE_TUMBLEBUG_300k:
      tumblebug(in_type, b);
      break;
    case E::TYPE_TUMBLEBUG_LENE_RING:
      b.add(EQUIPMENT, RING_LENE, 1);
      break;
    case E::TYPE_CAFE_1000:
      b.add(STAR_ADD, 0, 10);
      break;
    case E::TYPE_REVIEW_150:
      b.add(STAR_ADD, 0, 10).add(STAR_STONE, 0, 500);
      break;
    case E::TYPE_CAFE_3000:
      b.add(STAR_STONE, 0, 1000);
      break;
    case E::TYPE_CAFE_5000:
      b.add(STAR_STONE, 0, 500).add(CARD, CARD_RING_A, 1);
      break;
    case E::TYPE_CAFE_7000:
      b.add(STAR_STONE, 0, 500).add(RUBY, 0, 200);
      break;
    case E::TYPE_PRE_RESERVATION_2ND:
      b.add(STAR_STONE, 0, 1000).add(TICKET, PREMIUM, 2);
      break;
    case E::TYPE_PRE_RESERVATION_2ND_EVENT:
    case E::TYPE_PRE_RESERVATION_2ND_UNIQUE:
      b.add(STAR_STONE, 0, 500);
      break;
    case E::TYPE_PRE_RESERVATION_2ND_VIP:
      b.add(STAR_STONE, 0, 3000).add(RUBY, 0, 300).add(TICKET, PREMIUM, 2).add(TICKET, NORMAL, 2);
      break;
    default:
      break;
  }
  // out is a member of a local, not a local itself, so without the explicit move the list would be
  // copied.
  return std::move(b.out);
}

bool coupon_manager::take_reward(int32_t in_type) {
  if (!is_exist_type(in_type)) return false;
  const list rewards = make_list(in_type);
  if (rewards.empty()) return false;
  // Runs only after the list is known to hold something, so a ring is not taken back for nothing.
  // The result is ignored: the new ring (178) is given whether or not an old one (180) was found.
  if (in_type == coupon_enum::TYPE_TUMBLEBUG_LENE_RING)
    (void)contents::equipment::api::inventory_grants().remove_first_item_of_equipment(
        coupon_enum::INDEX_RING_LENE_DRAGON);
  return reward_manager::getInstance().take_using_event(
      &rewards, vesk::logic::lang::lang_manager::getInstance().get_text(vesk::logic::lang::lang_enum::COUPON_RESULT),
      true);
}

}  // namespace vesk::contents::event::logic::coupon
