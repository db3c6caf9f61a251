#pragma once
// Pets on a headless field: the player and enemy sides of the battle fixture, the pet
// table, owned pets and a party, and pet kinds whose models play on the fake clock
// (the skill clock model) and whose skill fires as the skill service would.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "logic/battle/battle_manager.h"
#include "logic/lang/lang_manager.h"
#include "obj/clock_model.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/pet/ui/my_pet_list.h"
#include "obj/pet/ui/pet.h"
#include "obj/pet/ui/pet_factory.h"
#include "obj/pet/ui/type/pet_devi.h"
#include "obj/pet/ui/type/pet_irene.h"
#include "obj/pet/ui/type/pet_kiana.h"
#include "obj/pet/ui/type/pet_momo.h"
#include "obj/pet/ui/type/pet_mumu.h"
#include "obj/pet/ui/type/pet_raccoon.h"
#include "obj/pet/ui/type/skill_count_limit.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "support/battle_fixture.h"
#include "support/skill_tables.h"

namespace pet_test {

using namespace vesk::obj::pet;
// The pet package's own halves, named here so that a batch neighbour's using-directive
// (vesk::ui, vesk::logic) leaves them unambiguous.
namespace ui = vesk::obj::pet::ui;
namespace logic = vesk::obj::pet::logic;

using battle_units_test::skill_clock_model;

// A placeholder box of the unit's size standing on the model's origin, so a rendered
// field shows where the clock-driven units are.
inline void add_placeholder_box(vesk::platform::display_object_container& in_model, const std::string& in_label,
                                int in_width, int in_height) {
  auto box = vesk::platform::image::create(vesk::platform::placeholder::make_texture(in_label, in_width, in_height));
  box->set_position(static_cast<float>(-in_width / 2), static_cast<float>(-in_height));
  in_model.add_child(box);
}

template <class K>
class clock_pet : public K {
 public:
  using K::K;
  int fired = 0;

 protected:
  void init_model(double in_scale) override {
    this->model_ = vesk::platform::make_node<skill_clock_model>(in_scale);
    add_placeholder_box(*this->model_, "pet_" + std::to_string(this->index()), 50, 80);
  }
  bool fire_skill() override {
    if (this->is_dead()) return false;
    ++fired;
    return true;
  }
};

class clock_factory : public ui::pet_factory {
 public:
  std::shared_ptr<ui::pet> make(const logic::data::pet_make_data* in_data) const override {
    if (!in_data || in_data->index() < 0) return nullptr;
    using namespace ui::type;
    switch (in_data->index()) {
      case 42:
        return vesk::platform::make_node<clock_pet<pet_irene>>(*in_data);
      case 19:
        return vesk::platform::make_node<clock_pet<pet_momo>>(*in_data);
      case 20:
        return vesk::platform::make_node<clock_pet<pet_mumu>>(*in_data);
      case 48:
        return vesk::platform::make_node<clock_pet<pet_devi>>(*in_data);
      case 45:
        return vesk::platform::make_node<clock_pet<pet_raccoon>>(*in_data);
      case 62:
        return vesk::platform::make_node<clock_pet<pet_kiana>>(*in_data);
      default:
        return vesk::platform::make_node<clock_pet<ui::pet>>(*in_data);
    }
  }
};

class pet_field : public battle_units_test::unit_battle_fixture {
 public:
  void SetUp() override {
    unit_battle_fixture::SetUp();
    // The skill records the pets' skill states and casts need.
    vesk::test::load_skill_tables();
    set_stage(20);
    vesk::logic::lang::lang_manager::getInstance().set_lang(0);
    logic::data::local_data::getInstance().clear();
    (void)logic::info::pet_info_manager::getInstance().reset();
    (void)logic::party_info::pet_party_info_manager::getInstance().reset();
    logic::pet_manager::getInstance().clear();
    battle_root_->add_child(ground_);
    battle_root_->add_child(sky_);
    list().set_factory(std::make_unique<clock_factory>());
    for (const char* e : {"unit_dead", "unit_add", "revival_complete", "pet_skill_remain_time"}) listen_hub(e);
  }
  void TearDown() override {
    unit_battle_fixture::TearDown();
    vesk::test::clear_skill_tables();
  }

  ui::my_pet_list& list() { return dynamic_cast<ui::my_pet_list&>(*my_->pet_list()); }
  // Owns the pets and puts them in party 0 in that order.
  static void own(std::initializer_list<int> in_pets, int in_lv = 10) {
    for (int index : in_pets) {
      auto* info = logic::info::pet_info_manager::getInstance().add_item(index, false);
      ASSERT_NE(info, nullptr) << index;
      info->set_level(in_lv);
      (void)logic::party_info::pet_party_info_manager::getInstance().party_add(0, index);
    }
  }
  // The pet of the list, its model loaded.
  std::shared_ptr<ui::pet> made(int in_index, bool in_reset = true) {
    auto p = list().make_item(in_index, false, true);
    EXPECT_NE(p, nullptr) << in_index;
    if (!p) {
      return p;
    }
    p->set_position(300, 475);
    run(5);
    EXPECT_TRUE(p->did_init());
    if (in_reset) {
      EXPECT_TRUE(p->reset());
    }
    return p;
  }
  // The remaining times sent for one pet since the last call.
  std::vector<double> remain_times(int in_index) {
    std::vector<double> out;
    auto& all = hub_["pet_skill_remain_time"];
    for (const auto& s : all) {
      const auto& d = std::any_cast<const vesk::logic::battle::battle_manager::pet_skill_remain_time_data&>(s.data);
      if (d.index == in_index) out.push_back(d.remain_time);
    }
    all.clear();
    return out;
  }
  void save_png(const std::string& in_name) {
    std::filesystem::create_directories(std::string(VESK_BINARY_DIR "/screens"));
    EXPECT_TRUE(vesk::platform::render_stage_to_png(*battle_root_, std::string(VESK_BINARY_DIR "/screens/") + in_name));
  }
};

}  // namespace pet_test
