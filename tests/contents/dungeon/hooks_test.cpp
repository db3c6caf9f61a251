// The calls other packages make into the dungeon records through the services: the
// installed provider answers from the real records, and the lobby's trial-room test.
#include <gtest/gtest.h>

#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "logic/converter/converter_stage_id_game_type.h"
#include "logic/game/game_etc_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "service_installer.h"
#include "stages/dungeon_day/stage_dungeon_day.h"
#include "support/fake_services.h"
#include "support/harness.h"

namespace vesk::test {
namespace {

using contents::dungeon::logic::dungeon_info_manager;

// Checks that the dungeon service and the lobby's trial-room rule answer from the real dungeon
// records. Each test starts from reset singletons with the real providers installed. The first two
// write stages on one side and read the answer on the other, with only the tutorial state coming
// from a fake; the last looks at stage 22 alone.
class dungeon_hooks : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_all();
    logic::lang::lang_manager::getInstance().set_lang(0);
    service_installer::install();
  }
  void TearDown() override { reset_all(); }
  static dungeon_info_manager& records() { return dungeon_info_manager::getInstance(); }
};

TEST_F(dungeon_hooks, the_dungeon_service_reads_and_writes_the_records) {
  auto& service = logic::services::dungeons();
  // The three different numbers are the current stage, the best this time and the best ever, in
  // that order, so a getter that reads the wrong field is caught.
  records().get_item(20)->reset_stage(57, 80, 90);
  EXPECT_EQ(service.get_normal_dungeon_index(), 20);
  EXPECT_EQ(service.get_current_stage(20), 57);
  EXPECT_EQ(service.get_max_stage_this_time(20), 80);
  EXPECT_EQ(service.get_max_stage_all_time(20), 90);
  EXPECT_TRUE(service.set_current_stage(20, 58, false));
  EXPECT_EQ(records().get_current_stage(20), 58);
  // Record 21 stands at 0 after a reset; a stage above 0 is enough to make it the normal dungeon
  // in place of 20.
  records().get_item(21)->reset_stage(3, 3, 3);
  EXPECT_EQ(service.get_normal_dungeon_index(), 21) << "the infinity dungeon has begun";
}

TEST_F(dungeon_hooks, the_trial_lobby_follows_the_normal_dungeon_tutorial_31_and_the_dragon) {
  struct row {
    int main_stage, infinity_stage, dragon_best;
    bool playing_31, done_31, expected;
  };
  // While 21 has not begun, 20 must be above 1000 and tutorial 31 must either be running, or be
  // done with the dragon at 2 or more. Once 21 has begun its own stage decides: 1001 opens the
  // lobby without any tutorial, and 900 keeps it shut although 20 stands at 5000.
  const row rows[] = {
      {1000, 0, 5, true, true, false},    // not above 1000: never
      {1001, 0, 1, false, false, false},  // nothing else holds
      {1001, 0, 1, true, false, true},    // tutorial 31 runs
      {1001, 0, 1, false, true, false},   // done, dragon not cleared
      {1001, 0, 2, false, true, true},    // done and dragon cleared
      {5, 1001, 1, false, false, true},   // the infinity dungeon above 1000
      {5000, 900, 2, true, true, false},  // the infinity dungeon counts, at 900
  };
  auto& tutorial = fake<fake_tutorial>();
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.main_stage << " " << r.infinity_stage << " " << r.dragon_best);
    (void)records().reset();
    records().get_item(20)->reset_stage(r.main_stage, r.main_stage, r.main_stage);
    // A row with 0 leaves record 21 as the reset made it, so 20 stays the normal dungeon.
    if (r.infinity_stage > 0) records().get_item(21)->reset_stage(r.infinity_stage, r.infinity_stage, r.infinity_stage);
    records().get_item(23)->reset_stage(r.dragon_best, r.dragon_best, r.dragon_best);
    // Both answers are true for type 31 alone, so a rule that asked about another tutorial would
    // fail the rows that need a true here.
    tutorial.on_is_playing = [&r](int in_type) { return in_type == 31 && r.playing_31; };
    tutorial.on_is_exist = [&r](int in_type) { return in_type == 31 && r.done_31; };
    EXPECT_EQ(logic::game::game_etc_manager::getInstance().is_trial_lobby(), r.expected);
  }
}

TEST_F(dungeon_hooks, stage_22_is_a_bare_battle_stage_that_no_game_type_reaches) {
  auto& types = logic::converter::converter_stage_id_game_type::getInstance();
  for (int type = -1; type <= 40; ++type) EXPECT_NE(types.get_stage_id(type), 22) << type;
  auto day = stages::dungeon_day::stage_dungeon_day::create();
  EXPECT_TRUE(dynamic_cast<stages::ingame_abstract::stage_ingame_abstract*>(day.get()));
}

}  // namespace
}  // namespace vesk::test
