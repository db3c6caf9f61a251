// The lobby's middle decoration (rooms, Zevi, the sleeping dragon and its touch) and the
// figures (rectangles, Duran's walk).
#include "logic/achievement/achievement_enum.h"
#include "logic/achievement/achievement_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "platform/display/image.h"
#include "stages/ingame_abstract/game_ui/deco/zevi.h"
#include "stages/ingame_abstract/game_ui/deco/zuzur.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/world/game_ui/deco/duran.h"
#include "stages/world/game_ui/deco/onlooker.h"
#include "stages/world/scene/deco_mid_scene.h"
#include "support/overlay_fixture.h"
#include "ui/gpu/decoration.h"

namespace lobby_overlay_test {
namespace {

using vesk::stages::world::scene::deco_mid_scene;
namespace deco = vesk::stages::world::game_ui::deco;
namespace figures = vesk::stages::ingame_abstract::game_ui::deco;

class world_deco : public overlay_fixture {
 protected:
  std::shared_ptr<deco_mid_scene> build() {
    auto s = deco_mid_scene::create();
    display_->add_child(s);
    run_ms(200);  // the room's atlas (a placeholder without art) and the skeletons arrive
    return s;
  }
};

TEST_F(world_deco, the_dragon_room_holds_its_pillars_zevi_and_the_sleeping_dragon) {
  auto s = build();
  ASSERT_TRUE(s->atlas());
  ASSERT_TRUE(s->stone_left() && s->stone_right() && s->zevi() && s->sleep());
  EXPECT_EQ(s->stone_right()->x(), 1360 - 318);
  EXPECT_EQ(s->zevi()->x(), 140);
  EXPECT_EQ(s->zevi()->y(), 130);
  // The stand-in dragon fills the box from its place (720, 200) right and down.
  EXPECT_NEAR(s->sleep()->get_bounds(s.get()).x, 720, 0.5);
  EXPECT_NEAR(s->sleep()->get_bounds(s.get()).y, 200, 0.5);
  // The arrival's refresh showed both; the layer itself waits for the stage's show.
  EXPECT_TRUE(s->zevi()->visible());
  EXPECT_TRUE(s->sleep()->visible());
  EXPECT_TRUE(s->show(0));
  EXPECT_FALSE(s->show(0));  // already shown: nothing, no refresh
  EXPECT_TRUE(s->hide());
  EXPECT_FALSE(s->zevi()->visible());  // at once
  EXPECT_FALSE(s->sleep()->visible());
  EXPECT_TRUE(s->visible());  // the layer fades over 0.3 s
  run_ms(400);
  EXPECT_FALSE(s->visible());
  EXPECT_FALSE(s->hide());
}

TEST_F(world_deco, the_refresh_hides_a_cleared_dragon_and_zevi_during_the_trial_intro) {
  set_dungeon(23, 2, 2);
  auto& tuto = vesk::test::fake<vesk::test::fake_tutorial>();
  tuto.on_is_playing = [](int in_type) { return in_type == 31 || in_type == 0; };
  auto s = build();
  ASSERT_TRUE(s->sleep());  // still built, never shown
  EXPECT_FALSE(s->sleep()->visible());
  EXPECT_FALSE(s->zevi()->visible());
  // The tutorial shows Zevi itself.
  EXPECT_TRUE(s->show_zevi(0));
  EXPECT_TRUE(s->zevi()->visible());
  EXPECT_TRUE(s->zevi_ani_bright());
  ASSERT_TRUE(s->get_zevi_rect());
  EXPECT_EQ(s->get_zevi_rect()->left, 140);
  // The stand-in Zevi is drawn inside the rectangle a tutorial points at.
  const auto drawn = s->zevi()->get_bounds(s.get());
  const auto rect = *s->get_zevi_rect();
  EXPECT_NEAR(drawn.x, rect.left, 0.5);
  EXPECT_NEAR(drawn.y, rect.top, 0.5);
  EXPECT_NEAR(drawn.y + drawn.height, rect.bottom, 0.5);
}

TEST_F(world_deco, touching_the_dragon_shakes_calls_the_bubbles_and_reports_even_when_the_toast_is_refused) {
  vesk::logic::achievement::achievement_enum::ID_DRAGON_TOUCH_ANDROID = "dragon_touch";
  auto& tuto = vesk::test::fake<vesk::test::fake_tutorial>();
  bool tutorial = false;
  tuto.on_is_playing = [&](int in_type) { return tutorial && in_type == 0; };
  auto s = build();
  auto& hub = vesk::logic::game::game_manager::getInstance();
  int shakes = 0, bubbles = 0, reports = 0;
  auto h1 = vp::listen(hub, "shake", [&](const vp::common_event&) { ++shakes; });
  auto h2 =
      vp::listen(hub, vesk::logic::game::game_enum::EVENT_BUBBLE_SHOW, [&](const vp::common_event&) { ++bubbles; });
  auto h3 = vp::listen(vesk::logic::achievement::achievement_manager::getInstance(), "event_complete",
                       [&](const vp::common_event&) { ++reports; });
  for (bool during_tutorial : {true, false}) {
    SCOPED_TRACE(during_tutorial);
    tutorial = during_tutorial;
    vesk::ui::popup::gpu::popup_manager::getInstance().clear();
    const int before = shakes;
    s->touch_sleep();
    EXPECT_EQ(popup_open(7), !during_tutorial);
    EXPECT_EQ(shakes, before + 1);
    EXPECT_EQ(bubbles, before + 1);
    EXPECT_EQ(reports, before + 1);
  }
  // A touch that ends on the dragon, through the display tree.
  s->show(0);
  const auto r = s->sleep()->get_bounds(display_.get());
  ASSERT_GT(r.width, 0);
  const int before = shakes;
  display_->on_pointer_down(0, r.x + r.width / 2, r.y + r.height / 2);
  display_->on_pointer_up(0, r.x + r.width / 2, r.y + r.height / 2);
  EXPECT_EQ(shakes, before + 1);
}

TEST_F(world_deco, the_trial_room_is_decided_by_the_main_stage_the_intro_and_the_dragon) {
  auto& tuto = vesk::test::fake<vesk::test::fake_tutorial>();
  bool playing = false, done = false;
  tuto.on_is_playing = [&](int in_type) { return playing && (in_type == 31 || in_type == 0); };
  tuto.on_is_exist = [&](int in_id) { return done && in_id == 31; };
  struct row {
    int main_stage;
    bool intro_playing;
    bool intro_done;
    int dragon_best;
    bool trial;
  };
  for (const row& r :
       {row{1000, true, true, 2, false}, row{1001, false, false, 2, false}, row{1001, true, false, 0, true},
        row{1001, false, true, 0, false}, row{1001, false, true, 2, true}}) {
    set_dungeon(20, r.main_stage, r.main_stage);
    set_dungeon(23, r.dragon_best, r.dragon_best);
    playing = r.intro_playing;
    done = r.intro_done;
    EXPECT_EQ(vesk::logic::game::game_etc_manager::getInstance().is_trial_lobby(), r.trial)
        << r.main_stage << r.intro_playing << r.intro_done << r.dragon_best;
  }
  // The trial room: Zevi only, no pillars and no dragon; hidden while the intro plays.
  playing = true;
  auto s = build();
  ASSERT_TRUE(s->atlas());
  ASSERT_TRUE(s->zevi());
  EXPECT_EQ(s->zevi()->x(), 120);
  EXPECT_EQ(s->zevi()->y(), 370);
  EXPECT_FALSE(s->sleep() || s->stone_left() || s->stone_right());
  EXPECT_FALSE(s->hide_sleep());
  EXPECT_FALSE(s->zevi()->visible());
}

TEST_F(world_deco, the_infinity_lobby_has_zevi_only_and_shows_it_on_the_next_show) {
  set_dungeon(21, 5, 5);
  auto s = build();
  EXPECT_FALSE(s->atlas());
  EXPECT_FALSE(s->sleep());
  EXPECT_FALSE(s->hide_sleep());
  ASSERT_TRUE(s->zevi());
  EXPECT_EQ(s->zevi()->x(), 100);
  EXPECT_EQ(s->zevi()->y(), 330);
  EXPECT_FALSE(s->zevi()->visible());
  EXPECT_TRUE(s->show(0));
  EXPECT_TRUE(s->zevi()->visible());
  EXPECT_TRUE(s->remake());
  EXPECT_FALSE(s->zevi()->visible());  // until a show that acts
}

TEST_F(world_deco, figure_rectangles_and_the_onlookers_fixed_width) {
  auto z = figures::zuzur::create();
  z->set_position(500, 600);
  display_->add_child(z);
  // Before its skeleton is in, the decoration has no size.
  ASSERT_TRUE(z->get_rect());
  EXPECT_EQ(*z->get_rect(), (vesk::logic::util::rect(500, 500, 600, 600)));
  EXPECT_EQ(z->deco()->x(), -938);
  bool loaded = false;
  auto h = vp::listen(*z, figures::figure_abstract::EVENT_LOADED, [&](const vp::common_event&) { loaded = true; });
  run_ms(200);
  EXPECT_TRUE(loaded);
  const double w = z->deco()->width(), hgt = z->deco()->height();
  EXPECT_EQ(*z->get_rect(), (vesk::logic::util::rect(500 - w / 2, 500 + w / 2, 600 - hgt, 600)));
  // Without its skeleton file the stand-in figure stands on the origin, not at the
  // authored corner offset (-938, -348): centred on it, feet on it.
  const auto drawn = z->deco()->get_bounds(z.get());
  EXPECT_NEAR(drawn.x + drawn.width / 2, 0, 0.5);
  EXPECT_NEAR(drawn.y + drawn.height, 0, 0.5);
  EXPECT_EQ(deco::onlooker::create()->width(), 1330);
  // A figure shows its decoration with itself and hides it when its hide completes.
  EXPECT_TRUE(z->show(0));
  EXPECT_TRUE(z->deco()->visible());
  z->hide(0, 0);
  EXPECT_FALSE(z->visible());
  EXPECT_FALSE(z->deco()->visible());
}

TEST_F(world_deco, the_battle_scene_hands_its_zevi_to_the_tutorial_once_loaded) {
  auto& tuto = vesk::test::fake<vesk::test::fake_tutorial>();
  std::vector<std::shared_ptr<vp::display_object>> handed;
  tuto.on_next_step = [&](double, std::any in_data) {
    if (auto* obj = std::any_cast<std::shared_ptr<vp::display_object>>(&in_data)) handed.push_back(*obj);
    return true;
  };
  auto cs = vesk::stages::ingame_abstract::scene::character_scene::create();
  display_->add_child(cs);
  ASSERT_TRUE(cs->init_tuto_zevi());
  ASSERT_TRUE(std::dynamic_pointer_cast<figures::zevi>(cs->tuto_zevi()));
  EXPECT_TRUE(handed.empty());  // not before its skeleton is in
  run_ms(200);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0], cs->tuto_zevi());
  EXPECT_TRUE(cs->clear_tuto_zevi());
}

TEST_F(world_deco, duran_walks_while_shown_and_turns_past_the_screen_edges) {
  auto d = deco::duran::create();
  display_->add_child(d);
  run_ms(200);
  EXPECT_TRUE(d->show(0));
  EXPECT_TRUE(d->is_walking());
  run_ms(1000);
  EXPECT_NEAR(d->x(), 50, 2);  // 50 px/s of frame time
  const float w = d->deco()->width();
  const float deco_x = d->deco()->x();
  d->walk((1360 - d->x()) / 50 + 0.1);  // a step past the right edge
  EXPECT_GT(d->x(), 1360);
  EXPECT_EQ(d->dir(), -1);
  EXPECT_EQ(d->deco()->scale_x(), -1);
  EXPECT_FLOAT_EQ(d->deco()->x(), deco_x + w);  // mirrored on its own footprint
  d->walk((d->x() + 400) / 50 + 0.1);
  EXPECT_LT(d->x(), -400);
  EXPECT_EQ(d->dir(), 1);
  EXPECT_FLOAT_EQ(d->deco()->x(), deco_x);
  d->hide(0, 0);
  EXPECT_FALSE(d->is_walking());
  const float x = d->x();
  run_ms(500);
  EXPECT_EQ(d->x(), x);
  EXPECT_TRUE(d->show(0));  // resumes from there
  run_ms(500);
  EXPECT_GT(d->x(), x);
}

}  // namespace
}  // namespace lobby_overlay_test
