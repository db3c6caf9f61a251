#include "obj/reward/logic/util/util_take.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "contents/berry/api/berry_store.h"
#include "contents/equipment/api/equipment_grants.h"
#include "contents/equipment/api/ring_pet_grants.h"
#include "contents/soul_stone/api/soul_stone_wallet.h"
#include "logic/game/game_enum.h"
#include "logic/game/save_data.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/equipment_service.h"
#include "logic/services/ingredient_service.h"
#include "logic/services/material_service.h"
#include "logic/services/pet_service.h"
#include "logic/services/registry.h"
#include "logic/services/reward_box_service.h"
#include "logic/services/skill_service.h"
#include "logic/services/styling_service.h"
#include "logic/user/user_data.h"
#include "obj/reward/logic/reward_enum.h"

namespace vesk::obj::reward::logic::util {

namespace {

using ::vesk::logic::user::user_data;

// The owners take counts as whole numbers: the fraction is dropped.
int32_t cut(double in_value) {
  if (!(in_value > std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (in_value >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::trunc(in_value));
}

void sync() { ::vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true); }

}  // namespace

bool util_take::take(int32_t in_type, int32_t in_index, double in_value, const std::any& in_additional_data,
                     bool in_is_force, bool in_is_save) const {
  auto& wallet = user_data::getInstance();
  switch (in_type) {
    // Wallet grants answer what the wallet answered (it refuses amounts below 1).
    case reward_enum::TYPE_GOLD_BOX:
    case reward_enum::TYPE_GOLD:
    case reward_enum::TYPE_GOLD_PACK:
      return wallet.gold_add(in_value, "take gold", in_is_save);
    case reward_enum::TYPE_STAR_STONE:
      return wallet.star_stone_add(in_value, "take star stone", in_is_save);
    case reward_enum::TYPE_RUBY:
      return wallet.ruby_add(in_value, "take ruby", in_is_save);
    case reward_enum::TYPE_REBIRTH_POINT:
      return wallet.rebirth_point_add(in_value, "", in_is_save);
    case reward_enum::TYPE_STAR_ADD_ITEM:
      return wallet.star_add_item_add(in_value, "take", in_is_save);
    case reward_enum::TYPE_PET:
      // A new pet or a duplicate card, saved and uploaded; no result popup.
      return ::vesk::logic::services::pets().take(in_index, false);
    case reward_enum::TYPE_SKILL:
      return ::vesk::logic::services::skills().take(in_index);
    case reward_enum::TYPE_EQUIPMENT:
      return take_equipment(in_index, in_additional_data, in_is_force, in_is_save);
    case reward_enum::TYPE_RING_PET:
      return take_ring_pet(in_index, in_additional_data, in_is_force, in_is_save);
    case reward_enum::TYPE_MATERIAL:
      return ::vesk::logic::services::materials().take_item(in_index, cut(in_value), true);
    case reward_enum::TYPE_INGREDIENT:
      return ::vesk::logic::services::ingredients().take_item(in_index, cut(in_value), true);
    case reward_enum::TYPE_EQUIPMENT_CARD:
      return ::vesk::contents::equipment::api::grants().take_card(in_index, cut(in_value), in_is_save);
    case reward_enum::TYPE_RING_PET_MATERIAL:
      return ::vesk::contents::equipment::api::ring_pet_rewards().take_material(in_index, cut(in_value), true);
    case reward_enum::TYPE_PET_FREE:
      // The reward index is the ticket type.
      return cut(in_value) >= 1 && ::vesk::logic::services::pets().add_free_count(in_index, cut(in_value));
    case reward_enum::TYPE_SOUL_STONE:
      // Soul stone type 1 is banked by the bolteron dungeon's records.
      return ::vesk::contents::soul_stone::api::wallet().add(in_index, cut(in_value), true);
    case reward_enum::TYPE_REWARD_BOX: {
      const int32_t count = std::min(cut(in_value), ::vesk::logic::services::reward_boxes().remain_count());
      // The box inventory counts the daily mission of a box taken.
      return count >= 1 && ::vesk::logic::services::reward_boxes().add(in_index, count, false);
    }
    case reward_enum::TYPE_BERRY:
      return ::vesk::contents::berry::api::store().add(in_index, in_value);
    case reward_enum::TYPE_GAME_SPEED_3X:
      // Added to the time already held at the fastest speed, as a bought speed buff is.
      return ::vesk::logic::game::save_data::getInstance().game_speed_buff(
          ::vesk::logic::game::game_enum::GAME_SPEED_TYPE_3X, cut(in_value));
    case reward_enum::TYPE_PET_RESTORE:
      return ::vesk::logic::services::pets().restore();
    case reward_enum::TYPE_EVENT_NEW_YEAR:
    case reward_enum::TYPE_EVENT_RECORD_BOAST:
    case reward_enum::TYPE_EVENT_10000:
    case reward_enum::TYPE_EVENT_STORY:
    case reward_enum::TYPE_EVENT_ART:
    case reward_enum::TYPE_EVENT_TOP:
      return take_event(in_type);
    default:
      return false;
  }
}

// A full inventory refuses the item silently unless forced; a prepared item is granted
// itself, anything else rolls a new item of the record.
bool util_take::take_equipment(int32_t in_index, const std::any& in_additional_data, bool in_is_force,
                               bool in_is_save) const {
  auto& equipment = ::vesk::contents::equipment::api::grants();
  if (!in_is_force && equipment.check_inventory_max(false)) return false;
  return equipment.take_item(in_index, in_additional_data, in_is_force, in_is_save);
}

// A full inventory refuses the ring pet silently unless forced; a ring pet handed along
// is granted itself, anything else rolls a new one of the kind.
bool util_take::take_ring_pet(int32_t in_index, const std::any& in_additional_data, bool in_is_force,
                              bool in_is_save) const {
  auto& ring_pets = ::vesk::contents::equipment::api::ring_pet_rewards();
  if (!in_is_force && ring_pets.check_inventory_max(false)) return false;
  return ring_pets.take_item(in_index, in_additional_data, in_is_force, in_is_save);
}

bool util_take::take_event(int32_t in_type) const {
  auto& wallet = user_data::getInstance();
  switch (in_type) {
    case reward_enum::TYPE_EVENT_NEW_YEAR:
      ::vesk::logic::services::pets().add_free_count(2, 1);
      wallet.star_stone_add(500, "event_new_year", false);
      wallet.ruby_add(100, "event_new_year", true);
      break;
    case reward_enum::TYPE_EVENT_RECORD_BOAST:
      ::vesk::logic::services::pets().add_free_count(1, 2);
      wallet.star_stone_add(500, "event_new_year", true);
      break;
    case reward_enum::TYPE_EVENT_10000:
      // A costume owned already is skipped; the rest of the reward goes on.
      (void)::vesk::logic::services::styling().add_item(0, true);
      (void)::vesk::logic::services::styling().add_item(1, true);
      wallet.star_add_item_add(20, "event_10000", true);
      break;
    case reward_enum::TYPE_EVENT_STORY:
      ::vesk::logic::services::pets().add_free_count(1, 1);
      wallet.star_add_item_add(10, "event_story", true);
      break;
    case reward_enum::TYPE_EVENT_ART:
      ::vesk::logic::services::pets().add_free_count(1, 1);
      wallet.star_stone_add(500, "event_art", true);
      break;
    case reward_enum::TYPE_EVENT_TOP:
      ::vesk::logic::services::pets().add_free_count(1, 1);
      ::vesk::logic::services::pets().add_free_count(0, 1);
      wallet.star_add_item_add(10, "event_top", true);
      break;
    default:
      return false;
  }
  sync();
  return true;
}

}  // namespace vesk::obj::reward::logic::util
