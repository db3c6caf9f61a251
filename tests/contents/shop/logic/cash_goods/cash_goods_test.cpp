// The cash goods catalogue of each build and the set of goods bought.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "contents/shop/logic/cash_goods/cash_goods_info_manager.h"
#include "contents/shop/logic/cash_goods/cash_goods_manager.h"
#include "contents/shop/shop_fixture.h"

namespace {

using vesk::contents::shop::logic::cash_goods::cash_goods_info_manager;
using vesk::contents::shop::logic::cash_goods::cash_goods_manager;

// Checks the mapping between goods types and product ids in both directions for several builds,
// then the record of goods already bought. The ids depend on the selected mode and on the
// manufacturer string, so a test calls build before it looks anything up. Purchases arrive as
// product ids but are asked for by goods type, which is why the last test also selects a build
// first.
class cash_goods : public vesk::test::shop_test {
 protected:
  cash_goods_manager& catalogue() { return cash_goods_manager::getInstance(); }
  // Selects a build and rebuilds the catalogue for it.
  void build(const char* in_mode, const char* in_maker = "Linux") {
    // A failed ASSERT leaves only this helper: the manufacturer and catalogue then stay as they
    // were and the calling test goes on.
    ASSERT_TRUE(vesk::conf::select_mode(in_mode));
    vesk::logic::enums::MANUFACTURER = in_maker;
    // The catalogue is a singleton, so it is cleared once mode and maker are both set; otherwise
    // ids of the former build could still answer.
    catalogue().clear();
  }
};

TEST_F(cash_goods, each_build_holds_38_distinct_ids_and_never_36_or_42) {
  struct row {
    const char* mode;
    const char* maker;
  };
  for (const auto& b : {row{"release_mobile", "Linux"}, row{"release_mobile", "Apple iOS"},
                        row{"release_mobile_one_store", "Linux"}, row{"local", "Linux"}}) {
    build(b.mode, b.maker);
    const auto ids = catalogue().product_ids();
    EXPECT_EQ(ids.size(), 38u) << b.mode;
    // The set drops duplicates, so 38 here as well as above means that no id occurs twice.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 38u) << b.mode << " " << b.maker;
    for (uint32_t none : {36u, 42u, 10u}) EXPECT_EQ(catalogue().get_product_id(none), "") << none;
    // Goes from id to goods type and back; an id filed under the wrong type would return as a
    // different one.
    for (const auto& id : ids) EXPECT_EQ(catalogue().get_product_id(catalogue().get_goods_type(id)), id);
  }
}

TEST_F(cash_goods, product_ids_of_the_default_ios_and_one_store_builds) {
  build("release_mobile");
  EXPECT_EQ(catalogue().get_product_id(6), "vesk.starstone_x2_1");
  EXPECT_EQ(catalogue().get_goods_type("vesk.package_4"), 32);
  EXPECT_EQ(catalogue().get_goods_type("vesk.goods_period"), 46);
  EXPECT_EQ(catalogue().get_goods_type("VESK.PACKAGE_4"), -1);

  build("release_mobile", "Apple iOS");
  // With the iOS maker, goods 32 answers to another id and the plain one is unknown, while goods
  // 46 keeps its id in both builds.
  EXPECT_EQ(catalogue().get_goods_type("vesk.package_4"), -1);
  EXPECT_EQ(catalogue().get_goods_type("vesk.package_4_9_ios"), 32);
  EXPECT_EQ(catalogue().get_goods_type("vesk.goods_period"), 46);
  EXPECT_EQ(catalogue().get_product_id(45), "vesk.buff_doll_1m_ios");

  build("release_mobile_one_store");
  for (const auto& id : catalogue().product_ids()) {
    EXPECT_EQ(id.size(), 10u) << id;
    EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos) << id;
  }
  EXPECT_EQ(catalogue().get_goods_type("vesk.starstone_1"), -1);
}

TEST_F(cash_goods, bought_set_follows_the_login_list_and_the_purchases) {
  build("local");
  auto& bought = cash_goods_info_manager::getInstance();
  // Two entries name goods of this build, 29 and 8. The others must neither make the load fail nor
  // be recorded as goods -1, the type an unknown id gets.
  const std::vector<std::string> answer = {"h", "vesk.package_1", "", "-1", "other.build", "vesk.starstone_x2_3"};
  ASSERT_TRUE(bought.load_info_from_server(&answer));
  EXPECT_TRUE(bought.did_purchase(29));
  EXPECT_TRUE(bought.did_purchase(8));
  EXPECT_FALSE(bought.did_purchase(-1));
  EXPECT_FALSE(bought.set_purchase(-1));
  EXPECT_TRUE(bought.set_purchase(55));
  EXPECT_FALSE(bought.load_info_from_server(nullptr));
  EXPECT_TRUE(bought.did_purchase(55)) << "a missing list changes nothing";
  // A list without known goods still replaces the set. Goods 29 is bought anew in each pass, so
  // its absence afterwards comes from that load.
  for (const auto& only : {std::vector<std::string>{"h"}, std::vector<std::string>{"h", "-1"}}) {
    ASSERT_TRUE(bought.set_purchase(29));
    ASSERT_TRUE(bought.load_info_from_server(&only));
    EXPECT_FALSE(bought.did_purchase(29));
  }
}

}  // namespace
