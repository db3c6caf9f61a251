// The battle registry: lookups by team, the guards of its events, their payloads and
// delays, the removal of a dead unit in and outside the expeditions, and what it reads of
// units and sides through the battle-unit service and the installed side utilities.
#include "logic/battle/battle_manager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/notice/notice_manager.h"
#include "logic/services/battle_unit_service.h"
#include "logic/services/registry.h"
#include "obj/team/my_team.h"
#include "obj/team/team_installer.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "support/fake_services.h"
#include "support/unit_list_fixture.h"

namespace {

using vesk::logic::battle::battle_manager;
using json = nlohmann::json;

// The suite adds nothing to its fixture, so setup and teardown are those of the base class.
class battle_registry : public unit_list_test::unit_list_fixture {};

// The battle events take their own payload struct; a JSON record (the old form) does
// not compile.
template <class E, class V>
concept sendable = requires(vesk::logic::game::game_manager& in_hub, const E& in_event, V in_value) {
  // The call is only checked for being well formed and is never run. A payload type that dispatch
  // does not accept therefore makes the concept false instead of stopping the build.
  in_hub.dispatch(in_event, in_value);
};
// The positive case gives the three negatives their meaning: if dispatch could not be called with
// any payload at all, they would hold as well.
static_assert(sendable<decltype(battle_manager::UNIT_DEAD), battle_manager::unit_dead_data>);
static_assert(!sendable<decltype(battle_manager::UNIT_DEAD), json>);
static_assert(!sendable<decltype(battle_manager::MAKE_EFFECT_STRING), battle_manager::buff_string_data>);
static_assert(!sendable<decltype(battle_manager::BOSS_GAUGE_INIT), std::weak_ptr<vesk::obj::unit::unit>>);

TEST_F(battle_registry, team_lookups_treat_every_index_but_one_as_the_enemy) {
  auto& bm = battle_manager::getInstance();
  auto enemy = make_my_team();
  auto mine = make_my_team();  // the last one built holds the player's list slots
  bm.set_my_team(mine);
  bm.set_enemy_team(enemy);
  for (int team : {0, -1, 2}) EXPECT_EQ(bm.get_team(team), enemy) << team;
  EXPECT_EQ(bm.get_team(1), mine);
  // The opponent lookup is the mirror image: 0 answers with the player's side, 1 with the enemy's.
  EXPECT_EQ(bm.get_opponent_team(0), mine);
  EXPECT_EQ(bm.get_opponent_team(1), enemy);
  EXPECT_EQ(bm.get_pet_list_using_team(1), mine->pet_list());
  // Team 2 stands for the enemy in get_team, and that side was built by the same make_my_team, yet
  // the pet list lookup answers null. Callers have to check for null instead of relying on the
  // team lookup's fallback.
  EXPECT_EQ(bm.get_pet_list_using_team(2), nullptr);
}

TEST_F(battle_registry, guards_refuse_and_send_nothing) {
  auto& bm = battle_manager::getInstance();
  for (const char* name : {"shake", "pet_skill_remain_time", "hero_revival_time_refresh", "make_effect", "tap_end",
                           "hero_skill_remain_time", "boss_gauge_refresh"}) {
    // Listening starts before the first call, so an empty or short record further down means that
    // an event was not sent.
    listen_hub(name);
  }
  // Three calls leave one event: zero and negative values are refused, and the call without an
  // argument sends 1. The payload has to be a double, because any_cast matches the exact type and
  // would throw on an int holding the same value.
  bm.shake();
  bm.shake(0);
  bm.shake(-1);
  ASSERT_EQ(sends("shake").size(), 1u);
  EXPECT_EQ(std::any_cast<double>(sends("shake")[0].data), 1);

  struct tcase {
    int unit_type, index, team;
    bool sent;
  };
  // A send needs unit type 1, an index that is not negative, and team 0 or 1. Team 2 is refused
  // here although get_team accepts it as the enemy, so the two rules must not be merged.
  for (const auto& c : {tcase{1, 3, 0, true}, tcase{1, 3, 1, true}, tcase{1, 3, 2, false}, tcase{2, 3, 1, false},
                        tcase{1, -1, 1, false}}) {
    EXPECT_EQ(bm.dispatch_pet_skill_remain_time(c.unit_type, c.index, c.team, 5, false), c.sent)
        << c.unit_type << "/" << c.index << "/" << c.team;
  }
  // The two events match the two rows expected to return true, which ties the return value to a
  // real send. The rows differ only in team, and the payload carries neither team nor unit type.
  EXPECT_EQ(sends("pet_skill_remain_time").size(), 2u);
  EXPECT_EQ(std::any_cast<battle_manager::pet_skill_remain_time_data>(sends("pet_skill_remain_time")[0].data),
            (battle_manager::pet_skill_remain_time_data{3, 5.0, false}));

  // A value of -1 passes and reaches listeners unchanged, while 3 with team 2 is refused. A
  // negative value is therefore legal in this event, unlike the index in the table above.
  EXPECT_TRUE(bm.dispatch_hero_revival_time_refresh(-1, 1));
  EXPECT_FALSE(bm.dispatch_hero_revival_time_refresh(3, 2));
  ASSERT_EQ(sends("hero_revival_time_refresh").size(), 1u);
  EXPECT_EQ(std::any_cast<double>(sends("hero_revival_time_refresh")[0].data), -1);
  EXPECT_FALSE(bm.dispatch_hero_skill_remain_time(2, 2, 1, false));
  EXPECT_FALSE(bm.dispatch_refresh_boss_gauge(-1, 1, 1));
  // An effect type of -1 is refused before anything is sent, as the empty record on the next line
  // confirms.
  EXPECT_FALSE(bm.make_effect(-1, nullptr, 0, 0, 0, 1, 0, 0, 0, 0));
  EXPECT_TRUE(sends("make_effect").empty());

  bm.set_is_battle_enabled(false);
  bm.set_is_battle_enabled(false);
  bm.set_is_battle_enabled(true);
  EXPECT_EQ(sends("tap_end").size(), 2u);
}

TEST_F(battle_registry, effect_payloads_and_speed_scaled_durations) {
  auto& bm = battle_manager::getInstance();
  listen_hub("make_effect");
  listen_hub("event_skill_bg_effect_alpha_ani");
  // The third argument, 30, comes out as parent_width. The effect is bound to no object, so
  // listeners get an expired pointer and must not expect a unit behind it.
  bm.make_dead_effect(10, 20, 30, 0);
  ASSERT_EQ(sends("make_effect").size(), 1u);
  const auto& e = std::any_cast<const battle_manager::make_effect_data&>(sends("make_effect")[0].data);
  EXPECT_EQ(e.type, 1);
  EXPECT_EQ(e.layer_type, 0);
  EXPECT_TRUE(e.obj.expired());
  EXPECT_EQ(e.scale, 0);
  EXPECT_EQ(e.dir, 0);
  EXPECT_EQ(e.delay, 0);
  EXPECT_EQ(e.parent_width, 30);

  // The 3X setting stands for a factor of 2.5, not 3. The factor is asserted first because each
  // duration below is worked out from it.
  vesk::logic::game::save_data::getInstance().game_speed_set(vesk::logic::game::game_enum::GAME_SPEED_TYPE_3X);
  ASSERT_DOUBLE_EQ(vesk::logic::game::save_data::getInstance().game_speed(), 2.5);
  // Durations are divided by the speed: 0.3 / 2.5 = 0.12 for appearing and disappearing, 1 / 2.5 =
  // 0.4 for idling. The colour is passed on unscaled.
  bm.skill_bg_effect_alpha_ani(255, 0.3, 1, 0.3);
  const auto p =
      std::any_cast<battle_manager::skill_bg_effect_alpha_ani_data>(sends("event_skill_bg_effect_alpha_ani")[0].data);
  EXPECT_EQ(p.color, 255u);
  EXPECT_NEAR(p.appear_duration, 0.12, 1e-12);
  EXPECT_NEAR(p.idle_duration, 0.4, 1e-12);
  EXPECT_NEAR(p.disappear_duration, 0.12, 1e-12);
  // This helper goes the other way and multiplies: 2 * 2.5 = 5.
  EXPECT_DOUBLE_EQ(bm.game_speed_multiply(2), 5);
}

TEST_F(battle_registry, dead_and_revival_are_heard_one_ms_later) {
  auto& bm = battle_manager::getInstance();
  listen_hub("unit_dead");
  listen_hub("revival_complete");
  auto u = make_unit(1, 3, 1);
  // A true result means that the event was accepted, not that it was heard. Both records are still
  // empty until the clock moves.
  EXPECT_TRUE(bm.dispatch_dead(1, 3, 5, 6, 1, -1, 40));
  EXPECT_TRUE(bm.dispatch_revival_complete(u));
  EXPECT_TRUE(sends("unit_dead").empty());
  EXPECT_TRUE(sends("revival_complete").empty());
  run(1);
  ASSERT_EQ(sends("unit_dead").size(), 1u);
  EXPECT_EQ(std::any_cast<battle_manager::unit_dead_data>(sends("unit_dead")[0].data),
            (battle_manager::unit_dead_data{1, 3, 5, 6, 1, -1, 40}));
  ASSERT_EQ(sends("revival_complete").size(), 1u);
  // The payload is a weak pointer, so the event does not keep the unit alive. Locking succeeds
  // here because the test still holds u; a listener has to allow for a null result.
  EXPECT_EQ(std::any_cast<std::weak_ptr<vesk::obj::unit::unit>>(sends("revival_complete")[0].data).lock(), u);
  EXPECT_FALSE(bm.dispatch_revival_complete(nullptr));
}

TEST_F(battle_registry, a_dead_unit_leaves_its_side_at_once_or_one_frame_later_in_expeditions) {
  auto& bm = battle_manager::getInstance();
  auto mine = make_my_team();
  bm.set_my_team(mine);
  listen_hub("unit_remove");
  listen_hub("unit_dead");
  auto pet = make_pet(*mine, 3);
  EXPECT_EQ(mine->unit_items_alive().size(), 1u);

  // Elsewhere: "unit_remove" without disposal first, "unit_dead" 1 ms later.
  set_stage(20);
  // Outside the expeditions the removal is sent within this call, with no clock step before the
  // check below.
  bm.set_unit_remove(pet);
  bm.dispatch_dead(1, 3, 0, 0, 1, -1, 10);
  ASSERT_EQ(sends("unit_remove").size(), 1u);
  EXPECT_FALSE(std::any_cast<const battle_manager::unit_remove_data&>(sends("unit_remove")[0].data).is_dispose);
  // The unit leaves the alive view but stays in the full list, which goes with is_dispose being
  // false: it is out of the fight and not yet destroyed.
  EXPECT_TRUE(mine->unit_items_alive().empty());
  EXPECT_EQ(mine->unit_items_all().size(), 1u);
  run(1);
  EXPECT_EQ(sends("unit_dead").size(), 1u);

  // Expedition: "unit_dead" first; one frame later the list disposes the unit.
  auto other = make_pet(*mine, 4);
  set_stage(28);
  bm.set_unit_remove(other);
  bm.dispatch_dead(1, 4, 0, 0, 1, -1, 10);
  // The counts run on from the first half. After 2 ms the second death has been heard, while the
  // one removal on record still belongs to the first pet.
  run(2);
  EXPECT_EQ(sends("unit_dead").size(), 2u);
  EXPECT_EQ(sends("unit_remove").size(), 1u);
  // That makes 18 ms since the removal was asked for, enough for the one-frame wait to end.
  run(16);
  ASSERT_EQ(sends("unit_remove").size(), 2u);
  EXPECT_TRUE(std::any_cast<const battle_manager::unit_remove_data&>(sends("unit_remove")[1].data).is_dispose);
  EXPECT_TRUE(other->is_disposed());
  // The unit left is the first pet, which was removed without disposal. The second was disposed
  // and so is gone from the list.
  EXPECT_EQ(mine->pet_list()->unit_count(), 1);
}

TEST_F(battle_registry, a_unit_disposed_before_its_pending_removal_is_skipped) {
  auto& bm = battle_manager::getInstance();
  auto mine = make_my_team();
  bm.set_my_team(mine);
  set_stage(28);
  auto pet = make_pet(*mine, 3);
  listen_hub("unit_remove");
  // In stage 28 this only schedules the removal, which leaves a gap in which the list can change.
  bm.set_unit_remove(pet);
  mine->pet_list()->clear_items(false);  // the battle empties the list meanwhile
  // This one event comes from emptying the list, not from the scheduled removal. It is the
  // baseline for the check after the clock has run.
  EXPECT_EQ(sends("unit_remove").size(), 1u);
  // Dropping the test's own reference matters: otherwise the unit would stay alive through it, and
  // the case of a unit that no longer exists would not be reached.
  pet.reset();
  run(20);
  // The pending removal found the unit gone from its list and did nothing more.
  EXPECT_EQ(sends("unit_remove").size(), 1u);
  EXPECT_EQ(mine->pet_list()->unit_count(), 0);
}

TEST_F(battle_registry, team_dps_sums_the_heroine_and_the_pets) {
  // The heroine's fake gives 120.5 only for -1 and 0 for other arguments, so the sum of 120.5 +
  // 30.25 = 150.75 also proves that the argument is handed on to her.
  vesk::test::fake<vesk::test::fake_hero>().on_get_dps = [](int32_t in_dungeon) {
    return in_dungeon == -1 ? 120.5 : 0.0;
  };
  vesk::test::fake<vesk::test::fake_pet_battle>().on_get_dps = [](int32_t) { return 30.25; };
  EXPECT_DOUBLE_EQ(battle_manager::getInstance().get_my_team_dps(-1), 150.75);
}

TEST_F(battle_registry, side_utilities_answer_by_team_index_and_outlast_clear) {
  auto& bm = battle_manager::getInstance();
  const auto* mine = &vesk::obj::team::util::util_my_team::getInstance();
  const auto* enemy = &vesk::obj::team::util::util_enemy_team::getInstance();
  bm.clear();  // the fixtures clear the registry between battles; the utilities stay
  EXPECT_EQ(bm.get_util_team(1), mine);
  EXPECT_EQ(bm.get_opponent_util_team(1), enemy);
  for (int team : {0, -1, 2}) {
    EXPECT_EQ(bm.get_util_team(team), enemy) << team;
    EXPECT_EQ(bm.get_opponent_util_team(team), mine) << team;
  }
  // Below the unit package nothing is installed: no side utility, and nothing the
  // registry cannot read of a unit is answered.
  bm.set_util_teams(nullptr, nullptr);
  vesk::logic::services::registry::install<vesk::logic::services::battle_unit_service>(nullptr);
  // Without installed utilities both lookups give null, whichever team is asked for, so callers
  // must be ready for it.
  EXPECT_EQ(bm.get_util_team(1), nullptr);
  EXPECT_EQ(bm.get_opponent_util_team(2), nullptr);
  auto side = make_my_team();
  bm.set_my_team(side);
  auto pet = make_pet(*side, 3);
  set_stage(28);
  listen_hub("unit_remove");
  EXPECT_FALSE(bm.set_unit_remove(pet));
  EXPECT_FALSE(bm.show_revival_notice(pet));
  EXPECT_FALSE(bm.is_5star_irene_exist(1));
  // Twenty ms is longer than the delayed removal takes in an expedition, so this also rules out a
  // removal that was refused by its return value but scheduled all the same.
  run(20);
  EXPECT_TRUE(sends("unit_remove").empty());
  EXPECT_FALSE(pet->is_disposed());
  // The side utilities outlast clear, so the nulls set above would carry over into later tests if
  // they were not installed again here.
  vesk::obj::team::team_installer::install();
  EXPECT_EQ(bm.get_util_team(1), mine);
}

TEST_F(battle_registry, a_5star_irene_counts_on_her_own_side_only) {
  auto& bm = battle_manager::getInstance();
  // This has to come before the first set_my_team, since it covers the registry with no side at
  // all.
  EXPECT_FALSE(bm.is_5star_irene_exist(1)) << "no side";
  struct tcase {
    int index, star;
    bool found;
  };
  // The star is a lower bound: 5 and 6 count, 4 does not. Index 41 with 5 stars fails, so the
  // index must match too.
  for (const auto& c : {tcase{42, 5, true}, tcase{42, 6, true}, tcase{42, 4, false}, tcase{41, 5, false}}) {
    // Each row gets a new side; a match left over from the first row would otherwise make the
    // later ones true.
    auto side = make_my_team();
    bm.set_my_team(side);
    auto pet = make_pet(*side, c.index);
    ASSERT_TRUE(pet->data()->set_lv_info(1, 0, 0, c.star));
    EXPECT_EQ(bm.is_5star_irene_exist(1), c.found) << c.index << "/" << c.star;
    EXPECT_FALSE(bm.is_5star_irene_exist(2)) << "the enemy side fields no pet of the player";
  }
}

TEST_F(battle_registry, the_revival_notice_names_the_unit_in_its_side_colour_with_its_portrait) {
  auto& bm = battle_manager::getInstance();
  std::vector<json> shown;
  // The fake keeps the records instead of showing them. It writes to shown by reference, so it
  // must not be called once this test has returned.
  vesk::test::fake<vesk::test::fake_popup>().on_show = [&shown](int, const json& in_record) {
    shown.push_back(in_record);
    return true;
  };
  // Only type 2 has a portrait here. The unit of type 1 gets an empty string, which must reach the
  // notice as an empty path and not prevent it.
  vesk::test::fake<vesk::test::fake_unit_record>().on_get_pic_big = [](int in_type, int in_index) {
    return in_type == 2 ? "big_" + std::to_string(in_index) + ".png" : std::string();
  };
  using notice = vesk::logic::notice::notice_manager;
  EXPECT_TRUE(bm.show_revival_notice(make_unit(2, 7, 2)));
  EXPECT_TRUE(bm.show_revival_notice(make_unit(1, 3, 1)));
  EXPECT_FALSE(bm.show_revival_notice(nullptr));
  // Two records for three calls: the null unit is turned down before the popup is reached.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0][notice::KEY_MSG], "unit이 부활했습니다!");
  EXPECT_EQ(shown[0][notice::KEY_TXT_COLOR], 0x9900FFu);
  EXPECT_EQ(shown[0][notice::KEY_IMG_PATH], "big_7.png");
  EXPECT_EQ(shown[1][notice::KEY_TXT_COLOR], 0xFFFFFFu);
  EXPECT_EQ(shown[1][notice::KEY_IMG_PATH], "");
  EXPECT_EQ(shown[0][notice::KEY_DIR], notice::DIR_LEFT);
}

}  // namespace
