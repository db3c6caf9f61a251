// The display kit, nine-slice widgets, text buttons, colour effects, alpha tweens and shake.
#include <gtest/gtest.h>

#include "platform/display/button.h"
#include "platform/display/color_matrix_filter.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "support/ui_fixture.h"
#include "ui/effect/effect_bright.h"
#include "ui/effect/effect_tint.h"
#include "ui/tween/tween_alpha.h"
#include "ui/tween/tween_enum.h"
#include "ui/util/gpu/shake.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"
#include "ui/util/scale9_btn.h"
#include "ui/util/scale9_image.h"

using namespace vesk;
using kit = ui::util::gpu::util;
using ui::util::scale9_image;

namespace {

// Drives widgets from outside and reads back their geometry, state and alpha. The fixture supplies
// the stage, the common texture lookup and the fake clock. Buttons receive pointer events in stage
// coordinates, so their expected states follow from the position and size given to the maker.
// Effects and fades take durations in seconds while pump takes milliseconds, and the shake is
// stepped by hand, clock first, then the game manager, then the shake's own frame call. Several
// checks hold only after the step before them, so the order of statements within a test matters.
class widgets_test : public ui_test::ui_fixture {};

TEST_F(widgets_test, nine_slice_lays_out_corners_edges_and_centre) {
  // The last four numbers are the stretchable middle, x, y, width and height. Fixed borders of 10
  // leave a centre of 100 - 10 - 10 = 80 by 50 - 10 - 10 = 30.
  auto img = kit::init_scale9_img(nullptr, common_->get_texture("box9"), 0, 0, 100, 50, 10, 10, 20, 20);
  ASSERT_TRUE(img);
  struct cell {
    int slot;
    float x, y, w, h;
  };
  auto check = [&] {
    // Slots run row by row from the top left, so slot = row * 3 + column. Slot 5 is row 1, column
    // 2, and lands at x = 100 - 10 = 90, y = 10.
    for (cell c : {cell{0, 0, 0, 10, 10},
                   {2, 90, 0, 10, 10},
                   {6, 0, 40, 10, 10},
                   {8, 90, 40, 10, 10},
                   {1, 10, 0, 80, 10},
                   {7, 10, 40, 80, 10},
                   {3, 0, 10, 10, 30},
                   {5, 90, 10, 10, 30},
                   {4, 10, 10, 80, 30}}) {
      auto p = img->piece(c.slot);
      ASSERT_TRUE(p) << c.slot;
      EXPECT_EQ(p->x(), c.x) << c.slot;
      EXPECT_EQ(p->y(), c.y) << c.slot;
      EXPECT_EQ(p->local_width(), c.w) << c.slot;
      EXPECT_EQ(p->local_height(), c.h) << c.slot;
    }
  };
  check();
  // The pieces are resized, not the object itself, so a repeated width must neither stretch them
  // twice nor leak into the object's own scale.
  img->set_width(100);  // setting again changes nothing
  check();
  EXPECT_EQ(img->scale_x(), 1);

  // A trimmed region: the frame restores the untrimmed size of the trimmed sides.
  auto trimmed =
      platform::texture::from_region(common_->atlas_texture(), {2, 82, 26, 28}, platform::rectangle{-2, -2, 30, 30});
  // The 26 x 28 region sits 2 in from the left and top of a 30 x 30 frame. The top left piece is
  // therefore 10 wide nominally but holds only 10 - 2 = 8 pixels of region.
  auto t9 = scale9_image::create(trimmed, {10, 10, 10, 10});
  EXPECT_EQ(t9->piece(0)->get_texture()->width(), 10) << "top left keeps its nominal size";
  EXPECT_EQ(t9->piece(0)->get_texture()->region().width, 8);
  EXPECT_TRUE(t9->clear());
  // The result tells whether there was anything to clear, so a second call answers false.
  EXPECT_FALSE(t9->clear());
  EXPECT_FALSE(t9->piece(0));
}

TEST_F(widgets_test, scale9_button_press_margin_and_pressed_look) {
  auto tex = common_->get_texture("box9");
  int clicks = 0;
  // The button covers x 100 to 200 and y 100 to 140. The pointer positions below are measured from
  // those edges.
  auto b = kit::init_scale9_btn(
      stage_.get(), tex, nullptr, nullptr, [&](const platform::common_event&) { ++clicks; }, 100, 100, 100, 40, 10, 10,
      20, 20, nullptr);
  ASSERT_TRUE(b);
  stage_->on_pointer_down(0, 150, 120);
  EXPECT_EQ(b->state(), "down");
  EXPECT_FLOAT_EQ(b->contents()->scale_x(), 0.9f) << "no down image: shrink about the centre";
  // At scale 0.9 the 100 wide contents take 90, and half of the 10 left over goes to each side.
  EXPECT_FLOAT_EQ(b->contents()->x(), 5);
  stage_->on_pointer_move(0, 240, 120);  // 40 past the right edge: still held
  EXPECT_EQ(b->state(), "down");
  stage_->on_pointer_move(0, 260, 120);  // 60 past: released
  EXPECT_EQ(b->state(), "up");
  // 10 past the edge still counts as held, and the press resumes without a new pointer down.
  stage_->on_pointer_move(0, 210, 120);  // back inside the margin
  EXPECT_EQ(b->state(), "down");
  stage_->on_pointer_move(0, 260, 120);
  stage_->on_pointer_up(0, 260, 120);
  EXPECT_EQ(clicks, 0) << "lifted off the button";
  // A full press and release inside shows that the abandoned press before it left the button
  // usable.
  stage_->on_pointer_down(0, 150, 120);
  stage_->on_pointer_up(0, 150, 120);
  EXPECT_EQ(clicks, 1);

  b->set_enabled(false);
  EXPECT_EQ(b->current_image(), b->upState()) << "no disabled image: the up image";
  EXPECT_FLOAT_EQ(b->contents()->alpha(), 0.5f);
  // The same press that clicked a moment ago must leave the count at 1 while the button is
  // disabled.
  stage_->on_pointer_down(0, 150, 120);
  stage_->on_pointer_up(0, 150, 120);
  EXPECT_EQ(clicks, 1);
  EXPECT_THROW(b->set_state("pressed"), std::invalid_argument);
  EXPECT_THROW(ui::util::scale9_btn::create(nullptr), std::invalid_argument);
}

TEST_F(widgets_test, text_button_needs_a_callback_and_dims_only_when_asked) {
  auto tex = ui::util::gpu::util::solid_texture(173, 41, 0x4A6FA5);
  // Both a callback and an up texture are required. The maker answers nullptr when either is
  // absent, so callers have to check the result.
  EXPECT_EQ(kit::init_text_btn(stage_.get(), tex, nullptr, true, nullptr, "x", 0, 0, 0, 2, 173, 37, 22, 0xFFFFFF),
            nullptr);
  EXPECT_EQ(kit::init_text_btn(
                stage_.get(), nullptr, nullptr, true, [](const platform::common_event&) {}, "x", 0, 0, 0, 2, 173, 37,
                22, 0xFFFFFF),
            nullptr);
  int clicks = 0;
  auto b = kit::init_text_btn(
      stage_.get(), tex, nullptr, true, [&](const platform::common_event&) { ++clicks; }, "확인", 50, 50, 0, 2, 173, 37,
      22, 0xFFFFFF, true, true);
  ASSERT_TRUE(b);
  stage_->on_pointer_down(0, 100, 60);
  stage_->on_pointer_up(0, 100, 60);
  EXPECT_EQ(clicks, 1) << "a touch ending on the touchable caption acts as a click";
  b->set_enabled(false);
  EXPECT_FLOAT_EQ(b->caption()->alpha(), 1) << "looks unchanged by default";
  b->set_enabled(true);
  // Set while the button is enabled, so the new alpha shows only at the next disable, and enabling
  // brings the caption back to 1.
  b->set_alphaWhenDisabled(0.5f);
  b->set_enabled(false);
  EXPECT_FLOAT_EQ(b->caption()->alpha(), 0.5f);
  b->set_enabled(true);
  EXPECT_FLOAT_EQ(b->caption()->alpha(), 1);
  EXPECT_FALSE(b->set_texture(nullptr));
  // The class itself throws where the kit maker would return nullptr, so direct callers need a
  // different kind of check.
  EXPECT_THROW(ui::util::gpu::text_button::create(tex, nullptr, true, nullptr, "", 0, 0, 1, 1, 10, 0),
               std::invalid_argument);
}

TEST_F(widgets_test, kit_makers_and_disposers) {
  auto parent = platform::sprite::create();
  EXPECT_EQ(kit::init_img(parent.get(), common_, "nope"), nullptr);
  // A failed lookup must not leave an empty child behind in the parent.
  EXPECT_EQ(parent->num_children(), 0);
  // An unknown name for the pressed image does not prevent the button, unlike a null callback
  // below.
  auto btn = kit::init_btn(
      parent.get(), common_, "goods/btn_plus", "missing", [](const platform::common_event&) {}, 3, 4);
  ASSERT_TRUE(btn);
  EXPECT_EQ(kit::init_btn(parent.get(), common_, "goods/btn_plus", "", nullptr), nullptr);
  auto txt = kit::init_text(parent.get(), 0, 0, 100, 20, 18, 0xFFFFFF, "");
  EXPECT_EQ(txt->font_name(), "Verdana");
  EXPECT_EQ(txt->halign(), platform::h_align::left);
  EXPECT_EQ(txt->valign(), platform::v_align::top);
  // An empty colour leaves the text free of markup.
  EXPECT_EQ(kit::str_html_text("hi", ""), "hi");
  EXPECT_EQ(kit::str_html_text("hi", "FF0000"), "<font color='#FF0000'>hi</font>");

  auto child = platform::sprite::create();
  child->set_position(20, 30);
  parent->set_position(5, 5);
  parent->add_child(child);
  auto box = platform::quad::create(100, 40);
  child->add_child(box);
  // The first two numbers move the corner and the last two change the size. Left is 5 + 20 + 10 =
  // 35, and right is 35 + 100 - 10 = 125. Vertically, top is 5 + 30 + 10 = 45 and bottom is 45 +
  // 40 - 10 = 75.
  auto r = kit::get_rect(child.get(), 10, 10, -10, -10);
  EXPECT_EQ(r->left, 35);
  EXPECT_EQ(r->top, 45);
  EXPECT_EQ(r->right, 125);
  EXPECT_EQ(r->bottom, 75);
  logic::util::position pos{1, 1};
  // The child's root position is (25, 35), which is added to the starting (1, 1).
  kit::get_root_pos(child.get(), &pos);
  EXPECT_EQ(pos, logic::util::position(26, 36)) << "adds to what it holds";

  // Disposing an image of an atlas region leaves the atlas drawable for everyone else.
  auto img = kit::init_img(parent.get(), common_, "goods/gold");
  // The disposers return nullptr so that a caller can clear its pointer in the same statement. The
  // local img still holds the object, which lets the next line look at its parent.
  EXPECT_EQ(kit::clear_img(img), nullptr);
  EXPECT_EQ(img->parent(), nullptr);
  EXPECT_FALSE(common_->atlas_texture()->is_disposed());
  EXPECT_FALSE(common_->get_texture("goods/gold")->is_disposed());
  EXPECT_EQ(kit::clear_btn(btn), nullptr);
  EXPECT_FALSE(common_->get_texture("goods/btn_plus")->is_disposed());
  // Placeholders stand for missing art in many screens at once: clearing one keeps it.
  auto missing = platform::placeholder::make_texture("missing art", 30, 30);
  EXPECT_EQ(kit::clear_texture(missing), nullptr);
  EXPECT_FALSE(missing->is_disposed());
  EXPECT_FALSE(platform::placeholder::make_texture("missing art", 30, 30)->is_disposed());
  // Null is accepted by the disposers, so clean-up code can run on widgets that were never made.
  EXPECT_EQ(kit::clear_img(nullptr), nullptr);
  EXPECT_EQ(kit::clear_text(nullptr), nullptr);
  EXPECT_EQ(kit::clear_sprite(std::shared_ptr<platform::sprite>()), nullptr);
  EXPECT_EQ(kit::clear_sprite(child), nullptr);
  // A sprite is really disposed, in contrast to the shared textures above, which outlive their
  // images and buttons.
  EXPECT_TRUE(child->is_disposed());
  EXPECT_EQ(kit::make_list_bg(nullptr, 0, 0, 10, 10), nullptr);
}

TEST_F(widgets_test, widgets_draw) {
  auto panel = platform::sprite::create();
  stage_->add_child(panel);
  kit::init_scale9_img(panel.get(), common_->get_texture("box9"), 10, 10, 300, 120, 10, 10, 20, 20);
  auto caption = kit::init_text(nullptr, 0, 0, 160, 40, 20, 0x202020, "", "center", "center");
  caption->set_text("scale9_btn");
  kit::init_scale9_btn(
      panel.get(), common_->get_texture("box9"), nullptr, nullptr, [](const platform::common_event&) {}, 20, 150, 160,
      40, 10, 10, 20, 20, caption);
  kit::init_text_btn(
      panel.get(), ui::util::gpu::util::solid_texture(173, 41, 0x4A6FA5), nullptr, true,
      [](const platform::common_event&) {}, "text_button", 200, 150, 0, 2, 173, 37, 22, 0xFFFFFF);
  kit::init_img(panel.get(), common_, "goods/gold", 330, 10);
  EXPECT_TRUE(save(*panel, "widgets.png"));
  // The panel image spans 300 x 120 = 36000 pixels, while the two buttons cover about 13500
  // together, so they could not reach this limit without it.
  EXPECT_GT(ui_test::drawn_pixels(*panel), 20000);
}

TEST_F(widgets_test, tint_flash_goes_out_and_back_in_the_given_time) {
  auto obj = platform::quad::create(10, 10);
  ui::effect::effect_tint tint(obj);
  EXPECT_FALSE(tint.play(0xFF0000, 0.6, 0, false, true, false)) << "already at that value";
  // The 0.6 s cover both directions: 0.3 s up to 0.8 and 0.3 s back to 0.
  ASSERT_TRUE(tint.play(0xFF0000, 0.6, 0.8, false, true, false));
  EXPECT_FALSE(tint.play(0x00FF00, 0.6, 0.5, false, true, false)) << "busy, not forced";
  pump(300);
  EXPECT_NEAR(tint.value(), 0.8, 1e-6);
  EXPECT_TRUE(tint.is_ani_ing());
  // 10 ms more than the remaining half, so that the end of the flash is surely passed.
  pump(310);
  EXPECT_NEAR(tint.value(), 0, 1e-6);
  EXPECT_FALSE(tint.is_ani_ing());
  // Without reset the filter stays attached even though the value is back at 0.
  EXPECT_EQ(obj->filter(), tint.filter());

  // With the last argument true, the end of the play removes the filter and returns the colour to
  // white.
  ASSERT_TRUE(tint.play(0xFF0000, 0.2, 1, false, false, true));
  pump(250);
  EXPECT_EQ(obj->filter(), nullptr) << "reset after: the filter is off";
  EXPECT_EQ(tint.color(), 0xFFFFFFu);
  ASSERT_TRUE(tint.play(0xFF0000, 0.2, 0.5, false, false, false));
  EXPECT_EQ(obj->filter(), tint.filter()) << "a play puts the filter back";
  // Dispose must detach a filter that is still in place from the play just started.
  tint.dispose();
  EXPECT_EQ(obj->filter(), nullptr);
}

TEST_F(widgets_test, forced_bright_play_returns_to_the_value_reached) {
  auto obj = platform::quad::create(10, 10);
  ui::effect::effect_bright bright(obj);
  ASSERT_TRUE(bright.play(1, 1, false, false));
  pump(500);
  const double reached = bright.value();
  EXPECT_GT(reached, 0.5);
  // Forced, it interrupts the running play. It goes to -1 and back in 0.4 s, and its home is the
  // value at the interruption, not 0; 450 ms cover the whole trip.
  ASSERT_TRUE(bright.play(0.4, -1, true, true));
  pump(450);
  EXPECT_NEAR(bright.value(), reached, 1e-6);
  EXPECT_FALSE(bright.is_ani_ing());
}

TEST_F(widgets_test, alpha_blink_runs_at_least_one_cycle_and_stop_keeps_the_alpha) {
  auto obj = platform::quad::create(10, 10);
  ui::tween::tween_alpha blink(obj, 0.1);
  int done = 0;
  // A count of 0 still gives one full blink, after which the callback runs once and the alpha is
  // back at 1.
  ASSERT_TRUE(blink.start(0, [&] { ++done; }));
  EXPECT_EQ(blink.state(), ui::tween::tween_enum::STATE_PLAYING);
  pump(250);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(obj->alpha(), 1);
  EXPECT_EQ(blink.state(), ui::tween::tween_enum::STATE_STOP);

  ui::tween::tween_alpha fade(obj, 0.5);
  ASSERT_TRUE(fade.start_hide([&] { ++done; }));
  // Half of the 0.5 s fade, so stop catches the alpha on its way. The 500 ms that follow would
  // have been enough to finish it.
  pump(250);
  fade.stop();
  const float a = obj->alpha();
  pump(500);
  EXPECT_FLOAT_EQ(obj->alpha(), a);
  EXPECT_EQ(done, 1) << "a stopped fade never calls back";
}

TEST_F(widgets_test, shake_counts_frame_time_and_returns_the_object) {
  auto obj = platform::quad::create(10, 10);
  obj->set_position(100, 50);
  // The origin (100, 50) is taken here, at creation. A strength of 10 means up to 5 to either
  // side.
  auto s = ui::util::gpu::shake::create(obj, 10, 0.1);
  obj->set_position(300, 300);  // moved after attaching: the origin stays
  auto& gm = logic::game::game_manager::getInstance();
  s->play();
  // Sets the frame time baseline, so the first shaken frame measures 16 ms and not the time before
  // play.
  clock_->advance(0);
  gm.update_fps();
  // Three frames make 48 ms, less than the 0.1 s duration, so the shake must still be running
  // afterwards.
  for (int i = 0; i < 3; ++i) {
    clock_->advance(16);
    gm.update_fps();
    s->on_frame();
    // The range is checked only on frames where time passed, since the object starts out at (300,
    // 300), far outside it.
    if (gm.elapsed_time() == 0) continue;
    EXPECT_NEAR(obj->x(), 100, 5.0001);
    EXPECT_NEAR(obj->y(), 50, 5.0001);
  }
  EXPECT_TRUE(s->is_playing());
  // Ten more frames bring the total to 208 ms, well past the end. The object then rests at the
  // origin taken at creation, not at (300, 300).
  for (int i = 0; i < 10; ++i) {
    clock_->advance(16);
    gm.update_fps();
    s->on_frame();
  }
  EXPECT_FALSE(s->is_playing());
  EXPECT_EQ(obj->x(), 100);
  EXPECT_EQ(obj->y(), 50);
}

}  // namespace
