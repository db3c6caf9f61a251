// The equipment tutorial played in a battle on the real screens: the pause menu's draw
// menu, the pick shop's premium weapon cards (both draws give the tutorial's weapon), the
// pick shop closed, then in hero management one weapon disassembled and the other
// reinforced for free, and every window closed again.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "common_lib/image/image_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/equipment_card/equipment_card_info_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/logic/info/equipment_info_struct.h"
#include "equipment/equipment_fixture.h"
#include "logic/services/ingredient_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "platform/display/asset_store.h"
#include "platform/display/placeholder.h"
#include "server/net_test_env.h"
#include "tutorial/logic/type/feature/type_equipment.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial_fixture.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::tutorial_test {
namespace {

using tutorial::tutorial_enum;
using tutorial::logic::type::feature::type_equipment;
namespace eq = contents::equipment::logic;

tutorial::tutorial_manager& manager() { return tutorial::tutorial_manager::getInstance(); }
bool is_done(int in_id) { return tutorial::tutorial_data_manager::getInstance().is_exist(in_id); }

constexpr int TYPE_WEAPON = 0;
constexpr int INGREDIENT_TYPES = 4;

// The weapons of that record in the inventory.
std::vector<std::shared_ptr<eq::info::equipment_info>> weapons_of(int in_equipment_index) {
  std::vector<std::shared_ptr<eq::info::equipment_info>> out;
  auto& inventory = eq::info::equipment_info_manager::getInstance();
  if (const auto* bucket = inventory.get_item(TYPE_WEAPON))
    for (int32_t index : bucket->index_vec())
      if (auto item = inventory.get_info_using_inventory_index(index);
          item && item->equipment_index() == in_equipment_index)
        out.push_back(item);
  return out;
}

int ingredients_held() {
  int sum = 0;
  for (int type = 0; type < INGREDIENT_TYPES; ++type) sum += logic::services::ingredients().get_count(type);
  return sum;
}

class equipment_tutorial : public battle_tutorial_fixture {
 protected:
  void SetUp() override {
    battle_tutorial_fixture::SetUp();
    test::load_equipment_tables();
    // Item pictures load, so that the new item's reveal runs to its end.
    common_lib::image::image_manager::getInstance().asset_store().add_atlas(
        common_lib::image::image_manager::TEXTURE_ATLAS_EQUIPMENT, platform::placeholder::make_atlas("equipment"));
    eq::info::equipment_info_manager::getInstance().reset(false);
    // The draws ask the server's contents to be reachable.
    test::go_online();
    add_kind<type_equipment>(tutorial_enum::TYPE_EQUIPMENT);
  }
};

// From the start to the end with a tap on each pointed control: the two cards are spent
// on two tutorial weapons, one is disassembled into ingredients, the other reinforced to
// level 1 without paying, and the id is on record once, from the first step.
TEST_F(equipment_tutorial, draws_disassembles_and_reinforces_through_the_real_screens) {
  enter_battle_stage();
  auto& cards = eq::equipment_card::equipment_card_info_manager::getInstance();
  auto& user = logic::user::user_data::getInstance();
  const int cards_before = cards.get_count(type_equipment::CARD_TYPE_WEAPON_PREMIUM);
  const int ingredients_before = ingredients_held();
  const double points_before = user.rebirth_point();
  ASSERT_TRUE(weapons_of(type_equipment::EQUIPMENT_INDEX_FOR_TUTO).empty());

  ASSERT_TRUE(manager().start(tutorial_enum::TYPE_EQUIPMENT));
  ASSERT_TRUE(run_until_loaded());
  EXPECT_TRUE(is_done(tutorial_enum::TYPE_EQUIPMENT)) << "recorded with the grant, before the player acts";
  EXPECT_EQ(cards.get_count(type_equipment::CARD_TYPE_WEAPON_PREMIUM), cards_before + 2);
  open_pause_menu();
  // The pause menu reported its show; the heroine's first line waits for a touch.
  ASSERT_EQ(manager().current_step(), 4);

  // Touched: the draw menu, the equipment gate, the card entry, the new item's close
  // button (twice each), the pick shop's close, the hero menu, the slot, the disassemble
  // buttons of the detail and of the popup, its confirm, the second slot, the
  // reinforcement button, the reinforce and close buttons, hero management's close and
  // the pause menu's close. Lines go on by a touch anywhere; the rest wait for a show.
  const int touched[] = {6, 9, 12, 16, 18, 22, 24, 26, 29, 31, 34, 37, 39, 41, 45, 48, 50, 52};
  const int talks[] = {4, 14, 20, 35, 43, 46};
  const int waits[] = {7, 10, 13, 19, 27, 32, 42};
  const auto listed = [](const auto& in_list, int in_step) {
    return std::find(std::begin(in_list), std::end(in_list), in_step) != std::end(in_list);
  };
  std::vector<int> seen;
  for (int guard = 0; guard < 120 && manager().is_playing(0); ++guard) {
    const int step = manager().current_step();
    const bool touch = listed(touched, step);
    const bool talk = listed(talks, step);
    ASSERT_TRUE(touch || talk || listed(waits, step)) << "stuck at step " << step;
    if (seen.empty() || seen.back() != step) seen.push_back(step);
    // The remaining weapon's slot, pointed at in the shrunk hero window.
    if (step == 39) shot("tutorial_equipment_slot.png");
    if (touch) tap_hole();
    if (talk) tap_at(680, 100);
    run(500);
    if (step == 34) {
      EXPECT_EQ(weapons_of(type_equipment::EQUIPMENT_INDEX_FOR_TUTO).size(), 1u) << "one weapon disassembled";
      shot("tutorial_equipment_disassembled.png");
    }
    if (step == 45) {
      const auto left = weapons_of(type_equipment::EQUIPMENT_INDEX_FOR_TUTO);
      ASSERT_EQ(left.size(), 1u);
      EXPECT_EQ(left.front()->reinforcement_lv(), 1);
    }
  }
  EXPECT_FALSE(manager().is_playing(0)) << "left at step " << manager().current_step();
  // Every control was reached in the order of the script, none passed by a second
  // report; only the draws' animations keep a loading step on screen.
  EXPECT_EQ(seen, (std::vector<int>{4,  6,  9,  12, 13, 14, 16, 18, 19, 20, 22, 24, 26,
                                    29, 31, 34, 35, 37, 39, 41, 43, 45, 46, 48, 50, 52}));

  EXPECT_EQ(cards.get_count(type_equipment::CARD_TYPE_WEAPON_PREMIUM), cards_before) << "both cards spent";
  const auto left = weapons_of(type_equipment::EQUIPMENT_INDEX_FOR_TUTO);
  ASSERT_EQ(left.size(), 1u) << "two drawn, one disassembled";
  EXPECT_EQ(left.front()->reinforcement_lv(), 1);
  EXPECT_GT(ingredients_held(), ingredients_before) << "the disassembly gave its ingredients";
  EXPECT_EQ(user.rebirth_point(), points_before) << "the tutorial's reinforcement is free";
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  for (unsigned kind : {common_lib::popup::popup_enums::POPUP_PAUSE, common_lib::popup::popup_enums::POPUP_PICK_SHOP,
                        common_lib::popup::popup_enums::POPUP_HERO_MANAGE,
                        common_lib::popup::popup_enums::POPUP_EQUIPMENT_REINFORCEMENT,
                        common_lib::popup::popup_enums::POPUP_EQUIPMENT_DISASSEMBLE})
    EXPECT_FALSE(popups.is_show(kind)) << kind;
  EXPECT_TRUE(is_done(tutorial_enum::TYPE_EQUIPMENT));
  EXPECT_FALSE(manager().start(tutorial_enum::TYPE_EQUIPMENT)) << "recorded once";
}

}  // namespace
}  // namespace vesk::tutorial_test
