// The goods table as shipped and as read: every row authored in full at its position,
// lookups by position, and what a row without a key reads as.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "contents/shop/logic/shop_item_data/local_data.h"
#include "contents/shop/logic/shop_item_data/shop_item_data.h"
#include "contents/shop/shop_fixture.h"

namespace {

using goods_rows = vesk::contents::shop::logic::shop_item_data::local_data;
using vesk::contents::shop::logic::shop_item_data::shop_item_data;

// Adds nothing to the shop fixture; the name only groups the tests of the table.
class goods_table : public vesk::test::shop_test {};

TEST_F(goods_table, every_row_holds_all_five_keys_at_its_own_position) {
  // Read straight from the source tree and not through the loader, which would turn a missing key
  // into -1 and so hide it.
  std::ifstream in(std::string(VESK_SOURCE_DIR) + "/data/tables/shop_item_data.json");
  const auto rows = nlohmann::json::parse(in);
  // With 73 rows the positions run from 0 to 72; the lookup test's first position past the end,
  // 73, depends on this count.
  ASSERT_EQ(rows.size(), 73u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (const char* key : {"t", "cg", "c_t", "c", "v"})
      EXPECT_TRUE(rows[i].contains(key)) << "row " << i << " " << key;
    // A row without "t" reads as -1 here and fails, since no position is negative.
    EXPECT_EQ(rows[i].value("t", -1), static_cast<int>(i));
  }
}

TEST_F(goods_table, loader_finds_rows_by_position_and_nothing_outside) {
  struct row {
    int type;
    uint32_t category, pay_type;
    double cost, value;
  };
  // A sample across the table: star stones, services, armour, packages, blood tears.
  const row expected[] = {{0, 1, 2, 3300, 315},        {9, 1, 2, 110000, 26000}, {10, 2, 1, 150, 1},
                          {19, 999, 1, 5000, 1},       {24, 999, 1, 5000, 1},    {42, 5, 2, 55000, 1},
                          {46, 9, 2, 16500, 1},        {53, 1, 2, 55000, 12500}, {56, 5, 2, 110000, 1},
                          {65, 10, 2, 110000, 110000}, {72, 999, 7, 15000, 1}};
  auto& table = goods_rows::getInstance();
  for (const auto& r : expected) {
    auto item = table.get_item(r.type);
    // Must be an ASSERT: the lines below dereference the item.
    ASSERT_TRUE(item) << r.type;
    EXPECT_EQ(item->type(), static_cast<uint32_t>(r.type));
    EXPECT_EQ(item->category(), r.category) << r.type;
    EXPECT_EQ(item->pay_type(), r.pay_type) << r.type;
    EXPECT_EQ(item->cost(), r.cost) << r.type;
    EXPECT_EQ(item->value(), r.value) << r.type;
  }
  // One below the first row, one past the last and one far off: each gives an empty result, not a
  // neighbouring row.
  for (int outside : {-1, 73, 9999}) EXPECT_FALSE(table.get_item(outside)) << outside;
}

TEST_F(goods_table, a_row_without_a_key_reads_minus_one) {
  shop_item_data item;
  ASSERT_TRUE(item.load(nlohmann::json{{"t", 3}, {"c", 10}}));
  // The field is an unsigned 32-bit number, so -1 wraps to 4294967295. The value below is a double
  // and stays -1.
  EXPECT_EQ(item.category(), 4294967295u);
  EXPECT_EQ(item.pay_type(), 4294967295u);
  EXPECT_EQ(item.value(), -1);
  EXPECT_EQ(item.cost(), 10);
  // A null row is refused outright, while one that only lacks keys still loads.
  EXPECT_FALSE(shop_item_data().load(nlohmann::json()));
}

}  // namespace
