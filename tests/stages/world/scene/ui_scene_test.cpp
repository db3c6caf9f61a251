// The lobby overlay: which menus it makes and where, the icon row, the title chosen at
// build, and a picture of the whole overlay with nothing overlapping.
#include "stages/world/scene/ui_scene.h"

#include <algorithm>
#include <set>

#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "stages/world/game_ui/btn_start.h"
#include "stages/world/game_ui/menu/menu_abstract.h"
#include "stages/world/game_ui/menu/menu_registry.h"
#include "support/layout_check.h"
#include "support/overlay_fixture.h"
#include "ui/common/profile.h"

namespace lobby_overlay_test {
namespace {

using vesk::common_lib::menu::menu_enum;
using vesk::stages::world::game_ui::menu::menu_registry;
using vesk::stages::world::scene::ui_scene;
using E = menu_enum;

class world_ui_scene : public overlay_fixture {
 protected:
  std::shared_ptr<ui_scene> build() {
    auto s = ui_scene::create();
    display_->add_child(s);
    return s;
  }
  static std::vector<int> order(const ui_scene& in_scene) {
    std::vector<int> out;
    for (const auto& m : in_scene.menus()) out.push_back(m->type());
    return out;
  }
  static vp::point at(const ui_scene& in_scene, unsigned in_type) {
    auto* m = in_scene.get_menu(in_type);
    return m ? vp::point{m->x(), m->y()} : vp::point{-1, -1};
  }
};

TEST_F(world_ui_scene, the_challenges_cleared_decide_the_right_column_once_per_build) {
  const double w = 1360;
  struct row {
    int dragon_best;
    int trial_best;
    // The lobby menus this lobby leaves out.
    std::set<unsigned> left_out;
    vp::point animal;
    vp::point reward_box;
  };
  // Every registered lobby menu but those left out, in the registry's order.
  auto order_without = [](const std::set<unsigned>& in_left_out) {
    std::vector<int> out;
    for (const auto* d : menu_registry::lobby())
      if (!in_left_out.count(d->kind)) out.push_back(static_cast<int>(d->kind));
    return out;
  };
  const float right = static_cast<float>(w - 94);
  const row rows[] = {
      {0, 0, {E::TYPE_TRIAL}, {static_cast<float>(w - 186), 146}, {right, 350}},
      {2, 0, {E::TYPE_DRAGON}, {static_cast<float>(w - 186), 146}, {right, 350}},
      {2, 2, {E::TYPE_DRAGON, E::TYPE_TRIAL}, {right, 350}, {right, 248}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.dragon_best * 10 + r.trial_best);
    set_dungeon(23, r.dragon_best, r.dragon_best);
    set_dungeon(26, r.trial_best, r.trial_best);
    auto s = build();
    const auto expected = order_without(r.left_out);
    EXPECT_EQ(order(*s), expected);
    EXPECT_EQ(at(*s, E::TYPE_ANIMAL), r.animal);
    EXPECT_EQ(at(*s, E::TYPE_REWARD_BOX), r.reward_box);
    EXPECT_EQ(at(*s, E::TYPE_REBIRTH), (vp::point{right, 146}));
    if (r.dragon_best < 2) {
      EXPECT_EQ(at(*s, E::TYPE_DRAGON), (vp::point{right, 248}));
    }
    EXPECT_EQ(s->get_menu(E::TYPE_SAVE), nullptr);
    // Clearing the trial during the visit changes nothing until the next build.
    set_dungeon(26, 2, 2);
    s->reset();
    EXPECT_EQ(order(*s), expected);
    s = vp::dispose(s);
  }
}

TEST_F(world_ui_scene, the_icon_row_skips_hidden_counters_and_follows_icon_pos_refresh) {
  auto shop = install<shop_double, svc::shop_service>();
  auto rebirth = install<rebirth_double, svc::rebirth_service>();
  shop->day = 4;
  rebirth->ratio = 0.2;
  auto s = build();
  s->reset();  // the reset's server poll sets the ratio to 0: the answer comes later
  rebirth->set_buff_ratio(0.2);
  frame();
  frame();
  auto* goods = s->get_menu(E::TYPE_GOODS_PERIOD);
  auto* buff = s->get_menu(E::TYPE_REBIRTH_BUFF);
  ASSERT_TRUE(goods && buff);
  EXPECT_EQ(goods->x(), 105);
  EXPECT_EQ(buff->x(), 160);
  EXPECT_EQ(goods->y(), 135);
  // The period goods end: the next refresh moves the rebirth buff one slot left.
  shop->day = -1;
  shop->events().dispatch_event_with("goods_period_refresh");
  frame();
  frame();
  EXPECT_FALSE(goods->visible());
  EXPECT_EQ(goods->x(), 105);  // a hidden item keeps its place
  EXPECT_EQ(buff->x(), 105);
}

TEST_F(world_ui_scene, without_the_lobby_atlas_there_are_no_menus) {
  vesk::common_lib::image::image_manager::getInstance().asset_store().remove_atlas(
      vesk::common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME);
  auto s = build();
  EXPECT_TRUE(s->menus().empty());
  EXPECT_EQ(s->get_menu(E::TYPE_HERO), nullptr);
  EXPECT_TRUE(s->reset());
  EXPECT_TRUE(s->btn_start());
  EXPECT_TRUE(s->refresh_stage());
}

TEST_F(world_ui_scene, the_title_names_the_lobby_kind_chosen_at_build) {
  const auto& lang = vesk::logic::lang::lang_manager::getInstance();
  auto s = build();
  EXPECT_EQ(s->txt_title()->text(), lang.get_text(vesk::logic::lang::lang_enum::DRAGON_ROOM1));
  EXPECT_FALSE(s->txt_title()->text().empty());
  // The trial intro turns the dragon room into the trial room: a new build says so, the
  // scene built before keeps its title.
  set_dungeon(20, 1500, 1500);
  auto& tuto = vesk::test::fake<vesk::test::fake_tutorial>();
  tuto.on_is_playing = [](int in_type) { return in_type == 31 || in_type == 0; };
  EXPECT_EQ(s->txt_title()->text(), lang.get_text(vesk::logic::lang::lang_enum::DRAGON_ROOM1));
  s->reset();
  EXPECT_EQ(s->txt_title()->text(), lang.get_text(vesk::logic::lang::lang_enum::DRAGON_ROOM1));
  auto trial = build();
  EXPECT_EQ(trial->txt_title()->text(), lang.get_text(vesk::logic::lang::lang_enum::TRIAL_ROOM_LOBBY));
  s = vp::dispose(s);
  trial = vp::dispose(trial);
  set_dungeon(21, 5, 5);  // the infinity dungeon has begun
  s = build();
  EXPECT_EQ(s->txt_title()->text(), lang.get_text(vesk::logic::lang::lang_enum::INFINITY_LOBBY));
}

TEST_F(world_ui_scene, the_overlay_on_placeholders_has_every_control_in_its_place_without_overlaps) {
  auto shop = install<shop_double, svc::shop_service>();
  shop->day = 7;
  auto s = build();
  s->reset();
  s->show(0);
  frame();
  // Every visible control of the overlay, as the screen shows it.
  std::vector<vesk::test::layout_box> boxes;
  for (const auto& m : s->menus())
    if (m->visible()) boxes.push_back({"menu " + std::to_string(m->type()), m->get_bounds(display_.get()), m.get()});
  boxes.push_back({"start", s->btn_start()->get_bounds(display_.get()), s->btn_start().get()});
  boxes.push_back({"option", s->btn_option()->get_bounds(display_.get()), s->btn_option().get()});
  boxes.push_back({"profile", s->profile()->get_bounds(display_.get()), s->profile().get()});
  boxes.push_back({"title", s->txt_title()->get_bounds(display_.get()), s->txt_title().get()});
  for (const auto& b : boxes) EXPECT_GT(b.box.width, 0) << b.name;
  EXPECT_EQ(vesk::test::layout_outside(boxes, {0, 0, 1360, 768}), std::vector<std::string>{});
  EXPECT_EQ(vesk::test::layout_overlaps(boxes, 0), std::vector<std::string>{});
  // And every text and button inside them, captions of stand-ins included.
  EXPECT_EQ(vesk::test::layout_overlaps(vesk::test::layout_boxes(*s, display_.get())), std::vector<std::string>{});
  EXPECT_TRUE(save_screen("lobby_ui_scene.png"));
  tap(*s->btn_option());
  EXPECT_TRUE(popup_open(vesk::common_lib::popup::popup_enums::POPUP_OPTION));
}

}  // namespace
}  // namespace lobby_overlay_test
