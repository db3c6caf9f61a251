#pragma once
// Which goods each shop tab offers and in which order: the row records of every page's
// list, computed from what the player has bought, the running period goods and the
// equipment held. Pure reads; the pages rebuild from them on every list build.
#include <cstdint>
#include <vector>

namespace vesk::contents::shop::ui {

// One row of a shop list: the list's own row kind, the goods type that prices it and, on
// the special equipment page, the armour it sells (-1 elsewhere).
struct goods_row_info {
  int32_t type = -1;
  int32_t goods_type = -1;
  int32_t equipment_index = -1;
  bool operator==(const goods_row_info&) const = default;
};

class goods_rows {
 public:
  // Package row kinds.
  static constexpr int32_t TYPE_RUBY = 0;
  static constexpr int32_t TYPE_EQUIPMENT_GRADE_A = 1;
  static constexpr int32_t TYPE_STAR_ADD_ITEM = 2;
  static constexpr int32_t TYPE_PET = 3;
  static constexpr int32_t TYPE_EQUIPMENT_SET_WOOD = 4;
  static constexpr int32_t TYPE_EQUIPMENT_GRADE_B = 5;
  static constexpr int32_t TYPE_STAR_ADD_ITEM_2 = 6;
  static constexpr int32_t TYPE_STAR_ADD_ITEM_3 = 7;
  static constexpr int32_t TYPE_PET_SELECT = 8;
  static constexpr int32_t TYPE_EQUIPMENT_SELECT = 9;
  static constexpr int32_t TYPE_GOODS_PERIOD_30DAY = 10;
  static constexpr int32_t TYPE_RUBY_2 = 11;
  // Item row kinds (there is no kind 1).
  static constexpr int32_t TYPE_GOLD = 0;
  static constexpr int32_t TYPE_GAME_SPEED_3X_1DAY = 2;
  static constexpr int32_t TYPE_GAME_SPEED_3X_1MONTH = 3;
  static constexpr int32_t TYPE_STAR_ADD_ITEM_1 = 4;
  static constexpr int32_t TYPE_ITEM_STAR_ADD_ITEM_2 = 5;
  // Free row kinds.
  static constexpr int32_t TYPE_STAR_STONE_TNK = 0;
  static constexpr int32_t TYPE_STAR_STONE_AD = 1;
  static constexpr int32_t TYPE_GOLD_AD = 2;
  // Buff doll row kinds.
  static constexpr int32_t TYPE_BUFF_DOLL_MAGIC = 0;
  static constexpr int32_t TYPE_BUFF_DOLL_KNIGHT = 1;
  static constexpr int32_t TYPE_BUFF_DOLL_GOLD = 2;
  static constexpr int32_t TYPE_BUFF_DOLL_1MONTH = 3;
  // Star stone and blood tear row kinds.
  static constexpr int32_t TYPE_X2 = 1;
  static constexpr int32_t TYPE_NORMAL = 2;
  // The wood set package is not offered to a holder of this equipment.
  static constexpr int32_t WOOD_SET_EQUIPMENT_INDEX = 201;

  static std::vector<goods_row_info> package();
  static std::vector<goods_row_info> star_stone();
  static std::vector<goods_row_info> blood_tear();
  static std::vector<goods_row_info> special_equipment();
  static std::vector<goods_row_info> item();
  static std::vector<goods_row_info> buff_doll();
  static std::vector<goods_row_info> free();
  // The rows of a tab; none for a tab without a page.
  static std::vector<goods_row_info> of_tab(int32_t in_tab);
};

}  // namespace vesk::contents::shop::ui
