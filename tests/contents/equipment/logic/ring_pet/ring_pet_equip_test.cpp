// Ring pet equip rules and the ring pet part of the global buffs: who may wear what in
// which loadout, putting on, taking off and toggling, taking a ring pet off every pet,
// and what the player's and the opponent's side get from the worn ring pets.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "contents/ring_pet_fixture.h"
#include "logic/ability/ability_container.h"
#include "logic/services/ring_pet_service.h"
#include "obj/pet/logic/info/pet_equipment_ring_pet_info.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit_manager.h"

namespace {

using nlohmann::json;

class ring_pet_equip : public vesk::test::ring_pet_fixture {
 protected:
  void SetUp() override {
    ring_pet_fixture::SetUp();
    ASSERT_TRUE(own_pet(17, 5));  // ring pet 1's pet
    ASSERT_TRUE(own_pet(15, 5));  // ring pet 2's pet
    unique_ = own_ring_pet(1, 5);
    normal_ = own_ring_pet(0, 0);
    events_ = vesk::platform::listen(facade(), "equip", [this](const vesk::platform::common_event& e) {
      if (const auto* d = e.get<vesk::test::rp::ring_pet_equip_event>()) told.push_back(*d);
    });
  }
  static int worn(int in_pet, int in_dungeon) {
    return pets().get_item(in_pet)->get_ring_pet_info_using_dungeon_index(in_dungeon)->get_inventory_index();
  }
  int unique_ = -1, normal_ = -1;
  vesk::platform::listener_handle events_;
  std::vector<vesk::test::rp::ring_pet_equip_event> told;
};

TEST_F(ring_pet_equip, equip_codes) {
  struct row {
    int pet, dungeon, normal_dungeon;
    bool worn_elsewhere;
    int item, code;
  };
  const int U = 0, N = 1, NONE = 9;
  for (const auto& r : {row{17, -1, 21, false, -1, 1}, row{17, -1, 20, false, U, 2}, row{17, -1, 20, false, NONE, 2},
                        row{17, -1, 21, false, NONE, 1}, row{15, -1, 21, false, U, 3}, row{15, -1, 21, false, N, 0},
                        row{17, -1, 21, true, N, 5}, row{17, 35, 21, true, N, 5}, row{17, 34, 21, true, N, 0}}) {
    vesk::test::fake<vesk::test::fake_dungeon>().on_get_normal_dungeon_index = [&r] { return r.normal_dungeon; };
    pets().get_item(15)->get_ring_pet_info_using_dungeon_index(-1)->reset();
    if (r.worn_elsewhere) (void)pets().get_item(15)->get_ring_pet_info_using_dungeon_index(-1)->equip(normal_);
    const int item = r.item == U ? unique_ : r.item == N ? normal_ : r.item;
    EXPECT_EQ(facade().is_enable_equip(r.pet, item, r.dungeon, true), r.code)
        << r.pet << " " << r.dungeon << " " << r.normal_dungeon << " " << item;
  }
  // A test build lets a ring pet be worn before the infinity dungeon is reached.
  vesk::test::fake<vesk::test::fake_dungeon>().on_get_normal_dungeon_index = [] { return 20; };
  pets().get_item(15)->get_ring_pet_info_using_dungeon_index(-1)->reset();
  ASSERT_TRUE(vesk::conf::select_mode(vesk::conf::MODE_LOCAL));
  EXPECT_EQ(facade().is_enable_equip(17, unique_, -1, true), 0);
}

TEST_F(ring_pet_equip, putting_on_taking_off_and_toggling) {
  std::vector<std::string> notices;
  vesk::test::fake<vesk::test::fake_popup>().on_show_notice = [&](const std::string& in_text) {
    notices.push_back(in_text);
    return true;
  };
  // The equip notices come beside the wearer's big picture (popup 44) for two seconds.
  std::vector<nlohmann::json> talk_notices;
  vesk::test::fake<vesk::test::fake_popup>().on_show = [&](int in_kind, const nlohmann::json& in_record) {
    if (in_kind == 44) talk_notices.push_back(in_record);
    return true;
  };
  ASSERT_TRUE(facade().set_equip(17, unique_, -1, true, true));
  ASSERT_EQ(talk_notices.size(), 1u);
  EXPECT_EQ(talk_notices[0]["img_path"], vesk::obj::unit::unit_manager::getInstance().get_pic_big(1, 17));
  EXPECT_EQ(talk_notices[0]["duration"], 2.0);
  EXPECT_EQ(worn(17, -1), unique_);
  EXPECT_EQ(worn(17, 34), -1) << "the PvP loadout is apart";
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(told[0].is_equip);
  EXPECT_EQ(told[0].pet_index, 17);
  EXPECT_EQ(stored_group("pet_data")["i"]["17"]["rp_i"], unique_) << "the pets are saved";
  EXPECT_FALSE(facade().set_equip(17, unique_, -1, true, true)) << "already worn: code 5";
  EXPECT_EQ(told.size(), 1u);
  // A toggle of another ring pet swaps, a toggle of the worn one takes it off.
  ASSERT_TRUE(facade().toggle_equip(normal_, 17, -1));
  EXPECT_EQ(worn(17, -1), normal_);
  ASSERT_TRUE(facade().toggle_equip(normal_, 17, -1));
  EXPECT_EQ(worn(17, -1), -1);
  ASSERT_EQ(told.size(), 3u);
  EXPECT_FALSE(told[2].is_equip);
  EXPECT_EQ(told[2].inventory_index, normal_);
  // Taking off with nothing worn still answers true and tells -1.
  ASSERT_TRUE(facade().set_equip(17, -1, -1, true, true));
  EXPECT_EQ(told.back().inventory_index, -1);
  EXPECT_FALSE(facade().set_equip(40, normal_, -1, true, true)) << "a pet not owned";
  EXPECT_EQ(talk_notices.size(), 3u) << "two equips and one removal; taking off nothing tells nothing";
  EXPECT_FALSE(notices.empty()) << "the refusals stay plain notices";
}

TEST_F(ring_pet_equip, unequip_all_clears_both_loadouts_and_the_buff_it_gave) {
  party = {17, 15};
  ASSERT_TRUE(facade().set_equip(17, unique_, 20, true, false));
  ASSERT_TRUE(facade().set_equip(15, normal_, 20, true, false));
  ASSERT_TRUE(facade().set_equip(17, normal_, 34, true, false)) << "the PvP loadout may wear what another pet wears";
  ASSERT_TRUE(facade().refresh_global_buff(false, 20, true));
  EXPECT_NEAR(buff(1, 20), 0.5, 1e-9);
  EXPECT_TRUE(facade().unequip_all(unique_, false));
  EXPECT_EQ(worn(17, 20), -1);
  EXPECT_NEAR(buff(1, 20), 0, 1e-9) << "a ring pet sold or broken down stops counting at once";
  EXPECT_TRUE(facade().unequip_all(normal_, false));
  EXPECT_EQ(worn(15, 20), -1);
  EXPECT_EQ(worn(17, 34), -1);
  EXPECT_FALSE(facade().unequip_all(normal_, false));
}

TEST_F(ring_pet_equip, the_player_side_counts_active_unique_ring_pets_of_the_party) {
  party = {17, -1, 15};
  ASSERT_TRUE(facade().set_equip(17, unique_, 20, false, false));
  const int second = own_ring_pet(2, 4, 313);  // +4: not active
  ASSERT_TRUE(facade().set_equip(15, second, 20, false, false));
  ASSERT_TRUE(facade().refresh_global_buff(false, 20, true));
  EXPECT_NEAR(buff(1, 20), 0.5, 1e-9);
  EXPECT_FALSE(facade().refresh_global_buff(false, 20, false)) << "nothing changed: skipped";
  // The second reaches +5: the next rebuild, forced or not, counts it.
  items().get_info_using_inventory_index(second)->set_reinforcement_lv(5);
  EXPECT_TRUE(facade().refresh_global_buff(false, 20, false));
  EXPECT_NEAR(buff(1, 20), 0.5, 1e-9);
  EXPECT_NEAR(buff(1, 20, 313), 0.5, 1e-9);
  // A star lost (a loaded pet record) and a party change are seen the same way.
  pets().get_item(17)->set_star(4);
  EXPECT_TRUE(facade().refresh_global_buff(false, 20, false));
  EXPECT_NEAR(buff(1, 20), 0, 1e-9);
  EXPECT_NEAR(buff(1, 20, 313), 0.5, 1e-9);
  party = {};
  EXPECT_TRUE(facade().refresh_global_buff(false, 20, false));
  EXPECT_NEAR(buff(1, 20, 313), 0, 1e-9);
  EXPECT_FALSE(facade().refresh_global_buff(false, 20, false));
}

TEST_F(ring_pet_equip, the_opponent_side_reads_the_opponents_pvp_loadouts_and_stars) {
  // The opponent's pet 17 (4 stars) wears their unique ring pet 1 at +9 in the PvP set,
  // and their pet 15 (5 stars) their ring pet 2 in the normal set only.
  const json their_pets = {{"17", {{"i", 17}, {"st", 4}, {"l", 1}, {"rp_i2", 3}}},
                           {"15", {{"i", 15}, {"st", 5}, {"l", 1}, {"rp_i", 4}}}};
  ASSERT_TRUE(pets().load_info_enemy(&their_pets));
  const json their_ring_pets = {{"3", record(3, 1, 9)}, {"4", record(4, 2, 9)}};
  ASSERT_TRUE(items().load_info_enemy(&their_ring_pets));
  enemy_party = {17, 15};
  ASSERT_TRUE(facade().refresh_global_buff_enemy());
  EXPECT_NEAR(buff(2, 34), 0, 1e-9) << "the opponent's pet 17 has 4 stars, though the player's has 5";
  EXPECT_NEAR(buff(1, 34), 0, 1e-9) << "the player's side is untouched";
  const json starred = {{"17", {{"i", 17}, {"st", 5}, {"l", 1}, {"rp_i2", 3}}}};
  ASSERT_TRUE(pets().load_info_enemy(&starred));
  ASSERT_TRUE(facade().refresh_global_buff_enemy());
  EXPECT_NEAR(buff(2, 34), 0.5, 1e-9);
  ASSERT_TRUE(facade().refresh_global_buff_enemy()) << "always rebuilt";
  EXPECT_NEAR(buff(2, 34), 0.5, 1e-9);
}

}  // namespace

namespace {

TEST_F(ring_pet_equip, the_dragon_hunt_bonus_reads_pet_33s_worn_ring_pet) {
  ASSERT_TRUE(own_pet(33, 5));
  const int bonus = own_ring_pet(39, 5, 329);  // ring pet 39 is bound to pet 33
  auto& service = vesk::logic::services::ring_pets();
  EXPECT_DOUBLE_EQ(service.get_worn_first_ability_ratio(33, 23, 329), 0) << "not worn";
  ASSERT_TRUE(facade().set_equip(33, bonus, 23, false, false));
  EXPECT_DOUBLE_EQ(service.get_worn_first_ability_ratio(33, 23, 329), 0.5);
  EXPECT_DOUBLE_EQ(service.get_worn_first_ability_ratio(33, 34, 329), 0) << "the PvP loadout wears nothing";
  EXPECT_DOUBLE_EQ(service.get_worn_first_ability_ratio(33, 23, 327), 0) << "another ability";
  items().get_info_using_inventory_index(bonus)->set_reinforcement_lv(4);
  EXPECT_DOUBLE_EQ(service.get_worn_first_ability_ratio(33, 23, 329), 0) << "not active below +5";
}

}  // namespace

namespace {

TEST_F(ring_pet_equip, a_worn_ring_pet_adds_its_stats_with_their_bonus_to_the_pet) {
  const auto attack = [](int in_dungeon) {
    vesk::obj::unit::stat::unit_stat stat;
    vesk::logic::ability::ability_container abilities;
    EXPECT_TRUE(vesk::obj::pet::logic::pet_manager::getInstance().refresh_stat(17, &stat, &abilities, 1, 0, 5, 0,
                                                                               in_dungeon, 1));
    return stat.get_stat(0)->value();
  };
  const double bare = attack(20);
  const double bare_pvp = attack(34);
  ASSERT_TRUE(facade().set_equip(17, unique_, 20, false, false));  // attack 20 at +5
  EXPECT_NEAR(attack(20) - bare, 27, 1e-9);
  EXPECT_DOUBLE_EQ(attack(34), bare_pvp) << "the PvP loadout wears nothing";
}

}  // namespace
