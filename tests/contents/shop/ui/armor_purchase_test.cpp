// Buying a special armour of the shop: the checks that stop a purchase before anything
// is paid, the refund of an item the inventory refuses after the payment, and the item
// shown once it is taken.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contents/shop/shop_fixture.h"
#include "contents/shop/ui/goods_rows.h"
#include "contents/shop/ui/special_equipment/list/item.h"
#include "logic/network/Session.h"
#include "logic/services/equipment_service.h"
#include "logic/services/registry.h"
#include "platform/display/display_object_container.h"
#include "platform/display/text_field.h"
#include "support/fakes/equipment_fake.h"

namespace {

namespace svc = vesk::logic::services;
using vesk::contents::shop::ui::goods_row_info;
using armour_row = vesk::contents::shop::ui::special_equipment::list::item;

// An inventory that answers as told and records what it was asked to do.
struct inventory : test_support::equipment_fake, vesk::contents::equipment::api::null_equipment_inventory_grants {
  bool full = false;
  bool takes = true;
  int32_t added_index = 12;
  std::vector<int32_t> added;
  std::vector<std::pair<int32_t, int32_t>> details;
  int32_t base_index = 60;
  std::string name = "lava armour";
  int32_t get_base_index(int32_t) override { return base_index; }
  std::string get_equipment_name(int32_t) override { return name; }
  bool check_inventory_max(bool) override { return full; }
  bool can_add_item(int32_t) override { return takes; }
  int32_t add_item_using_data(int32_t in_equipment_index) override {
    added.push_back(in_equipment_index);
    return added_index;
  }
  bool show_detail_popup_equipment(int32_t in_equipment_index, int32_t in_inventory_index) override {
    details.emplace_back(in_equipment_index, in_inventory_index);
    return true;
  }
};

class armor_purchase : public vesk::test::shop_test {
 protected:
  void SetUp() override {
    shop_test::SetUp();
    inv_ = std::make_shared<inventory>();
    test_support::install_equipment_fake(inv_);
    armour_ = std::make_shared<armour_row>(nullptr, nullptr);
    ASSERT_TRUE(armour_->set_info(goods_row_info{-1, 48, 208}));
  }
  void TearDown() override {
    test_support::install_equipment_fake(nullptr);
    armour_.reset();
    shop_test::TearDown();
  }
  std::shared_ptr<inventory> inv_;
  std::shared_ptr<armour_row> armour_;
};

TEST_F(armor_purchase, pays_5000_star_stones_adds_the_item_and_shows_it) {
  go_online("local");
  ASSERT_TRUE(wallet().star_stone_add(6000, "test", false));
  EXPECT_EQ(armour_->purchase(), 12);
  EXPECT_EQ(wallet().star_stone(), 1000);
  EXPECT_EQ(inv_->added, (std::vector<int32_t>{208}));
  ASSERT_EQ(inv_->details.size(), 1u);
  EXPECT_EQ(inv_->details[0], std::make_pair(208, 12));
  EXPECT_EQ(armour_->equipment_index(), 208) << "the same armour stays offered";
}

// Each refusal leaves the balance and the inventory as they were.
TEST_F(armor_purchase, refusals_take_nothing) {
  struct refusal {
    const char* name;
    bool online;
    bool full;
    bool takes;
    int32_t added_index;
    double stones;
    std::size_t adds;
  };
  const refusal rows[] = {
      {"offline", false, false, true, 12, 6000, 0},
      {"inventory full", true, true, true, 12, 6000, 0},
      // A second item of a unique armour: refused before paying.
      {"unique held", true, false, false, 12, 6000, 0},
      {"too few stones", true, false, true, 12, 4999, 0},
      // Refused by the inventory only after the payment: paid back.
      {"refused after paying", true, false, true, -1, 6000, 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    if (r.online && !server_) go_online("local");
    vesk::logic::network::Session::getInstance().set_did_login(r.online);
    inv_->full = r.full;
    inv_->takes = r.takes;
    inv_->added_index = r.added_index;
    inv_->added.clear();
    inv_->details.clear();
    wallet().clear();
    ASSERT_TRUE(wallet().star_stone_add(r.stones, "test", false));
    EXPECT_EQ(armour_->purchase(), -1);
    EXPECT_EQ(wallet().star_stone(), r.stones);
    EXPECT_EQ(inv_->added.size(), r.adds);
    EXPECT_TRUE(inv_->details.empty());
  }
}

// A row whose armour has no equipment record or no base record shows nothing; with
// both it shows the armour's name and price.
TEST_F(armor_purchase, a_row_without_its_records_is_left_as_it_was) {
  struct records {
    const char* name;
    int32_t base_index;
    const char* base_name;
    bool drawn;
  };
  for (const auto& r : {records{"no equipment record", -1, "", false}, records{"no base record", 60, "", false},
                        records{"both", 60, "lava armour", true}}) {
    SCOPED_TRACE(r.name);
    inv_->base_index = r.base_index;
    inv_->name = r.base_name;
    auto shown = std::make_shared<armour_row>(nullptr, nullptr);
    ASSERT_TRUE(shown->set_info(goods_row_info{-1, 48, 208}));
    ASSERT_TRUE(shown->add_parent(vesk::platform::sprite::create()));
    EXPECT_EQ(shown->refresh(), r.drawn);
    ASSERT_TRUE(shown->txt_title());
    EXPECT_EQ(shown->txt_title()->text(), r.drawn ? "lava armour" : "");
    (void)shown->clear();
  }
}

}  // namespace
