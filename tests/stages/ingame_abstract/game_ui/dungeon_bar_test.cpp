// The dungeon bar's slots: the heroine's grey slot that ignores taps, the pets'
// reinforcement text, grey until the first stage-start reset, death and revival, the
// skill-mode state from remaining-time reports, and no hold or repeat.
#include <gtest/gtest.h>

#include "character_bar_fixture.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "stages/ingame_abstract/game_ui/character_info_dungeon_item_pet.h"
#include "stages/ingame_abstract/game_ui/mode_skill.h"

namespace {

using namespace character_bar_test;

// Sets a dungeon stage with two pets and ample gold, so that a tap without effect cannot be blamed
// on the price.
class ingame_dungeon_bar : public character_bar_fixture {
 public:
  void SetUp() override {
    character_bar_fixture::SetUp();
    set_stage(22);
    party({3, 8});
    set_gold(1e9);
  }
  // Throws if the slot is no dungeon pet slot, as the heroine's is not.
  game_ui::character_info_dungeon_item_pet& pet_slot(std::size_t in_at) const {
    return dynamic_cast<game_ui::character_info_dungeon_item_pet&>(slot(in_at));
  }
};

// Pet 3 keeps reinforcement 0 and pet 8 gets 3, so the test sees both a hidden label and "+3".
TEST_F(ingame_dungeon_bar, the_heroine_stays_grey_and_lowered_and_pets_show_only_their_reinforcement) {
  pet(8).set_reinforcement_lv(3);
  heroine().set_reinforcement_lv(2);
  auto& bar = build<game_ui::character_info_dungeon>();
  ASSERT_EQ(bar.item_vec().size(), 3u);
  EXPECT_FALSE(slot(1).txt_lv()->visible()) << "reinforcement 0: no level text";
  EXPECT_EQ(slot(2).txt_lv()->text(), "+3");
  EXPECT_EQ(slot(0).txt_lv()->text(), "+2");
  EXPECT_TRUE(pet_slot(1).is_gray()) << "grey until the first stage start";
  ASSERT_TRUE(bar.reset());
  for (std::size_t i : {1u, 2u}) EXPECT_FALSE(slot(i).is_gray()) << i;
  EXPECT_TRUE(slot(0).is_gray());
  EXPECT_FALSE(slot(0).is_touch_enable());
  EXPECT_FLOAT_EQ(slot(0).y(), 0);
  tap(*slot(0).img_bg());
  // The gold would pay for a level, so level 1 shows that the tap was ignored.
  EXPECT_EQ(heroine().level(), 1);
  send_mode(1);
  EXPECT_EQ(bar.mode(), 0) << "the dungeon bar never leaves skill mode";
  save_png("ingame_dungeon_bar.png");
}

TEST_F(ingame_dungeon_bar, pet_slots_follow_reports_death_and_revival_and_never_repeat_a_hold) {
  auto& bar = build<game_ui::character_info_dungeon>();
  bar.reset();
  auto& pet_item = pet_slot(1);
  const auto& overlay = *pet_item.part().overlay();
  ASSERT_TRUE(overlay.visible());
  ASSERT_GE(overlay.skill_index(), 0);
  // With 3.2 seconds left the slot has to lie flat and refuse touches.
  ASSERT_TRUE(bar.set_remain_time(1, 3, 3.2, false));
  EXPECT_FALSE(pet_item.is_touch_enable());
  EXPECT_FLOAT_EQ(pet_item.y(), 0);
  // Death greys the slot and revival clears it, without a reset in between.
  ASSERT_TRUE(bar.set_dead(1, 3));
  EXPECT_TRUE(pet_item.is_gray());
  ASSERT_TRUE(bar.set_unit_revival(1, 3, 1));
  EXPECT_FALSE(pet_item.is_gray());
  // Only an active skill can be fired by a tap, so for any other skill the raised state is not
  // expected.
  if (overlay.is_active_skill()) {
    ASSERT_TRUE(bar.set_remain_time(1, 3, 0, false));
    EXPECT_TRUE(pet_item.is_touch_enable()) << "the ready report raises it";
    EXPECT_FLOAT_EQ(pet_item.y(), -game_ui::character_info_item_abstract::RAISE_Y);
  }
  // A hold fires one attempt at most (none here: no battle unit) and levels nothing.
  press(*pet_item.img_bg());
  // One second of holding, with gold enough for many levels: a repeating hold would show in the
  // level below.
  frames(100, 10);
  release(*pet_item.img_bg());
  EXPECT_EQ(pet(3).level(), 10);
  EXPECT_TRUE(effects().empty());
}

}  // namespace
