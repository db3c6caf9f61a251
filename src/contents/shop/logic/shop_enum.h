/*
 * These are compile-time numbers with no state or functions, and they form several independent
 * scales that share one integer type. Pay types and categories are matched against columns of the
 * goods table. Goods types double as lookup keys, because shop_item_data::local_data finds a row
 * by its position. A number changed here therefore has to change in the table data too, or lookups
 * reach a different row.
 */
#pragma once
// The shop's vocabulary: pay types, goods types with their categories, promotion kinds
// and sale units, and the few fixed quantities that pricing and the period goods use.
// The buy results live in logic/enums.h with the other game-wide constants.
#include <cstdint>

namespace vesk::contents::shop::logic {

// The constants are uint32_t while much of the shop's interface is int32_t. They still work as
// case labels in a signed switch, as in shop_manager::get_goods_tex, because each value used there
// fits in int32_t.
class shop_enum {
 public:
  // Pay types are the values of a goods row's "c_t" column and run from 0 to 7 without a gap. A
  // row with "c_t": 4 is paid in rubies, and get_goods_tex gives "goods/ruby" for it.
  static constexpr uint32_t PAY_TYPE_GOLD = 0;
  static constexpr uint32_t PAY_TYPE_STAR_STONE = 1;
  // This is also the pay type of a shop_item_data that has not been loaded yet. get_goods_tex has
  // no icon for it and returns null.
  static constexpr uint32_t PAY_TYPE_CASH = 2;
  static constexpr uint32_t PAY_TYPE_REBIRTH_POINT = 3;
  static constexpr uint32_t PAY_TYPE_RUBY = 4;
  // Like cash, this pay type has no case in get_goods_tex, so callers get a null texture for it.
  static constexpr uint32_t PAY_TYPE_SOUL_STONE = 5;
  static constexpr uint32_t PAY_TYPE_STAR_ADD_ITEM = 6;
  static constexpr uint32_t PAY_TYPE_BLOOD_TEAR = 7;

  // The promotion kind and the sale unit are separate scales that both start at 0, so 0 is ADD for
  // one and PERCENT for the other. The compiler cannot notice a mix-up, since both are plain
  // uint32_t.
  static constexpr uint32_t PROMOTION_TYPE_ADD = 0;
  static constexpr uint32_t PROMOTION_TYPE_SALE = 1;
  static constexpr uint32_t SALE_UNIT_PERCENT = 0;
  static constexpr uint32_t SALE_UNIT_COUNT = 1;

  // A fraction, not a percentage: 0.04 of 500 is 20. Results can be fractional, as 0.04 of 30 is
  // 1.2.
  static constexpr double BONUS_RUBY_RATIO = 0.04;
  static constexpr uint32_t PACKAGE_EQUIPMENT_SET_WOOD_INDEX = 5;
  static constexpr int32_t GOODS_PERIOD_STAR_STONE_VALUE = 500;
  static constexpr int32_t GOODS_PERIOD_RUBY_VALUE = 100;
  // Equals the type of a shop_item_data before load() and lies far above the last table position.
  // A loaded row without a "t" key holds 4294967295 instead, so a comparison with TYPE_NONE does
  // not catch it.
  static constexpr uint32_t TYPE_NONE = 9999;

  // Category 999 (services and single armours sold for star stones or blood tears) has
  // no name.
  static constexpr uint32_t CATEGORY_ETC = 0;
  // Categories are the "cg" column and do not follow the pay type numbers: star stone is 1 on both
  // scales, but gold is 2 here and 0 as a pay type.
  static constexpr uint32_t CATEGORY_STAR_STONE = 1;
  static constexpr uint32_t CATEGORY_GOLD = 2;
  static constexpr uint32_t CATEGORY_PICK_PET = 3;
  static constexpr uint32_t CATEGORY_PICK_EQUIPMENT = 4;
  static constexpr uint32_t CATEGORY_PACKAGE = 5;
  static constexpr uint32_t CATEGORY_GAME_SPEED = 6;
  static constexpr uint32_t CATEGORY_STAR_ADD_ITEM = 7;
  static constexpr uint32_t CATEGORY_BUFF_DOLL = 8;
  static constexpr uint32_t CATEGORY_GOODS_PERIOD = 9;
  static constexpr uint32_t CATEGORY_BLOOD_TEAR = 10;

  // Goods types: the row positions of the goods table (24 and 42 have rows, no name).
  static constexpr uint32_t TYPE_STAR_STONE_1 = 0;
  // Positions count from 0 while the names count from 1, so TYPE_STAR_STONE_2 is row 1.
  static constexpr uint32_t TYPE_STAR_STONE_2 = 1;
  static constexpr uint32_t TYPE_STAR_STONE_3 = 2;
  static constexpr uint32_t TYPE_STAR_STONE_4 = 3;
  static constexpr uint32_t TYPE_STAR_STONE_5 = 4;
  static constexpr uint32_t TYPE_STAR_STONE_6 = 5;
  // The X2 names start again at 1 while the positions run on. Two further X2 rows sit at 53 and
  // 54, so a test for the range 0 to 9 does not cover all star stone goods.
  static constexpr uint32_t TYPE_STAR_STONE_X2_1 = 6;
  static constexpr uint32_t TYPE_STAR_STONE_X2_2 = 7;
  static constexpr uint32_t TYPE_STAR_STONE_X2_3 = 8;
  static constexpr uint32_t TYPE_STAR_STONE_X2_4 = 9;
  static constexpr uint32_t TYPE_GOLD = 10;
  static constexpr uint32_t TYPE_PET_PICK_NORMAL = 11;
  static constexpr uint32_t TYPE_PET_PICK_PREMIUM = 12;
  static constexpr uint32_t TYPE_PICK_EQUIPMENT_PREMIUM = 13;
  static constexpr uint32_t TYPE_GAME_SPEED_X3 = 14;
  static constexpr uint32_t TYPE_REBIRTH_POINT_X2 = 15;
  static constexpr uint32_t TYPE_DRAGON_DIRECT_ENTER = 16;
  static constexpr uint32_t TYPE_BUFF_DOLL_MAGIC = 17;
  static constexpr uint32_t TYPE_BUFF_DOLL_TIME_ADD = 18;
  // The armours at 19 to 23 are followed much later by the slime armour at 39 and the raccoon
  // armour at 48, so a range test misses those two.
  static constexpr uint32_t TYPE_EQUIPMENT_ARMOR_LAVA = 19;
  static constexpr uint32_t TYPE_EQUIPMENT_ARMOR_DARK = 20;
  static constexpr uint32_t TYPE_EQUIPMENT_ARMOR_BLOOD = 21;
  static constexpr uint32_t TYPE_EQUIPMENT_ARMOR_MARTIN = 22;
  static constexpr uint32_t TYPE_EQUIPMENT_ARMOR_LENE = 23;
  static constexpr uint32_t TYPE_TRIAL_DIRECT_ENTER = 25;
  static constexpr uint32_t TYPE_GAME_SPEED_3X_1DAY = 26;
  static constexpr uint32_t TYPE_GAME_SPEED_3X_1MONTH = 27;
  static constexpr uint32_t TYPE_DUNGEON_DIRECT_ENTER = 28;
  // Package rows are contiguous from 29 to 36 only; others stand at 40, 41, 49, 55 and 56.
  static constexpr uint32_t TYPE_PACKAGE_RUBY = 29;
  static constexpr uint32_t TYPE_PACKAGE_EQUIPMENT_GRADE_A = 30;
  static constexpr uint32_t TYPE_PACKAGE_STAR_ADD_ITEM = 31;
  static constexpr uint32_t TYPE_PACKAGE_PET = 32;
  static constexpr uint32_t TYPE_PACKAGE_EQUIPMENT_SET_WOOD = 33;
  static constexpr uint32_t TYPE_PACKAGE_EQUIPMENT_GRADE_B = 34;
  static constexpr uint32_t TYPE_PACKAGE_STAR_ADD_ITEM_2 = 35;
  static constexpr uint32_t TYPE_PACKAGE_STAR_ADD_ITEM_3 = 36;
  static constexpr uint32_t TYPE_STAR_ADD_ITEM_1 = 37;
  static constexpr uint32_t TYPE_STAR_ADD_ITEM_2 = 38;
  static constexpr uint32_t TYPE_EQUIPMENT_ARMOR_SLIME = 39;
  static constexpr uint32_t TYPE_PACKAGE_EQUIPMENT_SELECT = 40;
  static constexpr uint32_t TYPE_PACKAGE_PET_SELECT_AND_STAR_ADD_ITEM = 41;
  static constexpr uint32_t TYPE_PICK_EQUIPMENT_RING_PET = 43;
  static constexpr uint32_t TYPE_REBIRTH_STONE_RESTORE = 44;
  static constexpr uint32_t TYPE_BUFF_DOLL_30DAY = 45;
  // shop_goods_service::goods_period_rewards() looks up the package goods under this number,
  // although its name does not say package.
  static constexpr uint32_t TYPE_GOODS_PERIOD_30DAY = 46;
  static constexpr uint32_t TYPE_SKILL_PASSIVE_SLOT = 47;
  static constexpr uint32_t TYPE_EQUIPMENT_ARMOR_RACCOON = 48;
  static constexpr uint32_t TYPE_PACKAGE_RUBY_2 = 49;
  static constexpr uint32_t TYPE_ARTIFACT_RESET = 50;
  static constexpr uint32_t TYPE_SKILL_RESET = 51;
  static constexpr uint32_t TYPE_SOUL_STONE_X2 = 52;
  static constexpr uint32_t TYPE_STAR_STONE_X2_3_TWO = 53;
  static constexpr uint32_t TYPE_STAR_STONE_X2_4_TWO = 54;
  static constexpr uint32_t TYPE_PACKAGE_RUBY_TWO = 55;
  static constexpr uint32_t TYPE_PACKAGE_RUBY_2_TWO = 56;
  static constexpr uint32_t TYPE_BOSS_MONSTER_SKILL_RESET = 57;
  // Unlike the star stones, the blood tear goods form one block, 58 to 61 plain and 62 to 65 for
  // X2.
  static constexpr uint32_t TYPE_BLOOD_TEAR_1 = 58;
  static constexpr uint32_t TYPE_BLOOD_TEAR_2 = 59;
  static constexpr uint32_t TYPE_BLOOD_TEAR_3 = 60;
  static constexpr uint32_t TYPE_BLOOD_TEAR_4 = 61;
  static constexpr uint32_t TYPE_BLOOD_TEAR_X2_1 = 62;
  static constexpr uint32_t TYPE_BLOOD_TEAR_X2_2 = 63;
  static constexpr uint32_t TYPE_BLOOD_TEAR_X2_3 = 64;
  static constexpr uint32_t TYPE_BLOOD_TEAR_X2_4 = 65;
  static constexpr uint32_t TYPE_EQUIPMENT_RESET_STAT_VALUE = 66;
  static constexpr uint32_t TYPE_EQUIPMENT_RESET_STAT_ALL = 67;
  static constexpr uint32_t TYPE_EQUIPMENT_RESET_SPECIAL = 68;
  static constexpr uint32_t TYPE_PET_PICK_ALL = 69;
  static constexpr uint32_t TYPE_EQUIPMENT_RING_SNIPER_SUMMON = 70;
  static constexpr uint32_t TYPE_EQUIPMENT_RING_SNIPER_CHOICE = 71;
  // The highest named position. A new row belongs after the existing ones: inserted at 20, it
  // would push this one to 73 and shift every row from 20 on away from its constant.
  static constexpr uint32_t TYPE_PET_RESET = 72;
};

}  // namespace vesk::contents::shop::logic
