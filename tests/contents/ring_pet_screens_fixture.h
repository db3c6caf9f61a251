#pragma once
// Fixture of the ring pet screen tests: the equipment screens' display and fake clock,
// the pet, ability and ring pet tables, an empty ring pet inventory and material store,
// and helpers that put ring pets into the inventory and give pets their stars.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "contents/equipment/logic/ring_pet/data/local_data.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "contents/equipment/logic/ring_pet/material/ring_pet_material_info_manager.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "contents/equipment_screens_fixture.h"
#include "logic/ability/local_data.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "platform/display/placeholder.h"
#include "support/fake_services.h"

namespace vesk::ring_pet_screens_test {

namespace rp = contents::equipment::logic::ring_pet;

// The pet whose unique ring pet is ring pet 1.
constexpr int PET = 17;

class ring_pet_screens_fixture : public equipment_screens_test::equipment_screens_fixture {
 protected:
  void SetUp() override {
    equipment_screens_fixture::SetUp();
    ASSERT_TRUE(logic::ability::local_data::getInstance().load_data());
    ASSERT_TRUE(obj::pet::logic::data::local_data::getInstance().load_data());
    ASSERT_TRUE(rp::data::ability_detail_local_data::getInstance().load_data());
    ASSERT_TRUE(rp::data::ability_local_data::getInstance().load_data());
    ASSERT_TRUE(rp::data::local_data::getInstance().load_data());
    ASSERT_TRUE(rp::data::stat_local_data::getInstance().load_data());
    pets().reset();
    items().reset(false);
    rp::material::ring_pet_material_info_manager::getInstance().clear();
    // The infinity dungeon is reached, so ring pets may be worn.
    test::fake<test::fake_dungeon>().on_get_normal_dungeon_index = [] { return 21; };
  }
  void TearDown() override {
    items().reset(false);
    equipment_screens_fixture::TearDown();
  }

  static std::shared_ptr<platform::texture_atlas> atlas() { return platform::placeholder::make_atlas("hero_card"); }
  static rp::info::ring_pet_info_manager& items() { return rp::info::ring_pet_info_manager::getInstance(); }
  static obj::pet::logic::info::pet_info_manager& pets() {
    return obj::pet::logic::info::pet_info_manager::getInstance();
  }
  static obj::pet::logic::info::pet_info* own_pet(int in_pet_index, int in_star) {
    auto* pet = pets().add_item(in_pet_index, false);
    if (pet) pet->set_star(in_star);
    return pet;
  }
  // Puts a ring pet of the kind at the level into the inventory (a unique one with the
  // ability 194); its inventory index.
  static int own(int in_kind, int in_lv = 0) {
    const int index = items().new_inventory_index();
    nlohmann::json all = items().save_info();
    if (!all.is_object()) all = nlohmann::json::object();
    nlohmann::json r = {{"in_i", index},
                        {"e_i", in_kind},
                        {"l", in_lv},
                        {"i_l", false},
                        {"s", {{"0", {{"i", 0}, {"v", 20}}}, {"1", {{"i", 1}, {"v", 12}}}}}};
    if (in_kind != 0) r["a"] = {{"0", {{"i", 194}, {"r", 0.5}, {"p", 1}, {"c", -1}, {"d", -1}}}};
    all[std::to_string(index)] = r;
    EXPECT_TRUE(items().load_info(&all));
    return index;
  }
  // The card on the stage at the top left.
  template <class T>
  std::shared_ptr<T> put(const std::shared_ptr<T>& in_card, float in_x = 40, float in_y = 40) {
    in_card->set_position(in_x, in_y);
    stage_->add_child(in_card);
    return in_card;
  }
};

}  // namespace vesk::ring_pet_screens_test
