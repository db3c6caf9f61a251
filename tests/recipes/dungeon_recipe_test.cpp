// The side-dungeon recipe: the stage kind's registered facts as the stage registry, the
// converter and the dungeon records give them, its card in the special list, and a run entered
// by a tap on that card, as a player reaches it, that ends on the kind's result window and
// leaves for the lobby.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/stage/stage_kind_registry.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/card_registry.h"
#include "logic/lang/lang_enum.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "recipes/dungeon/recipe_result.h"
#include "recipes/dungeon/stage_dungeon_recipe.h"
#include "recipes/recipe_game.h"
#include "recipes/recipe_ids.h"
#include "support/registry_walk.h"
#include "support/stage_kinds.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::test::recipes {
namespace {

namespace popup_ids = common_lib::popup::popup_ids;
using common_lib::stage::stage_enum;
using common_lib::stage::stage_manager;
using contents::dungeon::logic::dungeon_info_manager;
using ui::popup::gpu::popup_manager;
namespace sel = contents::dungeon::ui::dungeon_select;

using common_lib::stage::stage_ids::ID_DUNGEON_RECIPE;

using dungeon_recipe = recipe_game;

TEST_F(dungeon_recipe, the_kind_is_built_a_dungeon_in_the_build_order_with_its_record_and_its_card) {
  expect_stage_kinds({{.id = ID_DUNGEON_RECIPE,
                       .game_type = GAME_TYPE_DUNGEON_RECIPE,
                       .group = common_lib::stage::stage_group::dungeon,
                       .hero_use = false,
                       .camera = common_lib::stage::stage_camera_mode::enemy_stand,
                       .name_key = &logic::lang::lang_enum::DUNGEON,
                       .party_slots = 6,
                       .enter_lv = 1}});
  auto& stages = stage_manager::getInstance();
  EXPECT_TRUE(std::dynamic_pointer_cast<dungeon::stage_dungeon_recipe>(stages.get_stage(ID_DUNGEON_RECIPE)));
  EXPECT_TRUE(stages.is_stage_built(ID_DUNGEON_RECIPE));
  // Built among the battle stages, which come before the lobby.
  const auto order = stage_manager::build_order();
  const auto at = std::find(order.begin(), order.end(), ID_DUNGEON_RECIPE);
  ASSERT_NE(at, order.end());
  EXPECT_LT(at - order.begin(), std::find(order.begin(), order.end(), stage_enum::ID_WORLD) - order.begin());

  // Its record, last in the records' walk.
  auto& records = dungeon_info_manager::getInstance();
  ASSERT_NE(records.get_item(ID_DUNGEON_RECIPE), nullptr);
  EXPECT_EQ(records.get_name(ID_DUNGEON_RECIPE), "던전");
  EXPECT_EQ(records.get_enter_enable_stage_lv(ID_DUNGEON_RECIPE), 1);
  ASSERT_NE(records.get_party_data(ID_DUNGEON_RECIPE), nullptr);
  EXPECT_EQ(records.get_party_data(ID_DUNGEON_RECIPE)->size(), 6u);
  EXPECT_EQ(common_lib::stage::stage_kind_registry::records().back()->id, ID_DUNGEON_RECIPE);

  // Its card, last in the special list.
  const auto cards = sel::dungeon_special::list::side_dungeon_card_registry::dungeons();
  ASSERT_FALSE(cards.empty());
  std::string after;
  for (auto at = std::find(cards.begin(), cards.end(), static_cast<int32_t>(ID_DUNGEON_RECIPE)); at != cards.end();)
    if (++at != cards.end())
      if (const auto* kind = common_lib::stage::stage_kind_registry::find(*at))
        after += std::string(" ") + kind->constant;
  EXPECT_EQ(cards.back(), static_cast<int32_t>(ID_DUNGEON_RECIPE))
      << "the recipe's card (.order 30) stands last only while every game side card's .order is below 30; after it:"
      << after;
}

TEST_F(dungeon_recipe, entered_from_its_card_a_run_ends_on_its_result_window_which_leaves_for_the_lobby) {
  ASSERT_TRUE(lobby());
  // The side dungeons open once the main dungeon is past their entry level.
  dungeon_info_manager::getInstance().get_item(stage_enum::ID_DUNGEON_STORY)->reset_stage(10, 10, 10);
  // Its card is the special list's third, past the list's right edge: the player drags the list
  // to bring it in, then taps its enter button.
  EXPECT_EQ(enter_dungeon(game_, ID_DUNGEON_RECIPE), "");
  auto& popups = popup_manager::getInstance();
  auto& stages = stage_manager::getInstance();
  ASSERT_EQ(stages.current_stage_id(), ID_DUNGEON_RECIPE);
  EXPECT_TRUE(stages.is_current_stage_dungeon());
  std::shared_ptr<dungeon::recipe_result> result;
  ASSERT_TRUE(frames_until(
      [&] {
        result = std::dynamic_pointer_cast<dungeon::recipe_result>(popups.get_popup(popup_ids::POPUP_RECIPE_RESULT));
        return result && result->is_built() && popups.is_show(popup_ids::POPUP_RECIPE_RESULT);
      },
      20000))
      << "the run ends on the kind's result window";
  run_ms(700);
  EXPECT_EQ(result->dungeon_index(), static_cast<int32_t>(ID_DUNGEON_RECIPE));
  EXPECT_EQ(result->txt_title()->text(), "던전 결과");
  EXPECT_EQ(result->txt_plays()->text(), "1") << "the run counts in the dungeon's own record";
  EXPECT_TRUE(capture("recipe_dungeon_result.png"));

  ASSERT_TRUE(result->btn_leave() && result->btn_leave()->btn());
  tap(*result->btn_leave()->btn());
  EXPECT_TRUE(frames_until([&] { return stages.current_stage_id() == stage_enum::ID_WORLD; }, 5000));
}

}  // namespace
}  // namespace vesk::test::recipes
