/*
 * Gives the advert code its shared numbers: the advert type picks the reward, while a cooldown
 * type is a separate key into the cooldown table.
 */
#pragma once
// Advert types, cooldown types and the fixed numbers of the rewarded adverts.
#include <cstdint>

namespace vesk::logic::ad {

struct ad_enum {
  // show_ad_complete accepts the range from this value to TYPE_STAR_STONE_INGAME, so a type added
  // after 7 must also move that bound.
  static constexpr uint32_t TYPE_GOLD = 1;
  static constexpr uint32_t TYPE_REWARD_BOX_COOLTIME_REDUCE = 2;
  static constexpr uint32_t TYPE_BUFF_DOLL = 3;
  static constexpr uint32_t TYPE_GAME_SPEED_3X = 4;
  static constexpr uint32_t TYPE_OFFLINE_MODE_GOLD_X2 = 5;
  static constexpr uint32_t TYPE_STAR_STONE = 6;
  static constexpr uint32_t TYPE_STAR_STONE_INGAME = 7;

  static constexpr uint32_t COOLTIME_MIN_NORMAL = 15;
  static constexpr uint32_t COOLTIME_MIN_STAR_STONE = 15;
  static constexpr uint32_t FAIL_REASON_NORMAL = 0;
  static constexpr uint32_t FAIL_REASON_EMPTY = 1;
  // Not the advert type's number: gold is advert 1 but cooldown 0.
  static constexpr uint32_t COOLTIME_TYPE_GOLD = 0;
  static constexpr uint32_t COOLTIME_TYPE_BUFF_DOLL_KNIGHT = 1;
  static constexpr uint32_t COOLTIME_TYPE_BUFF_DOLL_GOLD = 2;
  static constexpr uint32_t COOLTIME_TYPE_STAR_STONE = 3;
};

}  // namespace vesk::logic::ad
