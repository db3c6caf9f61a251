// The monster lists: ids per side, build orders through the factory, reservations
// made off screen, finishing a unit once loaded, and revival by index (a dead copy
// is found even behind a living one; with none left a new one walks in).
#include <gtest/gtest.h>

#include <filesystem>

#include "common_lib/popup/popup_enums.h"
#include "logic/services/monster_service.h"
#include "logic/services/registry.h"
#include "obj/monster/logic/data/local_data.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/monster/ui/enemy_monster_list.h"
#include "obj/monster/ui/monster.h"
#include "obj/monster/ui/monster_summon.h"
#include "obj/monster/ui/my_monster_list.h"
#include "obj/monster_kind_fixture.h"
#include "obj/unit/data/monster_reserve_data.h"
#include "obj/unit/data/unit_reserve_data.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/unit_enum.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "platform/display/text_field.h"
#include "support/fake_services.h"
#include "ui/popup/gpu/popup_layer_service.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/notice/notice_with_talk_img.h"

namespace {

using vesk::obj::monster::ui::enemy_monster_list;
using vesk::obj::monster::ui::monster_summon;
using vesk::obj::monster::ui::my_monster_list;
using ::vesk::obj::unit::data::monster_reserve_data;

// Exercises the enemy side's monster list on top of the shared battle fixture. A test usually
// orders units with make() and announces them with loaded(), which sets off the list's finishing
// step. It then reads the outcome from the units, from the list's data(), or from the hub events
// that sends() returns. Tests that never call loaded() either look at the state before finishing
// or wait for the real model to load.
class monster_lists : public monster_test::kind_fixture {
 public:
  void SetUp() override {
    kind_fixture::SetUp();
    vesk::ui::popup::gpu::popup_layer_service::install();  // notices reach their windows
    // The cast gives null if the side built some other kind of list. Only the first test asserts
    // on it; the others use the pointer directly.
    enemy_list_ = std::dynamic_pointer_cast<enemy_monster_list>(enemy_->monster_list());
    for (const char* e : {"unit_add", "revival_complete"}) listen_hub(e);
  }
  void TearDown() override {
    // Lets go of the list before the base fixture takes the battle apart, so the test does not
    // keep it alive past its side.
    enemy_list_.reset();
    kind_fixture::TearDown();
  }

  // Orders a monster at level 5 and height 475, with no maker (-1) and no prepared stat, so only
  // row and x vary. The result is null when the list refuses the index.
  std::shared_ptr<vesk::obj::monster::ui::monster> make(int in_index, double in_x = 900) {
    return enemy_list_->make_item(in_index, 5, 0, in_x, 475, true, -1, 0, -1, nullptr, false, {}, 0);
  }

  // The placeholder art never finishes loading here: announce the unit as its model would.
  static void loaded(const std::shared_ptr<vesk::obj::monster::ui::monster>& in_unit) {
    // The event carries its object in a std::any, which matches the exact type only. The pointer
    // is therefore cast to the base unit first; a shared_ptr to monster would not be found by a
    // cast to shared_ptr to unit.
    in_unit->dispatch_event(
        vesk::platform::common_event("loaded", std::static_pointer_cast<vesk::obj::unit::unit>(in_unit)));
  }

  std::shared_ptr<enemy_monster_list> enemy_list_;
};

TEST_F(monster_lists, ids_per_side_and_refused_builds) {
  ASSERT_TRUE(enemy_list_) << "the enemy side builds its monster list from the monster lists";
  // A refused order uses up no id: the next unit built still gets 1.
  EXPECT_FALSE(make(-1));
  auto first = make(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->id(), 1);
  EXPECT_EQ(first->team(), 2);
  EXPECT_EQ(make(2)->id(), 2);
  // One event for each of the two units built; the refused -1 announced nothing.
  EXPECT_EQ(sends("unit_add").size(), 2u);
  // Clearing the items also restarts the numbering, so the next unit is 1 again and not 3.
  enemy_list_->clear_items(false);
  EXPECT_EQ(make(0)->id(), 1);

  // A player side list made directly on the fixture's two layers. Its ids start at 501, well apart
  // from the enemy ids that start at 1.
  my_monster_list mine(sky_, ground_);
  auto summon = mine.make_item(9, 3, 0, 300, 475, true, -1, 1, 4, nullptr, false, {}, 0);
  ASSERT_TRUE(summon);
  EXPECT_EQ(summon->id(), 501);
  EXPECT_EQ(summon->team(), 1);
  EXPECT_EQ(summon->maker_id(), 4);
  mine.clear();
  // The very order that succeeded above is refused after clear(), unlike clear_items(), after
  // which the enemy list went on building.
  EXPECT_FALSE(mine.make_item(9, 3, 0, 300, 475, true, -1, 1, 4, nullptr, false, {}, 0));
}

TEST_F(monster_lists, loaded_unit_is_finished_and_walks) {
  auto ball = make(0, 880);
  ASSERT_TRUE(ball->brain()) << "init ran on the first addition";
  // No frame runs between the event and the checks, so the reset, the full hp and the move state
  // must all come from handling the event itself.
  loaded(ball);
  EXPECT_TRUE(ball->did_reset()) << "the list resets a unit once its model has loaded";
  EXPECT_DOUBLE_EQ(ball->hp(), ball->max_hp());
  EXPECT_EQ(ball->brain()->current_state_type(), vesk::obj::unit::unit_enum::STATE_MOVE);
}

TEST_F(monster_lists, reservation_is_made_off_screen_and_waits) {
  const vesk::obj::unit::data::unit_reserve_data entry(2, 1, 7, 0, 0, 0,
                                                       monster_reserve_data(1, -1, -1, false, 0, -1, -1, -1));
  // The reserved unit is kept in not_add_child_units(), without a parent and parked at -1000,
  // -1000, until it is brought in.
  ASSERT_TRUE(enemy_list_->make_reserved_item(entry));
  ASSERT_EQ(enemy_list_->not_add_child_units().size(), 1u);
  auto reserved = std::static_pointer_cast<vesk::obj::monster::ui::monster>(enemy_list_->not_add_child_units()[0]);
  EXPECT_EQ(reserved->make_type(), 0);
  EXPECT_TRUE(reserved->is_boss());
  EXPECT_FLOAT_EQ(reserved->x(), -1000);
  EXPECT_FLOAT_EQ(reserved->y(), -1000);
  EXPECT_FALSE(reserved->parent());

  // Same six leading values, but the monster part is left empty, and without it the order is
  // refused.
  const vesk::obj::unit::data::unit_reserve_data bare(2, 1, 7, 0, 0, 0, {});
  EXPECT_FALSE(enemy_list_->make_reserved_item(bare));
}

TEST_F(monster_lists, revival_finds_the_dead_copy_behind_a_living_one) {
  // Both units share index 0 and the living one is added first, so a search that stopped at the
  // first match would never reach the dead one.
  auto alive = make(0, 850);
  auto fallen = make(0, 950);
  loaded(alive);
  loaded(fallen);
  fallen->sub_hp(fallen->max_hp() * 2);
  ASSERT_TRUE(fallen->is_dead());
  ASSERT_FALSE(alive->is_dead());
  EXPECT_TRUE(enemy_list_->revival(0, 5));
  // Still two units: the fallen one is revived in place, and no third is built.
  EXPECT_EQ(enemy_list_->data().size(), 2u);
  EXPECT_FALSE(fallen->is_dead());
  EXPECT_DOUBLE_EQ(fallen->hp(), fallen->max_hp());
  run(5);
  // Completion is read only after some frames have run, while the hp is already full when
  // revival() returns.
  EXPECT_EQ(sends("revival_complete").size(), 1u);
  // The stage's revival rule announces the monster's return.
  run(500);  // the toast builds its contents a moment after it was asked for
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  auto notice = std::dynamic_pointer_cast<vesk::ui::popups::notice::notice_with_talk_img>(
      popups.get_popup(vesk::common_lib::popup::popup_enums::POPUP_NOTICE_WITH_TALK_IMG));
  ASSERT_TRUE(notice) << "no revival notice";
  ASSERT_TRUE(notice->txt_msg());
  // The message has to hold both the unit's own name and the Korean wording for "has revived".
  EXPECT_NE(notice->txt_msg()->text().find(fallen->name()), std::string::npos);
  EXPECT_NE(notice->txt_msg()->text().find("부활했습니다"), std::string::npos);
  // The popup manager is a singleton, so a notice left open would still be there for the next
  // test.
  popups.clear();
}

TEST_F(monster_lists, revival_without_a_copy_makes_one_at_the_start_line) {
  const auto before = enemy_list_->data().size();
  EXPECT_TRUE(enemy_list_->revival(2, 4));
  ASSERT_EQ(enemy_list_->data().size(), before + 1);
  auto made = enemy_list_->data().back();
  EXPECT_EQ(made->index(), 2);
  // The unit stores its position as float, so the team's start position is narrowed the same way
  // before comparing.
  EXPECT_FLOAT_EQ(made->x(), static_cast<float>(
                                 vesk::logic::battle::battle_manager::getInstance().get_util_team(2)->start_pos_x()));
  // Index 99 has neither a copy to revive nor a row to build from, so the call reports failure.
  EXPECT_FALSE(enemy_list_->revival(99, 4));
}

TEST_F(monster_lists, summon_takes_the_makers_stat_times_its_ratios) {
  auto stat = std::make_shared<vesk::obj::unit::stat::unit_stat>();
  stat->set_origin_attack(1000);
  stat->set_origin_hp(4000);
  stat->set_origin_attack_speed(1);
  auto maker = enemy_list_->make_item(2, 12, 0, 900, 475, true, -1, 0, -1, stat, false, {}, 0);
  loaded(maker);
  // Confirms that the prepared stat, not row 2 at level 12, became the maker's stat; the halves
  // below are measured against it.
  ASSERT_DOUBLE_EQ(maker->stat()->attack(), 1000);
  auto& service = vesk::obj::monster::logic::util::monster_manager::getInstance();

  // Row 0 has every ratio 1; -0.5 leaves half of the maker's values.
  ASSERT_TRUE(monster_summon::make(0, 850, 475, maker.get(), enemy_list_.get(), -0.5, 0, 0, 0, -0.5, -1, true));
  auto summon = std::static_pointer_cast<vesk::obj::monster::ui::monster>(enemy_list_->data().back());
  loaded(summon);
  EXPECT_EQ(summon->maker_id(), maker->id());
  EXPECT_EQ(summon->make_type(), 1);
  EXPECT_EQ(summon->data()->lv(), 12);
  // Ratio 1 plus -0.5 is 0.5, so attack is 1000 * 0.5 = 500 and hp 4000 * 0.5 = 2000. The level,
  // 12, is the maker's too.
  EXPECT_DOUBLE_EQ(summon->stat()->attack(), 500);
  EXPECT_DOUBLE_EQ(summon->max_hp(), 2000);
  EXPECT_EQ(enemy_list_->get_unit_count_using_maker_id(maker->id()), 1);

  // Without the maker's stat it takes its row at the maker's level; through the monster service too.
  ASSERT_TRUE(monster_summon::make(0, 850, 475, maker.get(), enemy_list_.get(), 0, 0, 0, 0, 0, -1, false));
  auto own = std::static_pointer_cast<vesk::obj::monster::ui::monster>(enemy_list_->data().back());
  loaded(own);
  EXPECT_EQ(own->data()->lv(), 12);
  EXPECT_LT(own->stat()->attack(), 500);
  auto& monsters = vesk::logic::services::monsters();
  // Fields not named keep their defaults, and these defaults use the maker's stat: 1000 * (1 -
  // 0.5) gives the 500 checked below.
  EXPECT_TRUE(monsters.make_monster_using_summon(
      {.monster_index = 0, .x = 800, .y = 475, .maker = maker.get(), .list = enemy_list_.get(), .attack_add = -0.5}));
  auto ordered = std::static_pointer_cast<vesk::obj::monster::ui::monster>(enemy_list_->data().back());
  loaded(ordered);
  EXPECT_DOUBLE_EQ(ordered->stat()->attack(), 500) << "the order's addition to the row's ratio";
  EXPECT_FALSE(monsters.make_monster_using_summon({.monster_index = 0, .maker = maker.get()})) << "no list";
  EXPECT_EQ(monsters.get_monster_type(*maker), 0);

  // A missing maker, an index without a row and a missing list are each refused with false, with
  // the other arguments kept valid.
  EXPECT_FALSE(monster_summon::make(0, 850, 475, nullptr, enemy_list_.get(), 0, 0, 0, 0, 0, -1, true));
  EXPECT_FALSE(monster_summon::make(99, 850, 475, maker.get(), enemy_list_.get(), 0, 0, 0, 0, 0, -1, true));
  EXPECT_FALSE(monster_summon::make(0, 850, 475, maker.get(), nullptr, 0, 0, 0, 0, 0, -1, true));
  EXPECT_FALSE(service.make_default_data(-1, true));
  const auto display = service.make_default_data(3, true);
  EXPECT_EQ(display->team(), 1);
  EXPECT_EQ(display->id(), -1);
  EXPECT_TRUE(display->is_for_ui());
}

TEST_F(monster_lists, a_model_whose_load_was_cut_short_loads_again) {
  // The first requests' file reads and parses go with the timers the next fixture
  // clears; the same models asked for again must still load (53 is drawn from a sprite
  // sheet, 14 from a skeleton).
  make(53);
  make(14);
  // Ends and restarts the fixture by hand in the middle of the test. The framework still calls
  // TearDown once more at the end, so the two must stay repeatable as a pair.
  TearDown();
  SetUp();
  auto sheet = make(53);
  auto skeleton = make(14);
  // loaded() is not called here, so did_reset() can only turn true through the models' own
  // loading.
  run(300);
  EXPECT_TRUE(sheet->did_reset()) << "the request waits for a load that never answers";
  EXPECT_TRUE(skeleton->did_reset()) << "the request waits for a parse that never runs";
}

TEST_F(monster_lists, a_wave_on_placeholders_draws) {
  // A few rows of the shipped table, ground and sky, as the battle shows them.
  double x = 700;
  for (int index : {1, 10, 14, 53, 60, 62}) {
    auto m = make(index, x);
    ASSERT_TRUE(m) << index;
    x += 100;
  }
  run(300);
  for (const auto& u : enemy_list_->data()) EXPECT_TRUE(u->did_reset()) << u->index();
  // Does not fail when the folder already exists, so the test can be run repeatedly.
  std::filesystem::create_directories(std::string(VESK_BINARY_DIR "/screens"));
  EXPECT_TRUE(
      vesk::platform::render_stage_to_png(*battle_root_, std::string(VESK_BINARY_DIR "/screens/monster_wave.png")));
}

}  // namespace
