// The pause popup's grid holds the lobby's menus: the bolteron return in the bolteron
// dungeon, the rebirth menu elsewhere; the dungeon menu does nothing on a side dungeon.
#include "ui/popups/pause/pause.h"

#include "common_lib/layer/layer_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "stages/dungeon_bolteron/stage_dungeon_bolteron.h"
#include "stages/dungeon_time_attack/stage_dungeon_time_attack.h"
#include "stages/world/game_ui/menu/menu_abstract.h"
#include "support/layout_check.h"
#include "support/overlay_fixture.h"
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
