// The boss dungeon headless on the fake clock: entered from the game-type map (type 6),
// five acts of one randomly drawn boss each at levels 50, 80, 120, 220 and 300, straight
// from the walk-in into the battle; every boss drops its material, the HUD grows one
// slot per material, and the run ends in the dungeon result popup (9).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/ui/dungeon_result/dungeon_result.h"
#include "contents/material/ui/reward_slot/reward_slot.h"
#include "contents/material/ui/reward_slot/reward_slot_group.h"
#include "logic/game/game_enum.h"
#include "logic/services/material_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"
#include "obj/unit/unit_manager.h"
#include "platform/display/display_renderer.h"
#include "stages/battle_stage_fixture.h"
#include "stages/dungeon_boss/dungeon_boss_enum.h"
#include "stages/dungeon_boss/game_data.h"
#include "stages/dungeon_boss/scene/ui_scene.h"
#include "stages/dungeon_boss/stage_dungeon_boss.h"
#include "stages/dungeon_boss/util/act_rule.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/game_ui/boss_gauge.h"
#include "stages/ingame_abstract/util/util_reward_abstract.h"
#include "ui/popup/gpu/popup_manager.h"

namespace boss_dungeon_run_test {

namespace vp = vesk::platform;
using vesk::contents::dungeon::logic::dungeon_info_manager;
using vesk::stages::dungeon_boss::stage_dungeon_boss;
using e = vesk::stages::dungeon_boss::dungeon_boss_enum;
using popup_enums = vesk::common_lib::popup::popup_enums;
using vesk::ui::popup::gpu::popup_manager;
using result_popup = vesk::contents::dungeon::ui::dungeon_result::dungeon_result;

constexpr int BOSS_DUNGEON = 27;
// Reward type that gathered() and the second test filter on; rewards of other types in the gain
// list are passed over.
constexpr int MATERIAL = 8;

class boss_dungeon_run : public dungeon_battle_test::battle_stage_fixture {
 protected:
  boss_dungeon_run()
      : battle_stage_fixture(BOSS_DUNGEON, vesk::logic::game::game_enum::GAME_TYPE_DUNGEON_BOSS,
                             [] { return stage_dungeon_boss::create(); }) {}

  // The base set-up runs first, then the hero is put at 300, the level of the last boss. A failed
  // star stone grant is fatal here, and gtest then skips the test body.
  void SetUp() override {
    battle_stage_fixture::SetUp();
    vesk::obj::hero::logic::info::hero_info_manager::getInstance().info()->set_level(300);
    ASSERT_TRUE(vesk::logic::user::user_data::getInstance().star_stone_add(1000, "", false));
  }

  // Null when the battle stage is absent or of another type. act() allows for that, but monsters()
  // and gathered() dereference the result, so call them only once a wait for a battle state has
  // succeeded.
  stage_dungeon_boss* stage() const { return dynamic_cast<stage_dungeon_boss*>(battle_stage()); }
  // Gives -1 without a stage or its game data, which can match none of the acts 1 to 5.
  int act() const { return stage() && stage()->game_data() ? stage()->game_data()->act() : -1; }
  // Copies out only the living units, so a killed boss no longer counts. A missing list gives an
  // empty result, which the size check in the test then reports.
  std::vector<std::shared_ptr<vesk::obj::unit::unit>> monsters() const {
    std::vector<std::shared_ptr<vesk::obj::unit::unit>> out;
    if (auto list = stage()->monster_list())
      for (const auto& u : list->data())
        if (u && !u->is_dead()) out.push_back(u);
    return out;
  }
  // A negative result means the unit has no material; callers test for that before asking the
  // material service about it.
  static int material_of(int in_index) {
    return vesk::obj::unit::unit_manager::getInstance().get_material_index(2, in_index);
  }
  // Adds up the amounts per material index, so two entries of 1 and one entry of 2 look the same
  // here. The second test therefore counts the entries itself.
  std::map<int, int> gathered() const {
    std::map<int, int> out;
    for (const auto& r : stage()->game_data()->gain_reward_vec())
      if (r && r->type() == MATERIAL) out[r->index()] += static_cast<int>(r->value());
    return out;
  }
  static std::shared_ptr<result_popup> result() {
    return std::dynamic_pointer_cast<result_popup>(
        popup_manager::getInstance().get_popup(popup_enums::POPUP_DUNGEON_RESULT));
  }
  // Needs both the popup object and its shown flag, since get_popup() alone does not tell whether
  // it is on screen.
  static bool result_shown() {
    return result() && popup_manager::getInstance().is_show(popup_enums::POPUP_DUNGEON_RESULT);
  }
  void png(const std::string& in_name) {
    std::filesystem::create_directories(std::string(VESK_BINARY_DIR "/screens"));
    EXPECT_TRUE(vp::render_stage_to_png(*display_, std::string(VESK_BINARY_DIR "/screens/") + in_name));
  }
};

TEST_F(boss_dungeon_run, five_random_bosses_at_their_levels_each_drop_their_material) {
  enter();
  const std::vector<int> levels{50, 80, 120, 220, 300};
  std::map<int, int> expected;  // material -> bosses of it killed
  // Kept from act 1 and compared by address in the later acts, so a gauge rebuilt between acts
  // would fail the test.
  const vesk::stages::ingame_abstract::game_ui::boss_gauge* gauge = nullptr;
  for (int a = 1; a <= 5; ++a) {
    SCOPED_TRACE("act " + std::to_string(a));
    // Fatal, because everything below reads the boss of a battle that has to be running.
    ASSERT_TRUE(until_state(e::STATE_BATTLE)) << "state " << state();
    ASSERT_EQ(act(), a);
    const auto bosses = monsters();
    ASSERT_EQ(bosses.size(), 1u);
    EXPECT_TRUE(bosses[0]->is_boss());
    EXPECT_EQ(bosses[0]->lv(), levels[a - 1]);
    // Every act's boss fills the one gauge of the run.
    ASSERT_TRUE(stage()->boss_gauge());
    if (a == 1) gauge = stage()->boss_gauge();
    EXPECT_EQ(stage()->boss_gauge(), gauge);
    EXPECT_TRUE(gauge->visible());
    // A boss without a material, or with one the service has no data for, adds nothing, so the
    // expected amounts can total less than five.
    if (const int m = material_of(bosses[0]->index()); m >= 0 && vesk::logic::services::materials().has_data(m))
      ++expected[m];
    // The predicate never holds, so the full 300 ms pass before the picture is taken, with two
    // bosses already beaten.
    if (a == 3) {
      frames_until([] { return false; }, 300);
      png("boss_dungeon_material_slots.png");
    }
    // Emptied while the battle is on, so the path compared below covers this act alone and not the
    // states of earlier acts.
    visited_.clear();
    vesk::obj::team::util::util_enemy_team::getInstance().dead_all();
    // Acts 1 to 4 lead on to the next run; the fifth kill has no act after it and leads to the
    // result state.
    ASSERT_TRUE(until_state(a < 5 ? e::STATE_RUN : e::STATE_RESULT, 30000)) << "state " << state();
    if (a < 5) {
      EXPECT_EQ(visited_, (std::vector<int>{e::STATE_BATTLE, e::STATE_BRIDGE, e::STATE_RESET_FORMATION, e::STATE_RUN}));
    }
  }
  // One entry per material, its amount the bosses of it; one HUD slot each.
  EXPECT_EQ(gathered(), expected);
  const auto* row = stage()->ui_scene()->material_slot();
  ASSERT_TRUE(row);
  // Slots follow distinct materials, not kills: bosses of materials A, A, B, B, B would give two
  // slots counting 2 and 3.
  EXPECT_EQ(row->slots().size(), expected.size());
  for (const auto& [m, n] : expected) {
    ASSERT_TRUE(row->get_slot(m)) << "material " << m;
    EXPECT_EQ(row->get_slot(m)->count(), n);
  }
  // Reaching the result state does not yet mean the popup is up, so it gets up to 3 seconds more.
  ASSERT_TRUE(frames_until([] { return result_shown(); }, 3000));
  EXPECT_EQ(result()->dungeon_index(), BOSS_DUNGEON);
  EXPECT_EQ(result()->act(), 5);
  EXPECT_EQ(dungeon_info_manager::getInstance().get_play_count(BOSS_DUNGEON), 1);
}

// Calls the reward helper directly instead of killing bosses, because a random draw cannot be
// relied on to repeat a material.
TEST_F(boss_dungeon_run, two_bosses_of_one_material_make_one_entry_of_two) {
  enter();
  ASSERT_TRUE(until_state(e::STATE_BATTLE)) << "state " << state();
  int boss = -1;
  // Takes the first candidate whose material is known to the service. If none qualifies, boss
  // stays -1 and the assertion after the loop ends the test.
  for (const int index : vesk::stages::dungeon_boss::util::act_rule::boss_candidates()) {
    const int m = material_of(index);
    if (m >= 0 && vesk::logic::services::materials().has_data(m)) {
      boss = index;
      break;
    }
  }
  ASSERT_GE(boss, 0) << "a boss with a material";
  auto* drops = stage()->controller()->util_reward();
  ASSERT_TRUE(drops);
  // The last-monster flag plays no part.
  EXPECT_TRUE(drops->make_reward_after_boss_dead(stage(), 600, 400, false, 2, boss));
  EXPECT_TRUE(drops->make_reward_after_boss_dead(stage(), 600, 400, true, 2, boss));
  // Besides the false return, the amount checked below must still be 2, which shows that this call
  // added nothing.
  EXPECT_FALSE(drops->make_reward_after_monster_dead(stage(), 600, 400, 0, true, 2, boss))
      << "a normal enemy drops nothing";
  int entries = 0;
  for (const auto& r : stage()->game_data()->gain_reward_vec())
    if (r && r->type() == MATERIAL) {
      ++entries;
      EXPECT_EQ(r->index(), material_of(boss));
      // Two drops of 1 are merged into one entry of 2; separate entries would fail both this check
      // and the entry count.
      EXPECT_DOUBLE_EQ(r->value(), 2);
    }
  EXPECT_EQ(entries, 1);
  frames_until([] { return false; }, 100);
  const auto* row = stage()->ui_scene()->material_slot();
  ASSERT_EQ(row->slots().size(), 1u);
  EXPECT_EQ(row->get_slot(material_of(boss))->count(), 2);
}

// The act being fought when the party falls is not counted: acts 1 and 2 are won, act 3 is lost,
// and the popup reports 2.
TEST_F(boss_dungeon_run, a_fail_in_act_three_reports_two_acts) {
  enter();
  for (int a = 1; a <= 2; ++a) {
    ASSERT_TRUE(until_state(e::STATE_BATTLE)) << "state " << state();
    vesk::obj::team::util::util_enemy_team::getInstance().dead_all();
    // Waiting for the run state puts the finished battle behind, so the next wait for a battle
    // means the next act's.
    ASSERT_TRUE(until_state(e::STATE_RUN, 30000)) << "state " << state();
  }
  ASSERT_TRUE(until_state(e::STATE_BATTLE)) << "state " << state();
  vesk::obj::team::util::util_my_team::getInstance().dead_all();
  ASSERT_TRUE(frames_until([] { return result_shown(); }, 8000));
  EXPECT_EQ(result()->act(), 2);
}

}  // namespace boss_dungeon_run_test
