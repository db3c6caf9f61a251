/*
 * Turns the player's purchases, the running period goods, the held equipment and the advert
 * setting into the row records of one shop tab. of_tab picks the builder by tab number, and the
 * order in which a builder appends its records is the order of the result. Nothing is kept between
 * calls, so a list shows the answers of the moment it was built and must be built again after a
 * purchase. The row kinds of different tabs overlap, so a record's type can be read only together
 * with its tab.
 */
#include "contents/shop/ui/goods_rows.h"

#include "contents/equipment/api/equipment_inventory_grants.h"
#include "contents/shop/logic/cash_goods/cash_goods_info_manager.h"
#include "contents/shop/logic/shop_enum.h"
#include "contents/shop/logic/shop_manager.h"
#include "logic/ad/ad_manager.h"
#include "logic/services/registry.h"

namespace vesk::contents::shop::ui {

using e = logic::shop_enum;

namespace {

bool bought(uint32_t in_goods_type) {
  return logic::cash_goods::cash_goods_info_manager::getInstance().did_purchase(static_cast<int32_t>(in_goods_type));
}

// The equipment index stays -1 here; the armour rows, which need one, are written out in
// special_equipment instead.
void add(std::vector<goods_row_info>& io_rows, int32_t in_type, uint32_t in_goods_type) {
  io_rows.push_back({in_type, static_cast<int32_t>(in_goods_type), -1});
}

// Double goods first (each once: left out when bought, its second part following the
// bought first part), then the normal goods, always.
std::vector<goods_row_info> currency(const std::vector<std::pair<uint32_t, uint32_t>>& in_doubles,
                                     const std::vector<uint32_t>& in_normals) {
  std::vector<goods_row_info> out;
  for (const auto& [goods, follows] : in_doubles) {
    if (bought(goods)) continue;
    // A first part is listed only until it is bought and its second part only from then on, so the
    // two never stand in the list together: the second takes the first one's place.
    if (follows != e::TYPE_NONE && !bought(follows)) continue;
    add(out, goods_rows::TYPE_X2, goods);
  }
  for (uint32_t goods : in_normals) add(out, goods_rows::TYPE_NORMAL, goods);
  return out;
}

}  // namespace

std::vector<goods_row_info> goods_rows::package() {
  std::vector<goods_row_info> out;
  // No period goods running (its day is below 1): the 30-day package is offered again.
  if (logic::shop_manager::getInstance().goods_period_day() < 1)
    add(out, TYPE_GOODS_PERIOD_30DAY, e::TYPE_GOODS_PERIOD_30DAY);
  // Row kind and goods are passed separately because two goods may share one kind, as both parts
  // of a ruby package do.
  const auto once = [&](int32_t in_type, uint32_t in_goods) {
    if (!bought(in_goods)) add(out, in_type, in_goods);
  };
  once(TYPE_STAR_ADD_ITEM, e::TYPE_PACKAGE_STAR_ADD_ITEM);
  once(TYPE_STAR_ADD_ITEM_2, e::TYPE_PACKAGE_STAR_ADD_ITEM_2);
  once(TYPE_EQUIPMENT_GRADE_B, e::TYPE_PACKAGE_EQUIPMENT_GRADE_B);
  once(TYPE_EQUIPMENT_GRADE_A, e::TYPE_PACKAGE_EQUIPMENT_GRADE_A);
  // Holding the equipment hides the package even when the package itself was never bought.
  if (!::vesk::contents::equipment::api::inventory_grants().has_item_of_equipment(WOOD_SET_EQUIPMENT_INDEX))
    once(TYPE_EQUIPMENT_SET_WOOD, e::TYPE_PACKAGE_EQUIPMENT_SET_WOOD);
  once(TYPE_EQUIPMENT_SELECT, e::TYPE_PACKAGE_EQUIPMENT_SELECT);
  once(TYPE_PET, e::TYPE_PACKAGE_PET);
  once(TYPE_PET_SELECT, e::TYPE_PACKAGE_PET_SELECT_AND_STAR_ADD_ITEM);
  once(TYPE_RUBY, e::TYPE_PACKAGE_RUBY);
  // With neither ruby package bought the first is offered, with the first bought the second
  // replaces it, and with both bought this kind has no row.
  if (bought(e::TYPE_PACKAGE_RUBY)) once(TYPE_RUBY, e::TYPE_PACKAGE_RUBY_TWO);
  once(TYPE_RUBY_2, e::TYPE_PACKAGE_RUBY_2);
  if (bought(e::TYPE_PACKAGE_RUBY_2)) once(TYPE_RUBY_2, e::TYPE_PACKAGE_RUBY_2_TWO);
  return out;
}

std::vector<goods_row_info> goods_rows::star_stone() {
  // The second value of a pair is the goods that must be bought first. A new player gets 4 doubles
  // and 6 normal goods, 10 rows; buying TYPE_STAR_STONE_X2_3 keeps it at 10, as its second part
  // moves in, while buying TYPE_STAR_STONE_X2_1 leaves 9.
  return currency({{e::TYPE_STAR_STONE_X2_1, e::TYPE_NONE},
                   {e::TYPE_STAR_STONE_X2_2, e::TYPE_NONE},
                   {e::TYPE_STAR_STONE_X2_3, e::TYPE_NONE},
                   {e::TYPE_STAR_STONE_X2_3_TWO, e::TYPE_STAR_STONE_X2_3},
                   {e::TYPE_STAR_STONE_X2_4, e::TYPE_NONE},
                   {e::TYPE_STAR_STONE_X2_4_TWO, e::TYPE_STAR_STONE_X2_4}},
                  {e::TYPE_STAR_STONE_1, e::TYPE_STAR_STONE_2, e::TYPE_STAR_STONE_3, e::TYPE_STAR_STONE_4,
                   e::TYPE_STAR_STONE_5, e::TYPE_STAR_STONE_6});
}

// No double has a second part here, so the list shrinks from 8 rows to the 4 normal ones as the
// doubles are bought.
std::vector<goods_row_info> goods_rows::blood_tear() {
  return currency({{e::TYPE_BLOOD_TEAR_X2_1, e::TYPE_NONE},
                   {e::TYPE_BLOOD_TEAR_X2_2, e::TYPE_NONE},
                   {e::TYPE_BLOOD_TEAR_X2_3, e::TYPE_NONE},
                   {e::TYPE_BLOOD_TEAR_X2_4, e::TYPE_NONE}},
                  {e::TYPE_BLOOD_TEAR_1, e::TYPE_BLOOD_TEAR_2, e::TYPE_BLOOD_TEAR_3, e::TYPE_BLOOD_TEAR_4});
}

// These rows have no kind of their own (-1) and are told apart by goods type and armour index.
// Neither purchases nor held equipment filter them.
std::vector<goods_row_info> goods_rows::special_equipment() {
  return {{-1, static_cast<int32_t>(e::TYPE_EQUIPMENT_ARMOR_RACCOON), 208},
          {-1, static_cast<int32_t>(e::TYPE_EQUIPMENT_ARMOR_SLIME), 204},
          {-1, static_cast<int32_t>(e::TYPE_EQUIPMENT_ARMOR_LAVA), 195},
          {-1, static_cast<int32_t>(e::TYPE_EQUIPMENT_ARMOR_BLOOD), 197},
          {-1, static_cast<int32_t>(e::TYPE_EQUIPMENT_ARMOR_MARTIN), 198},
          {-1, static_cast<int32_t>(e::TYPE_EQUIPMENT_ARMOR_LENE), 199}};
}

std::vector<goods_row_info> goods_rows::item() {
  std::vector<goods_row_info> out;
  add(out, TYPE_GAME_SPEED_3X_1DAY, e::TYPE_GAME_SPEED_3X_1DAY);
  add(out, TYPE_GAME_SPEED_3X_1MONTH, e::TYPE_GAME_SPEED_3X_1MONTH);
  add(out, TYPE_STAR_ADD_ITEM_1, e::TYPE_STAR_ADD_ITEM_1);
  add(out, TYPE_ITEM_STAR_ADD_ITEM_2, e::TYPE_STAR_ADD_ITEM_2);
  add(out, TYPE_GOLD, e::TYPE_GOLD);
  return out;
}

// The knight and gold dolls carry no goods type, so a reader must check for -1 before looking up a
// price.
std::vector<goods_row_info> goods_rows::buff_doll() {
  return {{TYPE_BUFF_DOLL_1MONTH, static_cast<int32_t>(e::TYPE_BUFF_DOLL_30DAY), -1},
          {TYPE_BUFF_DOLL_MAGIC, static_cast<int32_t>(e::TYPE_BUFF_DOLL_MAGIC), -1},
          {TYPE_BUFF_DOLL_KNIGHT, -1, -1},
          {TYPE_BUFF_DOLL_GOLD, -1, -1}};
}

std::vector<goods_row_info> goods_rows::free() {
  std::vector<goods_row_info> out;
  // Only this row depends on the advert setting; the two below are added regardless, so the page
  // is never empty.
  if (vesk::logic::ad::ad_manager::getInstance().is_enable_reward_ad()) out.push_back({TYPE_STAR_STONE_TNK, -1, -1});
  out.push_back({TYPE_STAR_STONE_AD, -1, -1});
  out.push_back({TYPE_GOLD_AD, -1, -1});
  return out;
}

// The case numbers are the tab numbers, not the display order of the builders above; blood tears
// sit at 6, after the free page.
std::vector<goods_row_info> goods_rows::of_tab(int32_t in_tab) {
  switch (in_tab) {
    case 0:
      return package();
    case 1:
      return star_stone();
    case 2:
      return special_equipment();
    case 3:
      return item();
    case 4:
      return buff_doll();
    case 5:
      return free();
    case 6:
      return blood_tear();
    default:
      return {};
  }
}

}  // namespace vesk::contents::shop::ui
