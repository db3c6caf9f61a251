// The registries' walks of the shared test support reach this program's kinds as they reach the
// game's: its side dungeon is entered by a tap on its card (dragged into view) and its lobby menu
// opens its window; and its card's registration left out, the walk names the kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/card_registry.h"
#include "recipes/recipe_ids.h"
#include "support/registry_walk.h"
#include "support/whole_game.h"

namespace vesk::test::recipes {
namespace {

namespace list = contents::dungeon::ui::dungeon_select::dungeon_special::list;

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
  EXPECT_EQ(walk_side_dungeons(game_, &walked), std::vector<std::string>{});
  EXPECT_TRUE(holds(walked, "ID_DUNGEON_RECIPE"));
  walked.clear();
  std::vector<std::string> no_window;
  EXPECT_EQ(walk_lobby_menus(game_, &no_window, &walked), std::vector<std::string>{});
  EXPECT_TRUE(holds(walked, "TYPE_RECIPE"));
  EXPECT_FALSE(holds(no_window, "TYPE_RECIPE"));
}

TEST_F(recipe_walk, a_side_dungeon_left_without_its_card_is_named_by_the_walk) {
  const auto card = list::side_dungeon_card_registry::remove(common_lib::stage::stage_ids::ID_DUNGEON_RECIPE);
  ASSERT_TRUE(card) << "the recipe registers its card";
  const auto faults = walk_side_dungeons(game_);
  (void)list::side_dungeon_card_registry::add(*card);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0], "ID_DUNGEON_RECIPE: no card on a tab of the dungeon selection enters it");
}

}  // namespace
}  // namespace vesk::test::recipes
