// Revival rules: who casts a revival skill on a death, the one-unit revival and its
// dead stack, the take-over by pet 62, and the end of a revival.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "logic/game/game_enum.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/team/data/unit_index_lv_data.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/data/unit_reserve_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/unit_enum.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/util/util_revival.h"
#include "stages/ingame_abstract/util/util_revival_opponent.h"
#include "support/battle_rules_fixture.h"
#include "support/fake_services.h"

namespace {

using battle_rules_test::rules_unit;
using vesk::obj::unit::unit_enum;
using vesk::obj::unit::cooltime::cooltime_enum;
using ::vesk::obj::unit::skill_record::skill_enum;
using vesk::stages::ingame_abstract::util::util_revival;
using vesk::stages::ingame_abstract::util::util_revival_opponent;

// Held as an int to compare with current_state_type(). A brain in this state is how these tests
// tell that a unit has cast.
constexpr int USE_SKILL = unit_enum::STATE_USE_SKILL;

class ingame_revival : public battle_rules_test::battle_rules_fixture {
 public:
  // googletest builds a new fixture object for each test, so neither helper carries anything over
  // from one test to the next.
  util_revival revival_;
  util_revival_opponent opponent_;
};

TEST_F(ingame_revival, a_caster_that_cannot_act_or_waits_for_its_skill_does_not_cast) {
  struct row {
    const char* name;
    std::function<void(rules_unit&)> make_unable;
  };
  // Each lambda puts a freshly made caster into one condition that must keep it from casting. The
  // loop applies one row at a time, so a failure names a single cause through SCOPED_TRACE.
  const row rows[] = {
      {"stunned", [](rules_unit& u) { u.set_stun(); }},
      {"dazzled", [](rules_unit& u) { u.set_dazzle(); }},
      {"hurt", [](rules_unit& u) { u.set_hurt(true); }},
      {"flattened", [](rules_unit& u) { u.set_flat(); }},
      {"dying",
       [](rules_unit& u) {
         // One point more than the unit has, so its health is used up before dead(false) is
         // called.
         u.sub_hp(u.hp() + 1);
         u.dead(false);
       }},
      {"cooldown", [](rules_unit& u) { u.add_cooltime(cooltime_enum::TYPE_SKILL, 5, false, true, false, true); }},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // The caster and the dead stack of the previous row must go first, or an able or leftover unit
    // could answer in place of this row's caster.
    enemy_->clear_items();
    auto caster = put(enemy_monsters(), 2, 1, skill_enum::INDEX_REVIVAL);
    // A second unit stands beside the caster here and in the control below, so the only difference
    // between the two is what make_unable did.
    put(enemy_monsters(), 2, 2);
    // The fallen unit is on its side's dead stack, so the revival itself would be usable.
    enemy_->add_dead_index(2, 3, 1);
    r.make_unable(*caster);
    // Read after make_unable, because a stun or a death may itself change the state. What has to
    // hold is that the check leaves the state as it found it.
    const int state_before = caster->brain()->current_state_type();
    EXPECT_FALSE(revival_.check_revival_skill_use_enemy_team(2, 3));
    EXPECT_EQ(caster->brain()->current_state_type(), state_before);
  }
  // Control: the same caster able to act casts.
  enemy_->clear_items();
  // Without this case the rows above would also pass if the check refused everybody.
  auto caster = put(enemy_monsters(), 2, 1, skill_enum::INDEX_REVIVAL);
  put(enemy_monsters(), 2, 2);
  enemy_->add_dead_index(2, 3, 1);
  EXPECT_TRUE(revival_.check_revival_skill_use_enemy_team(2, 3));
  EXPECT_EQ(caster->brain()->current_state_type(), USE_SKILL);
}

TEST_F(ingame_revival, with_the_heroine_dead_the_heroine_revival_comes_first_then_the_one_unit_revival) {
  auto hero_caster = put(enemy_monsters(), 2, 1, skill_enum::INDEX_REVIVAL_HERO);
  auto one_caster = put(enemy_monsters(), 2, 2, skill_enum::INDEX_REVIVAL);
  // The side's heroine has fallen: she is its hero and on its dead stack.
  std::shared_ptr<rules_unit> heroine;
  // The side asks this hook for its heroine. Keeping the built unit in the test's own pointer lets
  // the test kill the very unit the side took as its hero.
  vesk::test::fake<vesk::test::fake_enemy_side>().on_make_hero =
      [&heroine](const vesk::obj::unit::data::unit_reserve_data&, int in_team) {
        heroine = vesk::platform::make_node<rules_unit>(unit_enum::UNIT_TYPE_HERO, -1, 9999, in_team,
                                                        battle_units_test::sheet{});
        heroine->start(300, 475);
        return heroine;
      };
  // Asserted, because if the hook had not run, heroine would still be null when it is passed to
  // kill.
  ASSERT_TRUE(
      enemy_->make_reserved_hero(vesk::obj::unit::data::unit_reserve_data(unit_enum::UNIT_TYPE_HERO, 0, 1, 0, 0, 0)));
  kill(heroine);
  enemy_->add_dead_index(unit_enum::UNIT_TYPE_HERO, 0, 1);
  // The fallen monster the one-unit revival would bring back.
  enemy_->add_dead_index(unit_enum::UNIT_TYPE_MONSTER, 7, 1);

  // Both casters are able to act and both have somebody to bring back, so this one call shows the
  // order: hero_caster goes into its skill and one_caster stays out of it.
  EXPECT_TRUE(revival_.check_revival_skill_use_enemy_team(unit_enum::UNIT_TYPE_HERO, 0));
  EXPECT_EQ(hero_caster->brain()->current_state_type(), USE_SKILL);
  EXPECT_NE(one_caster->brain()->current_state_type(), USE_SKILL);

  // The heroine caster waits for its skill: the one-unit revival is tried instead.
  hero_caster->set_move();
  // The set_move before this takes the caster out of the skill state left by the first call, so
  // USE_SKILL seen on it later could only come from the second call. Nothing has brought the
  // heroine back, so the wait is what makes the check pass this caster over.
  hero_caster->add_cooltime(cooltime_enum::TYPE_SKILL, 5, false, true, false, true);
  EXPECT_TRUE(revival_.check_revival_skill_use_enemy_team(unit_enum::UNIT_TYPE_MONSTER, 7));
  EXPECT_NE(hero_caster->brain()->current_state_type(), USE_SKILL);
  EXPECT_EQ(one_caster->brain()->current_state_type(), USE_SKILL);

  // Heroine, pet and monster deaths are answered; other unit types never.
  one_caster->set_move();
  // one_caster is back in its move state and cast a moment ago for a monster, so the refusal comes
  // from the type of the fallen unit.
  EXPECT_FALSE(revival_.check_revival_skill_use_enemy_team(unit_enum::UNIT_TYPE_GAME_OBJ, 0));
  EXPECT_NE(one_caster->brain()->current_state_type(), USE_SKILL);
}

TEST_F(ingame_revival, a_manual_pet_casts_the_heroine_revival_only_as_the_last_unit_and_the_other_never) {
  auto& pets = *my_->pet_list();
  auto one_caster = put(pets, 1, 3, skill_enum::INDEX_REVIVAL);
  auto hero_caster = put(pets, 1, 4, skill_enum::INDEX_REVIVAL_HERO);
  // Both pets are switched to manual casting, which is what brings in the last-unit rule.
  one_caster->set_skill_auto(false);
  hero_caster->set_skill_auto(false);
  // The heroine is on the dead stack from the start, so the first refusal is not for want of
  // somebody to revive.
  my_->add_dead_index(unit_enum::UNIT_TYPE_HERO, 0, 1);

  // Two units left: neither manual caster casts.
  EXPECT_FALSE(revival_.check_revival_skill_use_my_team(stage_.get(), unit_enum::UNIT_TYPE_HERO, 0, 20));
  EXPECT_NE(hero_caster->brain()->current_state_type(), USE_SKILL);
  EXPECT_NE(one_caster->brain()->current_state_type(), USE_SKILL);

  // The one-unit caster dies: the heroine caster is alone and casts.
  kill(one_caster);
  // The death reported is that of pet 3, yet the skill cast is the heroine's revival: she is still
  // on the dead stack, and hero_caster is now the side's last unit.
  EXPECT_TRUE(revival_.check_revival_skill_use_my_team(stage_.get(), unit_enum::UNIT_TYPE_PET, 3, 0));
  EXPECT_EQ(hero_caster->brain()->current_state_type(), USE_SKILL);
}

TEST_F(ingame_revival, while_the_kind_allows_no_revival_only_the_enemy_side_revives) {
  // This flag on the controller stands for a battle kind without revivals. It blocks all three
  // ways tried for the player's side: the skill check, the one-unit revival and the heroine
  // revival.
  controller_->revival_enable_ = false;
  auto my_caster = put(*my_->pet_list(), 1, 3, skill_enum::INDEX_REVIVAL);
  put(*my_->pet_list(), 1, 4);
  auto enemy_caster = put(enemy_monsters(), 2, 1, skill_enum::INDEX_REVIVAL);
  put(enemy_monsters(), 2, 2);
  // Gives the player's side a fallen unit, so revival_one_my_team has a candidate and is refused
  // because of the flag.
  auto dead_mine = put(*my_->monster_list(), 2, 5);
  kill(dead_mine);
  auto dead_enemy = put(enemy_monsters(), 2, 6);
  kill(dead_enemy);

  EXPECT_FALSE(revival_.check_revival_skill_use_my_team(stage_.get(), unit_enum::UNIT_TYPE_PET, 4, 0));
  EXPECT_NE(my_caster->brain()->current_state_type(), USE_SKILL);
  EXPECT_FALSE(revival_.revival_one_my_team(stage_.get()));
  // The health argument is above zero, so this is not the refusal given to a heroine revival with
  // no health.
  EXPECT_FALSE(revival_.revival_hero(stage_.get(), 1, 1));
  EXPECT_TRUE(dead_mine->is_dead());

  // The flag is still false here, so a cast shows that the enemy side does not depend on it.
  EXPECT_TRUE(revival_.check_revival_skill_use_enemy_team(unit_enum::UNIT_TYPE_MONSTER, 6));
  EXPECT_EQ(enemy_caster->brain()->current_state_type(), USE_SKILL);
}

TEST_F(ingame_revival, a_unit_that_cannot_come_back_does_not_hold_up_the_ones_that_fell_before) {
  auto fallen = put(*enemy_->pet_list(), 1, 3);
  kill(fallen);
  // The last entry names a pet its list can neither find nor make.
  enemy_->add_dead_index(unit_enum::UNIT_TYPE_PET, 99, 1);
  // The dead stack is taken from its end: pet 99 comes before pet 3. The call fails but still uses
  // up the entry, which is why the next call reaches pet 3. If the failed entry stayed, it would
  // block every later revival.
  EXPECT_FALSE(revival_.revival_one_enemy_team(stage_.get()));
  EXPECT_TRUE(fallen->is_dead());
  EXPECT_TRUE(revival_.revival_one_enemy_team(stage_.get()));
  EXPECT_FALSE(fallen->is_dead());
  EXPECT_FALSE(enemy_->has_dead_unit());
  EXPECT_FALSE(revival_.revival_one_enemy_team(stage_.get())) << "an empty stack refuses";
}

TEST_F(ingame_revival, a_heroine_revival_with_no_health_is_ignored) {
  // Zero and a negative value are both refused. The third call has health but no stage, and is
  // refused as well.
  EXPECT_FALSE(revival_.revival_hero(stage_.get(), 0, 1));
  EXPECT_FALSE(revival_.revival_hero(stage_.get(), -0.5, 2));
  EXPECT_FALSE(revival_.revival_hero(nullptr, 1, 1));
}

TEST_F(ingame_revival, a_revival_ends_the_slow_end_sequence_and_restores_the_speed) {
  // Listening has to start before the call, since the test counts the sends that revival_complete
  // causes.
  listen_hub(vesk::logic::game::game_enum::EVENT_REFRESH_SPEED);
  listen_hub(vesk::logic::battle::battle_manager::EVENT_CHARACTER_SORT_ALL);
  auto back = put(enemy_monsters(), 2, 5);
  EXPECT_TRUE(revival_.revival_complete(stage_.get(), back));
  EXPECT_EQ(sends(vesk::logic::game::game_enum::EVENT_REFRESH_SPEED).size(), 1u);
  // Asserted, because the next line reads element 0. The any_cast there needs the data to be
  // exactly an int and throws otherwise.
  ASSERT_EQ(sends(vesk::logic::battle::battle_manager::EVENT_CHARACTER_SORT_ALL).size(), 1u);
  EXPECT_EQ(std::any_cast<int>(sends(vesk::logic::battle::battle_manager::EVENT_CHARACTER_SORT_ALL)[0].data), 0);

  // A unit of neither side is refused and changes nothing.
  back->set_team(3);
  // Sides are 1 and 2, so team 3 belongs to nobody. The count of 1 expected next is the send of
  // the first call, still the only one.
  EXPECT_FALSE(revival_.revival_complete(stage_.get(), back));
  EXPECT_EQ(sends(vesk::logic::game::game_enum::EVENT_REFRESH_SPEED).size(), 1u);
}

// --- take-over ---------------------------------------------------------------------

class ingame_take_over : public ingame_revival {
 public:
  void SetUp() override {
    ingame_revival::SetUp();
    // Placed after the base SetUp, which provides my_. Having this pet on the player's list is
    // also what makes the "pet the taker owns" row below a refusal.
    kiana_ = put(*my_->pet_list(), 1, vesk::obj::pet::logic::pet_enum::INDEX_KIANA, skill_enum::INDEX_PET_KIANA);
    // With a probability of 1 the draw succeeds, so the take-over tests do not depend on chance.
    // One test sets it to 0 to make the draw fail.
    kiana_->data()->set_skill_probability(1);
  }
  std::shared_ptr<rules_unit> kiana_;
};

TEST_F(ingame_take_over, only_pets_the_taker_lacks_and_plain_monsters_can_be_taken) {
  struct row {
    const char* name;
    int type;
    int index;
    unsigned stage;
    bool ok;
  };
  // The type and index decide, and for pet 19 the stage too: the same entry is refused in stage 20
  // and accepted in stage 34. No victim is placed on the field, as the check works from the entry
  // and the taker's team.
  const row rows[] = {
      {"plain monster", 2, 5, 20, true},  {"boss monster", 2, 14, 20, false},
      {"special boss", 2, 24, 20, false}, {"dragon", 2, 32, 20, false},
      {"heroine", 0, 0, 20, false},       {"pet the taker owns", 1, 62, 20, false},
      {"other pet", 1, 7, 20, true},      {"pet 19 outside PvP", 1, 19, 20, false},
      {"pet 19 in PvP", 1, 19, 34, true}, {"field object", 3, 1, 20, false},
  };
  auto* taker = vesk::logic::battle::battle_manager::getInstance().get_util_team(1);
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    set_stage(r.stage);
    auto entry = std::make_shared<vesk::obj::team::data::unit_index_lv_data>(r.type, r.index, 1);
    EXPECT_EQ(util_revival_opponent::is_enable_unit(entry, taker), r.ok);
  }
}

TEST_F(ingame_take_over, the_taken_monster_fights_for_the_taker_at_half_health_under_a_new_id) {
  set_stage(20);
  put(enemy_monsters(), 2, 2);
  auto victim = put(enemy_monsters(), 2, 5);
  // Saved before the take-over, which gives the unit a new id. The old one is needed to show that
  // the enemy list no longer finds it.
  const int old_id = victim->id();
  kill(victim);

  ASSERT_TRUE(opponent_.check_use_my_team());
  EXPECT_EQ(kiana_->brain()->current_state_type(), USE_SKILL);

  // Called directly, without running the skill to its end: the check above only starts the cast,
  // and this is the step that moves the unit.
  ASSERT_TRUE(opponent_.revival_my_team());
  EXPECT_EQ(victim->team(), 1);
  EXPECT_FALSE(victim->is_dead());
  EXPECT_DOUBLE_EQ(victim->hp(), victim->max_hp() * 0.5);
  EXPECT_NE(victim->id(), old_id);
  EXPECT_FALSE(enemy_->has_dead_unit());
  // The same object changes lists: the player's monster list finds it under the new id, and the
  // enemy list finds nothing under the old one.
  EXPECT_EQ(my_->monster_list()->get_unit_using_id(victim->id()), victim);
  EXPECT_EQ(enemy_monsters().get_unit_using_id(old_id), nullptr);
  // Nothing left to take: the next take-over is refused.
  EXPECT_FALSE(opponent_.revival_my_team());
}

TEST_F(ingame_take_over, the_pet_does_not_try_when_it_cannot_act_has_no_uses_left_or_the_draw_fails) {
  set_stage(20);
  put(enemy_monsters(), 2, 2);
  kill(put(enemy_monsters(), 2, 5));

  // One use out of one is spent. Each obstacle in this test is lifted before the next is set, so
  // every refusal has a single cause.
  kiana_->data()->set_max_use_skill_count(1);
  kiana_->data()->set_use_skill_count(1);
  EXPECT_FALSE(opponent_.check_use_my_team());
  kiana_->data()->set_use_skill_count(0);

  kiana_->set_stun();
  EXPECT_FALSE(opponent_.check_use_my_team());
  kiana_->set_move();

  kiana_->data()->set_skill_probability(0);
  EXPECT_FALSE(opponent_.check_use_my_team());
  EXPECT_NE(kiana_->brain()->current_state_type(), USE_SKILL);
  // The dead unit was only looked at.
  EXPECT_TRUE(enemy_->has_dead_unit());
}

}  // namespace
