// The heroine's body: which dresses it puts on for the worn items of a set, the costume
// in place of the armour, the part a preview leaves out, and the opponent's records for
// side 2.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "logic/services/equipment_service.h"
#include "logic/services/registry.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/hero/ui/body.h"
#include "obj/hero/ui/unit_model_hero.h"
#include "obj/unit/model/dress_data.h"
#include "support/fakes/equipment_fake.h"
#include "support/harness.h"
#include "support/joined_share.h"

namespace {

using vesk::obj::hero::logic::info::hero_info_manager;
using vesk::obj::hero::ui::body;
using vesk::obj::unit::model::dress_data;

// Part p of a set holds item 10 + p, whose base record's dress is 100 + item; costume 0
// has dress 200, other costumes none.
struct worn_items : test_support::equipment_fake {
  std::vector<std::pair<int, int>> asked;  // (set, team)
  int32_t get_inventory_index(int32_t in_set, int32_t in_part, int32_t in_team) override {
    asked.emplace_back(in_set, in_team);
    return 10 + in_part;
  }
  int32_t get_dress_index_using_inventory_index(int32_t in_inventory_index, int32_t) override {
    return 100 + in_inventory_index;
  }
  int32_t get_styling_dress_index(int32_t in_styling_index) override { return in_styling_index == 0 ? 200 : -1; }
};

class hero_body : public ::testing::Test {
 protected:
  void SetUp() override {
    vesk::test::reset_all();
    (void)hero_info_manager::getInstance().reset();
    items_ = std::make_shared<worn_items>();
    test_support::install_equipment_fake(items_);
    dresses_.emplace(vesk::test::dresses_of([this](int in_dress) -> const dress_data* {
      worn_.push_back(in_dress);
      static const dress_data empty;
      return &empty;
    }));
  }
  void TearDown() override {
    dresses_.reset();
    vesk::test::reset_all();
  }
  std::vector<int> dressed(body& in_body, int in_except, int in_set) {
    worn_.clear();
    items_->asked.clear();
    EXPECT_TRUE(in_body.reset_equip(in_except, in_set));
    return worn_;
  }

  std::shared_ptr<worn_items> items_;
  std::vector<int> worn_;
  std::optional<vesk::test::joined_share<vesk::obj::unit::model::dress_lookup>> dresses_;
};

TEST_F(hero_body, wears_weapon_shield_and_armour_or_her_costume_leaving_out_a_previewed_part) {
  struct row {
    int styling;  // -1: no costume
    int except;   // equipment type being previewed
    std::vector<int> dresses;
  };
  const row rows[] = {
      {-1, -1, {110, 111, 112}},  // weapon, shield, armour in that order
      {0, -1, {110, 111, 200}},   // the costume instead of the armour
      {3, -1, {110, 111, 112}},   // a costume without a dress: the armour
      {-1, 0, {111, 112}},        // previewing a weapon keeps shield and armour
      {0, 3, {110, 111}},         // previewing an armour drops the costume too
      {-1, 2, {110, 111, 112}},   // a ring changes nothing on the body
  };
  auto* record = hero_info_manager::getInstance().info();
  ASSERT_NE(record, nullptr);
  body b(nullptr, nullptr, {}, 1, -1);
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::Message() << "styling " << r.styling << " except " << r.except);
    if (r.styling >= 0)
      ASSERT_TRUE(record->equip_styling(r.styling));
    else
      (void)record->unequip_styling();
    EXPECT_EQ(dressed(b, r.except, -1), r.dresses);
  }
}

TEST_F(hero_body, side_two_reads_the_opponent_and_the_set_passes_through) {
  body mine(nullptr, nullptr, {}, 1, 2);
  (void)dressed(mine, -1, 2);
  ASSERT_FALSE(items_->asked.empty());
  EXPECT_EQ(items_->asked[0], (std::pair<int, int>{2, 1}));
  // Without the opponent's record side 2 keeps its defaults; with it, it asks for side 2.
  auto& infos = hero_info_manager::getInstance();
  ASSERT_TRUE(infos.reset_enemy());
  body theirs(nullptr, nullptr, {}, 2, -1);
  worn_.clear();
  EXPECT_FALSE(theirs.reset_equip(-1, -1));
  EXPECT_TRUE(worn_.empty());
  const nlohmann::json copy = infos.info()->save();
  ASSERT_TRUE(infos.load_enemy(&copy));
  EXPECT_EQ(dressed(theirs, -1, -1), (std::vector<int>{110, 111, 112}));
  EXPECT_EQ(items_->asked[0], (std::pair<int, int>{-1, 2}));
  (void)infos.reset_enemy();
}

TEST_F(hero_body, the_model_builds_the_body_once_and_clear_forgets_side_and_set) {
  auto model = vesk::obj::hero::ui::unit_model_hero::create(1, 2, 1);
  EXPECT_EQ(model->team(), 2);
  EXPECT_EQ(model->equipment_set_index(), 1);
  EXPECT_FALSE(model->init_body(nullptr)) << "no unit";
  EXPECT_TRUE(model->clear(false));
  EXPECT_EQ(model->team(), -1);
  EXPECT_EQ(model->equipment_set_index(), -1);
}

}  // namespace
