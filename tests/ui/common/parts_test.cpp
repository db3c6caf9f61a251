// Screen parts, fading sprites, tab bars with their badges, and the badge button.
#include <gtest/gtest.h>

#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "support/ui_fixture.h"
#include "ui/common/alarm.h"
#include "ui/common/part_abstract.h"
#include "ui/common/tab/tab_btn_abstract.h"
#include "ui/common/tab/tab_list_abstract.h"
#include "ui/common/ui_sprite.h"
#include "ui/util/gpu/util.h"

using namespace vesk;
using kit = ui::util::gpu::util;

namespace {

// Checks the shared screen parts through small concrete subclasses: a page that counts refreshes,
// a sprite that counts finished shows, and a bar of three tabs of which one can carry a badge. The
// tests drive them by direct calls or by pointer events at stage coordinates, and step the fades
// with pump(). Return values matter as much as visibility, since show, hide and select calls
// report whether they were accepted.
class page : public ui::common::part_abstract {
 public:
  static std::shared_ptr<page> create() { return platform::make_node<page>(); }
  bool refresh() override { return ++refreshes, true; }
  int refreshes = 0;

 protected:
  page() : part_abstract(3, nullptr) {}
};

class fader : public ui::common::ui_sprite {
 public:
  static std::shared_ptr<fader> create() { return platform::make_node<fader>(); }
  // Counts finished shows, including one of duration 0, which finishes inside show().
  int shown = 0;

 protected:
  void onCompleteShowTween() override { ++shown; }
};

class tab : public ui::common::tab::tab_btn_abstract {
 public:
  static std::shared_ptr<tab> create(unsigned in_type, const std::string& in_caption, bool in_alarm) {
    auto t = platform::make_node<tab>(in_type);
    // Set before construct() so that whatever construction decides about the badge already sees
    // the flag.
    t->is_alarm_enable_ = in_alarm;
    t->construct(nullptr, ui::util::gpu::util::solid_texture(120, 40, 0x505A70),
                 ui::util::gpu::util::solid_texture(120, 40, 0xC09030), in_caption);
    return t;
  }
  // Refreshing a tab only evaluates its badge condition again.
  bool refresh() override { return check_show_alarm(); }

 protected:
  explicit tab(unsigned in_type) : tab_btn_abstract(in_type, 0x000000, 0xFFFFFF) {}
  void init_text(const std::string& in_caption) override {
    txt_ = kit::init_text(this, 0, 0, 120, 40, 20, txt_color_normal_, "", "center", "center");
    txt_->set_text(in_caption);
    // Near the top right corner: 100 of the 120 across and 5 above the edge.
    init_alarm(100, -5);
  }
};

class bar : public ui::common::tab::tab_list_abstract {
 public:
  static std::shared_ptr<bar> create() {
    auto b = platform::make_node<bar>();
    // A separate step after make_node, because a base constructor could not reach the init()
    // override below.
    b->construct(nullptr);
    return b;
  }

 protected:
  // The atlas is ignored, as the tabs use solid textures; this is why construct() can be given
  // null.
  void init(const std::shared_ptr<platform::texture_atlas>&) override {
    int i = 0;
    // Two tabs share type 1 to test lookup by type, and only "gold" has its badge condition on.
    for (auto [type, name, alarm] : {std::tuple{0u, "gold", true}, {1u, "star", false}, {1u, "dup", false}}) {
      auto t = tab::create(type, name, alarm);
      // Tabs are 120 wide, so they start at 0, 130 and 260 with gaps of 10.
      t->set_x(static_cast<float>(130 * i++));
      add_item(t);
    }
  }
};

class parts_test : public ui_test::ui_fixture {};

TEST_F(parts_test, part_refreshes_on_its_first_show_only) {
  auto p = page::create();
  p->show();
  p->hide();
  // Visible again after a hide, yet the count stays at 1.
  p->show();
  EXPECT_EQ(p->refreshes, 1);
  EXPECT_TRUE(p->visible());
  p->dispose();
  EXPECT_EQ(p->type(), -1);
}

TEST_F(parts_test, fading_sprite_shows_hides_and_resumes_from_where_it_was) {
  auto s = fader::create();
  EXPECT_FALSE(s->visible());
  EXPECT_TRUE(s->show(0));
  EXPECT_EQ(s->shown, 1) << "duration 0: complete before answering";
  EXPECT_FALSE(s->show(0.3)) << "already shown at alpha 1";
  // hide() takes the delay first and then the duration, while show() here takes a duration; both
  // are in seconds, whereas pump() counts milliseconds.
  EXPECT_TRUE(s->hide(0, 0.3));
  // Half of the 300 ms fade, so the alpha is strictly between 0 and 1.
  pump(150);
  const float mid = s->alpha();
  EXPECT_GT(mid, 0);
  EXPECT_LT(mid, 1);
  EXPECT_TRUE(s->show(0.3));
  EXPECT_FLOAT_EQ(s->alpha(), mid) << "caught half-faded it keeps its alpha";
  pump(350);
  EXPECT_FLOAT_EQ(s->alpha(), 1);
  // The instant show and the resumed one; the refused show(0.3) adds nothing.
  EXPECT_EQ(s->shown, 2);
  EXPECT_TRUE(s->hide(0.5, 0));
  // 300 of the 500 ms delay have passed here; the second pump brings it to 600, and with duration
  // 0 the sprite then vanishes at once.
  pump(300);
  EXPECT_TRUE(s->visible()) << "waits for its delay";
  pump(300);
  EXPECT_FALSE(s->visible());
  EXPECT_FALSE(s->hide());
}

TEST_F(parts_test, tab_bar_selects_one_tab_and_moves_the_badge) {
  auto b = bar::create();
  stage_->add_child(b);
  std::vector<int> events;
  b->hold(vesk::platform::listen(*b, bar::EVENT_SELECT,
                                 [&](const platform::common_event& in_e) { events.push_back(*in_e.get<int>()); }));
  EXPECT_EQ(b->select_type(), -1);
  auto* gold = static_cast<tab*>(b->get_item(0));
  EXPECT_TRUE(gold->badge()->visible()) << "condition holds and not selected";

  // A tap on a tab: click sound, selection, event with the type.
  arm_click_sound();
  // The bar sits at the stage origin, so (10, 10) falls inside the first tab.
  stage_->on_pointer_down(0, 10, 10);
  stage_->on_pointer_up(0, 10, 10);
  EXPECT_TRUE(click_played());
  EXPECT_EQ(events, (std::vector<int>{0}));
  EXPECT_FALSE(gold->enabled());
  // Selection hides the badge although its condition still holds; it returns once another tab is
  // selected.
  EXPECT_FALSE(gold->badge()->visible());
  stage_->on_pointer_down(0, 10, 10);
  stage_->on_pointer_up(0, 10, 10);
  EXPECT_EQ(events.size(), 1u) << "the selected tab cannot be tapped";

  // Selecting by type dispatches as a tap does, which is where the 1 in the event list below comes
  // from.
  EXPECT_TRUE(b->select_using_type(1));
  EXPECT_EQ(b->get_name(1), "star") << "the first tab of a shared type";
  EXPECT_TRUE(gold->enabled());
  EXPECT_TRUE(gold->badge()->visible());
  EXPECT_TRUE(b->select(gold, false));
  EXPECT_EQ(events, (std::vector<int>{0, 1})) << "no event without dispatch";
  // No tab has type 9, so the reset is refused.
  EXPECT_FALSE(b->reset(9));
  EXPECT_EQ(b->get_name(9), "");
  EXPECT_TRUE(save(*b, "tab_bar.png"));
  // One tab face covers 120 by 40, or 4800 pixels, so a single face cannot reach this bound.
  EXPECT_GT(ui_test::drawn_pixels(*b), 5000);
  kit::clear_sprite(b);
}

TEST_F(parts_test, badge_without_callback_takes_no_taps_and_typed_badges_have_no_caption) {
  // Only these two pictures are registered; the question badge further down is left without one.
  common_->add_region("alarm/bg", {0, 80, 30, 30});
  common_->add_region("alarm/btn_exclamation_8", {0, 80, 30, 30});
  auto plain = ui::common::alarm::create("N", nullptr);
  ASSERT_TRUE(plain->btn());
  EXPECT_FALSE(plain->btn()->touchable());
  ASSERT_TRUE(plain->txt());
  EXPECT_EQ(plain->txt()->text(), "N");
  int taps = 0;
  // A typed badge drops the caption it is given, and its callback makes the button tappable.
  auto typed = ui::common::alarm::create(
      "ignored", [&] { ++taps; }, ui::common::alarm::TYPE_EXCLAMATION);
  EXPECT_FALSE(typed->txt());
  stage_->add_child(typed);
  stage_->on_pointer_down(0, 5, 5);
  stage_->on_pointer_up(0, 5, 5);
  EXPECT_EQ(taps, 1);
  auto missing = ui::common::alarm::create("", nullptr, ui::common::alarm::TYPE_QUESTION);
  EXPECT_FALSE(missing->btn()) << "no picture, no button";
  // Hiding has to work even with no button inside.
  missing->hide();
  EXPECT_FALSE(missing->visible());
}

}  // namespace
