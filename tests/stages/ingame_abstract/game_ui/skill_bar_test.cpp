// The heroine's skill bar: which stages build it, the slots it shows, remaining-time
// reports for skills not on it, and the cooltime overlay's gauge and number.
#include <gtest/gtest.h>

#include "hud_fixture.h"
#include "platform/display/fill_bar.h"
#include "platform/display/text_field.h"
#include "stages/ingame_abstract/game_ui/skill.h"
#include "stages/ingame_abstract/game_ui/skill_cooltime.h"
#include "stages/ingame_abstract/game_ui/skill_item.h"

namespace {

namespace game_ui = vesk::stages::ingame_abstract::game_ui;

// Checks the cooltime overlay alone, then the whole bar against the stage and the tutorial. The
// overlay needs set_cooltime before refresh gives a result, and the bar needs its stage set before
// reset decides whether to build slots. Bars and overlays are made inside the tests and disposed
// there by hand.
class ingame_skill_bar : public hud_test::hud_fixture {};

TEST_F(ingame_skill_bar, the_overlay_fills_with_the_passed_cooltime_and_rounds_the_seconds_up) {
  auto overlay = game_ui::skill_cooltime::create();
  EXPECT_FALSE(overlay->refresh(3));  // no cooltime yet
  overlay->set_cooltime(10);
  struct row {
    double remain;
    float ratio;
    const char* text;
  };
  // The ratio is 1 - remain / cooltime: 3.2 of 10 s left gives 0.68, and the text rounds 3.2 up to
  // 4. A remaining time below zero counts as 0, so the gauge stays full and no negative number
  // shows.
  const row rows[] = {{3.2, 0.68F, "4"}, {10, 0, "10"}, {0, 1, "0"}, {-0.5, 1, "0"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.remain);
    EXPECT_TRUE(overlay->refresh(r.remain));
    EXPECT_NEAR(overlay->gauge()->ratio(), r.ratio, 1e-4);
    EXPECT_EQ(overlay->txt_cooltime()->text(), r.text);
  }
  overlay->dispose();
}

TEST_F(ingame_skill_bar, the_bar_has_the_three_slots_where_the_heroine_fights_and_none_elsewhere) {
  struct row {
    unsigned stage;
    bool built;
  };
  const row rows[] = {{20, true}, {34, true}, {28, false}, {33, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.stage);
    set_stage(r.stage);
    auto bar = game_ui::skill::create();
    EXPECT_EQ(bar->reset(false), r.built);
    EXPECT_FLOAT_EQ(bar->scale_x(), r.built ? game_ui::skill::SCALE_OFFSET : 1.0F);
    ASSERT_EQ(bar->item_vec().size(), r.built ? 3u : 0u);
    if (r.built) {
      // No skill set is equipped: every slot is empty and never castable.
      for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(bar->item_vec()[static_cast<std::size_t>(slot)]->slot_type(), slot);
        EXPECT_EQ(bar->item_vec()[static_cast<std::size_t>(slot)]->index(), -1);
        EXPECT_FALSE(bar->item_vec()[static_cast<std::size_t>(slot)]->gauge()->visible());
      }
      EXPECT_FALSE(bar->set_remain_time(5, 3));
      // An empty slot also has index -1, so a report for -1 must not be taken as a match for one
      // of the three empty slots.
      EXPECT_FALSE(bar->set_remain_time(-1, 3));
    } else {
      EXPECT_FALSE(bar->refresh(true));
    }
    bar->dispose();
  }
}

TEST_F(ingame_skill_bar, it_stays_hidden_during_the_battle_tutorials) {
  set_stage(20);
  auto bar = game_ui::skill::create();
  root_->add_child(bar);
  for (int type : {1, 31}) {
    tutorial_ = type;
    EXPECT_FALSE(bar->show());
  }
  // The same bar shows once the tutorial is over, so the refusals above came from the tutorial and
  // not from the stage.
  tutorial_ = -1;
  EXPECT_TRUE(bar->show());
  bar->dispose();
}

}  // namespace
