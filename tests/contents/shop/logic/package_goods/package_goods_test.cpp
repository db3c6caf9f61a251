// Package contents: lookups by goods type and reward type, the second offers, the wood
// set's equipment from the item set, and the package names.
#include <gtest/gtest.h>

#include "contents/shop/logic/package_goods/package_goods_data.h"
#include "contents/shop/logic/package_goods/package_goods_manager.h"
#include "contents/shop/logic/shop_manager.h"
#include "contents/shop/shop_fixture.h"
#include "logic/services/equipment_service.h"
#include "obj/reward/logic/reward_data.h"
#include "support/fakes/equipment_fake.h"

namespace {

using vesk::contents::shop::logic::shop_manager;
using vesk::contents::shop::logic::package_goods::package_goods_manager;
namespace svc = vesk::logic::services;

// Looks packages up by goods type and compares their rewards as plain tuples, then checks the
// names shown for them. Most contents stand on their own, but the wood set takes its equipment
// from the equipment service. The last test therefore reads that package before and after a fake
// service is installed, and clears the manager in between.
class package_goods : public vesk::test::shop_test {
 protected:
  package_goods_manager& packages() { return package_goods_manager::getInstance(); }
};

// Copies type, index and value out of the rewards the package points to, so that two packages
// compare by content. The order of the rewards counts too.
std::vector<std::tuple<int, int, double>> contents(
    const vesk::contents::shop::logic::package_goods::package_goods_data& in_p) {
  std::vector<std::tuple<int, int, double>> out;
  for (const auto& r : in_p.reward_vec()) out.emplace_back(r->type(), r->index(), r->value());
  return out;
}

TEST_F(package_goods, lookups_by_goods_type_and_reward_type) {
  EXPECT_EQ(packages().item_vec().size(), 14u);
  auto first = packages().get_item(29);
  auto second = packages().get_item(55);
  ASSERT_TRUE(first && second);
  // Goods 55 is the second offer of goods 29: the rewards are equal and only the name tells them
  // apart.
  EXPECT_EQ(contents(*second), contents(*first));
  EXPECT_EQ(first->name(), "루비 패키지(1/2)");
  EXPECT_EQ(second->name(), "루비 패키지(2/2)");
  EXPECT_FALSE(packages().get_item(42));
  EXPECT_FALSE(packages().get_item(9999));

  auto pet = packages().get_item(32);
  ASSERT_TRUE(pet);
  // The optional second argument counts from 0 among rewards of the same type: the first of type
  // 14 has index 2, the next one has value 3. A type the package lacks gives an empty result.
  EXPECT_EQ(pet->get_reward_using_type(14)->index(), 2) << "the first ticket is the choice ticket";
  EXPECT_EQ(pet->get_reward_using_type(14, 1)->value(), 3);
  EXPECT_FALSE(pet->get_reward_using_type(-1));
  EXPECT_FALSE(pet->get_reward_using_type(5));

  auto period = packages().get_item(46);
  ASSERT_TRUE(period);
  EXPECT_EQ(contents(*period), (std::vector<std::tuple<int, int, double>>{{4, 0, 100}, {1, 0, 500}, {14, 2, 1}}));
  EXPECT_FALSE(period->get_reward(5));
}

// Equipment service that knows set 5 only. Part 2 lists two base indexes, so the test can tell
// whether one or both are taken.
struct item_sets : test_support::equipment_fake {
  std::optional<vesk::contents::equipment::api::item_set_record> get_item_set(int32_t in_set_index) override {
    if (in_set_index != 5) return std::nullopt;
    return vesk::contents::equipment::api::item_set_record{"나무", {{0, {36}}, {1, {72}}, {2, {116, 117}}, {3, {141}}}};
  }
  std::vector<int32_t> get_equipment_indexes_using_base_index(int32_t in_base_index) override {
    // Two rows for each base index, 36 giving 360 and 361, so that picking the first row shows in
    // the result.
    return {in_base_index * 10, in_base_index * 10 + 1};
  }
};

TEST_F(package_goods, wood_set_holds_the_first_row_of_each_part_before_its_currencies) {
  // Without the item set the package still exists, holding just its currencies.
  auto without_set = packages().get_item(33);
  ASSERT_TRUE(without_set);
  EXPECT_EQ(contents(*without_set), (std::vector<std::tuple<int, int, double>>{{4, 0, 200}, {1, 0, 4000}}));
  EXPECT_EQ(shop_manager::getInstance().str_package_name(without_set.get()), "") << "no set, no name";

  test_support::install_equipment_fake(std::make_shared<item_sets>());
  // Drops the packages put together before the set was there; the lookup below has to build goods
  // 33 again.
  packages().clear();
  auto wood = packages().get_item(33);
  ASSERT_TRUE(wood);
  // One item for each part: bases 36, 72, 116 and 141 become 360, 720, 1160 and 1410. Base 117 and
  // the second rows, such as 361, are left out, and the currencies follow the equipment.
  EXPECT_EQ(contents(*wood), (std::vector<std::tuple<int, int, double>>{
                                 {5, 360, 1}, {5, 720, 1}, {5, 1160, 1}, {5, 1410, 1}, {4, 0, 200}, {1, 0, 4000}}));
  // The first word is the name the fake gives its set, which is why the name was empty before.
  EXPECT_EQ(shop_manager::getInstance().str_package_name(wood.get()), "나무 세트 패키지");
  EXPECT_EQ(shop_manager::getInstance().str_package_name(packages().get_item(30).get()), "전설 장비 패키지");
  EXPECT_EQ(shop_manager::getInstance().str_package_name(nullptr), "");
}

}  // namespace
