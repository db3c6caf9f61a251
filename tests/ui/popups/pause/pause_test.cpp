// The pause popup's grid holds the lobby's menus: the bolteron return in the bolteron
// dungeon, the rebirth menu elsewhere; the dungeon menu does nothing on a side dungeon. A cell
// opens its window through the popup's join of the name its button declares.
#include "ui/popups/pause/pause.h"

#include <algorithm>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "stages/dungeon_bolteron/stage_dungeon_bolteron.h"
#include "stages/dungeon_time_attack/stage_dungeon_time_attack.h"
#include "stages/world/game_ui/menu/menu_abstract.h"
#include "stages/world/game_ui/menu/menu_factory.h"
#include "support/layout_check.h"
#include "support/overlay_fixture.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/util/gpu/text_button.h"

namespace lobby_overlay_test {
namespace {

using vesk::common_lib::stage::stage_manager;

class world_pause : public overlay_fixture {
 protected:
  void SetUp() override {
    overlay_fixture::SetUp();
    auto& stages = stage_manager::getInstance();
    stages.set_stage_factory([](unsigned in_id) -> std::shared_ptr<vesk::common_lib::stage::stage_abstract> {
      if (in_id == 31) return vesk::stages::dungeon_bolteron::stage_dungeon_bolteron::create();
      if (in_id == 33) return vesk::stages::dungeon_time_attack::stage_dungeon_time_attack::create();
      return nullptr;
    });
    vesk::common_lib::layer::gpu::layer_manager::getInstance().add_obj(vesk::common_lib::layer::layer_enum::LAYER_STAGE,
                                                                       stage_manager::instance_ptr());
    stages.build_stages();
  }
  std::shared_ptr<vesk::ui::popups::pause::pause> open_pause(unsigned in_stage) {
    auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
    popups.clear();
    EXPECT_TRUE(stage_manager::getInstance().change_stage(in_stage));
    run_ms(200);
    EXPECT_TRUE(popups.show(vesk::common_lib::popup::popup_enums::POPUP_PAUSE));
    run_ms(500);
    return std::dynamic_pointer_cast<vesk::ui::popups::pause::pause>(
        popups.get_popup(vesk::common_lib::popup::popup_enums::POPUP_PAUSE));
  }
  static vesk::stages::world::game_ui::menu::menu_abstract* menu(const vesk::ui::popups::pause::pause::menu_ptr& in_m) {
    return dynamic_cast<vesk::stages::world::game_ui::menu::menu_abstract*>(in_m.get());
  }
  static std::vector<int> kinds(const vesk::ui::popups::pause::pause& in_pause) {
    std::vector<int> out;
    for (const auto& m : in_pause.menus()) out.push_back(menu(m)->type());
    return out;
  }
};

TEST_F(world_pause, the_grid_holds_the_lobby_menus_with_the_last_cell_by_dungeon) {
  const std::vector<int> head = {7, 8, 9, 11, 10, 2, 1, 15, 13, 5, 17};
  for (auto [stage, last] : {std::pair{31u, 25}, std::pair{33u, 14}}) {
    SCOPED_TRACE(stage);
    auto p = open_pause(stage);
    ASSERT_NE(p, nullptr);
    auto expected = head;
    expected.push_back(last);
    EXPECT_EQ(kinds(*p), expected);
    // The dungeon selection stays shut on a side dungeon.
    auto* dungeon = menu(p->menus()[6]);
    ASSERT_TRUE(dungeon->btn());
    tap(*dungeon->btn());
    EXPECT_FALSE(popup_open(vesk::common_lib::popup::popup_enums::POPUP_DUNGEON_SELECT));
    tap(*menu(p->menus()[0])->btn());
    EXPECT_TRUE(popup_open(vesk::common_lib::popup::popup_enums::POPUP_HERO_MANAGE));
  }
  EXPECT_TRUE(save_screen("lobby_pause_grid.png"));
}

// Every cell opens its window: its menu declares one name on its button, the popup joined that
// name with the menu's window, and the tap opens that window through the join: without the join it
// opens nothing. A cell whose menu shows its window by its own call is named.
TEST_F(world_pause, each_cell_opens_its_window_through_the_popups_join_of_its_declared_name) {
  namespace gpu = vesk::ui::popup::gpu;
  auto p = open_pause(31u);
  ASSERT_NE(p, nullptr);
  for (const auto& cell : p->menus()) {
    auto* m = menu(cell);
    SCOPED_TRACE(m->join_name());
    if (!m->opening()) {
      ADD_FAILURE() << "the grid's " << m->join_name() << " cell (menu kind " << m->type()
                    << ") shows its window by its own call, which the popup cannot join: give its menu "
                       "init_opening and call open_window() from its onClick";
      continue;
    }
    const auto declared = gpu::declared_joins(*m->btn());
    ASSERT_EQ(declared.size(), 1u);
    EXPECT_EQ(declared[0].name, m->join_name());
    const auto& joins = p->openers();
    const auto join =
        std::find_if(joins.begin(), joins.end(), [&](const auto& in_o) { return in_o.name == m->join_name(); });
    ASSERT_NE(join, joins.end()) << "the popup joined no such name";
    EXPECT_EQ(join->opens, m->opening()->opens);
    EXPECT_EQ(join->button().get(), m->btn().get());
  }
  // The bolteron return's cell opens its window through the join.
  using P = vesk::common_lib::popup::popup_enums;
  tap(*menu(p->menus().back())->btn());
  EXPECT_TRUE(popup_open(P::POPUP_DUNGEON_BOLTERON_RETURN));
  // The same menu placed in a grid that did not join it (the time attack's, with the rebirth
  // menu) opens nothing there; outside any window (the lobby) its tap opens its window at once.
  p = open_pause(33u);
  ASSERT_NE(p, nullptr);
  auto stray = vesk::stages::world::game_ui::menu::menu_factory::make(
      vesk::common_lib::menu::menu_enum::TYPE_DUNGEON_BOLTERON_RETURN, p->atlas());
  ASSERT_TRUE(stray && stray->btn());
  p->group()->add_child(stray);
  tap(*stray->btn());
  run_ms(500);
  EXPECT_FALSE(popup_open(P::POPUP_DUNGEON_BOLTERON_RETURN));
  display_->add_child(stray);
  tap(*stray->btn());
  run_ms(500);
  EXPECT_TRUE(popup_open(P::POPUP_DUNGEON_BOLTERON_RETURN));
  stray = vesk::platform::dispose(stray);
}

TEST_F(world_pause, the_save_button_keeps_clear_of_the_close_button) {
  auto p = open_pause(31u);
  ASSERT_TRUE(p && p->btn_save() && p->btn_close());
  const auto save = p->btn_save()->btn()->get_bounds(nullptr);
  const auto close_btn = p->btn_close()->get_bounds(nullptr);
  EXPECT_LT(save.right(), close_btn.x);
  ASSERT_TRUE(p->img_bg());
  EXPECT_TRUE(vesk::test::lies_within(*p->btn_close(), *p->img_bg())) << "the close button inside the frame";
}

}  // namespace
}  // namespace lobby_overlay_test
