#pragma once
// The constants of the events: the community event flag ids (kept in the set of finished
// tutorial ids), the login reward indexes and the event equipment.
#include <cstdint>

namespace vesk::contents::event::logic {

struct event_enum {
  static constexpr int32_t LIKE_REWARD_GOLD = 100000;
  static constexpr int32_t LIKE_REWARD_RUBY = 50;
  static constexpr int32_t SPEC_REWARD_VALUE = 2;
  static constexpr const char* PACKAGE_NAME = "com.quill.vesk.sibling";
  static constexpr int32_t LOGIN_REWARD_INDEX_RUBY = 1;
  static constexpr int32_t LOGIN_REWARD_INDEX_GOLD = 2;
  static constexpr int32_t LOGIN_REWARD_INDEX_EQUIPMENT_CARD_WEAPON_NORMAL = 3;
  static constexpr int32_t LOGIN_REWARD_INDEX_EQUIPMENT_CARD_SHIELD_NORMAL = 4;
  static constexpr int32_t LOGIN_REWARD_INDEX_EQUIPMENT_CARD_RING_NORMAL = 5;
  static constexpr int32_t LOGIN_REWARD_INDEX_EQUIPMENT_CARD_WEAPON_PREMIUM = 6;
  static constexpr int32_t LOGIN_REWARD_INDEX_EQUIPMENT_CARD_SHIELD_PREMIUM = 7;
  static constexpr int32_t LOGIN_REWARD_INDEX_EQUIPMENT_CARD_RING_PREMIUM = 8;

  // The community events' flag ids.
  static constexpr int32_t EVENT_CAFE = 1100;
  static constexpr int32_t EVENT_LIKE = 1101;
  static constexpr int32_t EVENT_GH = 1102;

  // The Christmas armour (equipment row) and its base record.
  static constexpr int32_t INDEX_ARMOR_XMAS = 203;
  static constexpr int32_t BASE_INDEX_ARMOR_XMAS = 143;
};

}  // namespace vesk::contents::event::logic
