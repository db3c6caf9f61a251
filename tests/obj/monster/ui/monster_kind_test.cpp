// The special monster kinds: the factory's choice by index, and what each kind changes
// (the angry knife bear, the Martin king's countdown and blast, the dwarfs' side
// defence, the bursting Martins, the Martin mini's first target, the expedition
// monsters' facing, the black slime's berserker draw, Miguel's voice, Droy's stone),
// and a seeded fight of every kind against a player monster to its expected end.
#include <gtest/gtest.h>

#include <filesystem>
#include <typeinfo>
#include <vector>

#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/set_info/skill_set_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/services/monster_service.h"
#include "logic/services/registry.h"
#include "logic/services/skill_service.h"
#include "obj/monster/logic/data/monster_make_data.h"
#include "obj/monster/ui/model/unit_model_knife_bear.h"
#include "obj/monster/ui/model/unit_model_martin_king.h"
#include "obj/monster/ui/model/unit_model_martin_mini.h"
#include "obj/monster/ui/monster_factory.h"
#include "obj/monster/ui/type/monster_asmo.h"
#include "obj/monster/ui/type/monster_drooby.h"
#include "obj/monster/ui/type/monster_droy.h"
#include "obj/monster/ui/type/monster_dwarf.h"
#include "obj/monster/ui/type/monster_expedition.h"
#include "obj/monster/ui/type/monster_knife_bear.h"
#include "obj/monster/ui/type/monster_martin_ball.h"
#include "obj/monster/ui/type/monster_martin_king.h"
#include "obj/monster/ui/type/monster_martin_mini.h"
#include "obj/monster/ui/type/monster_miguel.h"
#include "obj/monster/ui/type/monster_slime_black.h"
#include "obj/monster/ui/type/monster_slime_king.h"
#include "obj/monster_kind_fixture.h"
#include "obj/skill_obj/skill_obj_data.h"
#include "obj/skill_obj/skill_obj_manager.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/data/monster_reserve_data.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/deco/deco_scene.h"
#include "obj/unit/model/unit_model_db.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_monster_data/skill_monster_data.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/unit_enum.h"
#include "platform/display/display_renderer.h"
#include "support/fake_services.h"
#include "support/skill_tables.h"

namespace {

using namespace vesk::obj::monster::ui;
using vesk::obj::monster::logic::data::monster_make_data;
using vesk::obj::unit::unit_enum;
using vesk::obj::unit::cooltime::cooltime_enum;
using ::vesk::obj::unit::data::monster_reserve_data;

// Just the index and the extra vary. The extra is a std::any because each kind expects its own
// type there: reserve data, an int id or a double probability.
monster_make_data kind_order(int in_index, std::any in_extra = {}) {
  return monster_make_data(1, in_index, 1, 0, 2, -1, 0, -1, nullptr, false, std::move(in_extra), 0);
}

class monster_kinds : public monster_test::kind_fixture {};

// The class the factory builds is exactly the kind (make_node wraps it).
template <class T>
bool is_kind(const monster& in_m) {
  // typeid on a reference to a polymorphic object gives its real class. A dynamic_cast would
  // accept derived classes too, so the check for a plain monster would pass for every special
  // kind.
  return typeid(in_m) == typeid(vesk::platform::detail::node_maker<T>);
}

// The order is a local that ends with this call, while the monster lives on, so the monster must
// not need the order afterwards.
std::shared_ptr<monster> make_kind(int in_index, std::any in_extra = {}) {
  const auto data = kind_order(in_index, std::move(in_extra));
  return monster_factory().make(&data);
}

TEST(monster_factory_kinds, each_index_gets_its_kind) {
  struct row {
    std::vector<int> indexes;
    bool (*check)(const monster&);
  };
  // Each row pairs indexes with the one class they must produce. The last row holds ordinary
  // monsters, bosses among them, which get the plain class.
  for (const auto& r :
       {row{{67, 68, 70, 71}, is_kind<type::monster_expedition>}, row{{10}, is_kind<type::monster_miguel>},
        row{{16}, is_kind<type::monster_martin_mini>}, row{{19}, is_kind<type::monster_slime_black>},
        row{{23}, is_kind<type::monster_knife_bear>}, row{{24}, is_kind<type::monster_martin_king>},
        row{{25, 26, 27}, is_kind<type::monster_martin_ball>}, row{{33, 34, 72}, is_kind<type::monster_dwarf>},
        row{{48}, is_kind<type::monster_asmo>}, row{{50}, is_kind<type::monster_slime_king>},
        row{{64, 65}, is_kind<type::monster_drooby>}, row{{69}, is_kind<type::monster_droy>},
        row{{0, 14, 15, 66}, is_kind<monster>}})
    for (int index : r.indexes) {
      auto m = make_kind(index);
      ASSERT_TRUE(m) << index;
      EXPECT_TRUE(r.check(*m)) << index;
    }
  // A null build order yields no monster.
  EXPECT_FALSE(monster_factory().make(nullptr));
}

TEST(monster_factory_kinds, build_order_extras_of_the_wrong_kind_leave_the_defaults) {
  // One reserve record serves several kinds: the Drooby reads the unit type 2 and index 14, the
  // dwarf reads the agro flag and the ratio 0.2.
  const monster_reserve_data reserve(0, 2, 14, true, 0.2, -1, -1, -1);
  // static_pointer_cast does no check at run time. It relies on the factory's choice of class for
  // this index, which the test above pins.
  auto drooby = std::static_pointer_cast<type::monster_drooby>(make_kind(65, reserve));
  EXPECT_EQ(drooby->change_unit_type(), 2);
  EXPECT_EQ(drooby->change_unit_index(), 14);
  // A double is not the reserve data a Drooby expects, so the index stays at its default of -1.
  EXPECT_EQ(std::static_pointer_cast<type::monster_drooby>(make_kind(64, 3.0))->change_unit_index(), -1);

  auto dwarf = std::static_pointer_cast<type::monster_dwarf>(make_kind(33, reserve));
  EXPECT_TRUE(dwarf->has_agro());
  EXPECT_DOUBLE_EQ(dwarf->add_def_all_ratio(), 0.2);
  EXPECT_FALSE(std::static_pointer_cast<type::monster_dwarf>(make_kind(34, 7))->has_agro());

  // The mini expects a plain int, the id of its first target. Given reserve data instead, it keeps
  // -1, which means no forced target.
  EXPECT_EQ(std::static_pointer_cast<type::monster_martin_mini>(make_kind(16, 7))->first_target_id(), 7);
  EXPECT_EQ(std::static_pointer_cast<type::monster_martin_mini>(make_kind(16, reserve))->first_target_id(), -1);
}

}  // namespace

namespace {

// Each kind fights a player monster from the same seed to its end: the kinds that
// fight fall to the golem; the Martin king, worn down by two weak balls, blows up the
// player's side and itself.
TEST_F(monster_kinds, every_kind_fights_a_seeded_battle_to_its_end) {
  struct row {
    int index;
    int hero_index, hero_lv;
    int my_left, enemy_left;
  };
  // The usual opponent is a pair of monsters 2 at level 20, and both must survive. The row for 24
  // uses two level 5 balls, and there both sides end with nobody alive.
  for (const auto& r : {row{10, 2, 20, 2, 0}, row{16, 2, 20, 2, 0}, row{19, 2, 20, 2, 0}, row{23, 2, 20, 2, 0},
                        row{24, 0, 5, 0, 0}, row{25, 2, 20, 2, 0}, row{33, 2, 20, 2, 0}, row{48, 2, 20, 2, 0},
                        row{50, 2, 20, 2, 0}, row{64, 2, 20, 2, 0}, row{67, 2, 20, 2, 0}, row{69, 2, 20, 2, 0}}) {
    // Each row gets a fresh field and the same starting conditions. The order is TearDown first
    // because the test framework has already called SetUp, and it also runs the last TearDown.
    TearDown();
    SetUp();
    auto a = make(1, r.hero_index, r.hero_lv, 300);
    auto b = make(1, r.hero_index, r.hero_lv, 250, 480);
    auto foe = make(2, r.index, 5, 900);
    ASSERT_TRUE(a && b && foe && foe->did_reset()) << r.index;
    start_battle();
    // The wait ends as soon as one side is empty. The short run after it lets the rest of the same
    // event finish, which matters for the king, where both sides must end at 0.
    fight_until([&] { return alive(1) == 0 || alive(2) == 0; });
    run(100);
    EXPECT_EQ(alive(1), r.my_left) << r.index;
    EXPECT_EQ(alive(2), r.enemy_left) << r.index;
    EXPECT_TRUE(foe->is_dead()) << r.index;
    // At least one hit must have landed, so a foe that died without a fight would be noticed.
    EXPECT_GT(hits_, 0) << r.index;
  }
}

// The unit package's summons read a Drooby's reserve through the monster service.
TEST_F(monster_kinds, the_monster_service_answers_a_droobys_reserve) {
  auto drooby = make(2, 65, 1, 900, 475, monster_reserve_data(0, 2, 14, true, 0.2, -1, -1, -1));
  auto plain = make(2, 0, 1, 800);
  auto& monsters = vesk::logic::services::monsters();
  // The service answers the reserve's unit index for a Drooby and -1 for a monster that has no
  // reserve.
  EXPECT_EQ(monsters.get_change_unit_index(*drooby), 14);
  EXPECT_EQ(monsters.get_change_unit_index(*plain), -1);
}

TEST_F(monster_kinds, knife_bear_turns_angry_at_half_its_hp) {
  struct row {
    double ratio;
    bool angry;
  };
  // The limit includes one half: 0.51 leaves the bear calm and 0.5 makes it angry.
  for (const auto& r : {row{0.6, false}, row{0.51, false}, row{0.5, true}, row{0.2, true}}) {
    TearDown();
    SetUp();
    auto bear = make(2, 23, 5, 900);
    auto* model = dynamic_cast<model::unit_model_knife_bear*>(bear->model());
    ASSERT_TRUE(model);
    // Both speeds are read before the bear is hurt, since the angry mode changes them in the stat
    // itself.
    const double attack_speed = bear->stat()->attack_speed();
    const double move_speed = bear->stat()->move_speed();
    // Setting the hp does not switch the mode. The check sits in do_after_hurt, so that has to be
    // called as after a real hit.
    bear->data()->set_hp(bear->max_hp() * r.ratio);
    bear->do_after_hurt(nullptr);
    EXPECT_EQ(model->is_angry_mode(), r.angry) << r.ratio;
    // Anger multiplies the attack speed value by 0.5 and the move speed by 1.5.
    EXPECT_DOUBLE_EQ(bear->stat()->attack_speed(), r.angry ? attack_speed * 0.5 : attack_speed) << r.ratio;
    EXPECT_DOUBLE_EQ(bear->stat()->move_speed(), r.angry ? move_speed * 1.5 : move_speed) << r.ratio;
    if (r.angry) {
      EXPECT_EQ(model->current_ani_name(), "normal_angry");
      // Only once: a second hit changes nothing more.
      bear->do_after_hurt(nullptr);
      // Applied a second time, the factor would leave a quarter of the first value.
      EXPECT_DOUBLE_EQ(bear->stat()->attack_speed(), attack_speed * 0.5);
    }
  }
}

TEST_F(monster_kinds, knife_bear_strikes_twice_per_attack) {
  // A target that never hits back, so that no hurt animation cuts an attack short.
  battle_units_test::sheet wall;
  // With this much hp the target outlasts the test, so the strikes are not cut off by its death.
  wall.hp = 1e9;
  auto target = loose(1, 7, 1, wall, 700);
  // A loose unit is not announced to the battle by itself, so it is added by hand for the bear to
  // find it.
  vesk::logic::battle::battle_manager::getInstance().dispatch_unit_add(target);
  auto bear = make(2, 23, 5, 800);
  std::vector<bool> strikes;
  // The event carries a bool that says whether the strike lets go of its target. The returned
  // handle is kept in a variable so that the listener stays connected while the fight runs.
  auto h = vesk::platform::listen(*bear->model(), "attack", [&](const vesk::platform::common_event& in_e) {
    if (const auto* release = in_e.get<bool>()) strikes.push_back(*release);
  });
  start_battle();
  // Four strikes make two full attacks, enough to see the pattern repeat. The bear's death and the
  // limit of 30 keep the loop from running on.
  fight_until([&] { return strikes.size() >= 4 || bear->is_dead(); }, 30);
  // This has to stop the test, because the lines below index the first four entries.
  ASSERT_GE(strikes.size(), 4u);
  // The first strike must keep the target so that the second one still has something to hit.
  // Releasing on the second lets the next attack choose afresh.
  EXPECT_FALSE(strikes[0]) << "the first strike keeps its target";
  EXPECT_TRUE(strikes[1]) << "the second strike releases it";
  EXPECT_FALSE(strikes[2]);
  EXPECT_TRUE(strikes[3]);
  EXPECT_LT(target->hp(), wall.hp);
}

TEST_F(monster_kinds, martin_king_counts_down_at_a_quarter_and_blows_up_the_player_side) {
  for (const char* e : {"unit_dead", "unit_dead_ing", "make_effect"}) listen_hub(e);
  auto left = make(1, 0, 5, 300);
  auto right = make(1, 0, 5, 250, 480);
  auto king = std::static_pointer_cast<type::monster_martin_king>(make(2, 24, 5, 900));
  auto* model = dynamic_cast<model::unit_model_martin_king*>(king->model());
  ASSERT_TRUE(model);
  // A move order puts the king into its cooldown idle state instead of the move state.
  king->set_move();
  EXPECT_EQ(king->brain()->current_state_type(), unit_enum::STATE_IDLE_COOLTIME) << "the king never walks";

  // The limit includes one quarter: at 0.26 the countdown is refused, and at 0.25 the next hurt
  // starts it.
  king->data()->set_hp(king->max_hp() * 0.26);
  EXPECT_FALSE(king->check_start_suicide_cooltime());
  king->data()->set_hp(king->max_hp() * 0.25);
  king->do_after_hurt(left);
  EXPECT_TRUE(model->is_suicide_mode());
  // No time has passed since the countdown began, so the full 6 seconds remain.
  EXPECT_DOUBLE_EQ(king->get_remain_cooltime(cooltime_enum::TYPE_SUICIDE), 6);
  EXPECT_FALSE(king->set_skill_state(true)) << "no skill in suicide mode";
  EXPECT_EQ(model->current_ani_name(), "boom ready");

  // The player's units stand still (not yet in battle); the king's timer runs.
  fight_until([&] { return king->is_dead(); }, 10);
  fight_until([] { return false; }, 2);  // the death animations
  EXPECT_TRUE(left->is_dead());
  EXPECT_TRUE(right->is_dead());
  EXPECT_TRUE(king->is_dead());
  int bombs = 0;
  // Counted are effects of type 0 that are not tied to a living object. Other effects from the
  // same blast are left out by the two conditions.
  for (const auto& e : sends("make_effect"))
    if (const auto* d = std::any_cast<vesk::logic::battle::battle_manager::make_effect_data>(&e.data))
      bombs += d->type == 0 && d->obj.expired();
  EXPECT_EQ(bombs, 2);
  // Three deaths are announced, the two balls and the king, although only the balls go through the
  // dying phase checked next.
  EXPECT_EQ(sends("unit_dead").size(), 3u);
  const auto falls = sends("unit_dead_ing");  // the balls start dying; the king dies at once
  ASSERT_EQ(falls.size(), 2u);
  // At 60 frames per second one frame is about 16.7 ms. The tolerance of 1.5 ms allows for
  // rounding, but not for both falling in the same frame or two frames apart.
  EXPECT_NEAR(falls[1].at_ms - falls[0].at_ms, 1000.0 / 60, 1.5) << "one frame apart";
}

TEST_F(monster_kinds, dwarfs_raise_their_sides_defence_once_until_one_dies) {
  // This reserve names no unit to change into. It sets the agro flag and a defence bonus of 0.2.
  const monster_reserve_data bonus(0, -1, -1, true, 0.2, -1, -1, -1);
  auto ball = make(2, 0, 5, 1000);
  // The last two arguments make this a summon of unit 7. Both dwarfs get the same values, so they
  // compete for the same bonus.
  auto first = make(2, 33, 5, 900, 475, bonus, 1, 7);
  auto second = make(2, 34, 5, 950, 480, bonus, 1, 7);
  EXPECT_TRUE(first->ability_data()->has_ability(60)) << "agro from the summoner";
  // Both dwarfs write under the same buff key 9991, so the second one does not raise the value to
  // 0.4.
  EXPECT_DOUBLE_EQ(ball->stat()->get_buff_ratio(1, 9991), 0.2) << "+0.2 once, not twice";
  EXPECT_DOUBLE_EQ(first->stat()->get_buff_ratio(1, 9991), 0.2);

  // The bonus ends with the first dwarf to die, even though the other one is still alive and
  // standing. The wait is needed because the death takes some time to reach the dead state.
  second->dead(false);
  fight_until([&] { return second->brain()->current_state_type() == unit_enum::STATE_DEAD; }, 3);
  EXPECT_DOUBLE_EQ(ball->stat()->get_buff_ratio(1, 9991), 0);
  EXPECT_DOUBLE_EQ(first->stat()->get_buff_ratio(1, 9991), 0);

  auto wave = make(2, 33, 5, 850);  // a stage dwarf: no agro, no bonus
  EXPECT_FALSE(wave->ability_data()->has_ability(60));
}

TEST_F(monster_kinds, martin_mini_attacks_its_provoker_first_then_dies_after_its_hit) {
  auto provoker = make(1, 2, 20, 300);
  auto other = make(1, 2, 20, 350, 480);
  // The provoker's id travels as the int extra, which the mini takes as its first target.
  auto mini = make(2, 16, 5, 900, 475, provoker->id(), 1, 3);
  ASSERT_TRUE(dynamic_cast<model::unit_model_martin_mini*>(mini->model()));
  EXPECT_EQ(mini->brain()->current_state_type(), unit_enum::STATE_IDLE) << "waits in run ready";
  // The mini starts with a waiting phase and does not move at once. This run is long enough to get
  // past it.
  run(1100);
  EXPECT_EQ(mini->brain()->current_state_type(), unit_enum::STATE_MOVE);

  // The order names the other unit, but the stored first target wins this once. The same order
  // repeated is then obeyed.
  mini->set_attack_target(other);
  EXPECT_EQ(mini->target_id(), provoker->id());
  mini->set_attack_target(other);
  EXPECT_EQ(mini->target_id(), other->id()) << "the forced target is used once";

  // One finished attack kills the mini, and it goes straight to the dead state without passing
  // through a dying phase.
  mini->do_after_attack();
  EXPECT_TRUE(mini->is_dead());
  EXPECT_EQ(mini->brain()->current_state_type(), unit_enum::STATE_DEAD) << "no death animation";
}

TEST_F(monster_kinds, expedition_monster_always_faces_left) {
  auto skull = make(2, 67, 5, 900);
  // The order to face right is overridden, so the data still says left.
  skull->set_dir(unit_enum::DIR_RIGHT);
  EXPECT_EQ(skull->data()->target_dir(), unit_enum::DIR_LEFT);
}

TEST_F(monster_kinds, black_slime_berserker_is_drawn_once_and_restarts_after_reset_and_revival) {
  // Counts the starts and hands them on to the installed skill rules.
  auto& skills = vesk::test::fake<vesk::test::fake_skill>();
  int starts = 0;
  // The callback counts the start, checks the arguments and then passes the call on. Without
  // passing it on, the slime would never enter the mode and the checks on is_berserker_mode would
  // fail.
  skills.on_berserker_mode_start = [&](vesk::obj::unit::unit& in_unit, double in_prob, double in_duration) {
    EXPECT_DOUBLE_EQ(in_prob, 1);
    EXPECT_DOUBLE_EQ(in_duration, 99999);
    ++starts;
    return skills.base && skills.base->berserker_mode_start(in_unit, in_prob, in_duration);
  };
  // The extra is the probability of being a berserker. 1.0 always succeeds, so the draw is certain
  // here.
  auto always = make(2, 19, 5, 900, 475, 1.0, 1, 3);
  EXPECT_TRUE(std::static_pointer_cast<type::monster_slime_black>(always)->is_use_berkerser_mode());
  // Loading may start the mode more than once, so the later checks count from this value and not
  // from a fixed number.
  const int after_load = starts;
  EXPECT_GE(after_load, 1);
  EXPECT_TRUE(always->is_berserker_mode()) << "the skill rules started it";
  // A reset starts the mode exactly once more without drawing again.
  always->reset();
  EXPECT_EQ(starts, after_load + 1);
  EXPECT_TRUE(always->is_berserker_mode());
  // Twice the maximum hp is sure to kill it, which revival needs. The revived slime starts the
  // mode a second time after loading.
  always->sub_hp(always->max_hp() * 2);
  run(10);
  EXPECT_TRUE(always->revival(1, false));
  EXPECT_EQ(starts, after_load + 2);

  starts = 0;
  // Probability 0, a negative one and no extra at all each mean that the slime never goes berserk,
  // and the start is not even requested.
  for (std::any p : {std::any(0.0), std::any(-1.0), std::any()}) {
    auto never = make(2, 19, 5, 950, 475, p, 1, 3);
    EXPECT_FALSE(std::static_pointer_cast<type::monster_slime_black>(never)->is_use_berkerser_mode());
    EXPECT_FALSE(never->is_berserker_mode());
  }
  EXPECT_EQ(starts, 0);
}

TEST_F(monster_kinds, miguel_speaks_every_six_to_ten_seconds_and_cloaking_never_fades_it) {
  auto miguel = make(2, 10, 5, 900);
  // The first wait is already drawn when the monster is made, so the voice does not sound at once.
  // The range is 6 to 10 seconds.
  const double first = miguel->get_remain_cooltime(cooltime_enum::TYPE_SOUND);
  EXPECT_GE(first, 6);
  EXPECT_LE(first, 10);
  // Cloaking normally changes how a unit is drawn. For Miguel the model must stay fully opaque.
  miguel->clocking();
  EXPECT_FLOAT_EQ(miguel->model()->alpha(), 1);
  start_battle();
  // The remaining time only falls until the timer is armed again, so a value above the first one
  // proves a new wait. If the new wait is shorter, the loop runs to its limit of 12, which is
  // still longer than the longest first wait of 10.
  fight_until([&] { return miguel->get_remain_cooltime(cooltime_enum::TYPE_SOUND) > first; }, 12);
  EXPECT_TRUE(miguel->is_exist_cooltime(cooltime_enum::TYPE_SOUND)) << "armed again after speaking";
}

TEST_F(monster_kinds, cloaked_miguel_casts_at_once_without_its_skill_animation) {
  vesk::test::load_skill_tables();
  auto miguel = make(2, 10, 5, 900);
  // The skill is set by hand on the unit's data, so the test does not depend on the monster having
  // drawn one.
  miguel->data()->set_skill_index(3);  // the shield, on itself
  miguel->data()->set_skill_target_type(3);
  miguel->data()->set_skill_duration(3);
  miguel->data()->set_skill_probability(1);
  // The cloak is represented by its running cooldown, and 5 seconds easily cover the calls below.
  miguel->add_cooltime(cooltime_enum::TYPE_BUFF_CLOCKING, 5, true, true, false, true);
  // The flag is cleared first, so that finding it set afterwards can only come from ani_skill.
  miguel->set_did_use_skill(false);
  EXPECT_TRUE(miguel->ani_skill());
  EXPECT_TRUE(miguel->did_use_skill()) << "the skill is used by the request itself";
  EXPECT_FALSE(miguel->model()->is_skill_ani_ing());

  // Uncloaked it animates, and the cast waits for the animation's skill point.
  auto plain = make(2, 10, 5, 950);
  plain->data()->set_skill_index(3);
  plain->data()->set_skill_target_type(3);
  // This Miguel has no cloak cooldown. ani_skill succeeds as well, but it only starts the
  // animation and leaves the flag unset.
  plain->set_did_use_skill(false);
  EXPECT_TRUE(plain->ani_skill());
  EXPECT_FALSE(plain->did_use_skill());
  EXPECT_TRUE(plain->model()->is_skill_ani_ing());
  vesk::test::clear_skill_tables();
}

TEST_F(monster_kinds, droy_wears_its_stone_and_a_drooby_whose_skill_fails_stays) {
  auto droy = make(2, 69, 5, 900);
  bool stone = false;
  // The stone hangs on a decoration among the unit's children, so they are searched by type and
  // not by position.
  for (const auto& child : droy->children())
    if (auto deco = std::dynamic_pointer_cast<vesk::obj::unit::deco::deco_scene>(child))
      stone = deco->stone() != nullptr;
  EXPECT_TRUE(stone);

  // This Drooby wants to become unit 3 of type 1. When the change does not succeed, the skill
  // reports false and the Drooby has to stay alive, or its side would lose a unit for nothing.
  auto drooby = make(2, 64, 5, 950, 475, monster_reserve_data(0, 1, 3, false, 0, -1, -1, -1));
  EXPECT_FALSE(drooby->use_skill());
  EXPECT_FALSE(drooby->is_dead());
  // These two kinds are checked by their model class, because both are drawn with unit_model_db.
  EXPECT_TRUE(dynamic_cast<vesk::obj::unit::model::unit_model_db*>(make(2, 48, 5, 800)->model()));
  EXPECT_TRUE(dynamic_cast<vesk::obj::unit::model::unit_model_db*>(make(2, 50, 5, 850)->model()));
}

}  // namespace

namespace {

TEST_F(monster_kinds, the_kinds_on_placeholders_draw) {
  double x = 180;
  // The twelve kinds stand 95 apart, from x 180 to 1225, so they do not cover each other. Miguel
  // alone is placed higher, at y 300.
  for (int index : {10, 16, 19, 23, 24, 25, 33, 48, 50, 64, 67, 69}) {
    ASSERT_TRUE(make(2, index, 5, x, index == 10 ? 300 : 520)) << index;
    x += 95;
  }
  // A few frames are run first so that the models are updated before the picture is taken.
  for (int i = 0; i < 10; ++i) frame();
  // The folder is made before rendering, and it is no error if it exists already.
  std::filesystem::create_directories(std::string(VESK_BINARY_DIR "/screens"));
  // Only the writing of the picture is checked. What it shows has to be judged by eye.
  EXPECT_TRUE(
      vesk::platform::render_stage_to_png(*battle_root_, std::string(VESK_BINARY_DIR "/screens/monster_kinds.png")));
}

}  // namespace

namespace {

class monster_skill_kinds : public monster_test::kind_fixture {
 public:
  void SetUp() override {
    // The base fixture goes first. The two skill managers are reset after the tables are loaded,
    // so nothing learned or equipped in an earlier test remains.
    kind_fixture::SetUp();
    vesk::test::load_skill_tables();
    vesk::contents::skill::logic::info::skill_info_manager::getInstance().reset();
    vesk::contents::skill::logic::set_info::skill_set_info_manager::getInstance().reset();
  }
  void TearDown() override {
    // The managers are reset while the skill tables are still loaded, and the base fixture goes
    // last, in the reverse order of SetUp.
    vesk::contents::skill::logic::info::skill_info_manager::getInstance().reset();
    vesk::contents::skill::logic::set_info::skill_set_info_manager::getInstance().reset();
    vesk::test::clear_skill_tables();
    kind_fixture::TearDown();
  }
};

TEST_F(monster_skill_kinds, exploding_summons_of_a_shield_maker_start_shielded_and_no_others) {
  // The shield reaches the field as a skill object of skill 3 launched by the summon on
  // itself (the battle stage's skill-object list plays it).
  using vesk::obj::skill_obj::skill_obj_manager;
  // Skill and caster are stored together, because the test has to show both that it is skill 3 and
  // that the summon casts it on its own behalf.
  std::vector<std::pair<int, int>> launched;  // skill, caster id
  auto heard = vesk::platform::listen(skill_obj_manager::getInstance(), skill_obj_manager::EVENT_MAKE_SKILL,
                                      [&](const vesk::platform::common_event& in_e) {
                                        // The event's payload, the pointer in it and its caster
                                        // can each be absent, so all three are checked before use.
                                        if (const auto* d = in_e.get<vesk::obj::skill_obj::skill_obj_ptr>();
                                            d && *d && (*d)->from())
                                          launched.emplace_back((*d)->skill_index(), (*d)->from()->id());
                                      });
  auto maker = make(1, 2, 20, 300);
  ASSERT_TRUE(maker);
  struct row {
    int index;
    bool maker_has_ability;
    bool with_maker;
    bool shielded;
  };
  // Only the first row meets all conditions: an exploding monster, a maker with the ability and a
  // link to that maker. Each other row drops one of them and must launch nothing.
  for (const auto& r : {row{16, true, true, true}, row{16, false, true, false}, row{16, true, false, false},
                        row{2, true, true, false}}) {
    // The same maker serves every row, so the ability given in an earlier row is taken away first.
    maker->ability_data()->reset();
    if (r.maker_has_ability)
      maker->ability_data()->refresh_ability(vesk::logic::ability::ability_stat_data(467, 1, 1), false);
    // The list is emptied after the maker has been prepared, so that it holds nothing but what the
    // new summon launches.
    launched.clear();
    // A maker id of -1 means that the summon has no maker, even though a unit with the ability
    // stands on the field.
    auto summon = make(1, r.index, 5, 400, 475, {}, unit_enum::MAKE_TYPE_SUMMON, r.with_maker ? maker->id() : -1);
    ASSERT_TRUE(summon) << r.index;
    // The expected entry needs the summon's id, so it can be built only after the summon exists.
    // The comparison of whole lists also catches a shield launched twice.
    const std::vector<std::pair<int, int>> want =
        r.shielded ? std::vector<std::pair<int, int>>{{3, summon->id()}} : std::vector<std::pair<int, int>>{};
    EXPECT_EQ(launched, want) << r.index << " " << r.maker_has_ability << " " << r.with_maker;
  }
}

TEST_F(monster_skill_kinds, a_skill_monster_takes_the_stat_of_the_learned_skill_that_brings_it) {
  // Skill 14 brings monster 48 (its skill_monster row).
  namespace sk = vesk::contents::skill::logic;
  // The skill must be learned and then equipped before the monster is made, since the monster
  // takes its stat from the learned skill.
  ASSERT_NE(sk::info::skill_info_manager::getInstance().add_item(14, false, true), nullptr);
  ASSERT_TRUE(sk::set_info::skill_set_info_manager::getInstance().equip_skill(-1, 2, 14));
  const auto row = sk::skill_manager::getInstance().get_data(14);
  ASSERT_TRUE(row && row->monster_data());
  // The index is read from the skill's own row, so the test follows the table if the skill brings
  // another monster.
  const int brought = row->monster_data()->monster_index();
  // The expected stat is computed by the skill manager itself. The test therefore pins that both
  // ways agree, not particular numbers.
  auto expected = sk::skill_manager::getInstance().make_monster_skill_stat_using_data(row.get(), 1, -1);
  ASSERT_TRUE(expected);
  auto skill_monster = make(1, brought, 1, 300, 475, {}, unit_enum::MAKE_TYPE_MONSTER_SKILL);
  ASSERT_TRUE(skill_monster);
  EXPECT_DOUBLE_EQ(skill_monster->stat()->attack(), expected->attack());
  EXPECT_DOUBLE_EQ(skill_monster->stat()->hp(), expected->hp());
  // Another monster of make type 3 keeps its table stat.
  auto other = make(1, 2, 1, 500, 475, {}, unit_enum::MAKE_TYPE_MONSTER_SKILL);
  auto plain = make(1, 2, 1, 600);
  ASSERT_TRUE(other && plain);
  EXPECT_DOUBLE_EQ(other->stat()->attack(), plain->stat()->attack());
}

}  // namespace
