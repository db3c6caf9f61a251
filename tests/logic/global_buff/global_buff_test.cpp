// The global buff store: routing by catalogue row and stat kind, the dungeon fallback,
// audiences of the stat and ability stores, local ids, side-level reads and part resets.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "contents/dungeon/dungeon_installer.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/game/game_etc_manager.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "logic/global_buff/global_buff_manager.h"
#include "logic/global_buff/global_buff_stat_manager.h"
#include "logic/global_buff/global_buff_tree.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "logic/services/ring_pet_service.h"
#include "logic/services/unit_record_service.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "support/fake_services.h"
#include "support/harness.h"

using namespace vesk::logic::global_buff;
using vesk::logic::ability::ability_container;
using vesk::logic::ability::ability_stat_data;
using vesk::obj::unit::stat::unit_base_stat;

namespace {

constexpr int ATK = 0, DEF = 1;

class global_buff_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_all();
    vesk::test::install_unit_providers();  // the unit records answer the pet types below
    // Pet types: 7 magic, 45 (raccoon group) attack, 3 attack.
    vesk::test::fake<vesk::test::fake_pet_records>().on_get_type = [](int pet) {
      if (pet == 7) return 1;
      if (pet == 45 || pet == 3) return 0;
      return -1;
    };
    // The pet records service names the raccoon group; 12 joins it here to show that the
    // audience asks the service rather than a list of its own.
    vesk::test::fake<vesk::test::fake_pet_records>().on_is_raccoon_type = [](int pet) {
      return pet == 45 || pet == 12;
    };
  }
  void TearDown() override {
    reset_all();
    vesk::logic::services::registry::reset();
  }
  static void reset_all() {
    global_buff_manager::getInstance().reset(1);
    global_buff_manager::getInstance().reset(2);
  }
  static bool add(int side, int dungeon, int part, int id, double ratio, double prob = 1) {
    ability_stat_data v(id, ratio, prob, -1, -1);
    return global_buff_manager::getInstance().add(side, dungeon, part, &v);
  }
  // One stat of a unit summed over both store sides, as the unit stat rebuild does.
  static double stat(int unit_side, int dungeon, int stat_id, int unit_type, int unit_index, int pet_type, int pos,
                     int range) {
    const vesk::logic::services::unit_placement b{pos, range};
    const auto& m = global_buff_stat_manager::getInstance();
    return m.get_ratio_using_data(1, dungeon, stat_id, unit_side, unit_type, pet_type, unit_index, &b) +
           m.get_ratio_using_data(2, dungeon, stat_id, unit_side, unit_type, pet_type, unit_index, &b);
  }
  static double team_ratio(int id, int dungeon, int index = 1) {
    return global_buff_ability_manager::getInstance().get_ratio(id, dungeon, 1, 999, index, -1, -1);
  }
  static ability_container unit_abilities(int side, int dungeon, int unit_type, int unit_index, int pos = 0,
                                          int range = 0) {
    ability_container c;
    const auto& m = global_buff_ability_manager::getInstance();
    m.refresh(1, dungeon, side, unit_type, unit_index, pos, range, &c);
    m.refresh(2, dungeon, side, unit_type, unit_index, pos, range, &c);
    return c;
  }
};

}  // namespace

TEST_F(global_buff_fixture, routing_and_dungeon_fallback) {
  EXPECT_FALSE(add(1, 20, 0, 8, 0.1));    // not a global id
  EXPECT_FALSE(add(1, 20, 0, 474, 0.1));  // no row
  EXPECT_FALSE(add(1, -1, 0, 40, 0.1));
  EXPECT_FALSE(add(3, 20, 0, 40, 0.1));
  EXPECT_FALSE(add(1, 20, 10, 40, 0.1));
  EXPECT_FALSE(global_buff_manager::getInstance().add(1, 20, 0, nullptr));

  ASSERT_TRUE(add(1, 21, 0, 40, 0.1));  // the infinity dungeon shares the main store
  ASSERT_TRUE(add(1, 20, 0, 40, 0.1));
  for (int dungeon : {20, 21, 22, 1}) EXPECT_NEAR(stat(1, dungeon, ATK, 1, 3, 0, 0, 0), 0.2, 1e-12) << dungeon;
  EXPECT_EQ(stat(1, 23, ATK, 1, 3, 0, 0, 0), 0);
  EXPECT_EQ(stat(2, 20, ATK, 1, 3, 0, 0, 0), 0);  // the other side
  // Both adds are kept as values; the first is found.
  const auto* v = global_buff_stat_manager::getInstance().get_ability(1, 20, 40);
  ASSERT_NE(v, nullptr);
  EXPECT_DOUBLE_EQ(v->ratio(), 0.1);
  EXPECT_EQ(v->probability(), 1);

  // A list adds what is global and answers true.
  std::vector<std::shared_ptr<ability_stat_data>> list = {std::make_shared<ability_stat_data>(36, 0.1, 1, -1, -1),
                                                          std::make_shared<ability_stat_data>(8, 0.1, 1, -1, -1),
                                                          nullptr};
  EXPECT_TRUE(global_buff_manager::getInstance().add_using_vec(1, 23, 4, &list));
  EXPECT_NEAR(stat(1, 23, DEF, 0, 9999, -1, 0, 0), 0.1, 1e-12);
  std::vector<std::shared_ptr<ability_stat_data>> empty;
  EXPECT_FALSE(global_buff_manager::getInstance().add_using_vec(1, 23, 4, &empty));

  // reset_part for 21 empties the main store's part; other parts stay.
  add(1, 20, 3, 36, 0.3);
  global_buff_manager::getInstance().reset_part(1, 21, 0);
  EXPECT_EQ(stat(1, 20, ATK, 1, 3, 0, 0, 0), 0);
  EXPECT_EQ(global_buff_stat_manager::getInstance().get_ability(1, 20, 40), nullptr);
  EXPECT_NEAR(stat(1, 20, DEF, 1, 3, 0, 0, 0), 0.3, 1e-12);

  // The main dungeon has its store, the infinity dungeon none of its own.
  const auto dungeons = global_buff_manager::getInstance().dungeon_index_vec();
  EXPECT_EQ(std::count(dungeons.begin(), dungeons.end(), 20), 1);
  EXPECT_EQ(std::count(dungeons.begin(), dungeons.end(), 21), 0);
}

TEST_F(global_buff_fixture, stat_audiences) {
  struct row {
    int id;
    double ratio;
    int side, stat, unit_type, unit_index, pet_type, pos, range;
    double want;
  };
  const row rows[] = {
      {9, 0.1, 1, ATK, 1, 3, 0, 0, 0, 0},  // lowers the other side only
      {9, 0.1, 2, ATK, 1, 3, 0, 0, 0, -0.1},
      {190, 0.2, 2, DEF, 1, 3, 0, 1, 0, -0.2},  // enemy sky units
      {190, 0.2, 2, DEF, 1, 3, 0, 0, 0, 0},
      {238, 0.1, 1, ATK, 1, 3, 0, 2, 0, 0.1},  // ground pets serve a ground-and-sky pet
      {242, 0.1, 1, ATK, 1, 3, 0, 2, 0, 0},    // sky pets do not
      {401, 0.1, 1, 4, 1, 45, 0, 0, 0, 0.1},   // raccoon group
      {401, 0.1, 1, 4, 1, 3, 0, 0, 0, 0},
      {401, 0.1, 1, 4, 1, 12, 3, 0, 0, 0.1},
      {401, 0.1, 1, 4, 1, 54, 0, 0, 0, 0},
      {401, 0.1, 1, 4, 0, 45, -1, 0, 0, 0},
      {150, 0.1, 1, ATK, 1, 3, 0, 0, 0, 0.1},  // short-range pets
      {150, 0.1, 1, ATK, 1, 3, 0, 0, 1, 0},
      {150, 0.1, 1, ATK, 0, 9999, -1, 0, 0, 0},
      {207, 0.1, 1, ATK, 1, 7, 1, 0, 0, 0.1},  // magic-type pets
      {207, 0.1, 1, ATK, 1, 3, 0, 0, 0, 0},
      {298, 0.1, 1, DEF, 1, 30, 0, 0, 0, 0.1},  // one pet
      {298, 0.1, 1, DEF, 1, 31, 0, 0, 0, 0},
      {194, 0.1, 1, 4, 0, 9999, -1, 0, 0, 0.1},  // heroine
      {194, 0.1, 1, 4, 1, 3, 0, 0, 0, 0},
  };
  for (const auto& r : rows) {
    reset_all();
    add(1, 20, 2, r.id, r.ratio);
    EXPECT_NEAR(stat(r.side, 20, r.stat, r.unit_type, r.unit_index, r.pet_type, r.pos, r.range), r.want, 1e-12)
        << "id " << r.id << " unit " << r.unit_type << "/" << r.unit_index;
  }
  // The infinity tower's own buffs are kept only there; a several-stats id adds no ratio.
  reset_all();
  EXPECT_FALSE(add(1, 20, 0, 260, 0.1));
  EXPECT_TRUE(add(1, 24, 0, 260, 0.1));
  EXPECT_NEAR(stat(1, 24, ATK, 1, 3, 0, 0, 0), 0.1, 1e-12);
  EXPECT_FALSE(global_buff_stat_manager::getInstance().add_ratio(1, 20, 0, 272, 0.2));
  EXPECT_NE(global_buff_stat_manager::getInstance().get_ability(1, 20, 272), nullptr);
  for (int s = 0; s < 11; ++s) EXPECT_EQ(stat(1, 20, s, 1, 16, 0, 0, 0), 0);
  EXPECT_EQ(global_buff_stat_manager::getInstance().get_ratio_using_data(1, 20, ATK, 1, 1, 0, 3, nullptr), 0);
}

TEST_F(global_buff_fixture, ability_audiences_and_local_ids) {
  constexpr int COOLTIME = 6;  // the plain skill cooltime cut units read
  add(1, 20, 1, 168, 0.1);     // every unit but the heroine
  add(1, 20, 1, 197, 0.2);     // the heroine
  add(1, 20, 1, 395, 0.05);    // magic-type pets
  add(1, 20, 1, 407, 0.07);    // raccoon group
  EXPECT_NEAR(unit_abilities(1, 20, 1, 3).get_ratio(COOLTIME), 0.1, 1e-12);
  EXPECT_NEAR(unit_abilities(1, 20, 1, 7).get_ratio(COOLTIME), 0.15, 1e-12);
  EXPECT_NEAR(unit_abilities(1, 20, 1, 45).get_ratio(COOLTIME), 0.17, 1e-12);
  EXPECT_NEAR(unit_abilities(1, 20, 0, 9999).get_ratio(COOLTIME), 0.2, 1e-12);
  EXPECT_EQ(unit_abilities(2, 20, 1, 3).get_ratio(COOLTIME), 0);
  EXPECT_EQ(unit_abilities(1, 20, 1, 3).get_ratio(168), 0);  // kept under the local id only

  // Side-level ids: seen by a side query with its index, never by a unit query.
  add(1, 20, 0, 0, 0.1);
  add(1, 20, 4, 0, 0.15);
  add(1, 20, 0, 301, 0.3);
  EXPECT_NEAR(team_ratio(0, 21), 0.25, 1e-12);
  // Outside battle the gold bonus reads the main dungeon's store.
  EXPECT_NEAR(vesk::logic::game::game_etc_manager::getInstance().get_gold_add_ratio(), 0.25, 1e-12);
  EXPECT_EQ(team_ratio(0, 20, 2), 0);
  EXPECT_NEAR(team_ratio(301, 20, 2), 0.3, 1e-12);
  EXPECT_EQ(team_ratio(301, 20, 1), 0);
  EXPECT_EQ(unit_abilities(1, 20, 1, 3).get_ratio(0), 0);
  EXPECT_EQ(team_ratio(COOLTIME, 20), 0);

  // Expedition bonuses only for their own expedition.
  EXPECT_FALSE(add(1, 20, 0, 112, 1));
  EXPECT_TRUE(add(1, 29, 0, 112, 1));
  EXPECT_DOUBLE_EQ(team_ratio(112, 29), 1);

  // What side 2 holds under 34 is not seen in 35.
  add(2, 34, 0, 168, 0.1);
  EXPECT_NEAR(unit_abilities(2, 34, 1, 3).get_ratio(COOLTIME), 0.1, 1e-12);
  EXPECT_EQ(unit_abilities(2, 35, 1, 3).get_ratio(COOLTIME), 0);

  // A full value: found by side query, rolled by get_ratio.
  add(1, 20, 0, 343, 0.5, 0.5);
  const auto* pass = global_buff_ability_manager::getInstance().get_ability_stat_data(343, 1, 20, 1, 999, 1, -1, -1);
  ASSERT_NE(pass, nullptr);
  EXPECT_DOUBLE_EQ(pass->probability(), 0.5);

  global_buff_manager::getInstance().reset(2);
  EXPECT_NEAR(team_ratio(0, 20), 0.25, 1e-12);  // side 1 untouched
  global_buff_manager::getInstance().reset_part(1, 20, 4);
  EXPECT_NEAR(team_ratio(0, 20), 0.1, 1e-12);
}

// The stores' dungeons are the dungeon records' ids in record order, leaving out negative
// ids and 21; with no records to ask the record rows the stage kinds registered stand in, in
// the same order, so a tree built then is never empty.
TEST_F(global_buff_fixture, store_dungeons_follow_the_dungeon_records) {
  struct part {
    unsigned type = 99;
    void set_type(unsigned in_type) { type = in_type; }
    void reset() {}
  };
  using tree = global_buff_tree<part>;

  // The real dungeon records, the infinity dungeon left out.
  vesk::logic::services::registry::reset();
  vesk::contents::dungeon::dungeon_installer::install_providers();
  const auto records = vesk::logic::services::dungeons().index_vec();
  std::vector<int32_t> record_order;
  for (int32_t id : records)
    if (id != 21) record_order.push_back(id);
  ASSERT_EQ(record_order.size() + 1, records.size()) << "the records hold the infinity dungeon once";
  EXPECT_EQ(global_buff_manager::getInstance().dungeon_index_vec(), record_order);

  // Nothing installed, and records that answer nothing at all: the registered record rows,
  // in the records' order.
  vesk::logic::services::registry::reset();
  EXPECT_EQ(tree::dungeon_index_vec(), record_order);
  auto& dungeons = vesk::test::fake<vesk::test::fake_dungeon>();
  dungeons.on_index_vec = [] { return std::vector<int32_t>{-1, 21}; };
  EXPECT_EQ(tree::dungeon_index_vec(), record_order);
  tree fallback;
  EXPECT_EQ(fallback.side_dungeons(1).size(), record_order.size());

  // Whatever the records hold, in their order.
  dungeons.on_index_vec = [] { return std::vector<int32_t>{26, -1, 21, 20, 40}; };
  EXPECT_EQ(tree::dungeon_index_vec(), (std::vector<int32_t>{26, 20, 40}));
  tree built;
  EXPECT_EQ(built.side_dungeons(2).size(), 3u);
  ASSERT_NE(built.find_part(1, 40, 7), nullptr);
  EXPECT_EQ(built.find_part(1, 40, 7)->type, 7u);
  EXPECT_EQ(built.find_dungeon(1, 23), built.find_dungeon(1, 20));  // no store of its own now
}

namespace {

// The gold room bonus of pet 51: the first ability of the ring pet it wears, while the
// gold room expedition runs with a full party of five that holds pet 51.
struct goldy_ring_pet : vesk::logic::services::null_ring_pet_service {
  double ratio = 0;
  int32_t asked_dungeon = -1;
  double get_worn_first_ability_ratio(int32_t in_pet, int32_t in_dungeon, int32_t in_ability) override {
    asked_dungeon = in_dungeon;
    return in_pet == 51 && in_ability == 327 ? ratio : 0;
  }
};
struct gold_room : vesk::logic::services::null_dungeon_service {
  bool playing = false;
  std::optional<std::vector<int32_t>> party;
  bool is_playing_expedition(int32_t in_dungeon) override { return in_dungeon == 30 && playing; }
  std::optional<std::vector<int32_t>> get_party_data(int32_t in_dungeon) override {
    return in_dungeon == 30 ? party : std::nullopt;
  }
};

TEST(goldy_gold, counts_only_while_pet_51_is_away_in_a_full_running_gold_room) {
  struct row {
    double ratio;
    bool playing;
    std::optional<std::vector<int32_t>> party;
    double expected;
  };
  const std::vector<int32_t> full = {3, 51, 7, 9, 12};
  const row rows[] = {
      {0.3, true, full, 0.3},
      {0, true, full, 0},                                     // another first ability
      {0.3, false, full, 0},                                  // the expedition is not running
      {0.3, true, std::vector<int32_t>{3, 51, 7, 9}, 0},      // four slots
      {0.3, true, std::vector<int32_t>{3, 51, 7, 9, -1}, 0},  // four pets
      {0.3, true, std::vector<int32_t>{3, 8, 7, 9, 12}, 0},   // pet 51 not in it
      {0.3, true, std::nullopt, 0},                           // no gold room record
  };
  auto ring_pets = std::make_shared<goldy_ring_pet>();
  auto dungeons = std::make_shared<gold_room>();
  vesk::logic::services::registry::install<vesk::logic::services::ring_pet_service>(ring_pets);
  vesk::logic::services::registry::install<vesk::logic::services::dungeon_service>(dungeons);
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    ring_pets->ratio = rows[i].ratio;
    dungeons->playing = rows[i].playing;
    dungeons->party = rows[i].party;
    EXPECT_DOUBLE_EQ(global_buff_ability_manager::getInstance().get_gold_add_ratio_using_goldy_gold(20),
                     rows[i].expected)
        << "row " << i;
  }
  EXPECT_EQ(ring_pets->asked_dungeon, 20) << "the ring pet of the asked dungeon's loadout";
  vesk::logic::services::registry::reset();
}

}  // namespace
