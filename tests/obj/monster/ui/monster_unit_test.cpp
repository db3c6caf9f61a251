// The monster unit built from its table row and build order: it loads, resets its
// stats from the row at its level (or copies a prepared stat), keeps a reserved hp,
// is a boss only when spawned as one, and fights through the unit code to the end of
// a seeded battle.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "obj/clock_model.h"
#include "obj/effect/ui/bubble_msg_effect.h"
#include "obj/monster/logic/data/local_data.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/data/monster_make_data.h"
#include "obj/monster/ui/monster.h"
#include "obj/monster/ui/monster_factory.h"
#include "obj/monster_kind_fixture.h"
#include "obj/skill_obj/skill_obj_data.h"
#include "obj/skill_obj/skill_obj_manager.h"
#include "obj/unit/attack/attack_shot.h"
#include "obj/unit/data/monster_reserve_data.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/stat/util/util_hurt.h"
#include "obj/unit/ui/ui_scene.h"
#include "obj/unit/util/util_ability.h"
#include "platform/core/event_loop.h"
#include "support/battle_fixture.h"
#include "support/fake_services.h"
#include "support/skill_tables.h"
#include "support/timed_model.h"

namespace {

using vesk::obj::monster::logic::data::monster_make_data;
using vesk::obj::monster::ui::monster;
using ::vesk::obj::unit::data::monster_reserve_data;
using json = nlohmann::json;

using battle_units_test::clock_model;

// A monster whose model is replaced by the test's clock model and whose tints are recorded. Apart
// from that it runs the real monster code, so the tests below check real behaviour.
class clock_monster : public monster {
 public:
  using monster::monster;
  // The test layers are not on a stage: the first addition does not run init.
  using monster::init;
  // The cast is unchecked and relies on init_model() having put the test model in place, so use it
  // only after init().
  clock_model* clock() const { return static_cast<clock_model*>(model_.get()); }
  // Notes the strength of each tint, then passes the call on unchanged.
  bool ani_tint(unsigned in_color, double in_duration, double in_value, bool in_is_force, bool in_is_restore,
                bool in_is_reset_after) override {
    tints.push_back(in_value);
    return monster::ani_tint(in_color, in_duration, in_value, in_is_force, in_is_restore, in_is_reset_after);
  }
  // Starts with one 0, meaning no tint, so back() is valid even before the first tint.
  std::vector<double> tints{0};

 protected:
  void init_model(double in_scale) override {
    model_ = vesk::platform::make_node<battle_units_test::skill_clock_model>(in_scale);
  }
};

// Builds an order with defaults for what a test does not care about. The make type follows from
// the maker: -1 gives 0, an ordinary spawn, while any other id, such as 7, gives 1, a summon.
monster_make_data order(int in_id, int in_index, int in_level, int in_team, int in_ingame_type = 0,
                        std::shared_ptr<const vesk::obj::unit::stat::unit_stat> in_stat = nullptr,
                        std::any in_extra = {}, int in_maker = -1) {
  return monster_make_data(in_id, in_index, in_level, in_ingame_type, in_team, -1, in_maker == -1 ? 0 : 1, in_maker,
                           std::move(in_stat), false, std::move(in_extra), 0);
}

// Runs single monsters through the battle fixture on stage 20 with a freshly cleared monster
// table. place() takes an order from order() through adding, initialising, loading and resetting,
// in that sequence, so a test receives a unit whose stats are ready. Shots are landed as hits and
// counted in hits_, and deaths and boss gauges are collected from the hub for sends().
class monster_unit : public battle_units_test::unit_battle_fixture {
 public:
  void SetUp() override {
    unit_battle_fixture::SetUp();
    set_stage(20);
    vesk::obj::monster::logic::data::local_data::getInstance().clear();
    monster_test::land_shots_as_hits(hits_);
    for (const char* e : {"unit_dead", "boss_gauge_init"}) listen_hub(e);
  }

  // Puts the monster on its side's list and layer and waits for "loaded".
  std::shared_ptr<clock_monster> place(monster_make_data in_order, double in_x, double in_y = 475) {
    auto m = vesk::platform::make_node<clock_monster>(std::move(in_order));
    int loaded = 0;
    // Subscribed before init(), because the event comes from init() or the frames right after it
    // and a later listener could miss it.
    auto handle = vesk::platform::listen(*m, "loaded", [&loaded](const vesk::platform::common_event&) { ++loaded; });
    m->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
    // Team 1 goes to the player's list; every other team number goes to the enemy's.
    auto& list = m->team() == 1 ? *my_->monster_list() : *enemy_->monster_list();
    EXPECT_TRUE(list.add_made_unit(m, true));
    m->init();
    run(5);
    EXPECT_EQ(loaded, 1);
    // Stats and hp are filled in by the reset, so it has to follow loading and come before the
    // unit is handed out.
    m->reset();
    return m;
  }

  int hits_ = 0;
};

TEST_F(monster_unit, row_stats_at_the_build_level_and_the_row_looks) {
  auto golem = place(order(1, 2, 1, 2), 900);
  // Same row as the golem, at level 10 in place of 1, so the larger hp and attack below can only
  // come from the level.
  auto strong = place(order(2, 2, 10, 2), 950);
  ASSERT_TRUE(golem->did_init());
  EXPECT_EQ(golem->type(), 0);
  EXPECT_EQ(golem->unit_type(), 2);
  EXPECT_FALSE(golem->is_boss());
  EXPECT_FALSE(golem->touchable());
  EXPECT_GT(golem->max_hp(), 0);
  EXPECT_DOUBLE_EQ(golem->hp(), golem->max_hp());
  EXPECT_GT(strong->max_hp(), golem->max_hp());
  EXPECT_GT(strong->stat()->attack(), golem->stat()->attack());
  EXPECT_DOUBLE_EQ(golem->stat()->attack_speed(), 2.7);
  EXPECT_EQ(golem->data()->lv(), 1);

  auto light = place(order(3, 4, 1, 2), 1000);
  // Row 4 names a texture for one bone; the clock model records what it was told to show.
  EXPECT_EQ(light->clock()->bone, "body");
  EXPECT_EQ(light->clock()->texture, "type2");
  // None of the three was spawned as a boss, so no gauge may have been announced.
  EXPECT_TRUE(sends("boss_gauge_init").empty());
}

TEST_F(monster_unit, prepared_stat_reserved_hp_and_stage_boss) {
  auto prepared = std::make_shared<vesk::obj::unit::stat::unit_stat>();
  prepared->set_origin_attack(500);
  prepared->set_origin_hp(800);
  prepared->set_origin_attack_speed(1);
  auto summon = place(order(1, 0, 30, 2, 0, prepared, {}, 7), 900);
  // Row 0 at level 30 plays no part here: attack and hp are exactly the 500 and 800 of the
  // prepared stat.
  EXPECT_DOUBLE_EQ(summon->stat()->attack(), 500);
  EXPECT_DOUBLE_EQ(summon->max_hp(), 800);

  struct hp_case {
    double reserved;
    double expected;
  };
  int id = 10;
  // With a maximum of 800, a reserved 500 is kept, 900 is cut to 800, 0 counts as nothing reserved
  // and gives the full 800, and 1 is kept as 1.
  for (const auto& c : {hp_case{500, 500}, hp_case{900, 800}, hp_case{0, 800}, hp_case{1, 1}}) {
    // The id is raised before use, giving 11 to 14, which stay clear of the 1, 30 and 31 used
    // elsewhere in the test.
    auto m = place(order(++id, 0, 30, 2, 0, prepared, monster_reserve_data(0, -1, -1, false, 0, c.reserved, -1, -1), 7),
                   900);
    EXPECT_DOUBLE_EQ(m->hp(), c.expected) << c.reserved;
  }

  // A table boss spawned as an ordinary monster is no boss; an ordinary row spawned as
  // the stage boss is one and announces its gauge at every reset.
  auto king = place(order(30, 14, 5, 2), 900);
  EXPECT_FALSE(king->is_boss());
  auto ball_boss = place(order(31, 0, 5, 2, 1), 950);
  EXPECT_TRUE(ball_boss->is_boss());
  ball_boss->reset();
  // One from the reset inside place() and one from the explicit reset; the king adds none.
  EXPECT_EQ(sends("boss_gauge_init").size(), 2u);
}

TEST_F(monster_unit, factory_builds_a_monster_and_a_row_less_index_never_loads) {
  vesk::obj::monster::ui::monster_factory factory;
  // A null order gives a null monster, not a crash.
  EXPECT_FALSE(factory.make(nullptr));
  const auto data = order(1, 0, 1, 2);
  auto m = factory.make(&data);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->index(), 0);

  auto ghost = vesk::platform::make_node<clock_monster>(order(2, 99, 1, 2));
  // The list accepts a unit without a row. It is init() that refuses it, and reset() then refuses
  // as well.
  EXPECT_TRUE(enemy_->monster_list()->add_made_unit(ghost, true));
  EXPECT_FALSE(ghost->init());
  run(5);
  EXPECT_FALSE(ghost->did_init());
  EXPECT_FALSE(ghost->reset());
}

TEST_F(monster_unit, seeded_fight_between_monsters_runs_to_its_end) {
  // Kept as a lambda so that exactly the same fight can be run twice. A level 20 golem meets two
  // level 1 balls, uneven enough for the winner to be certain.
  auto fight = [this] {
    auto golem = place(order(501, 2, 20, 1), 300);
    auto ball_a = place(order(1, 0, 1, 2), 900, 470);
    auto ball_b = place(order(2, 0, 1, 2), 960, 480);
    vesk::obj::team::util::util_enemy_team::getInstance().refresh_pos(true);
    vesk::obj::team::util::util_my_team::getInstance().refresh_pos(true);
    my_->battle_start();
    enemy_->battle_start();
    int frames = 0;
    // The limit of 60 * 120 = 7200 frames keeps a fight that stalls from hanging the test; the
    // death checks below then fail instead.
    while (frames < 60 * 120 && enemy_->get_alive_unit_count(true, true) > 0 && !golem->is_dead()) {
      frame();
      ++frames;
    }
    run(50);
    EXPECT_FALSE(golem->is_dead());
    EXPECT_TRUE(ball_a->is_dead());
    EXPECT_TRUE(ball_b->is_dead());
    EXPECT_LT(golem->hp(), golem->max_hp()) << "the balls never hit back";
    // Frame count, hits and remaining hp are compared exactly between the runs, so any difference
    // in timing or random draws shows up.
    return std::make_tuple(frames, hits_, golem->hp());
  };
  const auto first = fight();
  // Counted before the fixture is restarted, while the events of the first fight are still those
  // collected.
  EXPECT_EQ(sends("unit_dead").size(), 2u);

  // The same seed replays the same fight.
  TearDown();
  // Setting up again starts the battle anew from its seed; a second fight without it would carry
  // on from the state the first one left.
  SetUp();
  EXPECT_EQ(fight(), first);
}

TEST_F(monster_unit, revival_of_a_dead_monster_only) {
  auto ball = place(order(1, 0, 5, 2), 900);
  // A living monster cannot be revived, whatever the ratio.
  EXPECT_FALSE(ball->revival(1, false));
  ball->sub_hp(ball->max_hp() * 2);
  ASSERT_TRUE(ball->is_dead());
  // Even a dead one stays dead at ratio 0, since it would come back without hp.
  EXPECT_FALSE(ball->revival(0, false));
  EXPECT_TRUE(ball->revival(0.5, false));
  // Half of the maximum, with a tolerance of 1 to leave room for rounding.
  EXPECT_NEAR(ball->hp(), ball->max_hp() * 0.5, 1);
}

// The installed skill rules, not a stand-in: a revived monster leaves its berserker look
// and casts the invincibility of ability 78.
TEST_F(monster_unit, a_revived_monster_leaves_berserker_mode_and_turns_invincible) {
  vesk::test::load_skill_tables();
  std::vector<int> made;
  auto handle = vesk::platform::listen(
      vesk::obj::skill_obj::skill_obj_manager::getInstance(), vesk::obj::skill_obj::skill_obj_manager::EVENT_MAKE_SKILL,
      [&made](const vesk::platform::common_event& in_e) {
        // The pointer form of any_cast yields null on another type, so events with a different
        // payload are skipped without throwing.
        if (const auto* d = std::any_cast<vesk::obj::skill_obj::skill_obj_ptr>(&in_e.object_))
          made.push_back((*d)->skill_index());
      });
  auto ball = place(order(1, 0, 5, 2), 900);
  ball->ability_data()->refresh_ability(vesk::logic::ability::ability_stat_data(78, 1, 1, -1, 3), false);
  ASSERT_TRUE(vesk::obj::unit::util::util_ability::getInstance().berserker_mode_start(ball.get(), 1, 60));
  ASSERT_DOUBLE_EQ(ball->tints.back(), 1);
  ball->sub_hp(ball->max_hp() * 2);
  ASSERT_TRUE(ball->is_dead());
  // Forgets the skills made so far, so the count below covers the revival alone.
  made.clear();
  ASSERT_TRUE(ball->revival(1, false));
  EXPECT_DOUBLE_EQ(ball->tints.back(), 0) << "the berserker tint is gone";
  EXPECT_EQ(made.size(), 1u) << "the after-revival invincibility";
  // The skill tables are shared by the whole process and have to be taken out again for the tests
  // that follow.
  vesk::test::clear_skill_tables();
}

TEST_F(monster_unit, first_skill_try_waits_half_the_skill_cooltime) {
  auto king = place(order(1, 14, 5, 2), 900);  // the skeleton king's row: skill every 12 s
  ASSERT_EQ(king->skill_cooltime(), 12);
  // Half of the 12 s cooltime: 12 / 2 = 6.
  EXPECT_DOUBLE_EQ(king->get_remain_cooltime(1), 6);
  auto ball = place(order(2, 0, 5, 2), 950);  // no skill: no skill timer
  EXPECT_FALSE(ball->is_exist_cooltime(1));
}

// Moloch (49) casts the skill of its row, 72, on its own cooltime: the spear rain first,
// then the dash of the flat-move state.
TEST_F(monster_unit, moloch_casts_its_own_skill_the_spear_rain_then_the_dash) {
  vesk::test::load_skill_tables();
  // Answers 0 for every skill's use type, so the fake skill service does not hold back the cast.
  vesk::test::fake<vesk::test::fake_skill>().on_get_use_type = [](int) { return std::optional<int>(0); };
  std::vector<int> made;
  auto made_listener = vesk::platform::listen(
      vesk::obj::skill_obj::skill_obj_manager::getInstance(), vesk::obj::skill_obj::skill_obj_manager::EVENT_MAKE_SKILL,
      [&made](const vesk::platform::common_event& in_e) {
        if (const auto* d = std::any_cast<vesk::obj::skill_obj::skill_obj_ptr>(&in_e.object_))
          made.push_back((*d)->skill_index());
      });
  auto moloch = place(order(1, 49, 5, 2), 700);
  auto foe = place(order(2, 0, 5, 1), 500);
  // Enough hp for the foe to outlast both casts; if it died, the fight would end before the dash.
  foe->data()->set_max_hp(1e9);
  foe->data()->set_hp(1e9);
  ASSERT_EQ(moloch->skill_index(), 72);
  ASSERT_EQ(moloch->skill_cooltime(), 12);
  my_->battle_start();
  enemy_->battle_start();
  bool dashed = false;
  // 40 * 60 = 2400 frames, or 40 s at 60 frames a second. The first cast is due after about 6 s
  // and the second about 12 s later, so both fit with time to spare.
  for (int f = 0; f < 40 * 60 && !dashed; ++f) {
    frame();
    // State 11 is the flat-move state in which the dash is carried out.
    dashed = moloch->brain() && moloch->brain()->current_state_type() == 11;
  }
  ASSERT_FALSE(made.empty());
  // The skill object made is 71 although the row's skill is 72: the cast produces the rain under
  // an index of its own.
  EXPECT_EQ(made.front(), 71) << "the spear rain comes first";
  EXPECT_TRUE(dashed) << "the second cast is the dash";
  EXPECT_EQ(moloch->data()->use_skill_count(), 2);
  made_listener.reset();
  vesk::test::clear_skill_tables();
}

TEST_F(monster_unit, skill_animation_needs_no_target_and_the_bubble_sits_above_the_hit_box) {
  // Nobody on the player side: the skeleton king's cast still animates, its skill
  // looks for targets only when it is used.
  auto king = place(order(1, 14, 5, 2), 900);
  king->data()->set_skill_index(21);  // gunfire on the other side
  king->data()->set_skill_target_type(0);
  const double before = king->get_remain_cooltime(1);
  EXPECT_TRUE(king->ani_skill());
  // The cooltime must be untouched by the animation; a cast given up for want of a target would
  // have changed it.
  EXPECT_DOUBLE_EQ(king->get_remain_cooltime(1), before) << "no 2 s wait armed";

  const auto& bubble = king->ui()->bubble_msg();
  ASSERT_TRUE(bubble) << "monsters carry a speech bubble";
  EXPECT_FLOAT_EQ(bubble->x(), -39.5f);
  // Up is negative, so the bubble sits 98 above the top of the hit box: a height of 100 would give
  // -198.
  EXPECT_FLOAT_EQ(bubble->y(), static_cast<float>(-(king->height() + 98)));
  EXPECT_FALSE(bubble->visible());
}

TEST_F(monster_unit, time_attack_dungeon_keeps_enemies_still_and_draws_dwarves_larger) {
  // Replaces the stage 20 of SetUp and has to come before place(), because the units take their
  // scale and speed from the stage as they are built.
  set_stage(33);
  auto dwarf = place(order(1, 33, 5, 2), 900);
  EXPECT_FLOAT_EQ(std::abs(dwarf->clock()->scale_x()), 1.3f);  // the sign is its facing
  EXPECT_DOUBLE_EQ(dwarf->stat()->move_speed(), 0);
  // The same row on the player's side keeps scale 1 and still moves, so both effects depend on the
  // side and not on the row alone.
  auto ally = place(order(501, 33, 5, 1), 300);
  EXPECT_FLOAT_EQ(std::abs(ally->clock()->scale_x()), 1.0f);
  EXPECT_GT(ally->stat()->move_speed(), 0);
}

}  // namespace
