#pragma once
// The arena's rule values: what the client shows and uses of the rules the game server
// applies (score changes, season rewards, free entries, shop goods kinds).
#include <cstdint>

#include "conf.h"

namespace vesk::contents::pvp::logic {

class pvp_enum {
 public:
  static constexpr int32_t RESULT_WIN = 1;
  static constexpr int32_t RESULT_LOSE = 0;
  static constexpr int32_t DEFAULT_SCORE = 1000;
  static constexpr int32_t REWARD_ENABLE_ATTACK_COUNT = 15;
  static constexpr int32_t MAX_COUNT = 5;
  static constexpr uint32_t COOLTIME_RELEASE = 1800;
  static constexpr uint32_t COOLTIME_DEV = 300;
  // Seconds for one free entry to refill: shorter in builds with the test switch on.
  static uint32_t COOLTIME() { return ::vesk::conf::is_test() ? COOLTIME_DEV : COOLTIME_RELEASE; }

  static constexpr int32_t SHOP_TYPE_SPECIAL_ITEM = 0;
  static constexpr int32_t SHOP_TYPE_ARTIFACT = 1;
  static constexpr int32_t SHOP_TYPE_STYLING = 2;
  static constexpr int32_t SHOP_INDEX_PET_CHOICE = 0;
  static constexpr int32_t SHOP_INDEX_EQUIPMENT_RING_OBSSESION = 20;

  static constexpr int32_t SCORE_WIN_TO_HIGH_RANK = 33;
  static constexpr int32_t SCORE_WIN_TO_SAME_RANK = 21;
  static constexpr int32_t SCORE_WIN_TO_LOW_RANK = 13;
  static constexpr int32_t SCORE_LOSE_TO_HIGH_RANK = -11;
  static constexpr int32_t SCORE_LOSE_TO_SAME_RANK = -12;
  static constexpr int32_t SCORE_LOSE_TO_LOW_RANK = -22;

  static constexpr int32_t REWARD_RANK_1 = 10000;
  static constexpr int32_t REWARD_RANK_2 = 8000;
  static constexpr int32_t REWARD_RANK_3 = 7000;
  static constexpr int32_t REWARD_RANK_4 = 6000;
  static constexpr int32_t REWARD_RANK_5_10 = 5000;
  static constexpr int32_t REWARD_RANK_11_20 = 4500;
  static constexpr int32_t REWARD_RANK_21_30 = 4000;
  static constexpr int32_t REWARD_RANK_31_40 = 3500;
  static constexpr int32_t REWARD_RANK_41_50 = 3000;
  static constexpr int32_t REWARD_RANK_51_60 = 2500;
  static constexpr int32_t REWARD_RANK_61_70 = 2000;
  static constexpr int32_t REWARD_RANK_71_80 = 1500;
  static constexpr int32_t REWARD_RANK_81_90 = 1000;
  static constexpr int32_t REWARD_RANK_91_100 = 700;
  static constexpr int32_t REWARD_RANK_101_200 = 500;
  static constexpr int32_t REWARD_RANK_201_ALL = 250;
};

}  // namespace vesk::contents::pvp::logic
