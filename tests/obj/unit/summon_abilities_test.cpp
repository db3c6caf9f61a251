// Summons fired by abilities join their maker's side, up to the live limit of that
// maker: 4 slimes, 10 Martin balls; another maker's summons do not count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "common_lib/skeleton_loader/skeleton_factory.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/battle/battle_manager.h"
#include "logic/converter/ability/converter_cooltime_ability_manager.h"
#include "obj/game_obj/logic/data/local_data.h"
#include "obj/monster/ui/enemy_monster_list.h"
#include "obj/monster/ui/monster.h"
#include "obj/monster/ui/monster_list_abstract.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/team/enemy_team.h"
#include "obj/unit/attack/attack_shot.h"
#include "obj/unit/attack/unit_attack_abstract.h"
#include "obj/unit/data/monster_reserve_data.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/skill/unit_skill_abstract.h"
#include "obj/unit/skill_record/skill_effect_data.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit_list.h"
#include "obj/unit/util/util_ability.h"
#include "obj/unit/util/util_ability_after_attack.h"
#include "obj/unit/util/util_ability_after_hurt.h"
#include "obj/unit/util/util_skill.h"
#include "platform/display/display_stage.h"
#include "support/battle_fixture.h"
#include "support/fake_services.h"
#include "support/skill_tables_loaded.h"

namespace {

using vesk::obj::monster::ui::enemy_monster_list;
using vesk::obj::monster::ui::monster;
using vesk::obj::unit::util::util_ability;

// Timer types that fire abilities 21 and 283 in the tests below. They are written out here, while
// fire_ability further down asks the converter for its type.
constexpr int COOLTIME_MAKE_SLIME = 76;
constexpr int COOLTIME_MAKE_MARTIN_BALL_TWO = 44;

// Puts a real enemy side with its own monster list in place of the fixture's, so that summons land
// in a list the tests can count. Limits are checked per maker: a test makes a maker, gives it an
// ability or casts a skill for it, announces the new units as loaded, then counts one kind by the
// maker's id.
class summon_abilities : public battle_units_test::unit_battle_fixture {
 protected:
  void SetUp() override {
    unit_battle_fixture::SetUp();
    ASSERT_TRUE(vesk::test::skill_tables_loaded());
    set_stage(20);
    vesk::common_lib::skeleton_loader::skeleton_factory::getInstance().clear();
    battle_root_->add_child(sky_);
    battle_root_->add_child(ground_);
    // The enemy side with its real monster list.
    vesk::test::fake<vesk::test::fake_enemy_side>().on_make_unit_list = nullptr;
    // The fake list maker is removed before this, so the new team builds its own list. The old
    // side is disposed while it can still be reached, and the battle manager must get the new one,
    // since other code asks the manager for the enemy side. The cast and the assert then stop the
    // test if the list is of another type.
    enemy_->dispose();
    enemy_ = std::make_shared<vesk::obj::team::enemy_team>(sky_, ground_);
    vesk::logic::battle::battle_manager::getInstance().set_enemy_team(enemy_);
    list_ = std::dynamic_pointer_cast<enemy_monster_list>(enemy_->monster_list());
    ASSERT_TRUE(list_);
  }
  void TearDown() override {
    // Let go before the base fixture takes the battle down, so the list is not kept alive past its
    // team by this pointer. It may still be empty when SetUp failed early.
    list_.reset();
    unit_battle_fixture::TearDown();
  }
  std::shared_ptr<monster> maker(double in_x) {
    auto m = list_->make_item(2, 5, 0, in_x, 475, true, -1, 0, -1, nullptr, false, {}, 0);
    loaded(m);
    return m;
  }
  // The placeholder art never finishes loading here: announce each new unit as its model would.
  void load_all() {
    // Being visible is taken as the sign that a unit was already announced, so repeated calls pass
    // over it. A monster of this list hidden on purpose would be announced again.
    for (const auto& u : list_->data())
      if (auto m = std::dynamic_pointer_cast<monster>(u); m && !m->visible()) loaded(m);
  }
  static void loaded(const std::shared_ptr<monster>& in_unit) {
    // The pointer is cast to the base unit type first, so the event carries the same payload type
    // here as it does for field objects. A shared_ptr to monster would be a different type to a
    // listener asking for a unit.
    in_unit->dispatch_event(
        vesk::platform::common_event("loaded", std::static_pointer_cast<vesk::obj::unit::unit>(in_unit)));
  }
  static void give(vesk::obj::unit::unit& in_unit, int in_ability) {
    in_unit.ability_data()->refresh_ability(vesk::logic::ability::ability_stat_data(in_ability, 0, 1, 5, -1));
  }
  // Ends the timer in_times times and returns how many units of kind in_index the maker then has.
  // The ability must report a use each time, even at the limit where nothing is added. Loading
  // after each round lets the next one meet finished units.
  int fire(const std::shared_ptr<monster>& in_maker, int in_cooltime_type, int in_index, int in_times) {
    for (int i = 0; i < in_times; ++i) {
      EXPECT_TRUE(util_ability::getInstance().use_ability_when_cooltime_end(in_maker.get(), in_cooltime_type));
      load_all();
    }
    return list_->get_same_unit_count(in_index, in_maker->id());
  }

  std::shared_ptr<enemy_monster_list> list_;
};

TEST_F(summon_abilities, slimes_stop_at_four_alive_per_maker) {
  auto a = maker(900);
  auto b = maker(1000);
  give(*a, 21);
  give(*b, 21);
  // Six firings ask for six slimes; the fifth and sixth add none.
  EXPECT_EQ(fire(a, COOLTIME_MAKE_SLIME, 9, 6), 4);
  EXPECT_EQ(fire(b, COOLTIME_MAKE_SLIME, 9, 1), 1) << "another maker's slimes do not count";
  EXPECT_TRUE(a->is_exist_cooltime(COOLTIME_MAKE_SLIME)) << "armed again at the limit";
  // The break keeps it to one death: three slimes stay alive, and the single firing below makes
  // four again.
  for (const auto& u : list_->data())
    if (u->index() == 9 && u->maker_id() == a->id()) {
      u->dead(false);
      break;
    }
  EXPECT_EQ(fire(a, COOLTIME_MAKE_SLIME, 9, 1), 4) << "a dead slime frees its slot";
}

TEST_F(summon_abilities, martin_balls_come_two_at_a_time_up_to_ten) {
  auto a = maker(900);
  give(*a, 283);
  EXPECT_EQ(fire(a, COOLTIME_MAKE_MARTIN_BALL_TWO, 26, 1), 2);
  // Two balls stand already. Four of the six firings bring them to 4, 6, 8 and 10, and the last
  // two add nothing; without the limit there would be 14.
  EXPECT_EQ(fire(a, COOLTIME_MAKE_MARTIN_BALL_TWO, 26, 6), 10);
}

TEST_F(summon_abilities, summoning_skills_keep_their_counts) {
  auto& use = vesk::obj::unit::util::util_skill::getInstance();
  auto a = maker(900);
  const auto cast = [&](int in_skill) {
    auto skill = use.make_unit_skill(a.get(), in_skill);
    // Asked before the cast, since the cast itself changes the answer. The skill is then used
    // whatever the answer was, which lets the tests see what a cast beyond the limit does.
    const bool enabled = skill->is_enable_use();
    skill->use_skill({}, false, nullptr, 0, 0);
    load_all();
    return enabled;
  };
  // Black slimes replace the caster's earlier ones: always two.
  EXPECT_TRUE(cast(31));
  EXPECT_EQ(list_->get_same_unit_count(19, a->id()), 2);
  EXPECT_FALSE(cast(31)) << "two live slimes: not usable, though a cast still replaces them";
  EXPECT_EQ(list_->get_same_unit_count(19, a->id()), 2);
  // Skeleton archers: two a cast, never beyond four.
  cast(46);
  // Two casts of two reach the limit of four, so the third below is reported as unusable and
  // leaves the count as it is.
  cast(46);
  EXPECT_EQ(list_->get_same_unit_count(62, a->id()), 4);
  EXPECT_FALSE(cast(46));
  EXPECT_EQ(list_->get_same_unit_count(62, a->id()), 4);
  // Martin minis: four a cast, kept.
  cast(55);
  EXPECT_EQ(list_->get_same_unit_count(16, a->id()), 4);
}

}  // namespace

namespace {

// Extends the fixture to field objects such as towers and ghosts, which live in a list apart from
// the monsters, and loads the object and pet tables their making needs.
class summoning_kinds : public summon_abilities {
 protected:
  void SetUp() override {
    summon_abilities::SetUp();
    ASSERT_TRUE(vesk::obj::game_obj::logic::data::local_data::getInstance().load_data());
    ASSERT_TRUE(vesk::obj::pet::logic::data::local_data::getInstance().load_data());
    // Fetched after the base SetUp, when the new enemy side is in place. Team 2 is the side the
    // makers are on.
    objs_ = vesk::logic::battle::battle_manager::getInstance().get_game_obj_list_using_team(2);
    ASSERT_TRUE(objs_);
  }
  void TearDown() override {
    objs_.reset();
    summon_abilities::TearDown();
  }
  // Casts the skill; whether it was usable before.
  bool cast(const std::shared_ptr<monster>& in_caster, int in_skill) {
    auto skill = vesk::obj::unit::util::util_skill::getInstance().make_unit_skill(in_caster.get(), in_skill);
    const bool enabled = skill->is_enable_use();
    skill->use_skill({}, false, nullptr, 0, 0);
    load_all();
    // Field objects are not in the monster list, so load_all does not reach them. They get the
    // same event by the same sign, not being visible yet.
    for (const auto& u : objs_->data())
      if (!u->visible()) u->dispatch_event(vesk::platform::common_event("loaded", u));
    return enabled;
  }
  int objects(int in_index, const monster& in_caster) const {
    return objs_->get_same_unit_count(in_index, in_caster.id());
  }
  // Hides the two-argument give of the base class, so tests of this fixture and of those derived
  // from it must name the ratio, which the counts below are built from.
  static void give(vesk::obj::unit::unit& in_unit, int in_ability, double in_ratio) {
    in_unit.ability_data()->refresh_ability(vesk::logic::ability::ability_stat_data(in_ability, in_ratio, 1, 5, -1));
  }
  std::shared_ptr<vesk::obj::unit::unit_list> objs_;
};

TEST_F(summoning_kinds, field_object_kinds_keep_their_numbers_and_limits) {
  auto a = maker(900);
  // Towers: two a cast up to the larger of 2 and ability 69.
  EXPECT_TRUE(cast(a, 24));
  EXPECT_EQ(objects(0, *a), 2);
  EXPECT_FALSE(cast(a, 24));
  EXPECT_EQ(objects(0, *a), 2);
  // The limit becomes max(2, 3) = 3. With two towers standing, a cast of two has room for just
  // one.
  give(*a, 69, 3);
  EXPECT_TRUE(cast(a, 24));
  EXPECT_EQ(objects(0, *a), 3) << "stops at the raised limit";
  // Ghosts replace the caster's earlier ones: 2 plus ability 29.
  give(*a, 29, 1);
  // 2 + 1 = 3 ghosts. The second cast gives 3 again rather than 6, because the earlier ones are
  // replaced, and it stays usable with ghosts alive.
  EXPECT_TRUE(cast(a, 30));
  EXPECT_EQ(objects(1, *a), 3);
  EXPECT_TRUE(cast(a, 30));
  EXPECT_EQ(objects(1, *a), 3);
  // Pobi ghosts: 3 plus ability 193.
  EXPECT_TRUE(cast(a, 63));
  EXPECT_EQ(objects(13, *a), 3);
  // One sword spirit while it lives.
  EXPECT_TRUE(cast(a, 73));
  EXPECT_EQ(objects(18, *a), 1);
  EXPECT_FALSE(cast(a, 73));
  EXPECT_EQ(objects(18, *a), 1);
}

// Each part takes a fresh maker. Counts go by maker id, so what an earlier part left in the list
// does not disturb the next.
TEST_F(summoning_kinds, monster_kinds_make_their_summons) {
  auto a = maker(900);
  // The dwarf: once per fight, two with ability 285, 100 px apart.
  give(*a, 285, 1);
  EXPECT_TRUE(cast(a, 62));
  std::vector<double> dwarf_y;
  for (const auto& u : list_->data())
    if (u->index() == 33 && u->maker_id() == a->id()) dwarf_y.push_back(u->y());
  ASSERT_EQ(dwarf_y.size(), 2u);
  EXPECT_DOUBLE_EQ(std::abs(dwarf_y[1] - dwarf_y[0]), 100);
  EXPECT_EQ(a->data()->max_use_skill_count(), 1);
  // The use count is put at its limit by hand and the dwarfs are killed, so that living dwarfs
  // cannot be the reason for the refusal below.
  a->data()->set_use_skill_count(1);
  for (const auto& u : list_->data())
    if (u->index() == 33) u->dead(false);
  EXPECT_FALSE(cast(a, 62)) << "cast once this fight";
  // A random monster: one living summon of the caster at a time.
  auto b = maker(1000);
  EXPECT_TRUE(cast(b, 57));
  // Counted by maker alone, as the kind that comes is random.
  EXPECT_EQ(list_->get_unit_count_using_maker_id(b->id()), 1);
  EXPECT_FALSE(cast(b, 57));
  // The Martin set: six minis and six balls in columns away from the player's side.
  auto c = maker(1100);
  EXPECT_TRUE(cast(c, 35));
  EXPECT_EQ(list_->get_same_unit_count(16, c->id()), 6);
  EXPECT_EQ(list_->get_same_unit_count(26, c->id()), 6);
  // The set keeps each distinct x once. Twelve units fall into three columns, and the outermost
  // two are two steps of 100 px apart, hence 200.
  std::set<double> columns;
  for (const auto& u : list_->data())
    if (u->maker_id() == c->id()) columns.insert(u->x());
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_DOUBLE_EQ(*columns.rbegin() - *columns.begin(), 200) << "100 px steps";
}

TEST_F(summoning_kinds, random_boss_and_pet_come_at_the_caster_and_a_drooby_brings_its_reserve) {
  auto a = maker(900);
  EXPECT_TRUE(cast(a, 79));
  auto made = list_->get_unit_count_using_maker_id(a->id());
  EXPECT_EQ(made, 1);
  // A pet on the enemy side only.
  auto pets = vesk::logic::battle::battle_manager::getInstance().enemy_pet_list();
  ASSERT_TRUE(pets);
  // The size is taken before the cast: growth by exactly one shows that a pet was made, and that
  // the last entry is the new one.
  const auto before = pets->data().size();
  auto skill = vesk::obj::unit::util::util_skill::getInstance().make_unit_skill(a.get(), 78);
  EXPECT_TRUE(skill->use_skill({}, false, nullptr, 0, 0));
  ASSERT_EQ(pets->data().size(), before + 1);
  const auto& pet = pets->data().back();
  EXPECT_EQ(pet->maker_id(), a->id());
  // The kind is drawn at random, so one run tests a single draw against these five.
  for (int refused : {19, 32, 42, 50, 51}) EXPECT_NE(pet->index(), refused);
  // A Drooby holding boss 14 in reserve summons exactly it, moved to a free lane.
  auto drooby = list_->make_item(64, 5, 0, 800, 475, true, -1, 0, -1, nullptr, false,
                                 ::vesk::obj::unit::data::monster_reserve_data(-1, 2, 14, false, 0, 0, -1, -1), 0);
  loaded(drooby);
  EXPECT_TRUE(cast(drooby, 79));
  // Comparing the whole vector checks number and kind together: one summon, and it is 14.
  // Filtering by maker leaves out what the first caster summoned.
  std::vector<int> from_drooby;
  for (const auto& u : list_->data())
    if (u->maker_id() == drooby->id()) from_drooby.push_back(u->index());
  EXPECT_EQ(from_drooby, std::vector<int>{14});
}

}  // namespace

namespace {

// The sword volleys: shots recorded as they are handed to the bullets.
class sword_volleys : public summon_abilities {
 protected:
  void SetUp() override {
    summon_abilities::SetUp();
    // The hook copies each shot into the fixture in firing order and answers true, as if the
    // bullet had been made.
    vesk::test::fake<vesk::test::fake_bullet>().on_make_bullet =
        [this](const vesk::obj::unit::attack::attack_shot& in_shot) {
          shots_.push_back(in_shot);
          return true;
        };
  }
  void TearDown() override {
    // The hook holds a pointer to this fixture and the fake outlives the test, so a shot fired
    // later would write into a destroyed object if the hook stayed.
    vesk::test::fake<vesk::test::fake_bullet>().on_make_bullet = nullptr;
    summon_abilities::TearDown();
  }
  std::vector<vesk::obj::unit::attack::attack_shot> shots_;
};

TEST_F(sword_volleys, joe_fires_ten_shots_at_each_target_first_and_roid_one_per_target) {
  auto& use = vesk::obj::unit::util::util_skill::getInstance();
  auto caster = maker(900);
  std::vector<std::shared_ptr<vesk::obj::unit::unit>> targets;
  for (int i = 0; i < 10; ++i) targets.push_back(maker(300 + 20 * i));
  const std::vector<std::shared_ptr<vesk::obj::unit::unit>> three(targets.begin(), targets.begin() + 3);

  EXPECT_FALSE(use.make_unit_skill(caster.get(), 69)->use_skill({}, false, nullptr, 0, 0)) << "no target, no cast";
  ASSERT_TRUE(use.make_unit_skill(caster.get(), 69)->use_skill(three, false, nullptr, 0, 0));
  // Exactly ten also shows that the refused cast above fired nothing, as the list was not cleared
  // in between.
  ASSERT_EQ(shots_.size(), 10u);
  for (std::size_t i = 0; i < shots_.size(); ++i) {
    const auto target = shots_[i].target.lock();
    // The first three shots take the targets in order. The other seven may go to any of the three,
    // so for them only membership is checked.
    if (i < 3) {
      EXPECT_EQ(target, three[i]) << i;
    }
    EXPECT_NE(std::find(three.begin(), three.end(), target), three.end()) << i;
    // A frame is 1000 / 60, about 16.67 ms. Shot 0 already waits one frame, and shot 9 waits ten,
    // about 166.67 ms.
    EXPECT_NEAR(shots_[i].delay_ms, 1000.0 / 60 * static_cast<double>(i + 1), 1e-9) << "one frame apart";
    EXPECT_EQ(shots_[i].bullet_type, 41);
    EXPECT_TRUE(shots_[i].is_skill_attack);
    EXPECT_FALSE(shots_[i].use_hurt_ani);
    EXPECT_DOUBLE_EQ(shots_[i].attack, caster->stat()->skill_attack());
  }

  // Emptied so that the size and the indexes below belong to skill 115 alone.
  shots_.clear();
  ASSERT_TRUE(use.make_unit_skill(caster.get(), 115)->use_skill(targets, false, nullptr, 0, 0));
  ASSERT_EQ(shots_.size(), 10u);
  for (std::size_t i = 0; i < shots_.size(); ++i) {
    EXPECT_EQ(shots_[i].target.lock(), targets[i]) << i;
    EXPECT_TRUE(shots_[i].use_hurt_ani);
  }
  // Points wrap after eight: shots 8 and 9 leave from points 0 and 1.
  EXPECT_DOUBLE_EQ(shots_[8].start_offset_x, shots_[0].start_offset_x);
  EXPECT_DOUBLE_EQ(shots_[9].start_offset_y, shots_[1].start_offset_y);
  // Shows that neighbouring points differ; if all points were the same, the two wrap checks above
  // would pass without any wrapping.
  EXPECT_NE(shots_[1].start_offset_y, shots_[0].start_offset_y);
}

}  // namespace

namespace {

// Field objects by ability, the on-hit summons and the once-only revival.
class object_abilities : public summoning_kinds {
 protected:
  vesk::obj::monster::ui::monster_list_abstract& my_monsters() {
    // The cast is unchecked, so the player's side must hold a list of this type. The tests use it
    // to place opponents for the enemy-side makers.
    return static_cast<vesk::obj::monster::ui::monster_list_abstract&>(*my_->monster_list());
  }
  bool fire_ability(const std::shared_ptr<monster>& in_maker, int in_ability) {
    // The timer type comes from the converter, and a negative one means that the ability has no
    // timer. The check is an EXPECT because gtest's ASSERT cannot be used in a function that
    // returns a value.
    const int type =
        vesk::logic::converter::ability::converter_cooltime_ability_manager::getInstance().get_cooltime_type(
            in_ability);
    EXPECT_GE(type, 0) << in_ability;
    const bool done = util_ability::getInstance().use_ability_when_cooltime_end(in_maker.get(), type);
    load_all();
    for (const auto& u : objs_->data())
      if (!u->visible()) u->dispatch_event(vesk::platform::common_event("loaded", u));
    return done;
  }
};

TEST_F(object_abilities, field_object_summons_follow_their_counts_and_spend_their_ability) {
  auto a = maker(900);
  // Ghosts: one (54) or two (35) beside the maker, no limit.
  give(*a, 54, 0);
  fire_ability(a, 54);
  EXPECT_EQ(objects(1, *a), 1);
  give(*a, 35, 0);
  fire_ability(a, 35);
  // One ghost from ability 54 plus two from 35: the earlier one stays, unlike with the ghost
  // skill, which replaces.
  EXPECT_EQ(objects(1, *a), 3);
  // The slime king object (271) and the dragon ghost (368): one each, the ability spent.
  for (auto [ability, index] : {std::pair{271, 2}, std::pair{368, 4}}) {
    give(*a, ability, 0);
    EXPECT_TRUE(fire_ability(a, ability)) << ability;
    EXPECT_EQ(objects(index, *a), 1) << ability;
    // Both the flag and the stored record must be gone, so either one left behind fails the check.
    EXPECT_FALSE(a->ability_data()->has_ability(ability) || a->ability_data()->get_ability_stat_data(ability))
        << "spent by its use: " << ability;
  }
  // The skeleton king (96) needs a boss among the opponents or ability 346.
  give(*a, 96, 0);
  fire_ability(a, 96);
  EXPECT_EQ(list_->get_same_unit_count(14, a->id()), 0) << "no boss, no ability 346";
  give(*a, 346, 1);
  // Given anew, so the second firing does not depend on whether the first one used the ability up.
  // What differs this time is ability 346.
  give(*a, 96, 0);
  fire_ability(a, 96);
  EXPECT_EQ(list_->get_same_unit_count(14, a->id()), 1);
}

TEST_F(object_abilities, drum_bombs_land_under_every_opponent_that_can_be_hurt) {
  auto a = maker(900);
  std::vector<std::shared_ptr<vesk::obj::unit::unit>> mine;
  for (double x : {200.0, 300.0, 400.0}) {
    auto u = my_monsters().make_item(2, 5, 0, x, 475, true, -1, 0, -1, nullptr, false, {}, 0);
    u->dispatch_event(vesk::platform::common_event("loaded", std::static_pointer_cast<vesk::obj::unit::unit>(u)));
    mine.push_back(u);
  }
  mine[2]->hide(false);  // hidden: no bomb
  give(*a, 85, 0);
  EXPECT_TRUE(fire_ability(a, 85));
  std::vector<double> bomb_x;
  for (const auto& u : objs_->data())
    if (u->index() == 9 && u->maker_id() == a->id()) bomb_x.push_back(u->x());
  // Sorted because the order in which the bombs are made is not part of the rule. The positions
  // are compared exactly: a bomb lies at its target's own x, and the hidden unit at 400 has none.
  std::sort(bomb_x.begin(), bomb_x.end());
  EXPECT_EQ(bomb_x, (std::vector<double>{200, 300}));
}

TEST_F(object_abilities, on_hit_summons_counter_with_a_martin_mini_and_drop_a_drum_under_the_target) {
  auto hurt = maker(900);
  // The attacker stands at y 470 and the hurt unit at 475, so the check on the mini's y tells
  // whose row it took.
  auto attacker = my_monsters().make_item(2, 5, 0, 600, 470, true, -1, 0, -1, nullptr, false, {}, 0);
  attacker->dispatch_event(
      vesk::platform::common_event("loaded", std::static_pointer_cast<vesk::obj::unit::unit>(attacker)));
  // The hurt unit answers with a Martin mini behind it, aimed at the attacker.
  give(*hurt, 47, 0);
  EXPECT_TRUE(vesk::obj::unit::util::util_ability_after_hurt::getInstance().use_ability(hurt.get(), attacker.get(), 10,
                                                                                        false, false));
  load_all();
  std::vector<std::shared_ptr<vesk::obj::unit::unit>> minis;
  for (const auto& u : list_->data())
    if (u->index() == 16 && u->maker_id() == hurt->id()) minis.push_back(u);
  ASSERT_EQ(minis.size(), 1u);
  EXPECT_DOUBLE_EQ(minis[0]->y(), attacker->y());
  // The enemy side faces left, so behind means a larger x.
  EXPECT_GT(minis[0]->x(), hurt->x()) << "behind an enemy-side unit";
  // An attacker with ability 84 drops a drum under its target.
  give(*attacker, 84, 0);
  // Here the attacker comes first, while the call after a hurt takes the hurt unit first.
  EXPECT_TRUE(vesk::obj::unit::util::util_ability_after_attack::getInstance().use_ability(attacker.get(), hurt.get(),
                                                                                          10, false, -1, true));
  // The drum belongs to the attacker, who is on team 1, so it is looked up in that side's list and
  // not in objs_.
  const auto drums = vesk::logic::battle::battle_manager::getInstance().get_game_obj_list_using_team(1);
  ASSERT_TRUE(drums);
  EXPECT_EQ(drums->get_unit_count_using_maker_id(attacker->id()), 1);
}

TEST_F(object_abilities, once_only_revival_brings_a_unit_back_at_full_hp_a_single_time) {
  auto a = maker(900);
  give(*a, 28, 0);
  const double max_hp = a->max_hp();
  a->data()->set_hp(0);
  // The step before death is called by hand. True means that the unit was brought back, which uses
  // up ability 28, so the same call fails below with hp at 0 again.
  EXPECT_TRUE(a->do_before_dead());
  EXPECT_DOUBLE_EQ(a->hp(), max_hp);
  EXPECT_FALSE(a->ability_data()->has_ability(28));
  a->data()->set_hp(0);
  EXPECT_FALSE(a->do_before_dead()) << "the second death is final";
}

TEST_F(object_abilities, a_shock_ability_gives_a_plain_swing_the_shock_skill) {
  std::vector<vesk::obj::unit::attack::attack_shot> shots;
  vesk::test::fake<vesk::test::fake_bullet>().on_make_bullet =
      [&](const vesk::obj::unit::attack::attack_shot& in_shot) {
        shots.push_back(in_shot);
        return true;
      };
  auto a = maker(900);
  auto target = my_monsters().make_item(2, 5, 0, 700, 475, true, -1, 0, -1, nullptr, false, {}, 0);
  ASSERT_TRUE(target);
  target->dispatch_event(
      vesk::platform::common_event("loaded", std::static_pointer_cast<vesk::obj::unit::unit>(target)));
  ASSERT_TRUE(a->unit_attack());
  // -1 asks for an attack without a skill. This first swing is the baseline for the one made with
  // the ability.
  a->unit_attack()->attack_using_skill(-1, {target});
  ASSERT_FALSE(shots.empty());
  EXPECT_EQ(shots[0].skill_index, -1) << "no shock ability: a plain swing";
  EXPECT_FALSE(shots[0].skill_effect_data);
  shots.clear();
  // The last argument, 3, is what comes out below as the duration of the effect.
  a->ability_data()->refresh_ability(vesk::logic::ability::ability_stat_data(8, 0.2, 1, -1, 3));
  a->unit_attack()->attack_using_skill(-1, {target});
  ASSERT_FALSE(shots.empty());
  // The swing was again asked for with -1; the ability alone turned it into skill 1 and attached
  // the effect data.
  EXPECT_EQ(shots[0].skill_index, 1);
  ASSERT_TRUE(shots[0].skill_effect_data);
  EXPECT_EQ(shots[0].skill_effect_data->buff_index(), 2);
  EXPECT_DOUBLE_EQ(shots[0].skill_effect_data->duration(), 3);
  // The hook refers to the local vector, so it must be gone before the test returns.
  vesk::test::fake<vesk::test::fake_bullet>().on_make_bullet = nullptr;
}

}  // namespace
