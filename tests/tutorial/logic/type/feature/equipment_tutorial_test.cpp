// The equipment tutorial played in a battle on the real screens: the pause menu's draw
// menu, the pick shop's premium weapon cards (both draws give the tutorial's weapon), the
// pick shop closed, then in hero management one weapon disassembled and the other
// reinforced for free, and every window closed again; and the run ended by a failed
// disassembly.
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
#include "contents/equipment/ui/disassemble/equipment_disassemble.h"
#include "logic/services/ingredient_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "platform/display/asset_store.h"
#include "platform/display/placeholder.h"
#include "support/equipment_fixture.h"
#include "support/server/net_test_env.h"
#include "support/tutorial_fixture.h"
#include "tutorial/logic/type/feature/type_equipment.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::tutorial_test {
namespace {

using tutorial::tutorial_enum;
using tutorial::logic::type::feature::type_equipment;
namespace eq = contents::equipment::logic;

constexpr int TYPE_WEAPON = 0;
constexpr int INGREDIENT_TYPES = 4;
constexpr int STEP_END = 53;

// How each step goes on. Touched: the draw menu, the equipment gate, the card entry, the
// new item's close button (twice each), the pick shop's close, the hero menu, the slot,
// the disassemble buttons of the detail and of the popup, its confirm, the second slot,
// the reinforcement button, the reinforce and close buttons, hero management's close and
// the pause menu's close. Lines go on by a touch anywhere; the rest wait for a show.
constexpr int TOUCHED[] = {6, 9, 12, 16, 18, 22, 24, 26, 29, 31, 34, 37, 39, 41, 45, 48, 50, 52};
constexpr int TALKS[] = {4, 14, 20, 35, 43, 46};
constexpr int WAITS[] = {7, 10, 13, 19, 27, 32, 42};
template <class L>
bool listed(const L& in_list, int in_step) {
  return std::find(std::begin(in_list), std::end(in_list), in_step) != std::end(in_list);
}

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
    enter_battle_stage();
  }
  // Starts the run and opens the pause menu, which reports its show: the heroine's first
  // line waits for a touch.
  void start_run() {
    ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_EQUIPMENT));
    ASSERT_TRUE(run_until_loaded());
    open_pause_menu();
    ASSERT_EQ(mgr().current_step(), 4);
  }
  // Goes on as the player would, a touch for each step, until the step in_until shows or
  // the run ends; every step met is added to seen_.
  void play_until(int in_until) {
    for (int guard = 0; guard < 120 && mgr().is_playing(0); ++guard) {
      const int step = mgr().current_step();
      if (seen_.empty() || seen_.back() != step) seen_.push_back(step);
      if (step >= in_until) return;
      const bool touch = listed(TOUCHED, step);
      const bool talk = listed(TALKS, step);
      ASSERT_TRUE(touch || talk || listed(WAITS, step)) << "stuck at step " << step;
      if (touch) tap_hole();
      if (talk) tap_at(680, 100);
      run(500);
    }
  }
  static std::size_t tutorial_weapons() { return weapons_of(type_equipment::EQUIPMENT_INDEX_FOR_TUTO).size(); }
  std::vector<int> seen_;
};

// From the start to the end with a tap on each pointed control: the two cards are spent
// on two tutorial weapons, one is disassembled into ingredients, the other reinforced to
// level 1 for nothing though the player could pay, and the id is on record once, from
// the first step.
TEST_F(equipment_tutorial, draws_disassembles_and_reinforces_through_the_real_screens) {
  auto& cards = eq::equipment_card::equipment_card_info_manager::getInstance();
  auto& user = logic::user::user_data::getInstance();
  ASSERT_TRUE(user.rebirth_point_add(1e9, "test", false));
  for (int type = 0; type < INGREDIENT_TYPES; ++type)
    ASSERT_TRUE(logic::services::ingredients().take_item(type, 500, false));
  const int cards_before = cards.get_count(type_equipment::CARD_TYPE_WEAPON_PREMIUM);
  const int ingredients_before = ingredients_held();
  ASSERT_EQ(tutorial_weapons(), 0u);

  start_run();
  EXPECT_TRUE(is_done(tutorial_enum::TYPE_EQUIPMENT)) << "recorded with the grant, before the player acts";
  EXPECT_EQ(cards.get_count(type_equipment::CARD_TYPE_WEAPON_PREMIUM), cards_before + 2);
  // Up to the second slot: both drawn, one disassembled.
  play_until(39);
  ASSERT_EQ(mgr().current_step(), 39);
  EXPECT_EQ(cards.get_count(type_equipment::CARD_TYPE_WEAPON_PREMIUM), cards_before) << "both cards spent";
  EXPECT_EQ(tutorial_weapons(), 1u) << "two drawn, one disassembled";
  const int ingredients_disassembled = ingredients_held();
  EXPECT_GT(ingredients_disassembled, ingredients_before) << "the disassembly gave its ingredients";
  const double points = user.rebirth_point();
  // The remaining weapon's slot, pointed at in the shrunk hero window.
  shot("tutorial_equipment_slot.png");

  play_until(STEP_END);
  EXPECT_FALSE(mgr().is_playing(0)) << "left at step " << mgr().current_step();
  // Every control was reached in the order of the script, none passed by a second
  // report; only the draws' animations keep a loading step on screen.
  EXPECT_EQ(seen_, (std::vector<int>{4,  6,  9,  12, 13, 14, 16, 18, 19, 20, 22, 24, 26,
                                     29, 31, 34, 35, 37, 39, 41, 43, 45, 46, 48, 50, 52}));
  const auto left = weapons_of(type_equipment::EQUIPMENT_INDEX_FOR_TUTO);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left.front()->reinforcement_lv(), 1);
  EXPECT_EQ(user.rebirth_point(), points) << "the tutorial's reinforcement is free";
  EXPECT_EQ(ingredients_held(), ingredients_disassembled) << "and takes no ingredients";
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  for (unsigned kind : {common_lib::popup::popup_enums::POPUP_PAUSE, common_lib::popup::popup_enums::POPUP_PICK_SHOP,
                        common_lib::popup::popup_enums::POPUP_HERO_MANAGE,
                        common_lib::popup::popup_enums::POPUP_EQUIPMENT_REINFORCEMENT,
                        common_lib::popup::popup_enums::POPUP_EQUIPMENT_DISASSEMBLE})
    EXPECT_FALSE(popups.is_show(kind)) << kind;
  EXPECT_TRUE(is_done(tutorial_enum::TYPE_EQUIPMENT));
  EXPECT_FALSE(mgr().start(tutorial_enum::TYPE_EQUIPMENT)) << "recorded once";
}

// The item goes while the disassembly popup points at its button: the disassembly fails,
// the popup closes and the run ends, still on record; the other weapon stays.
TEST_F(equipment_tutorial, failed_disassembly_closes_the_popup_and_ends_the_run) {
  start_run();
  play_until(34);
  ASSERT_EQ(mgr().current_step(), 34);
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  auto window = std::dynamic_pointer_cast<contents::equipment::ui::disassemble::equipment_disassemble>(
      popups.get_popup(common_lib::popup::popup_enums::POPUP_EQUIPMENT_DISASSEMBLE));
  ASSERT_TRUE(window);
  ASSERT_TRUE(eq::info::equipment_info_manager::getInstance().remove_item(window->inventory_index(), false));
  tap_hole();
  run(500);
  EXPECT_FALSE(mgr().is_playing(0));
  EXPECT_FALSE(popups.is_show(common_lib::popup::popup_enums::POPUP_EQUIPMENT_DISASSEMBLE));
  EXPECT_TRUE(is_done(tutorial_enum::TYPE_EQUIPMENT));
  EXPECT_EQ(tutorial_weapons(), 1u);
}

}  // namespace
}  // namespace vesk::tutorial_test
