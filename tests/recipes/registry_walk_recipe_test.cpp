// The registries' walks of the shared test support reach this program's kinds as they reach the
// game's: its side dungeon is entered by a tap on its card (dragged into view) and its lobby menu
// opens its window; its card's registration left out, the walk names the kind; and a card past
// the sprites a page's list recycles is built by a drag and entered.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_normal/list/item.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_normal/list/list.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/card_registry.h"
#include "contents/dungeon/ui/dungeon_select/list_page_abstract.h"
#include "contents/dungeon/ui/dungeon_select/tab_list.h"
#include "platform/display/button.h"
#include "recipes/recipe_ids.h"
#include "support/hud_walk.h"
#include "support/registry_walk.h"
#include "support/whole_game.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::test::recipes {
namespace {

namespace sel = contents::dungeon::ui::dungeon_select;
namespace list = sel::dungeon_special::list;
using common_lib::stage::stage_ids::ID_DUNGEON_RECIPE;

class recipe_walk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game_.boot({.folder = whole_game::test_folder("recipes")}));
    ASSERT_TRUE(game_.to_lobby(prepare_dungeon_entries));
    game_.run_ms(3500);  // the entry curtain fades out
  }
  void TearDown() override { game_.shut_down(); }

  static bool holds(const std::vector<std::string>& in_names, const std::string& in_name) {
    return std::find(in_names.begin(), in_names.end(), in_name) != in_names.end();
  }

  whole_game game_;
};

TEST_F(recipe_walk, the_walks_enter_the_recipes_dungeon_by_its_card_and_open_its_menus_window) {
  std::vector<std::string> walked;
  EXPECT_EQ(walk_dungeons(game_, &walked), std::vector<std::string>{});
  EXPECT_TRUE(holds(walked, "ID_DUNGEON_RECIPE"));
  walked.clear();
  std::vector<std::string> no_window;
  EXPECT_EQ(walk_lobby_menus(game_, &no_window, &walked), std::vector<std::string>{});
  EXPECT_TRUE(holds(walked, "TYPE_RECIPE"));
  EXPECT_FALSE(holds(no_window, "TYPE_RECIPE"));
}

TEST_F(recipe_walk, a_side_dungeon_left_without_its_card_is_named_by_the_walk) {
  const auto card = list::side_dungeon_card_registry::remove(ID_DUNGEON_RECIPE);
  ASSERT_TRUE(card) << "the recipe registers its card";
  const auto faults = walk_dungeons(game_);
  (void)list::side_dungeon_card_registry::add(*card);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0], "ID_DUNGEON_RECIPE: no card on a tab of the dungeon selection enters it");
}

// The normal page is a fixed list of the game's cards, each page's list recycling 4 card sprites.
// Here the trial's card stands last, past the sprites (the fire mountain's card again in its
// place), made as the list makes its own: no sprite shows it, so it has no button until a drag
// brings it in; the walk drags the list, and its tap enters the trial.
TEST_F(recipe_walk, a_card_past_the_normal_pages_sprites_is_built_by_a_drag_and_entered) {
  namespace normal = sel::dungeon_normal::list;
  constexpr int tab = sel::tab_list::TAB_NORMAL_DUNGEON;
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  ASSERT_TRUE(popups.show(common_lib::popup::popup_enums::POPUP_DUNGEON_SELECT, std::any(tab)));
  std::shared_ptr<sel::dungeon_select> w;
  ASSERT_TRUE(game_.frames_until(
      [&] {
        w = std::dynamic_pointer_cast<sel::dungeon_select>(
            popups.get_popup(common_lib::popup::popup_enums::POPUP_DUNGEON_SELECT));
        return w && w->current_page() && w->current_page()->type() == tab;
      },
      2000));
  game_.run_ms(700);
  auto page = std::dynamic_pointer_cast<sel::list_page_abstract>(w->page(tab));
  ASSERT_TRUE(page && page->list());
  const auto rows = page->list();
  ASSERT_EQ(rows->item_sprite_count(), normal::list::SPRITES);
  std::vector<int> types;
  for (std::size_t i = 0; i < rows->item_count(); ++i) {
    auto c = std::dynamic_pointer_cast<normal::item>(rows->get_item(static_cast<int>(i)));
    ASSERT_TRUE(c);
    types.push_back(c->type() == normal::item::TYPE_TRIAL ? normal::item::TYPE_FIRE_MOUNTAIN : c->type());
  }
  ASSERT_GE(types.size(), normal::list::SPRITES) << "the page's own cards fill its sprites";
  types.push_back(normal::item::TYPE_TRIAL);
  // As the list fills itself: a card it holds takes the entry, a new card is made past them.
  rows->reset();
  for (int type : types)
    if (!rows->add_info(std::any(type))) rows->add(std::make_shared<normal::item>(w->atlas(), rows.get()), type);
  ASSERT_EQ(rows->item_count(), types.size());
  auto added = std::dynamic_pointer_cast<normal::item>(rows->get_item(static_cast<int>(types.size()) - 1));
  ASSERT_TRUE(added);
  EXPECT_FALSE(added->btn_enter()) << "no sprite shows a card past the sprites before a drag";

  const auto trial = static_cast<unsigned>(common_lib::stage::stage_enum::ID_DUNGEON_TRIAL);
  const auto reach = reach_dungeon_card(game_, tab, trial);
  ASSERT_TRUE(reach.enter) << "after " << reach.drags << " drags";
  EXPECT_GE(reach.drags, 1);
  EXPECT_EQ(reach.enter, added->btn_enter() ? added->btn_enter()->btn().get() : nullptr);
  EXPECT_EQ(rows->item_sprite_count(), normal::list::SPRITES) << "the sprites are recycled";
  EXPECT_EQ(enter_by_card(game_, *reach.enter, trial), "");
}

// The recipe's stage, the smallest whole battle stage, is walked by the battle-HUD walk as the
// game's are: its bar shows once its fight starts, and every button it joined is reached and
// does what it is for.
TEST(recipe_hud_walk, the_recipes_battle_bar_is_walked_as_the_games_are) {
  whole_game game;
  ASSERT_TRUE(game.boot({.folder = whole_game::test_folder("recipes_hud")}));
  ASSERT_TRUE(game.to_lobby(prepare_battle_huds));
  game.run_ms(3500);  // the entry curtain fades out
  std::vector<std::string> walked;
  const auto faults = walk_battle_huds(game, &walked);
  game.shut_down();
  EXPECT_NE(std::find(walked.begin(), walked.end(), "ID_DUNGEON_RECIPE"), walked.end());
  for (const auto& fault : faults)
    if (fault.rfind("ID_DUNGEON_RECIPE:", 0) == 0) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace vesk::test::recipes
