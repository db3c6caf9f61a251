// The lobby-menu recipe: the recipe's menu stands in the lobby at its spot, clear of every other
// control, and its tap opens the recipe's window, which its button closes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common_lib/stage/stage_manager.h"
#include "platform/display/button.h"
#include "platform/display/display_stage.h"
#include "platform/display/text_field.h"
#include "recipes/recipe_game.h"
#include "recipes/recipe_ids.h"
#include "recipes/window/menu_recipe.h"
#include "recipes/window/recipe_window.h"
#include "stages/world/game_ui/btn_start.h"
#include "stages/world/game_ui/menu/menu_registry.h"
#include "stages/world/scene/ui_scene.h"
#include "stages/world/stage_world.h"
#include "support/layout_check.h"
#include "ui/common/profile.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::test::recipes {
namespace {

namespace popup_ids = common_lib::popup::popup_ids;
namespace menu = stages::world::game_ui::menu;
using ui::popup::gpu::popup_manager;

using window_recipe = recipe_game;

TEST_F(window_recipe, the_menu_stands_clear_at_its_lobby_spot_and_its_tap_opens_the_window_its_button_closes) {
  // Everything below needs the lobby's scene, so a failed entry ends the test here instead of
  // reaching a null stage.
  ASSERT_TRUE(lobby());
  auto world = std::dynamic_pointer_cast<stages::world::stage_world>(
      common_lib::stage::stage_manager::getInstance().get_stage(common_lib::stage::stage_enum::ID_WORLD));
  ASSERT_TRUE(world && world->ui_scene());
  const auto& scene = *world->ui_scene();
  // The cast gives null both when no menu of this type was made and when the type is held by
  // another class, so the assertion below covers both.
  auto* m = dynamic_cast<menu_recipe*>(scene.get_menu(common_lib::menu::menu_ids::TYPE_RECIPE));
  ASSERT_NE(m, nullptr) << "the lobby makes the registered menu";
  // The expected spot is computed for a stage 1360 wide, the same width the bounds check below
  // uses.
  const auto spot = menu::lobby_slot::right({.width = 1360}, 3);
  EXPECT_FLOAT_EQ(m->x(), static_cast<float>(spot.x));
  EXPECT_FLOAT_EQ(m->y(), static_cast<float>(spot.y));
  // Its spot covers no other control of the lobby.
  std::vector<layout_box> boxes;
  // Hidden menus are left out, since they cover nothing on screen. The recipe's own menu goes
  // through the same loop, so it is compared with the others.
  for (const auto& one : scene.menus())
    if (one->visible())
      boxes.push_back({"menu " + std::to_string(one->type()), one->get_bounds(display_.get()), one.get()});
  boxes.push_back({"start", scene.btn_start()->get_bounds(display_.get()), scene.btn_start().get()});
  boxes.push_back({"option", scene.btn_option()->get_bounds(display_.get()), scene.btn_option().get()});
  boxes.push_back({"profile", scene.profile()->get_bounds(display_.get()), scene.profile().get()});
  // Comparing with an empty list, rather than checking a count, makes a failure print the entries
  // that were reported.
  EXPECT_EQ(layout_overlaps(boxes, 0), std::vector<std::string>{});
  EXPECT_EQ(layout_outside(boxes, {0, 0, 1360, 768}), std::vector<std::string>{});

  auto& popups = popup_manager::getInstance();
  ASSERT_TRUE(m->btn());
  // Shows that the window is closed beforehand, so finding it open later can be put down to the
  // tap.
  EXPECT_FALSE(popups.is_show(popup_ids::POPUP_RECIPE_WINDOW));
  tap(*m->btn());
  std::shared_ptr<recipe_window> w;
  // The window need not be ready in the frame of the tap, so frames run until it exists, is built
  // and is shown, with 2000 as the limit. The lambda stores the window in w, which the checks
  // below use.
  ASSERT_TRUE(frames_until(
      [&] {
        w = std::dynamic_pointer_cast<recipe_window>(popups.get_popup(popup_ids::POPUP_RECIPE_WINDOW));
        return w && w->is_built() && popups.is_show(popup_ids::POPUP_RECIPE_WINDOW);
      },
      2000))
      << "the tap on the menu opens the recipe's window";
  run_ms(700);
  EXPECT_EQ(w->txt_title()->text(), "본보기 창") << "its title is its own named text";
  EXPECT_TRUE(capture("recipe_menu_window.png"));

  // Both pointers are dereferenced by the tap that follows, so a missing one must stop the test.
  ASSERT_TRUE(w->btn_close() && w->btn_close()->btn());
  tap(*w->btn_close()->btn());
  // The manager is asked, not w: w still shares ownership, so the object outlives its closing and
  // its existence would prove nothing.
  EXPECT_TRUE(frames_until([&] { return !popups.is_show(popup_ids::POPUP_RECIPE_WINDOW); }, 2000));
}

}  // namespace
}  // namespace vesk::test::recipes
