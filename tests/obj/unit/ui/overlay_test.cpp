// Unit overlays drawn headless: hp gauges of both sides (normal and poison fill), the
// gauge kept on screen, buff marks with the magic circle, the touch gauge's count and
// the shield hit.
#include <gtest/gtest.h>

#include <vector>

#include "obj/buff/ui/buff_list.h"
#include "obj/effect/ui/magic_circle_effect.h"
#include "obj/effect/ui/particle_effect/particle_effect.h"
#include "obj/unit/ui/gauge/stat_gauge_normal.h"
#include "obj/unit/ui/touch_gauge/touch_gauge.h"
#include "obj/unit/ui/ui_btm_scene.h"
#include "obj/unit/ui/ui_scene.h"
#include "platform/display/fill_bar.h"
#include "platform/display/quad.h"
#include "support/ui_fixture.h"
#include "ui/gpu/particle_obj.h"

using namespace vesk;
using obj::unit::ui::ui_btm_scene;
using obj::unit::ui::ui_scene;

namespace {

// The colour is given as 0xRRGGBB and the pixels are packed as RGBA, so it moves up a byte and
// gets full alpha: 0x303030 becomes 0x303030FF.
std::shared_ptr<platform::texture> box(uint32_t in_rgb, int in_w = 80, int in_h = 10) {
  std::vector<uint32_t> px(in_w * in_h, (in_rgb << 8) | 0xFF);
  return platform::texture::from_pixels(in_w, in_h, px);
}

class overlay_test : public ui_test::ui_fixture {
 protected:
  // A unit stand-in at (x, y): under-scene, a body box, overhead scene with its gauge.
  struct fake_unit {
    std::shared_ptr<platform::sprite> root;
    std::shared_ptr<ui_btm_scene> btm;
    std::shared_ptr<ui_scene> top;
  };
  // The root sits at the unit's foot, so the body box runs from -in_h up to 0 and is centred on x.
  // Children draw in the order they are added: under-scene, body, overhead scene. The gauge hangs
  // 20 px above the head, at y -140 for the default height of 120.
  fake_unit make_unit(float in_x, float in_y, uint32_t in_fill, float in_w = 90, float in_h = 120) {
    fake_unit u{platform::sprite::create(), ui_btm_scene::create(), ui_scene::create()};
    u.root->set_position(in_x, in_y);
    u.root->add_child(u.btm);
    auto body = platform::quad::create(in_w, in_h, 0x707070);
    body->set_position(-in_w / 2, -in_h);
    u.root->add_child(body);
    u.root->add_child(u.top);
    u.top->set_unit_width(in_w);
    u.top->set_unit_height(in_h);
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. The fills are 76 x 6 inside the 80 x 10 background, which leaves a rim that
    // the pixel checks below rely on.
    EXPECT_TRUE(u.top->init_hp_gauge(box(0x303030), box(in_fill, 76, 6), box(0x40C040, 76, 6), -40, -in_h - 20));
    stage_->add_child(u.root);
    return u;
  }
};

}  // namespace

TEST_F(overlay_test, gauges_marks_and_circle_are_drawn) {
  auto mine = make_unit(300, 400, 0x2080FF);
  auto enemy = make_unit(700, 400, 0xE03030);
  auto poisoned = make_unit(1000, 400, 0xE03030);
  // 60 of 100 hp gives the ratio 0.6 checked below.
  mine.top->refresh_hp_gauge(60, 100);
  enemy.top->refresh_hp_gauge(250, 100);  // clamped full
  poisoned.top->refresh_hp_gauge(30, 100);
  ASSERT_TRUE(poisoned.top->set_poison_hp_gauge());
  EXPECT_FLOAT_EQ(mine.top->hp_gauge()->gauge()->ratio(), 0.6f);
  EXPECT_FLOAT_EQ(enemy.top->hp_gauge()->gauge()->ratio(), 1);
  EXPECT_FALSE(mine.top->init_hp_gauge(box(1), box(2), nullptr, 0, 0)) << "only once";
  ASSERT_TRUE(mine.top->hp_gauge_state_alpha());
  EXPECT_FLOAT_EQ(mine.top->hp_gauge()->alpha(), 0.3f);
  // Full alpha has to be back before the stage is captured, or the saved picture would show this
  // gauge faded.
  ASSERT_TRUE(mine.top->hp_gauge_state_normal());

  // Marks: attack up above the head, shield at mid-height; no mark for heal.
  EXPECT_TRUE(mine.top->buff_show(5));
  EXPECT_TRUE(mine.top->buff_show(3));
  EXPECT_FALSE(mine.top->buff_show(9));
  EXPECT_EQ(mine.top->buff_count(), 2);
  // y grows downwards, so the smaller y is the mark higher up on screen.
  EXPECT_LT(mine.top->buff_get(5)->y(), mine.top->buff_get(3)->y());
  ASSERT_TRUE(mine.btm->magic_circle_show(90));
  const auto circle = std::dynamic_pointer_cast<obj::effect::ui::magic_circle_effect>(mine.btm->get_magic_circle());
  ASSERT_TRUE(circle) << "the effects draw the circle";
  EXPECT_TRUE(circle->visible());
  // The circle is particle effect 108, sized for the 90-wide body: the definition's
  // sizes (6 without art) x 90 / 10 x 4, at most x 2.
  ASSERT_TRUE(circle->effect());
  EXPECT_EQ(circle->effect()->type(), 108);
  // Gives the particle object time to load before its sizes are read. The factor 90 / 10 x 4 = 36
  // is cut to 2, so a size of 6 becomes 12.
  pump(100);
  ASSERT_TRUE(circle->effect()->particle_obj()->is_loaded());
  EXPECT_DOUBLE_EQ(circle->effect()->start_size(), 12);
  EXPECT_DOUBLE_EQ(circle->effect()->end_size(), 12);
  EXPECT_TRUE(circle->effect()->particle_obj()->is_playing());

  ASSERT_TRUE(save_stage("stats_unit_overlays.png"));
  const auto px = platform::capture_pixels(*stage_);
  ASSERT_EQ(px.width, 1360);
  // A captured pixel holds RGBA in one word; dropping the low byte leaves 0xRRGGBB, which compares
  // directly with the colours given to the boxes.
  auto at = [&](int x, int y) { return px.rgba[y * px.width + x] >> 8; };
  // Foot 400, less the height 120 and the gap 20, puts the gauge's top at 260; row 263 crosses the
  // fill.
  const int gauge_y = 400 - 120 - 20 + 3;
  EXPECT_EQ(at(700 - 40 + 10, gauge_y), 0xE03030u) << "enemy fill";
  // 78 px across and 8 px down lies in the rim that even a full 76 x 6 fill leaves open.
  EXPECT_EQ(at(700 - 40 + 78, gauge_y + 5), 0x303030u) << "background beyond the fill";
  EXPECT_EQ(at(1000 - 40 + 10, gauge_y), 0x40C040u) << "poison fill";
  // 30 % of 76 px is about 23 px, so x 10 above is still fill while x 40 is already background.
  EXPECT_EQ(at(1000 - 40 + 40, gauge_y), 0x303030u) << "30 % filled";
}

// With the foot at 150 the gauge's own place would be 150 - 140 = 10 on screen, above the margin,
// so the refresh pushes it down to 100. With the foot at 600 that place is 460, and the push has
// to be undone.
TEST_F(overlay_test, gauge_stays_below_the_top_margin) {
  auto u = make_unit(300, 150, 0x2080FF);
  ASSERT_TRUE(u.top->refresh_hp_gauge_pos());
  EXPECT_FLOAT_EQ(u.top->hp_gauge()->local_to_global({0, 0}).y, 100);
  u.root->set_y(600);
  ASSERT_TRUE(u.top->refresh_hp_gauge_pos());
  EXPECT_FLOAT_EQ(u.top->hp_gauge()->y(), -140) << "back at its origin";
  EXPECT_TRUE(u.top->clear_hp_gauge());
  EXPECT_FALSE(u.top->refresh_hp_gauge(1, 1));
  EXPECT_FALSE(u.top->refresh_hp_gauge_pos());
}

TEST_F(overlay_test, touch_gauge_fills_in_real_time_and_completes) {
  auto u = make_unit(300, 400, 0x2080FF);
  int completed = 0;
  // Completion is announced on the game manager, not on the gauge or the unit's scene, so the
  // listener goes there.
  auto h = platform::listen(logic::game::game_manager::getInstance(), "tap_gauge_complete",
                            [&](const platform::common_event&) { ++completed; });
  ASSERT_TRUE(u.top->init_touch_gauge(box(0x303030), -40, 10));
  EXPECT_FALSE(u.top->init_touch_gauge(box(0x303030), -40, 10));
  ASSERT_TRUE(u.top->show_touch_gauge());
  auto& g = *u.top->get_touch_gauge();
  // The gauge is advanced by hand, so the sums are known: 0.4 + 0.4 = 0.8 is not yet complete, and
  // the further 0.25 makes 1.05 and completes it.
  g.update(0.4);
  g.update(0.4);
  EXPECT_NEAR(g.total_time(), 0.8, 1e-12);
  EXPECT_EQ(completed, 0);
  g.update(0.25);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(g.visible());
  EXPECT_FALSE(g.is_counting());
  g.update(1);
  EXPECT_EQ(completed, 1) << "counts only while shown";
}

TEST_F(overlay_test, shield_hit_and_mark_disposal) {
  auto u = make_unit(300, 400, 0x2080FF);
  int disposed = 0;
  auto h = platform::listen(*u.top, ui_scene::EVENT_DISPOSE, [&](const platform::common_event&) { ++disposed; });
  // Without a shield mark there is nothing to play the hit on, so the call is refused; the same
  // call succeeds once mark 29 is up.
  EXPECT_FALSE(u.top->buff_shield_hurt());
  ASSERT_TRUE(u.top->buff_show(29));
  EXPECT_TRUE(u.top->buff_shield_hurt());
  EXPECT_TRUE(u.top->buff_hide(29));
  // A second hide finds no mark and must not announce another disposal, which the count of 1 below
  // confirms.
  EXPECT_FALSE(u.top->buff_hide(29));
  EXPECT_EQ(disposed, 1);
  EXPECT_EQ(u.top->buff_count(), 0);
}
