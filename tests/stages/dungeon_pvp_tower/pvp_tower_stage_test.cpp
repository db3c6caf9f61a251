// The PvP tower's battle stage (35) headless on the fake clock: registered beside the
// arena's stage but reached by no game type; shown, it runs the arena's fight against
// the held opponent and tells the server nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/pvp/logic/pvp_manager.h"
#include "logic/converter/converter_stage_id_game_type.h"
#include "logic/game/game_etc_manager.h"
#include "logic/user/user_data.h"
#include "obj/team/util/util_enemy_team.h"
#include "platform/core/trace.h"
#include "stages/dungeon_pvp_tower/dungeon_pvp_tower_enum.h"
#include "stages/dungeon_pvp_tower/stage_dungeon_pvp_tower.h"
#include "stages/pvp_stage_fixture.h"
#include "ui/popup/gpu/popup_manager.h"

namespace pvp_tower_stage_test {

using pvp_stage_test::json;
using te = vesk::stages::dungeon_pvp_tower::dungeon_pvp_tower_enum;
using vesk::stages::dungeon_pvp_tower::stage_dungeon_pvp_tower;

// The id the tests show and look for in the converter; the fixture gets -1 beside it, which is
// also what the converter answers for this id's game type.
constexpr unsigned TOWER = 35;
constexpr unsigned LOBBY = 1;

class pvp_tower_stage : public pvp_stage_test::pvp_stage_fixture {
 protected:
  // No game type names the stage: the test shows it by its id.
  pvp_tower_stage() : pvp_stage_fixture(TOWER, -1, [] { return stage_dungeon_pvp_tower::create(); }) {}

  stage_dungeon_pvp_tower* stage() const { return dynamic_cast<stage_dungeon_pvp_tower*>(battle_stage()); }
  // The opponent has to be held before the change of stage, since the stage fights whoever is held
  // when it is shown. A failed ASSERT here ends just this helper, not the test that called it.
  void show_holding(const json& in_document) {
    answer_arena(in_document);
    ASSERT_TRUE(hold_opponent(in_document));
    ASSERT_TRUE(vesk::common_lib::stage::stage_manager::getInstance().change_stage(TOWER));
  }
};

TEST(pvp_tower_stage_ids, no_game_type_leads_to_stage_35) {
  const auto& pairs = vesk::logic::converter::converter_stage_id_game_type::getInstance();
  // The range starts at -1 because that is the converter's answer for an id without a game type:
  // looking it up must not lead back to 35 either.
  for (int type = -1; type <= 40; ++type) EXPECT_NE(pairs.get_stage_id(type), 35) << type;
  // A known pair, so that the loop above can't pass merely because the converter is empty.
  EXPECT_EQ(pairs.get_stage_id(13), 34) << "the PvP entry leads to the arena's stage";
  EXPECT_EQ(pairs.get_game_type(35), -1);
}

TEST_F(pvp_tower_stage, a_won_fight_sends_nothing_spends_nothing_and_stays_on_its_word) {
  show_holding(own_document());
  ASSERT_TRUE(net_until([&] { return state() == static_cast<int>(te::STATE_BATTLE); })) << "state " << state();
  // Wins the fight at once by killing the enemy team, so the result doesn't hang on the heroes'
  // strength.
  vesk::obj::team::util::util_enemy_team::getInstance().dead_all();
  ASSERT_TRUE(net_until([&] { return state() == static_cast<int>(te::STATE_CLEAR); })) << "state " << state();
  // The condition never holds, so the full 5000 ms of frames run: a stage that left the clear
  // state by itself, or reported late, would show in the checks below.
  frames_until([] { return false; }, 5000);
  vesk::test::pump_for(200);
  EXPECT_EQ(state(), static_cast<int>(te::STATE_CLEAR)) << "it waits on its word until the player leaves";
  EXPECT_EQ(server_->count("pvp_start_req"), 0u);
  EXPECT_EQ(server_->count("pvp_end_req"), 0u);
  EXPECT_FALSE(vesk::ui::popup::gpu::popup_manager::getInstance().is_show(
      vesk::common_lib::popup::popup_enums::POPUP_PVP_RESULT));
  EXPECT_DOUBLE_EQ(vesk::logic::user::user_data::getInstance().star_stone(), STAR_STONES);
  EXPECT_EQ(vesk::contents::pvp::logic::pvp_manager::getInstance().enemy_uid(), "u9") << "the opponent stays loaded";
  // Leaving is a second moment at which a result could be reported, so the count of end requests
  // is read again once the lobby stands.
  vesk::logic::game::game_etc_manager::getInstance().exit_ingame();
  ASSERT_TRUE(net_until([&] { return current_stage() == LOBBY; }));
  vesk::test::pump_for(200);
  EXPECT_EQ(server_->count("pvp_end_req"), 0u) << "leaving reports nothing either";
}

// Without its "hero" part the document can still be held as an opponent, but gives the stage no
// monster to make. The sink is set before the stage is shown so that the first error is caught,
// and keeps just the lines with the error's text.
TEST_F(pvp_tower_stage, an_opponent_with_nothing_to_make_is_traced_with_the_towers_text) {
  std::vector<std::string> errors;
  vesk::platform::set_trace_sink([&errors](const std::string& in_line) {
    if (in_line.find("make monster error!") != std::string::npos) errors.push_back(in_line);
  });
  json document = own_document();
  document.erase("hero");
  show_holding(document);
  ASSERT_TRUE(net_until([&] { return !errors.empty(); }));
  // Compares the whole line, so a second tag in front or a different stage's tag fails.
  EXPECT_EQ(errors.front(), "[dungeon_tower_pvp state_make_monster] make monster error!") << "one tag";
  vesk::platform::set_trace_sink(nullptr);
}

}  // namespace pvp_tower_stage_test
