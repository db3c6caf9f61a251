// Summons fired by abilities join their maker's side, up to the live limit of that
// maker: 4 slimes, 10 Martin balls; another maker's summons do not count.
#include <gtest/gtest.h>

#include <memory>

#include "common_lib/skeleton_loader/skeleton_factory.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/battle/battle_manager.h"
#include "obj/monster/ui/enemy_monster_list.h"
#include "obj/monster/ui/monster.h"
#include "obj/team/enemy_team.h"
#include "obj/unit/skill/unit_skill_abstract.h"
#include "obj/unit/util/unit_neighbour_hooks.h"
#include "obj/unit/util/util_ability.h"
#include "obj/unit/util/util_skill.h"
#include "platform/display/display_stage.h"
#include "skills/skill_tables_loaded.h"
#include "units/u2_battle_fixture.h"

namespace {

using vesk::obj::monster::ui::enemy_monster_list;
using vesk::obj::monster::ui::monster;
using vesk::obj::unit::util::util_ability;

constexpr int COOLTIME_MAKE_SLIME = 76;
constexpr int COOLTIME_MAKE_MARTIN_BALL_TWO = 44;

// Drives summons through a real enemy monster list, because the limits are counted there per maker
// id.
class summon_abilities : public u2_test::u2_battle_fixture {
 protected:
  // The skill tables must be in place before a test gives an ability or casts; the fatal assert
  // ends the setup when a table fails to load.
  void SetUp() override {
    u2_battle_fixture::SetUp();
    ASSERT_TRUE(vesk::test::skill_tables_loaded());
    set_stage(20);
    vesk::common_lib::skeleton_loader::skeleton_factory::getInstance().clear();
    stage_ = vesk::platform::display_stage::create(1360, 768);
    stage_->add_child(sky_);
    stage_->add_child(ground_);
    // The enemy side with its real monster list.
    vesk::obj::unit::util::unit_neighbour_hooks::getInstance().clear();
    // The fixture's own enemy team is disposed before another takes its place, and the battle
    // manager is pointed at the new one, so that the battle and list_ refer to the same side.
    enemy_->dispose();
    enemy_ = std::make_shared<vesk::obj::team::enemy_team>(sky_, ground_);
    vesk::logic::battle::battle_manager::getInstance().set_enemy_team(enemy_);
    list_ = std::dynamic_pointer_cast<enemy_monster_list>(enemy_->monster_list());
    ASSERT_TRUE(list_);
  }
  void TearDown() override {
    // The list is released before the base class tears the battle down, and the stage that holds
    // the sky and ground layers goes last.
    list_.reset();
    u2_battle_fixture::TearDown();
    stage_.reset();
  }
  std::shared_ptr<monster> maker(double in_x) {
    auto m = list_->make_item(2, 5, 0, in_x, 475, true, -1, 0, -1, nullptr, false, {}, 0);
    loaded(m);
    return m;
  }
  // The placeholder art never finishes loading here: announce each new unit as its model would.
  void load_all() {
    // Visibility tells the units apart: one still hidden has not been announced yet, while one
    // already visible is skipped, so repeated calls do not send it a second "loaded".
    for (const auto& u : list_->data())
      if (auto m = std::dynamic_pointer_cast<monster>(u); m && !m->visible()) loaded(m);
  }
  static void loaded(const std::shared_ptr<monster>& in_unit) {
    in_unit->dispatch_event(
        vesk::platform::common_event("loaded", std::static_pointer_cast<vesk::obj::unit::unit>(in_unit)));
  }
  static void give(vesk::obj::unit::unit& in_unit, int in_ability) {
    in_unit.ability_data()->refresh_ability(vesk::logic::ability::ability_stat_data(in_ability, 0, 1, 5, -1));
  }
  // Uses the ability in_times times, loading the new units after each use, and returns how many
  // units of in_index belong to this maker. Each use must report true, even one made at the limit.
  int fire(const std::shared_ptr<monster>& in_maker, int in_cooltime_type, int in_index, int in_times) {
    for (int i = 0; i < in_times; ++i) {
      EXPECT_TRUE(util_ability::getInstance().use_ability_when_cooltime_end(in_maker.get(), in_cooltime_type));
      load_all();
    }
    return list_->get_same_unit_count(in_index, in_maker->id());
  }

  std::shared_ptr<vesk::platform::display_stage> stage_;
  std::shared_ptr<enemy_monster_list> list_;
};

TEST_F(summon_abilities, slimes_stop_at_four_alive_per_maker) {
  auto a = maker(900);
  auto b = maker(1000);
  give(*a, 21);
  give(*b, 21);
  // Six uses would make six slimes without the limit; the count stays at 4.
  EXPECT_EQ(fire(a, COOLTIME_MAKE_SLIME, 9, 6), 4);
  EXPECT_EQ(fire(b, COOLTIME_MAKE_SLIME, 9, 1), 1) << "another maker's slimes do not count";
  EXPECT_TRUE(a->is_exist_cooltime(COOLTIME_MAKE_SLIME)) << "armed again at the limit";
  // Kills just one of this maker's slimes and leaves the loop at once, so the walk does not go on
  // over a list that a death may have changed.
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
  // Two balls from the first use plus six more uses would give 14; the limit holds them at 10.
  EXPECT_EQ(fire(a, COOLTIME_MAKE_MARTIN_BALL_TWO, 26, 6), 10);
}

TEST_F(summon_abilities, summoning_skills_keep_their_counts) {
  auto& use = vesk::obj::unit::util::util_skill::getInstance();
  auto a = maker(900);
  // Returns whether the skill was usable before the cast, since the cast itself changes the count
  // that decides it. The skill is then used whatever the answer, which lets the tests below see
  // what a cast at the limit does.
  const auto cast = [&](int in_skill) {
    auto skill = use.make_unit_skill(a.get(), in_skill);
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
  // Two casts of two reach four; the third cast below reports not usable and adds none.
  cast(46);
  EXPECT_EQ(list_->get_same_unit_count(62, a->id()), 4);
  EXPECT_FALSE(cast(46));
  EXPECT_EQ(list_->get_same_unit_count(62, a->id()), 4);
  // Martin minis: four a cast, kept.
  cast(55);
  EXPECT_EQ(list_->get_same_unit_count(16, a->id()), 4);
}

}  // namespace
