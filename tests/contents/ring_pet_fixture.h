#pragma once
// Fixture of the ring pet tests: the equipment fixture (fresh store, fake clock, every
// feature installed, the save groups loaded), then the pet, ability and ring pet tables,
// an empty ring pet inventory and stores, the infinity dungeon reached (so that equipping
// is allowed) and a party the test chooses.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "conf.h"
#include "contents/equipment/logic/ring_pet/card/ring_pet_card_info_manager.h"
#include "contents/equipment/logic/ring_pet/data/local_data.h"
#include "contents/equipment/logic/ring_pet/fix_grade/ring_pet_fix_grade_info_manager.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "contents/equipment/logic/ring_pet/material/ring_pet_material_info_manager.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "logic/ability/local_data.h"
#include "logic/global_buff/global_buff_manager.h"
#include "logic/global_buff/global_buff_stat_manager.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "support/equipment_fixture.h"
#include "support/fake_services.h"

namespace vesk::test {

namespace rp = contents::equipment::logic::ring_pet;

class ring_pet_fixture : public equipment_fixture {
 protected:
  void SetUp() override {
    equipment_fixture::SetUp();
    // The release rules: equipping is not waved through by the test switch.
    conf::select_mode(conf::MODE_RELEASE);
    ASSERT_TRUE(logic::ability::local_data::getInstance().load_data());
    ASSERT_TRUE(obj::pet::logic::data::local_data::getInstance().load_data());
    load_ring_pet_tables();
    pets().reset();
    items().reset(false);
    items().reset_enemy();
    rp::fix_grade::ring_pet_fix_grade_info_manager::getInstance().reset(false);
    rp::card::ring_pet_card_info_manager::getInstance().clear();
    rp::material::ring_pet_material_info_manager::getInstance().clear();
    facade().clear_buff_memo();
    logic::global_buff::global_buff_manager::getInstance().reset(1);
    logic::global_buff::global_buff_manager::getInstance().reset(2);
    fake<fake_dungeon>().on_get_normal_dungeon_index = [] { return 21; };
    fake<fake_dungeon>().on_get_party_data_enemy = [this](int32_t) { return enemy_party; };
    fake<fake_pet_party>().on_get_party_data_vec = [this](int32_t) { return party; };
  }
  void TearDown() override {
    items().reset(false);
    items().reset_enemy();
    equipment_fixture::TearDown();
  }

  static void load_ring_pet_tables() {
    ASSERT_TRUE(rp::data::ability_detail_local_data::getInstance().load_data());
    ASSERT_TRUE(rp::data::ability_local_data::getInstance().load_data());
    ASSERT_TRUE(rp::data::local_data::getInstance().load_data());
    ASSERT_TRUE(rp::data::stat_local_data::getInstance().load_data());
  }

  // An owned pet with that star.
  static obj::pet::logic::info::pet_info* own_pet(int in_pet_index, int in_star) {
    auto* pet = pets().add_item(in_pet_index, false);
    if (pet) pet->set_star(in_star);
    return pet;
  }
  // A ring pet record: kind, level and, for a unique, one ability (194, a global hp ratio
  // of 0.5).
  static nlohmann::json record(int in_inventory_index, int in_kind, int in_lv, int in_ability = 194) {
    nlohmann::json r = {{"in_i", in_inventory_index},
                        {"e_i", in_kind},
                        {"l", in_lv},
                        {"i_l", false},
                        {"s", {{"0", {{"i", 0}, {"v", 20}}}}}};
    r["a"] = in_kind == 0 ? nlohmann::json()
                          : nlohmann::json{{"0", {{"i", in_ability}, {"r", 0.5}, {"p", 1}, {"c", -1}, {"d", -1}}}};
    return r;
  }
  // Puts a ring pet of the kind at the level into the inventory; its inventory index.
  static int own_ring_pet(int in_kind, int in_lv = 0, int in_ability = 194) {
    const int index = items().new_inventory_index();
    nlohmann::json all = items().save_info();
    if (!all.is_object()) all = nlohmann::json::object();
    all[std::to_string(index)] = record(index, in_kind, in_lv, in_ability);
    items().load_info(&all);
    return index;
  }
  // The ratio a ring pet ability (a global stat ability) filed for a side in a dungeon.
  static double buff(int in_team, int in_dungeon, int in_ability = 194) {
    const auto* value =
        logic::global_buff::global_buff_stat_manager::getInstance().get_ability(in_team, in_dungeon, in_ability);
    return value ? value->ratio() : 0;
  }

  static rp::ring_pet_manager& facade() { return rp::ring_pet_manager::getInstance(); }
  static rp::info::ring_pet_info_manager& items() { return rp::info::ring_pet_info_manager::getInstance(); }
  static obj::pet::logic::info::pet_info_manager& pets() {
    return obj::pet::logic::info::pet_info_manager::getInstance();
  }

  std::vector<int32_t> party;
  std::vector<int32_t> enemy_party;
};

}  // namespace vesk::test
