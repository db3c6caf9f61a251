#pragma once
// The coupon code length and the coupon types this version knows (7 to 31).
#include <cstddef>
#include <cstdint>

namespace vesk::contents::event::logic::coupon {

struct coupon_enum {
  static constexpr std::size_t COUPON_LEN = 16;
  // The longest coupon id the type request may carry.
  static constexpr std::size_t COUPON_ID_MAX_LEN = 64;
  static constexpr int32_t TYPE_PRE_RESERVATION = 7;
  static constexpr int32_t TYPE_PRE_RESERVATION_SPECIAL = 8;
  static constexpr int32_t TYPE_LUNCHING = 9;
  static constexpr int32_t TYPE_LUNCHING_SPECIAL = 10;
  static constexpr int32_t TYPE_TUMBLEBUG_5k = 11;
  static constexpr int32_t TYPE_TUMBLEBUG_10k = 12;
  static constexpr int32_t TYPE_TUMBLEBUG_30k = 13;
  static constexpr int32_t TYPE_TUMBLEBUG_50k = 14;
  static constexpr int32_t TYPE_TUMBLEBUG_100k = 15;
  static constexpr int32_t TYPE_TUMBLEBUG_130k = 16;
  static constexpr int32_t TYPE_TUMBLEBUG_150k = 17;
  static constexpr int32_t TYPE_TUMBLEBUG_300k = 18;
  static constexpr int32_t TYPE_TUMBLEBUG_LENE_RING = 19;
  static constexpr int32_t TYPE_CAFE_1000 = 20;
  static constexpr int32_t TYPE_INDIE_GAME_S = 21;
  static constexpr int32_t TYPE_REVIEW_150 = 22;
  static constexpr int32_t TYPE_CAFE_3000 = 23;
  static constexpr int32_t TYPE_CAFE_5000 = 24;
  static constexpr int32_t TYPE_CAFE_7000 = 25;
  static constexpr int32_t TYPE_PRE_RESERVATION_2ND = 26;
  static constexpr int32_t TYPE_PRE_RESERVATION_2ND_EVENT = 27;
  static constexpr int32_t TYPE_PRE_RESERVATION_2ND_SPECIAL = 28;
  static constexpr int32_t TYPE_PRE_RESERVATION_2ND_UNIQUE = 29;
  static constexpr int32_t TYPE_PRE_RESERVATION_2ND_PLUS = 30;
  static constexpr int32_t TYPE_PRE_RESERVATION_2ND_VIP = 31;

  // The special ring a Lene ring coupon takes back, and the Lene ring it gives.
  static constexpr int32_t INDEX_RING_LENE_DRAGON = 180;
};

}  // namespace vesk::contents::event::logic::coupon
