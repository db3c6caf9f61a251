#pragma once
// The ingredient types (D, C, B, A from the least to the most valuable) and the price of
// one compose.
namespace vesk::contents::ingredient::logic {

struct ingredient_enum {
  static constexpr int TYPE_START = 0;
  static constexpr int TYPE_D = 0;
  static constexpr int TYPE_C = 1;
  static constexpr int TYPE_B = 2;
  static constexpr int TYPE_A = 3;
  static constexpr int TYPE_END = 4;           // one past the last type
  static constexpr int COMPOSE_COST_TYPE = 1;  // star stones
  static constexpr int COMPOSE_COST = 50;
};

}  // namespace vesk::contents::ingredient::logic
