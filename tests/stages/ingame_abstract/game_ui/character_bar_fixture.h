#pragma once
// Set-up of the character bar tests: the HUD fixture's display stage and atlases, the
// heroine's fresh record, owned pets at a level and star with a party of the current
// stage, gold in the wallet, recorders of the level-up effects and the pet-level
// mission, the pets' skill records, and the bar built and shown at its place in the battle HUD (114, 610).
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "hud_fixture.h"
#include "logic/battle/battle_manager.h"
#include "logic/formula/formula_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/user/user_data.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "stages/ingame_abstract/game_ui/character_info.h"
#include "stages/ingame_abstract/game_ui/character_info_abstract.h"
#include "stages/ingame_abstract/game_ui/character_info_dungeon.h"
#include "stages/ingame_abstract/game_ui/character_info_item_abstract.h"
#include "support/fake_services.h"
#include "support/skill_tables.h"

namespace character_bar_test {

namespace game_ui = vesk::stages::ingame_abstract::game_ui;
using vesk::logic::game::game_enum;

class character_bar_fixture : public hud_test::hud_fixture {
 public:
  void SetUp() override {
    hud_fixture::SetUp();
    // The pets' skill records, which the skill overlays read.
    vesk::test::load_skill_tables();
    set_stage(20);
    using namespace vesk::obj;
    hero::logic::info::hero_info_manager::getInstance().reset();
    pet::logic::data::local_data::getInstance().clear();
    (void)pet::logic::info::pet_info_manager::getInstance().reset();
    (void)pet::logic::party_info::pet_party_info_manager::getInstance().reset();
    pet::logic::pet_manager::getInstance().clear();
    vesk::logic::user::user_data::getInstance().clear();
    listen_hub(game_enum::EVENT_MAKE_LEVEL_UP_EFFECT);
    listen_hub(game_enum::EVENT_SET_LEVEL_UP_MODE);
    listen_hub(game_enum::EVENT_LEVEL_UP_ALL_COMPLETE);
    vesk::test::fake<vesk::test::fake_mission>().on_set_value = [this](int32_t in_index, int32_t in_value, bool) {
      missions_.push_back({in_index, in_value});
    };
  }
  void TearDown() override {
    if (bar_) bar_->dispose();
    bar_.reset();
    vesk::obj::pet::logic::data::local_data::getInstance().clear();
    vesk::test::clear_skill_tables();
    hud_fixture::TearDown();
  }

  // Owns the pets (level, star) and fills the party of the current stage: a negative
  // entry is a free place.
  static void party(std::initializer_list<int> in_slots, int in_lv = 10, int in_star = 3) {
    using namespace vesk::obj::pet::logic;
    auto* slots = pet_manager::getInstance().get_party_data_vec(-1);
    ASSERT_NE(slots, nullptr);
    slots->assign(in_slots.begin(), in_slots.end());
    for (int index : in_slots) {
      if (index < 0) continue;
      auto& records = info::pet_info_manager::getInstance();
      auto* info = records.get_item(index) ? records.get_item(index) : records.add_item(index, false);
      ASSERT_NE(info, nullptr) << index;
      info->set_level(in_lv);
      info->set_star(in_star);
    }
  }
  static void set_gold(double in_gold) {
    auto& wallet = vesk::logic::user::user_data::getInstance();
    wallet.clear();
    ASSERT_TRUE(in_gold <= 0 || wallet.gold_add(in_gold, "test", false));
  }
  static double gold() { return vesk::logic::user::user_data::getInstance().gold(); }
  static double pet_cost(int in_lv, int in_star = 3) {
    return vesk::logic::formula::formula_manager::getInstance().get_level_up_cost(in_lv, in_star);
  }
  static vesk::obj::hero::logic::info::hero_info& heroine() {
    return *vesk::obj::hero::logic::info::hero_info_manager::getInstance().info();
  }
  static vesk::obj::pet::logic::info::pet_info& pet(int in_index) {
    return *vesk::obj::pet::logic::info::pet_info_manager::getInstance().get_item(in_index);
  }
  static void send_mode(int in_mode) {
    vesk::logic::game::game_manager::getInstance().dispatch_event(game_enum::EVENT_CHANGE_CHARACTER_INFO_BTN_MODE,
                                                                  in_mode);
  }
  static void send(const char* in_event) { vesk::logic::game::game_manager::getInstance().dispatch_event(in_event); }

  // The bar at its HUD place, shown at once.
  template <class BAR = game_ui::character_info>
  BAR& build() {
    auto bar = BAR::create();
    bar_ = bar;
    bar_->set_position(114, 610);
    root_->add_child(bar_);
    bar_->set_visible(true);
    bar_->set_alpha(1);
    // The frame clock settles: a hold counts from the next frame on.
    frames(2, 10);
    return *bar;
  }
  game_ui::character_info_item_abstract& slot(std::size_t in_at) const { return *bar_->item_vec().at(in_at); }
  // The units whose level-up effect was asked for, in order.
  std::vector<std::pair<int, int>> effects() {
    std::vector<std::pair<int, int>> out;
    for (const auto& s : sends(game_enum::EVENT_MAKE_LEVEL_UP_EFFECT)) {
      const auto& d = std::any_cast<const vesk::logic::battle::battle_manager::level_up_effect_data&>(s.data);
      out.emplace_back(d.unit_type, d.unit_index);
    }
    return out;
  }

  std::shared_ptr<game_ui::character_info_abstract> bar_;
  std::vector<std::pair<int32_t, int32_t>> missions_;
};

}  // namespace character_bar_test
