// Buttons and movie clips driven the way a player and the animation clock drive them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "platform/display/display_stage.h"
#include "platform/display/image.h"
#include "platform/display/movie_clip.h"
#include "platform/display/texture.h"

using namespace vesk::platform;

namespace {

// One flat colour fills the whole texture; the tests compare textures by pointer, not by pixels.
std::shared_ptr<texture> box(int in_w, int in_h, uint32_t in_rgba) {
  return texture::from_pixels(in_w, in_h, std::vector<uint32_t>(in_w * in_h, in_rgba));
}

class widgets_test : public ::testing::Test {
 protected:
  void TearDown() override { display_object::collect_disposed(); }
};

// Pointer input goes through the stage in stage coordinates, so finding the button is tested along
// with its reaction. The button covers x 50 to 150 and y 50 to 90, which puts (60, 60) inside it
// and (290, 290) far outside.
TEST_F(widgets_test, button_press_shrinks_release_inside_triggers_and_bubbles) {
  auto stage = display_stage::create(300, 300);
  auto panel = sprite::create();
  stage->add_child(panel);
  auto up = box(100, 40, 0xFFFFFFFF);
  auto b = button::create(up);
  b->set_position(50, 50);
  panel->add_child(b);
  int triggered = 0, bubbled = 0;
  b->hold(vesk::platform::listen(*b, display_events::TRIGGERED, [&](const common_event&) { ++triggered; }));
  // Nothing is dispatched on the panel itself, so this count rises only when the button's event
  // bubbles up to its parent.
  panel->hold(vesk::platform::listen(*panel, display_events::TRIGGERED, [&](const common_event&) { ++bubbled; }));

  stage->on_pointer_down(0, 60, 60);
  EXPECT_EQ(b->current_state(), button::state::down);
  EXPECT_NEAR(b->get_child_at(0)->scale_x(), 0.9f, 1e-6);  // no down texture: scale
  // Pressed and shrunk, it still answers over its whole up area.
  EXPECT_EQ(stage->hit_test_stage({51, 51}), b.get());
  stage->on_pointer_up(0, 60, 60);
  EXPECT_EQ(triggered, 1);
  EXPECT_EQ(bubbled, 1);
  EXPECT_EQ(b->current_state(), button::state::up);

  // Dragging far off before release cancels.
  stage->on_pointer_down(0, 60, 60);
  // The move alone lifts the button, before any release, and the release that follows must leave
  // the count at 1.
  stage->on_pointer_move(0, 290, 290);
  EXPECT_EQ(b->current_state(), button::state::up);
  stage->on_pointer_up(0, 290, 290);
  EXPECT_EQ(triggered, 1);

  // Disabled: dimmed and deaf.
  b->set_enabled(false);
  EXPECT_FLOAT_EQ(b->get_child_at(0)->alpha(), 0.5f);
  stage->on_pointer_down(0, 60, 60);
  stage->on_pointer_up(0, 60, 60);
  EXPECT_EQ(triggered, 1);
}

TEST_F(widgets_test, button_state_textures_and_a_trigger_that_disposes_the_button) {
  auto stage = display_stage::create(300, 300);
  auto up = box(100, 40, 0xFFFFFFFF), down = box(100, 40, 0x000000FF), over = box(100, 40, 0xFF0000FF);
  auto b = button::create(up, down, over);
  stage->add_child(b);
  // The button's first child is a container whose own first child is the image; the same image is
  // expected to take each state's texture in turn.
  auto body = std::dynamic_pointer_cast<image>(
      std::dynamic_pointer_cast<display_object_container>(b->get_child_at(0))->get_child_at(0));
  ASSERT_NE(body, nullptr);
  // No pointer is down here, so this move is a hover.
  stage->on_pointer_move(0, 10, 10);
  EXPECT_EQ(body->get_texture(), over);
  stage->on_pointer_move(0, 250, 250);
  EXPECT_EQ(body->get_texture(), up);
  stage->on_pointer_down(0, 10, 10);
  EXPECT_EQ(body->get_texture(), down);
  EXPECT_FLOAT_EQ(b->get_child_at(0)->scale_x(), 1);  // a down texture means no scaling
  // The listener disposes the button while on_pointer_up is still delivering its event. Capturing
  // b by reference adds no owner, and the test's own pointer keeps the object alive for
  // is_disposed() afterwards.
  b->hold(vesk::platform::listen(*b, display_events::TRIGGERED, [&](const common_event&) { b->dispose(); }));
  stage->on_pointer_up(0, 10, 10);
  EXPECT_TRUE(b->is_disposed());
  EXPECT_EQ(stage->num_children(), 0);
}

TEST_F(widgets_test, movie_clip_steps_frames_loops_and_completes) {
  // The third frame is larger than the others so that its arrival shows in the clip's width.
  std::vector<std::shared_ptr<texture>> frames = {box(4, 4, 0x111111FF), box(4, 4, 0x222222FF), box(6, 6, 0x333333FF)};
  auto clip = movie_clip::create(frames, 10);  // 0.1 s a frame
  int completes = 0;
  clip->hold(vesk::platform::listen(*clip, display_events::COMPLETE, [&](const common_event&) { ++completes; }));
  EXPECT_DOUBLE_EQ(clip->total_time(), 0.3);
  // 0.15 s lies in the second frame's span of 0.1 to 0.2 s; the next step reaches 0.25 s, in the
  // third.
  clip->advance_time(0.15);
  EXPECT_EQ(clip->current_frame(), 1);
  clip->advance_time(0.1);
  EXPECT_EQ(clip->current_frame(), 2);
  EXPECT_FLOAT_EQ(clip->width(), 6);  // texture swap resizes
  // 0.35 s passes the end at 0.3 s, so the clip wraps to 0.05 s, in frame 0, and reports one
  // completion.
  clip->advance_time(0.1);
  EXPECT_EQ(clip->current_frame(), 0);
  EXPECT_EQ(completes, 1);
  // A long stall wraps once and reports once.
  clip->advance_time(9.9);  // 0.05 + 9.9 = 33 loops and 0.05 s
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(clip->current_frame(), 0);

  clip->set_loop(false);
  clip->set_current_frame(0);
  // Without looping, 0.5 s stops on the last frame instead of wrapping and completes once; further
  // time must not report it again.
  clip->advance_time(0.5);
  EXPECT_EQ(clip->current_frame(), 2);
  EXPECT_TRUE(clip->is_complete());
  EXPECT_EQ(completes, 3);
  clip->advance_time(0.5);
  EXPECT_EQ(completes, 3);

  // stop() also rewinds to the first frame, and the 0.2 s after it, two frames' worth, must not
  // move the clip.
  clip->stop();
  EXPECT_EQ(clip->current_frame(), 0);
  clip->advance_time(0.2);
  EXPECT_EQ(clip->current_frame(), 0);
  clip->set_fps(0);  // refused
  EXPECT_FLOAT_EQ(clip->fps(), 10);
}

}  // namespace
