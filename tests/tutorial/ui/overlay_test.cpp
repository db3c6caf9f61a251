// What the player sees of a running tutorial: the pointing mask and its hole, the
// guide, the message boxes, the talk bubble, touch to advance and the SKIP button, with
// pictures of the screen under build/screens/.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/util/rect.h"
#include "platform/display/display_stage.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "support/layout_check.h"
#include "support/tutorial_fixture.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/ui/gpu_mask.h"
#include "tutorial/ui/tool/btn_skip.h"
#include "tutorial/ui/tool/guide_circle.h"
#include "tutorial/ui/tool/msg/msg_abstract.h"
#include "tutorial/ui/tool/msg/msg_name_abstract.h"
#include "tutorial/ui/tool/talk_bubble.h"
#include "tutorial/ui/tutorial.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::tutorial_test {
namespace {

using tutorial::tutorial_manager;
using tutorial::ui::gpu_mask;

struct box {
  float x, y, w, h;
  bool operator==(const box&) const = default;
};
std::ostream& operator<<(std::ostream& o, const box& b) {
  return o << "(" << b.x << ", " << b.y << ", " << b.w << ", " << b.h << ")";
}
box box_of(const std::shared_ptr<platform::image>& in_img) {
  return {in_img->x(), in_img->y(), in_img->width(), in_img->height()};
}

class overlay : public tutorial_fixture {
 protected:
  // Starts tutorial 5 with these steps and lets it load.
  void play(std::vector<step_fn> in_steps) {
    add_script(5, std::move(in_steps));
    ASSERT_TRUE(mgr().start(5));
    ASSERT_TRUE(run_until_loaded());
  }
  std::shared_ptr<tutorial::ui::tutorial> view() { return mgr().overlay(); }
  std::shared_ptr<gpu_mask> mask() { return mgr().gpu_mask(); }
};

TEST_F(overlay, a_pointing_step_darkens_all_but_the_hole_and_points_at_it) {
  play({[](script_kind& k, const std::any&) {
          k.set_msg("이 <font color='#FFD800'>버튼</font>을 눌러 보세요.", false, 0, "베스크", "", true);
          k.set_mask_info(100, 200, 50, 40);
        },
        nullptr});
  auto m = mask();
  EXPECT_EQ(box_of(m->rect_of(gpu_mask::TOP)), (box{0, 0, 1360, 200}));
  EXPECT_EQ(box_of(m->rect_of(gpu_mask::LEFT)), (box{0, 200, 100, 40}));
  EXPECT_EQ(box_of(m->rect_of(gpu_mask::RIGHT)), (box{150, 200, 1210, 40}));
  EXPECT_EQ(box_of(m->rect_of(gpu_mask::BOTTOM)), (box{0, 240, 1360, 528}));
  EXPECT_NEAR(m->rect_of(gpu_mask::TOP)->alpha(), 0.01, 1e-6) << "the darkening fades in";
  run(1100);
  EXPECT_NEAR(m->rect_of(gpu_mask::TOP)->alpha(), 0.6, 1e-3);
  // Arrow above the hole's top centre, circle on its centre.
  EXPECT_EQ(view()->guide_arrow()->x(), 125 - 30);
  EXPECT_EQ(view()->guide_arrow()->y(), 200 - 95);
  EXPECT_EQ(view()->guide_circle()->x(), 125 - 60);
  EXPECT_EQ(view()->guide_circle()->y(), 220 - 60);
  EXPECT_TRUE(view()->guide_arrow()->visible());
  EXPECT_TRUE(view()->msg_left()->visible());
  EXPECT_FALSE(view()->msg_right()->visible());
  EXPECT_TRUE(view()->msg_left()->tip()->visible());
  EXPECT_EQ(view()->msg_left()->name_plate()->text(), "베스크");
  EXPECT_TRUE(shot("tutorial_left_box_hole.png"));

  // Only the hole lets a touch through to the game; the covered part reports it.
  int touches = 0;
  auto h = platform::listen(*m, gpu_mask::EVENT_TOUCH, [&](const platform::common_event&) { ++touches; });
  tap_at(125, 220);
  EXPECT_EQ(touches, 0);
  tap_at(125, 500);
  EXPECT_EQ(touches, 1);
}

// Both boxes keep their text beside the speaker's picture and name plate: a message of two
// lines never covers the name, and the tip mark sits on the box's outer corner.
TEST_F(overlay, a_two_line_message_keeps_clear_of_the_speakers_name) {
  struct side_case {
    int tutorial;
    int side;
    box text;
    float tip_x, tip_y;
  } cases[] = {{5, 0, {251, 2, 680, 81}, 891, -9}, {8, 2, {70, 1, 628, 124}, 1, -14}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    add_script(c.tutorial, {[&](script_kind& k, const std::any&) {
                              k.set_msg(
                                  "속도를 올리면 모험이 훨씬 빨라질 거야.<br>골드가 모이면 잊지 말고 레벨을 올려 줘.",
                                  true, c.side, "제비 할아버지", "", true);
                            },
                            nullptr});
    ASSERT_TRUE(mgr().start(c.tutorial));
    ASSERT_TRUE(run_until_loaded());
    std::shared_ptr<tutorial::ui::tool::msg::msg_abstract> msg = view()->msg_left();
    if (c.side == 2) msg = view()->msg_right();
    ASSERT_TRUE(msg && msg->visible() && msg->txt());
    auto& t = *msg->txt();
    EXPECT_EQ((box{t.x(), t.y(), t.box_width(), t.box_height()}), c.text);
    // The two lines keep the full size and stand a readable step apart: the second line's
    // top at least 1.3 sizes below the first's.
    EXPECT_FLOAT_EQ(t.used_font_size(), 26);
    const std::string two = t.text();
    const float two_h = t.text_bounds().height;
    t.set_text("속도를 올리면 모험이 훨씬 빨라질 거야.");
    EXPECT_GE(two_h - t.text_bounds().height, 1.3f * 26) << "the lines stand too close";
    t.set_text(two);
    ASSERT_TRUE(msg->tip());
    EXPECT_FLOAT_EQ(msg->tip()->x(), c.tip_x);
    EXPECT_FLOAT_EQ(msg->tip()->y(), c.tip_y);
    // No text row of the box lies on its name plate.
    const auto plate = msg->name_plate()->get_bounds(msg.get());
    EXPECT_TRUE(t.x() + t.box_width() <= plate.x || t.x() >= plate.right() || t.y() + t.box_height() <= plate.y);
    EXPECT_EQ(vesk::test::layout_overlaps(vesk::test::layout_boxes(*msg, nullptr)), std::vector<std::string>{});
    EXPECT_TRUE(shot(c.side == 2 ? "tutorial_right_box_two_lines.png" : "tutorial_left_box_two_lines.png"));
    // A long story line wraps at the field's whole width: its widest line falls short of the
    // field by less than the next word.
    t.set_text(
        "드래곤을 쓰러뜨리면 스테이지 1000 너머로 나아갈 수 있고, 던전의 드래곤 사냥이 열려 링펫을 얻을 수 있다네.");
    const auto wrapped = t.text_bounds();
    EXPECT_LE(wrapped.width, c.text.w);
    EXPECT_GT(wrapped.width, c.text.w - 90) << "the line wraps short of its field";
    EXPECT_TRUE(shot(c.side == 2 ? "tutorial_right_box_long_line.png" : "tutorial_left_box_long_line.png"));
    (void)mgr().end();
    run(100);
  }
}

TEST_F(overlay, the_guide_stands_over_the_target_rectangle) {
  play({[](script_kind& k, const std::any&) { k.set_mask_info(100, 200, 80, 40); },
        [](script_kind& k, const std::any&) { k.set_mask_info(15, 300, 64, 64); }, nullptr});
  EXPECT_EQ(view()->guide_arrow()->x(), 110);
  EXPECT_EQ(view()->guide_arrow()->y(), 105);
  EXPECT_EQ(view()->guide_circle()->x(), 80);
  EXPECT_EQ(view()->guide_circle()->y(), 160);
  // Without the skeleton's art the arrow is a small drawn one whose tip stands just above
  // the target, not a stand-in figure over the words around it.
  ASSERT_TRUE(view()->guide_arrow()->is_stand_in());
  const auto above = view()->guide_arrow()->get_bounds(view().get());
  EXPECT_LE(above.width, 30);
  EXPECT_LE(above.height, 32);
  EXPECT_LE(above.y + above.height, 200);
  EXPECT_GE(above.y + above.height, 190);
  EXPECT_NEAR(above.x + above.width / 2, 140, 1);
  // A control of the screen's side column (the battle HUD's) has others above it: the
  // arrow stands beside it, towards the middle, level with it.
  mgr().next_step(0);
  run(50);
  const auto drawn = view()->guide_arrow()->get_bounds(view().get());
  EXPECT_GE(drawn.x, 15 + 64);
  EXPECT_LE(drawn.x, 15 + 64 + 20);
  EXPECT_NEAR(drawn.y + drawn.height / 2, 332, 1);
  EXPECT_LE(drawn.width, 32) << "turned to point at the control";
}

TEST_F(overlay, each_step_starts_from_a_clean_overlay) {
  play({[](script_kind& k, const std::any&) { k.set_msg("왼쪽", false, 0, "", "", false); },
        [](script_kind& k, const std::any&) { k.set_msg("오른쪽", false, 2, "제비", "", false); },
        [](script_kind& k, const std::any& d) { k.set_mask_info_using_data(d); }, nullptr});
  EXPECT_TRUE(view()->msg_left()->visible());
  ASSERT_TRUE(mgr().next_step());
  EXPECT_FALSE(view()->msg_left()->visible()) << "the reset hid the left box";
  EXPECT_TRUE(view()->msg_right()->visible());
  EXPECT_EQ(view()->msg_right()->name_plate()->text(), "제비");
  ASSERT_TRUE(mgr().next_step(0, logic::util::rect(10, 60, 20, 50)));
  EXPECT_FALSE(view()->msg_left()->visible());
  EXPECT_FALSE(view()->msg_right()->visible());
  EXPECT_TRUE(view()->btn_skip()->visible());
  EXPECT_TRUE(view()->guide_circle()->visible());
  // A step without a message or a hole frees the screen and hides the guide.
  ASSERT_TRUE(mgr().next_step());
  EXPECT_FALSE(view()->guide_circle()->visible());
  for (auto p : {gpu_mask::LEFT, gpu_mask::TOP, gpu_mask::RIGHT, gpu_mask::BOTTOM})
    EXPECT_FALSE(mask()->rect_of(p)->visible());
}

TEST_F(overlay, a_touch_advances_a_talk_step_once) {
  play({[](script_kind& k, const std::any& d) {
          k.show_talk_bubble(std::any_cast<logic::util::rect>(&d));
          k.set_msg("만나서 반가워!", true, 0, "베스크", "", false);
        },
        nullptr, nullptr});
  // The first step had no rectangle: no bubble.
  EXPECT_FALSE(view()->talk_bubble()->visible());
  ASSERT_TRUE(mgr().end());
  log_ = {};
  tutorial::tutorial_data_manager::getInstance().clear();
  ASSERT_TRUE(mgr().start(5));
  ASSERT_TRUE(run_until_loaded());
  // Two quick touches: one advance.
  tap_at(700, 600);
  tap_at(700, 600);
  run(100);
  EXPECT_EQ(mgr().current_step(), 1);
}

TEST_F(overlay, the_talk_bubble_sits_centred_above_the_unit) {
  const logic::util::rect unit_box(100, 300, 400, 520);
  play({nullptr,
        [](script_kind& k, const std::any& d) {
          k.show_talk_bubble(std::any_cast<logic::util::rect>(&d));
          k.set_msg("여기야!", true, 0, "베스크", "", false);
        },
        nullptr});
  ASSERT_TRUE(mgr().next_step(0, unit_box));
  auto bubble = view()->talk_bubble();
  ASSERT_TRUE(bubble->visible());
  // The stand-in picture is 64 x 64: centred over 200 px, its foot 10 px above the top.
  ASSERT_EQ(bubble->bubble_width(), 64);
  EXPECT_EQ(bubble->x(), 100 + (200 - 64) / 2);
  EXPECT_EQ(bubble->y(), 400 - (64 + 10));
  run(600);  // the loading circle fades out
  EXPECT_TRUE(shot("tutorial_bubble.png"));
  // A rectangle narrower than the bubble: it overhangs both sides alike.
  const logic::util::rect narrow(50, 70, 30, 40);
  EXPECT_TRUE(bubble->set_info(&narrow));
  EXPECT_EQ(bubble->x(), 50 - 22);
  EXPECT_EQ(bubble->y(), 30 - 74) << "no clamping at the top";
  EXPECT_FALSE(bubble->set_info(nullptr));
}

TEST_F(overlay, the_mask_modes_and_fades) {
  play({nullptr, nullptr});
  auto m = mask();
  m->set_info(100.7, 200.2, 50.9, 40.5);
  EXPECT_EQ(box_of(m->rect_of(gpu_mask::RIGHT)), (box{150, 200, 1210, 40})) << "fractions are cut first";
  m->set_info();
  EXPECT_EQ(box_of(m->rect_of(gpu_mask::TOP)), (box{0, 0, 1360, 768}));
  EXPECT_NEAR(m->rect_of(gpu_mask::TOP)->alpha(), 0.01, 1e-6);
  for (auto p : {gpu_mask::LEFT, gpu_mask::RIGHT, gpu_mask::BOTTOM}) EXPECT_FALSE(m->rect_of(p)->visible());
  // A second set-up during a fade starts from its own alpha.
  m->set_info(10, 10, 10, 10, 0.6, 0.01, 1);
  run(500);
  m->set_info(10, 10, 10, 10, 0.8, 0.2, 1);
  EXPECT_NEAR(m->rect_of(gpu_mask::LEFT)->alpha(), 0.2, 1e-6);
  run(1100);
  EXPECT_NEAR(m->rect_of(gpu_mask::LEFT)->alpha(), 0.8, 1e-3);
}

TEST_F(overlay, skip_asks_before_it_skips) {
  play({nullptr, nullptr});
  auto skip = view()->btn_skip();
  ASSERT_TRUE(skip->btn());
  EXPECT_EQ(skip->btn()->text(), "SKIP");
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  auto b = skip->btn()->get_bounds(stage_.get());
  tap_at(b.x + b.width / 2, b.y + b.height / 2);
  run(500);
  EXPECT_TRUE(popups.is_show(common_lib::popup::popup_enums::POPUP_COMMON));
  auto box = std::dynamic_pointer_cast<ui::popups::common::common_popup>(
      popups.get_popup(common_lib::popup::popup_enums::POPUP_COMMON));
  ASSERT_TRUE(box && box->txt_desc());
  // The same question as the back key's, for a feature lesson as for a story scene.
  EXPECT_EQ(box->txt_desc()->text(),
            logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::TUTO_SKIP_CONFIRM));
  EXPECT_TRUE(mgr().is_playing(5)) << "only asked";
}

// Both boxes stand at (194, 130) and SKIP at (WIDTH - 105, 520) at every step, a window
// open or not, a story scene or a feature's guidance; the box leaves its place only when it
// would cover the middle of the control the step points at.
TEST_F(overlay, the_furniture_keeps_its_place_unless_the_box_would_hide_the_pointed_control) {
  constexpr float BOTTOM = 768 - 130 - 10;
  struct place_case {
    const char* what;
    bool window;
    logic::util::rect pointed;  // none when empty
    float box_y;
  } cases[] = {
      {"a line over an open window", true, {}, 130},
      {"a control whose top edge lies under the box", false, {142, 258, 252, 300}, 130},
      {"a control under the box's lower half, with a window", true, {1052, 1153, 254, 293}, 130},
      {"a control whose middle lies under the box", false, {623, 773, 131, 181}, BOTTOM},
  };
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    add_script(5, {[&c](script_kind& k, const std::any&) {
                     k.set_msg("여기를 눌러 보세요.", false, 0, "베스크", "", false);
                     if (c.pointed.right > 0)
                       k.set_mask_info(c.pointed.left, c.pointed.top, c.pointed.right - c.pointed.left,
                                       c.pointed.bottom - c.pointed.top);
                   },
                   [](script_kind& k, const std::any&) { k.set_msg("다음 줄", true, 2, "제비", "", false); }, nullptr});
    done().clear();
    if (c.window) {
      ASSERT_TRUE(popups.show_common_popup("", "창", {}));
    }
    ASSERT_TRUE(mgr().start(5));
    ASSERT_TRUE(run_until_loaded());
    ASSERT_TRUE(view()->msg_left()->visible());
    EXPECT_EQ(view()->msg_left()->x(), 194);
    EXPECT_EQ(view()->msg_left()->y(), c.box_y);
    EXPECT_EQ(view()->btn_skip()->x(), 1360 - 105);
    EXPECT_EQ(view()->btn_skip()->y(), 520);
    // The next step points at nothing: the box is back at its place.
    ASSERT_TRUE(mgr().next_step());
    ASSERT_TRUE(view()->msg_right()->visible());
    EXPECT_EQ(view()->msg_right()->x(), 194);
    EXPECT_EQ(view()->msg_right()->y(), 130);
    EXPECT_EQ(view()->btn_skip()->x(), 1360 - 105);
    (void)mgr().end();
    popups.hide_all();
    run(600);
  }
  // A story scene's SKIP stands at the same place.
  add_story(15, 2);
  ASSERT_TRUE(mgr().start(15));
  ASSERT_TRUE(run_until_loaded());
  EXPECT_EQ(view()->btn_skip()->x(), 1360 - 105);
  EXPECT_EQ(view()->btn_skip()->y(), 520);
}

}  // namespace
}  // namespace vesk::tutorial_test
