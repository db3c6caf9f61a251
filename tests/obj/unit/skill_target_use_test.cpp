// Skill target search and skill use on a headless field: the agro rule, the one-target
// picks by action, the type filters, the retry after a cast without target, the use
// count and the ability-driven changes of a unit's own cast.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "contents/skill/logic/skill_manager.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/game_enum.h"
#include "obj/skill_obj/skill_obj_data.h"
#include "obj/skill_obj/skill_obj_manager.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/skill/unit_skill_abstract.h"
#include "obj/unit/skill_battle_fixture.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/util/util_skill.h"
#include "obj/unit/util/util_skill_target.h"

namespace {

using skill_battle = vesk::test::skill_battle_fixture;
namespace sk = vesk::contents::skill::logic;
using battle_units_test::sheet;
using vesk::obj::unit::unit_enum;
using vesk::obj::unit::util::util_skill;
using vesk::obj::unit::util::util_skill_target;
using unit_vec = util_skill_target::unit_vec;

// The units are searched in the order they were placed. With a and b at 50 hp and c at 80, c can
// win a one-target attack only through something stronger than the hp rule.
TEST_F(skill_battle, one_target_attacks_take_the_weakest_and_agro_draws_first) {
  auto a = enemy(1, {.hp = 50}, 600);
  auto b = enemy(2, {.hp = 50}, 700);
  auto c = enemy(3, {.hp = 80}, 800);
  EXPECT_EQ(search(::vesk::obj::unit::skill_record::skill_enum::ACTION_TYPE_ATTACK,
                   ::vesk::obj::unit::skill_record::skill_enum::TARGET_TYPE_ONE),
            unit_vec{a})
      << "equal hp: the earlier stays";
  // b has the same hp as a and comes later, so only the target id can move the choice to it.
  me_->data()->set_target_id(b->id());
  EXPECT_EQ(search(::vesk::obj::unit::skill_record::skill_enum::ACTION_TYPE_ATTACK,
                   ::vesk::obj::unit::skill_record::skill_enum::TARGET_TYPE_ONE),
            unit_vec{b})
      << "equal hp: the source's own target wins";
  // c has the most hp of the three, 80 against 50, so being picked shows that ability 60 is looked
  // at before hp and before the source's own target, which is still b.
  give(*c, 60);
  EXPECT_EQ(search(::vesk::obj::unit::skill_record::skill_enum::ACTION_TYPE_ATTACK,
                   ::vesk::obj::unit::skill_record::skill_enum::TARGET_TYPE_ONE),
            unit_vec{c});
  // Skill immunity keeps a unit out of every attack skill of an ordinary source.
  give(*c, 199);
  EXPECT_EQ(search(::vesk::obj::unit::skill_record::skill_enum::ACTION_TYPE_ATTACK,
                   ::vesk::obj::unit::skill_record::skill_enum::TARGET_TYPE_ALL),
            (unit_vec{a, b}));
  EXPECT_EQ(search(::vesk::obj::unit::skill_record::skill_enum::ACTION_TYPE_ATTACK,
                   ::vesk::obj::unit::skill_record::skill_enum::TARGET_TYPE_TWO),
            (unit_vec{a, b}));
  EXPECT_EQ(search(::vesk::obj::unit::skill_record::skill_enum::ACTION_TYPE_SUB,
                   ::vesk::obj::unit::skill_record::skill_enum::TARGET_TYPE_ALL),
            (unit_vec{a, b, c}))
      << "immunity bars attacks only";
}

TEST_F(skill_battle, an_agro_unit_with_uses_left_draws_every_all_target_attack) {
  auto a = enemy(1, {}, 600);
  auto agro = enemy(2, {}, 700);
  // Skill index 45 makes this unit draw attacks on all targets to itself, without an ability being
  // given to it.
  agro->data()->set_skill_index(45);
  EXPECT_EQ(search(::vesk::obj::unit::skill_record::skill_enum::ACTION_TYPE_ATTACK,
                   ::vesk::obj::unit::skill_record::skill_enum::TARGET_TYPE_ALL),
            unit_vec{agro});
  // search passes in_for_use as false by default, so the draw is answered while the drawing unit's
  // state stays as it was.
  EXPECT_NE(agro->brain()->current_state_type(), unit_enum::STATE_USE_SKILL) << "a pre-check starts nothing";
  EXPECT_EQ(search(::vesk::obj::unit::skill_record::skill_enum::ACTION_TYPE_ATTACK,
                   ::vesk::obj::unit::skill_record::skill_enum::TARGET_TYPE_ALL, 93),
            (unit_vec{a, agro}))
      << "the trial's thunder ignores it";
  // One use out of a maximum of one is spent, so the unit stops drawing and the attack reaches
  // both units again.
  agro->data()->set_max_use_skill_count(1);
  agro->data()->set_use_skill_count(1);
  EXPECT_EQ(search(::vesk::obj::unit::skill_record::skill_enum::ACTION_TYPE_ATTACK,
                   ::vesk::obj::unit::skill_record::skill_enum::TARGET_TYPE_ALL),
            (unit_vec{a, agro}))
      << "no uses left";
}

TEST_F(skill_battle, filters_by_type_without_targets_and_on_the_middle_line) {
  // The three units differ in place, height and range: pos_type 1 is what the sky filter looks
  // for, and range 1 keeps the last unit out of the short-range filter.
  auto left = enemy(1, {.pos_type = 1}, 100);
  auto middle = enemy(2, {}, 680);
  auto right = enemy(3, {.range = 1}, 1200);
  // The unit at x 680 is returned for the left and for the right half, so the middle line belongs
  // to both.
  EXPECT_EQ(search(::vesk::obj::unit::skill_record::skill_enum::ACTION_TYPE_ATTACK,
                   ::vesk::obj::unit::skill_record::skill_enum::TARGET_TYPE_ALL_LEFT),
            (unit_vec{left, middle}));
  EXPECT_EQ(search(::vesk::obj::unit::skill_record::skill_enum::ACTION_TYPE_ATTACK,
                   ::vesk::obj::unit::skill_record::skill_enum::TARGET_TYPE_ALL_RIGHT),
            (unit_vec{middle, right}));
  EXPECT_EQ(search(::vesk::obj::unit::skill_record::skill_enum::ACTION_TYPE_ATTACK,
                   ::vesk::obj::unit::skill_record::skill_enum::TARGET_TYPE_SKY),
            unit_vec{left});
  EXPECT_EQ(search(::vesk::obj::unit::skill_record::skill_enum::ACTION_TYPE_ATTACK,
                   ::vesk::obj::unit::skill_record::skill_enum::TARGET_TYPE_SHORT),
            (unit_vec{left, middle}));
  // A summon has nobody to aim at, so each of the 24 target types gives an empty vector instead of
  // an error.
  for (int type = 0; type < 24; ++type)
    EXPECT_TRUE(search(::vesk::obj::unit::skill_record::skill_enum::ACTION_TYPE_SUMMON, type).empty()) << type;
  // The caster is returned although the search is aimed at the enemy team. The cast is needed
  // because me_ is a pointer to the fixture's derived unit and unit_vec holds base pointers.
  EXPECT_EQ(search(::vesk::obj::unit::skill_record::skill_enum::ACTION_TYPE_ATTACK,
                   ::vesk::obj::unit::skill_record::skill_enum::TARGET_TYPE_MYSELF),
            (unit_vec{std::static_pointer_cast<vesk::obj::unit::unit>(me_)}));
  // Without a source there is no "myself", so the result is empty and the null pointer is
  // accepted.
  EXPECT_TRUE(
      util_skill_target::getInstance()
          .find_target(1, nullptr, -1, 0, ::vesk::obj::unit::skill_record::skill_enum::TARGET_TYPE_MYSELF, 1, false)
          .empty());
  // 24 is one past the types walked in the loop above, and such a type finds nobody even for an
  // attack.
  EXPECT_TRUE(search(::vesk::obj::unit::skill_record::skill_enum::ACTION_TYPE_ATTACK, 24).empty());
}

TEST_F(skill_battle, a_heal_takes_the_lowest_health_ratio_and_nobody_when_all_are_whole) {
  auto a = enemy(1, {.hp = 100}, 600);
  auto b = enemy(2, {.hp = 200}, 700);
  // Searches for side 2 without a source unit and with target team 0, so the enemy monsters are
  // the ones to be healed.
  const auto heal = [&] {
    return util_skill_target::getInstance().find_target(
        2, nullptr, -1, ::vesk::obj::unit::skill_record::skill_enum::ACTION_TYPE_HEAL,
        ::vesk::obj::unit::skill_record::skill_enum::TARGET_TYPE_ONE, 0, false);
  };
  // Both units are at full health, and a heal does not fall back to a unit that needs nothing.
  EXPECT_TRUE(heal().empty());
  // Now a has 50 of 100 and b 100 of 200, both one half. On a tie the later unit is taken, unlike
  // the attacks, where the earlier one stays.
  a->data()->set_hp(50);
  b->data()->set_hp(100);
  EXPECT_EQ(heal(), unit_vec{b}) << "equal ratios: the later one";
  b->data()->set_hp(150);
  // b is now at 150 of 200, a ratio of 0.75, so a with 0.5 is the lowest.
  EXPECT_EQ(heal(), unit_vec{a});
}

// A unit whose hp carries a fraction, as a big boss's part reports its share.
class fractional_unit : public battle_units_test::fixture_unit {
 public:
  using fixture_unit::fixture_unit;
  // Adds the fraction on top of the stored hp, so 50 in the data and 0.7 here are reported as
  // 50.7.
  double hp() const override { return fixture_unit::hp() + fraction; }
  double fraction = 0;
};

TEST_F(skill_battle, a_support_prefers_short_range_then_the_lower_whole_hp) {
  // Builds the unit by hand because the test needs fractional_unit. The unit must be started,
  // added to the enemy list and announced to the battle manager, as nothing else here registers
  // it.
  const auto put = [&](int in_index, int in_range, double in_x, double in_hp) {
    auto u = vesk::platform::make_node<fractional_unit>(2, -1, in_index, 2, sheet{.range = in_range});
    u->start(in_x, 475);
    enemy_monsters().add_made_unit(u, true);
    vesk::logic::battle::battle_manager::getInstance().dispatch_unit_add(u);
    // The hp is split in two: 50.7 is stored as 50 in the data and 0.7 in fraction.
    u->data()->set_hp(std::floor(in_hp));
    u->fraction = in_hp - std::floor(in_hp);
    return u;
  };
  // The walk meets the unit at 600 first.
  auto first = put(1, 0, 600, 50.7);
  // Its exact hp of 50.2 is below the first unit's 50.7, so a comparison with fractions would pick
  // this unit and the first check below would fail.
  auto second = put(2, 0, 700, 50.2);
  // A long-range unit at 10 hp never replaces a short-range one.
  put(3, 1, 800, 10);
  const auto support = [&] {
    return search(::vesk::obj::unit::skill_record::skill_enum::ACTION_TYPE_SUB,
                  ::vesk::obj::unit::skill_record::skill_enum::TARGET_TYPE_ONE);
  };
  EXPECT_EQ(support(), unit_vec{first}) << "50.7 and 50.2 are the same whole hp: the first met stays";
  me_->data()->set_target_id(second->id());
  EXPECT_EQ(support(), unit_vec{second}) << "equal whole hp: the source's own target wins";
  // Clears the source's own target, so that the last check is decided by hp alone.
  me_->data()->set_target_id(-1);
  // The fraction of 0.7 stays, so this unit now reports 49.7. Its whole hp of 49 is below the
  // other's 50, and it wins without being the target.
  first->data()->set_hp(49);
  EXPECT_EQ(support(), unit_vec{first});
}

// Adds a record of the skill objects made during a test: a listener on the skill object manager
// appends each new object's skill index to made_index_. An empty vector therefore means that a
// cast created no object.
class skill_use : public vesk::test::skill_battle_fixture {
 protected:
  void SetUp() override {
    skill_battle_fixture::SetUp();
    made_ = vesk::platform::listen(
        vesk::obj::skill_obj::skill_obj_manager::getInstance(),
        vesk::obj::skill_obj::skill_obj_manager::EVENT_MAKE_SKILL, [this](const vesk::platform::common_event& in_e) {
          // The pointer form of any_cast gives null for a payload of another type instead of
          // throwing, so such an event is skipped.
          if (const auto* d = std::any_cast<vesk::obj::skill_obj::skill_obj_ptr>(&in_e.object_))
            made_index_.push_back((*d)->skill_index());
        });
  }
  // Kept as a member so that the handle lives as long as the test object that the callback writes
  // to.
  vesk::platform::listener_handle made_;
  std::vector<int> made_index_;
};

TEST_F(skill_use, a_cast_without_target_waits_two_seconds_and_a_landed_one_counts) {
  auto& use = util_skill::getInstance();
  me_->data()->set_skill_index(10);  // fireball: attack, all enemies
  EXPECT_FALSE(use.has_target(10, me_.get(), ::vesk::obj::unit::skill_record::skill_enum::TARGET_TYPE_ALL));
  EXPECT_FALSE(
      use.use_skill(me_.get(), 10, nullptr, ::vesk::obj::unit::skill_record::skill_enum::TARGET_TYPE_ALL, 0, false));
  // The refused cast leaves a delay of 2 on the skill slot, so the caster does not try again at
  // once.
  EXPECT_DOUBLE_EQ(me_->get_remain_cooltime(1), 2);
  EXPECT_TRUE(made_index_.empty());

  auto a = enemy(1, {}, 600);
  EXPECT_TRUE(use.has_target(10, me_.get(), ::vesk::obj::unit::skill_record::skill_enum::TARGET_TYPE_ALL));
  // Cleared first, so that a true flag afterwards can only come from the cast that follows.
  me_->set_did_use_skill(false);
  ASSERT_TRUE(
      use.use_skill(me_.get(), 10, nullptr, ::vesk::obj::unit::skill_record::skill_enum::TARGET_TYPE_ALL, 0, false));
  EXPECT_EQ(made_index_, std::vector<int>{10});
  EXPECT_TRUE(me_->did_use_skill());
  // The count goes up because the skill cast is the caster's own skill index, 10.
  EXPECT_EQ(me_->data()->use_skill_count(), 1);
  // Another index (an ability-fired skill) does not count; a forced cast needs no target.
  ASSERT_TRUE(use.use_skill_using_target(me_.get(), 0, {}, true, nullptr, 0, true, 0, true));
  // Skill 0 did make its object although the target list was empty; only the use count is left
  // alone.
  EXPECT_EQ(made_index_, (std::vector<int>{10, 0}));
  EXPECT_EQ(me_->data()->use_skill_count(), 1);
  // Skills 45, 105 and 113 and summons pass the pre-check without a search.
  a->dead(false);
  // The only enemy has just died, so a search could find nobody; true for these skills shows that
  // none was needed.
  for (int s : {45, 105, 113, 31}) EXPECT_TRUE(use.has_target(s, me_.get(), 0)) << s;
}

TEST_F(skill_use, a_bullet_delivered_skill_marks_the_caster_and_counts_its_use) {
  auto& use = util_skill::getInstance();
  auto a = enemy(1, {}, 400);
  const auto record = sk::skill_manager::getInstance().get_data(21);  // gunfire, by bullets
  ASSERT_NE(record, nullptr);
  // The rest of the test depends on this trigger type, so a changed table row stops it here and
  // not at a misleading later check.
  ASSERT_EQ(record->trigger_type(), ::vesk::obj::unit::skill_record::skill_enum::TRIGGER_TYPE_BULLET);
  me_->data()->set_skill_index(21);
  me_->set_did_use_skill(false);
  ASSERT_TRUE(use.use_skill_using_target(me_.get(), 21, {a}, true, nullptr, 2, false, 0, false));
  // Even without a skill object the cast counts as done: the flag is set and one use is spent.
  EXPECT_TRUE(me_->did_use_skill());
  EXPECT_EQ(me_->data()->use_skill_count(), 1);
  EXPECT_TRUE(made_index_.empty()) << "no skill object: the normal attack carries it";
}

TEST_F(skill_use, abilities_change_the_own_cast_but_not_a_triggered_one) {
  auto& use = util_skill::getInstance();
  auto a = enemy(1, {}, 600);
  give(*me_, 92);
  give(*me_, 94);
  ASSERT_TRUE(
      use.use_skill(me_.get(), 8, nullptr, ::vesk::obj::unit::skill_record::skill_enum::TARGET_TYPE_ONE, 0, false));
  // Skill 8 was cast, but with abilities 92 and 94 on the caster the object made belongs to skill
  // 50.
  EXPECT_EQ(made_index_.back(), 50);
  // A dead caster is refused without a retry delay.
  me_->dead(false);
  // An enemy is still alive, so the refusal comes from the dead caster. Slot 1 stays at 0 here,
  // where a cast without target would leave 2.
  EXPECT_FALSE(use.use_skill(me_.get(), 10, nullptr, 0, 0, false));
  EXPECT_DOUBLE_EQ(me_->get_remain_cooltime(1), 0);
}

TEST_F(skill_use, the_stage_pass_is_raised_one_frame_later) {
  listen_hub(vesk::logic::game::game_enum::EVENT_STAGE_PASS);
  // The call reports success at once, but the event is not sent inside it; code that relies on the
  // event has to wait for the next frame.
  EXPECT_TRUE(util_skill::getInstance().stage_pass());
  EXPECT_TRUE(sends(vesk::logic::game::game_enum::EVENT_STAGE_PASS).empty());
  // 20 ms is a little more than one frame at 60 per second, about 16.7 ms.
  run(20);
  EXPECT_EQ(sends(vesk::logic::game::game_enum::EVENT_STAGE_PASS).size(), 1u);
  // A negative index gives no skill object, so the result has to be checked for null before use.
  EXPECT_EQ(util_skill::getInstance().make_unit_skill(me_.get(), -1), nullptr);
  EXPECT_NE(util_skill::getInstance().make_unit_skill(me_.get(), 0), nullptr);
}

TEST_F(skill_use, special_kinds_decide_their_own_use) {
  auto& use = util_skill::getInstance();
  // Makes a new skill object for each question, so a use count that carries over from one call to
  // the next must be kept in the unit's data.
  const auto enabled = [&](vesk::obj::unit::unit* in_unit, int in_skill) {
    return use.make_unit_skill(in_unit, in_skill)->is_enable_use();
  };
  // Revival needs a dead unit on the caster's side; its cast asks the stage.
  auto a = enemy(1, {}, 600);
  EXPECT_FALSE(enabled(a.get(), 25));
  // Puts one dead unit on the enemy side, which is a's own side, and that alone turns the revival
  // from refused to allowed.
  ASSERT_TRUE(enemy_->add_dead_index(2, 2, 1));
  EXPECT_TRUE(enabled(a.get(), 25));
  listen_hub(vesk::logic::game::game_enum::EVENT_REVIVAL_ONE);
  // The cast succeeds with an empty target list, because it only sends the revival event and does
  // not choose a unit itself.
  EXPECT_TRUE(use.make_unit_skill(a.get(), 25)->use_skill({}, false, nullptr, 0, 0));
  ASSERT_EQ(sends(vesk::logic::game::game_enum::EVENT_REVIVAL_ONE).size(), 1u);
  EXPECT_FALSE(enabled(a.get(), 44)) << "no heroine on that side";
  // The take-over counts uses; the expedition skill waits for an expedition.
  a->data()->set_max_use_skill_count(1);
  EXPECT_TRUE(enabled(a.get(), 113));
  // With a maximum of one, a count of 1 means the skill is used up.
  a->data()->set_use_skill_count(1);
  EXPECT_FALSE(enabled(a.get(), 113));
  EXPECT_FALSE(enabled(me_.get(), 99));
  // Only the stage changes between the two checks: stage 20 refuses skill 99 and stage 28 allows
  // it.
  set_stage(28);
  EXPECT_TRUE(enabled(me_.get(), 99));
  // The stage pass spends its one use on the check itself, also when it fails.
  set_stage(20);
  me_->data()->set_max_use_skill_count(1);
  EXPECT_FALSE(enabled(me_.get(), 105)) << "no stage record to pass";
  // The count went from 0 to 1 through is_enable_use alone. For skill 105 the question has a side
  // effect, so it must not be asked just to look.
  EXPECT_EQ(me_->data()->use_skill_count(), 1);
  EXPECT_FALSE(enabled(a.get(), 105)) << "never on the enemy side";
}

TEST_F(skill_use, moloch_alternates_the_spear_rain_and_the_dash) {
  auto& use = util_skill::getInstance();
  auto a = enemy(1, {}, 600);
  // The use count is still 0, so skill 72 gives the spear rain, seen as one object of skill 71.
  ASSERT_TRUE(use.make_unit_skill(me_.get(), 72)->use_skill({a}, false, nullptr, 0, 0));
  EXPECT_EQ(made_index_, std::vector<int>{71});
  // The count picks the attack, so setting it to 1 by hand leads straight to the second cast.
  me_->data()->set_use_skill_count(1);
  use.make_unit_skill(me_.get(), 72)->use_skill({a}, false, nullptr, 0, 0);
  // The dash makes no skill object, so the vector still holds just the 71 from the first cast.
  EXPECT_EQ(made_index_.size(), 1u) << "the second cast is the dash";
  EXPECT_FALSE(use.make_unit_skill(me_.get(), 72)->use_skill({}, false, nullptr, 0, 0)) << "no target";
}

}  // namespace
