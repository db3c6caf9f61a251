// The unit base: reset for a fight, lane changes, state requests and their redirects,
// hurt refusals, forced attacks, death through the dead state and the registry, and
// disposal back to the defaults.
#include <gtest/gtest.h>

#include "common_lib/data/embed_data.h"
#include "conf.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/save_data.h"
#include "logic/util/util.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/data/hurt_dps_data.h"
#include "obj/unit/data/unit_local_data.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/unit_enum.h"
#include "platform/core/trace.h"
#include "platform/display/image.h"
#include "support/unit_list_fixture.h"

namespace {

using vesk::obj::unit::unit_enum;
using vesk::obj::unit::cooltime::cooltime_enum;

class unit_core : public unit_list_test::unit_list_fixture {};

TEST_F(unit_core, reset_prepares_a_fight_and_a_changing_lane_unit_starts_in_the_sky) {
  auto u = make_unit(2, 1, 2);
  u->data()->set_skill_index(3);
  vesk::obj::unit::stat::unit_base_stat base;
  // Position type 3 marks the unit that changes lanes.
  base.load(nlohmann::json{{"p_t", 3}, {"b_a", 10}});
  u->data()->set_base_info(&base);
  // A cooltime left over from before, which the reset has to remove.
  u->add_cooltime(cooltime_enum::TYPE_ATTACK, 5, false, true, false, true);
  ASSERT_TRUE(u->reset());
  EXPECT_TRUE(u->did_reset());
  EXPECT_FALSE(u->is_exist_cooltime(cooltime_enum::TYPE_ATTACK));
  EXPECT_EQ(u->pos_type(), unit_enum::POS_TYPE_SKY);
  EXPECT_DOUBLE_EQ(u->get_remain_cooltime(cooltime_enum::TYPE_POS_Y_CHANGE), 10);
  EXPECT_EQ(u->target_dir(), unit_enum::DIR_LEFT);  // an enemy unit faces left

  // Each lane change goes to the other lane and arms the next one.
  EXPECT_TRUE(u->cooltime_end(cooltime_enum::TYPE_POS_Y_CHANGE, 0));
  EXPECT_EQ(u->pos_type(), unit_enum::POS_TYPE_GROUND);
  EXPECT_TRUE(u->cooltime_end(cooltime_enum::TYPE_POS_Y_CHANGE, 1));
  EXPECT_EQ(u->pos_type(), unit_enum::POS_TYPE_SKY);
  // The change has set its own cooltime again; without that the unit would stay in this lane for
  // good.
  EXPECT_TRUE(u->is_exist_cooltime(cooltime_enum::TYPE_POS_Y_CHANGE));

  auto mine = make_unit(1, 1, 1);
  mine->reset();
  EXPECT_EQ(mine->target_dir(), unit_enum::DIR_RIGHT);
}

TEST_F(unit_core, state_requests_redirect_and_refuse) {
  auto u = make_unit(2, 1, 2);
  u->reset_with_hp(100);
  ASSERT_TRUE(u->set_move());
  EXPECT_EQ(u->brain()->current_state_type(), unit_enum::STATE_MOVE);
  EXPECT_TRUE(u->set_move());  // already moving: still answers true

  u->add_cooltime(cooltime_enum::TYPE_BUFF_STUN, 3, true, true, false, false);
  // The request answers true even though the unit ends up stunned. Callers must read the brain's
  // state to learn what became of the request.
  EXPECT_TRUE(u->set_move());
  EXPECT_EQ(u->brain()->current_state_type(), unit_enum::STATE_STUN);
  EXPECT_FALSE(u->set_hurt(true));  // never while stunned
  EXPECT_FALSE(u->attack_force());  // stun is no action state
  // Removed so that the next redirect can come from the sonata buff alone.
  u->remove_cooltime(cooltime_enum::TYPE_BUFF_STUN);

  u->add_cooltime(cooltime_enum::TYPE_BUFF_SONATA, 3, true, true, false, false);
  EXPECT_TRUE(u->set_move());
  EXPECT_EQ(u->brain()->current_state_type(), unit_enum::STATE_DAZZLE);
  u->remove_cooltime(cooltime_enum::TYPE_BUFF_SONATA);

  // Hurt: refused while cloaked or flattened, and for a unit never reset.
  auto fresh = make_unit(2, 2, 2);
  // The unit has not been reset yet, which is enough to refuse the hurt.
  EXPECT_FALSE(fresh->set_hurt(true));
  fresh->reset_with_hp(100);
  fresh->add_cooltime(cooltime_enum::TYPE_BUFF_CLOCKING, 3, true, true, false, false);
  EXPECT_FALSE(fresh->is_hurt_enable());
  fresh->remove_cooltime(cooltime_enum::TYPE_BUFF_CLOCKING);
  // Hurt is possible again once the cloak is gone, so the refusal above came from the cloak and
  // not from some other state of the unit.
  EXPECT_TRUE(fresh->is_hurt_enable());
  fresh->set_visible(false);
  EXPECT_FALSE(fresh->is_hurt_enable());
}

TEST_F(unit_core, forced_attack_asks_for_the_attack_state_only_with_a_target) {
  auto u = make_unit(2, 1, 2);
  u->reset_with_hp(100);
  u->set_idle();
  // Without a target the request still succeeds, but the unit moves on instead of attacking. The
  // force flag stays set on its data, as the check two lines down shows.
  EXPECT_TRUE(u->attack_force());
  EXPECT_EQ(u->brain()->current_state_type(), unit_enum::STATE_MOVE);
  EXPECT_TRUE(u->data()->is_attack_force());
  // Back to idle, so that the second request does not start from the move state the first one
  // left.
  u->set_idle();
  // An id is enough to count as having a target; no unit with id 5 is made here.
  u->data()->set_target_id(5);
  EXPECT_TRUE(u->attack_force());
  EXPECT_EQ(u->brain()->current_state_type(), unit_enum::STATE_ATTACK);
}

TEST_F(unit_core, a_direct_death_is_recorded_with_the_side_and_heard_later) {
  auto& bm = vesk::logic::battle::battle_manager::getInstance();
  auto mine = make_my_team();
  // The battle manager has to know the team for the death to be recorded on the right side.
  bm.set_my_team(mine);
  set_stage(20);
  listen_hub("unit_dead");
  auto pet = make_pet(*mine, 3);
  pet->reset_with_hp(100);
  pet->set_move();
  ASSERT_TRUE(pet->dead(true));
  EXPECT_TRUE(pet->is_dead());
  EXPECT_EQ(pet->brain()->current_state_type(), unit_enum::STATE_DEAD);
  EXPECT_TRUE(mine->has_dead_unit());
  EXPECT_TRUE(mine->unit_items_alive().empty());
  // The unit's state and the team's lists change within the call, but the event is sent later, so
  // a listener already finds the team updated.
  EXPECT_TRUE(sends("unit_dead").empty());
  run(1);
  ASSERT_EQ(sends("unit_dead").size(), 1u);
  // The event's data is a std::any; the cast throws if the manager ever sends another type.
  EXPECT_EQ(std::any_cast<vesk::logic::battle::battle_manager::unit_dead_data>(sends("unit_dead")[0].data).team, 1);
  EXPECT_FALSE(pet->set_dead());  // already dead: the state is current
}

TEST_F(unit_core, a_unit_dazzled_in_battle_looks_for_targets_on_its_own_side) {
  struct tcase {
    int team, expected;
  };
  // Dazzle swaps the sides: team 1 looks on side 2 and team 2 on side 1. A unit of team 0 has no
  // opposite side and gets -1.
  for (const auto& c : {tcase{1, 2}, tcase{2, 1}, tcase{0, -1}}) {
    auto u = make_unit(2, 1, c.team);
    // Read before the buff as well, so that the change can only come from the dazzle.
    EXPECT_EQ(u->team_for_find_target(), c.team);
    ASSERT_TRUE(u->buff_show(19));
    EXPECT_EQ(u->team_for_find_target(), c.expected) << c.team;
  }
}

TEST_F(unit_core, a_hit_shows_the_gauge_for_three_seconds) {
  auto u = make_unit(2, 1, 2);
  u->reset_with_hp(100);
  // A null argument is accepted: the gauge is shown without any details of the hit.
  EXPECT_TRUE(u->do_after_hurt(nullptr));
  EXPECT_DOUBLE_EQ(u->get_remain_cooltime(cooltime_enum::TYPE_HP_GAUGE_NORMAL), 3);
  EXPECT_TRUE(u->cooltime_end(cooltime_enum::TYPE_HP_GAUGE_NORMAL, 0));
}

TEST_F(unit_core, cooltimes_run_on_battle_time_and_stand_while_the_battle_holds_them) {
  auto& bm = vesk::logic::battle::battle_manager::getInstance();
  vesk::logic::game::save_data::getInstance().game_speed_set(vesk::logic::game::game_enum::GAME_SPEED_TYPE_3X);
  auto u = make_unit(2, 1, 2);
  u->reset_with_hp(100);
  u->set_move();
  u->add_cooltime(cooltime_enum::TYPE_ATTACK, 5, false, true, false, true);
  u->add_cooltime(cooltime_enum::TYPE_BUFF_POISON, 5, true, true, false, false);
  // One real second of frames at x2.5 is 2.5 s of battle time.
  const double frame = bm.game_speed_multiply(1.0 / 60);
  // 60 frames of 2.5 / 60 s add up to 2.5 s, which leaves 2.5 of the 5 s. The sum is built from
  // rounded steps, hence the tolerance in the check.
  for (int i = 0; i < 60; ++i) u->update(frame, true);
  EXPECT_NEAR(u->get_remain_cooltime(cooltime_enum::TYPE_ATTACK), 2.5, 1e-9);
  // The same frames with false as the second argument change nothing, so a caller can go on
  // updating the unit while its cooltimes are held.
  for (int i = 0; i < 60; ++i) u->update(frame, false);  // the battle does not advance cooltimes
  EXPECT_NEAR(u->get_remain_cooltime(cooltime_enum::TYPE_ATTACK), 2.5, 1e-9);

  // Stunned: the buff durations run, the skill cooldown stands.
  u->add_cooltime(cooltime_enum::TYPE_SKILL, 4, false, true, false, true);
  u->add_cooltime(cooltime_enum::TYPE_BUFF_STUN, 10, true, true, false, false);
  // The request puts the brain into the stun state, which the next line makes sure of before time
  // runs on.
  u->set_move();
  ASSERT_EQ(u->brain()->current_state_type(), unit_enum::STATE_STUN);
  u->update(1, true);
  EXPECT_DOUBLE_EQ(u->get_remain_cooltime(cooltime_enum::TYPE_SKILL), 4);
  // The poison has lost 2.5 s in the first loop and 1 s while stunned, so 5 - 3.5 = 1.5 remain.
  EXPECT_NEAR(u->get_remain_cooltime(cooltime_enum::TYPE_BUFF_POISON), 1.5, 1e-9);
}

TEST_F(unit_core, a_poison_hurts_each_whole_second_and_once_more_when_it_ends) {
  auto u = make_unit(2, 1, 2);
  // Plenty of hp, so the unit outlives all the hits and the poison ends by its own time.
  u->reset_with_hp(100000);
  u->set_move();
  const vesk::obj::unit::data::hurt_dps_data source(100, 100, 1, 1, 3);
  ASSERT_TRUE(u->data()->set_hurt_skill_dps(0, &source));
  // The half second at the end is deliberate: it separates the hit at the end from those on whole
  // seconds.
  u->add_cooltime(cooltime_enum::TYPE_BUFF_POISON, 3.5, true, true, true, false);
  std::vector<double> hits;
  double last = u->hp();
  for (int i = 0; i < 10; ++i) {
    u->update(0.5, true);
    // Steps are half a second long, so step i ends at (i + 1) * 0.5. The ten steps reach 5 s, well
    // past the end at 3.5, and would show any hit that came too late.
    if (u->hp() < last) hits.push_back((i + 1) * 0.5);
    last = u->hp();
  }
  EXPECT_EQ(hits, (std::vector<double>{1, 2, 3, 3.5}));
  EXPECT_FALSE(u->is_exist_cooltime(cooltime_enum::TYPE_BUFF_POISON));
}

TEST_F(unit_core, hp_changes_are_refused_below_one_and_for_the_dead_or_full) {
  auto u = make_unit(2, 1, 2);
  u->reset_with_hp(100);
  EXPECT_FALSE(u->add_hp(5));  // full
  EXPECT_TRUE(u->sub_hp(30));
  // Amounts below 1 are refused, not rounded, and the hp of 70 checked below shows that nothing
  // was taken or added.
  EXPECT_FALSE(u->sub_hp(0.5));
  EXPECT_FALSE(u->add_hp(0));
  EXPECT_DOUBLE_EQ(u->hp(), 70);
  EXPECT_FALSE(u->revival_hp(0));
  // The argument is a share of the full hp, and the result is held at the maximum: 1.5 gives 100,
  // not 150.
  EXPECT_TRUE(u->revival_hp(1.5));
  EXPECT_DOUBLE_EQ(u->hp(), 100);
}

TEST_F(unit_core, skill_cooltime_applies_the_reduce_ratio_and_the_minimum) {
  struct tcase {
    int skill;
    double base;
    int expected;
  };
  // 9.9 comes out as 9. 1.5 is raised to the minimum of 2 for skill 3, while skill 78 may go down
  // to 1. A base of 0 means no cooltime and gives -1, not the minimum.
  for (const auto& c : {tcase{3, 9.9, 9}, tcase{3, 1.5, 2}, tcase{78, 1.5, 1}, tcase{3, 0, -1}}) {
    auto u = make_unit(2, 1, 2);
    u->data()->set_skill_index(c.skill);
    u->data()->set_skill_cooltime(c.base);
    EXPECT_EQ(u->skill_cooltime(), c.expected) << c.skill << "/" << c.base;
  }
  auto none = make_unit(2, 1, 2);
  none->data()->set_skill_cooltime(0);
  // With no cooltime to run, nothing is added and the caller is told so.
  EXPECT_FALSE(none->add_skill_cooltime());
  auto pet = make_unit(1, 1, 1);
  pet->data()->set_skill_cooltime(10);
  EXPECT_TRUE(pet->add_skill_cooltime());
  EXPECT_DOUBLE_EQ(pet->skill_remain_cooltime(), 10);
}

// Makes set_rect callable from the test, so that the size can be chosen freely instead of coming
// from a table row.
class rect_unit : public unit_list_test::test_unit {
 public:
  using test_unit::set_rect;

 protected:
  rect_unit() : test_unit(2, 1, 2) {}
};

TEST_F(unit_core, the_touch_area_is_at_least_100_px_wide_and_centred_on_the_foot) {
  struct tcase {
    double w, h, expected_w;
  };
  for (const auto& c : {tcase{40, 80, 100}, tcase{160, 90, 160}}) {
    auto u = vesk::platform::make_node<rect_unit>();
    u->build();
    ASSERT_TRUE(u->set_rect(c.w, c.h));
    ASSERT_TRUE(u->make_touch_img());
    // A second call must not lay another touch image over the first.
    EXPECT_FALSE(u->make_touch_img());
    // The touch image was the last child added, so it is found at the end of the list.
    auto img = std::dynamic_pointer_cast<vesk::platform::image>(u->get_child_at(u->num_children() - 1));
    ASSERT_NE(img, nullptr);
    EXPECT_FLOAT_EQ(img->width(), c.expected_w) << c.w;
    // Half the width to the left of the foot: -50 for the widened 100 px area and -80 for the 160
    // px one.
    EXPECT_FLOAT_EQ(img->x(), -c.expected_w / 2) << c.w;
    // The height has no minimum; the area starts at the head and reaches down to the foot at 0.
    EXPECT_FLOAT_EQ(img->y(), -c.h);
  }
}

TEST_F(unit_core, a_faded_hide_answers_at_once_and_hides_when_the_fade_ends) {
  vesk::logic::game::save_data::getInstance().game_speed_set(vesk::logic::game::game_enum::GAME_SPEED_TYPE_3X);
  auto u = make_unit(2, 1, 2);
  EXPECT_TRUE(u->hide(true));
  EXPECT_TRUE(u->visible());
  // The fade lasts 1 s of battle time, which is 400 ms at x2.5. After 300 ms the unit is still
  // visible, and after 410 ms it is hidden.
  run(300, 300);
  EXPECT_TRUE(u->visible());
  run(110, 110);  // 1 s / 2.5
  EXPECT_FALSE(u->visible());
  // A unit that is already hidden refuses to be hidden again.
  EXPECT_FALSE(u->hide(true));

  // A unit disposed during its fade is left alone by the fade's end.
  auto gone = make_unit(2, 2, 2);
  gone->hide(true);
  // Disposed with its fade still pending. The second that runs next takes the clock past the time
  // the fade would have ended.
  gone->dispose();
  run(1000, 1000);
  EXPECT_TRUE(u->show());
  // The fade has taken the alpha down, so showing the unit has to restore it as well as the
  // visibility.
  EXPECT_FLOAT_EQ(u->alpha(), 1);
}

// A unit kind that builds itself from a table row, in the order the base expects.
class row_record : public vesk::obj::unit::data::unit_local_data {
 public:
  explicit row_record(const nlohmann::json& in_row) {
    set_base_info(in_row);
    set_base_stat(in_row);
  }
};

class record_unit : public unit_list_test::test_unit {
 public:
  // The row's base stat feeds three places in turn: the data, the rect and the stat object. The
  // brain is set up before any of them.
  void build_from(const row_record& in_record, int in_lv) {
    init();
    init_brain(in_record.name(), in_record.name_sub_type());
    add_event();
    data()->set_base_info(in_record.base_stat());
    data()->set_lv_info(in_lv, 0, 0, 3);
    const auto& b = *in_record.base_stat();
    // The size is the row's offset size times its scale, which comes to 52 x 82 for the heroine.
    set_rect(b.offset_width() * b.origin_scale(), b.offset_height() * b.origin_scale());
    stat()->set_using_base_stat(in_record.base_stat());
    // Worked out last, when the row's attack type is already in the unit's data.
    is_enable_attack_sky_ = check_enable_attack_sky();
  }

 protected:
  // Type 0 with index 9999 is the heroine, here on team 1.
  record_unit() : test_unit(0, 9999, 1) {}
};

TEST_F(unit_core, a_unit_built_from_the_heroine_row_carries_its_values) {
  const auto table = nlohmann::json::parse(vesk::common_lib::data::embed_data::hero);
  row_record record(table[0]);
  auto hero = vesk::platform::make_node<record_unit>();
  hero->build_from(record, 12);
  auto mine = make_my_team();
  // The heroine joins the team before the pet is made, so the pet's id below shows that she does
  // not use up a number.
  ASSERT_TRUE(mine->set_hero(hero));
  EXPECT_EQ(hero->name(), "베스크");
  // Level and star come from set_lv_info in build_from; the size, speed and range values below
  // come from the row.
  EXPECT_EQ(hero->lv(), 12);
  EXPECT_EQ(hero->star(), 3);
  EXPECT_DOUBLE_EQ(hero->width(), 52);
  EXPECT_DOUBLE_EQ(hero->height(), 82);
  EXPECT_EQ(hero->attack_type(), unit_enum::ATTACK_TYPE_BOTH);
  EXPECT_TRUE(hero->is_enable_attack_sky());
  EXPECT_EQ(hero->range(), unit_enum::RANGE_TYPE_SHORT);
  EXPECT_EQ(hero->pos_type(), unit_enum::POS_TYPE_GROUND);
  EXPECT_EQ(hero->data()->attack_effect_x(), 82);
  EXPECT_DOUBLE_EQ(hero->stat()->attack_speed(), 1.1);
  EXPECT_DOUBLE_EQ(hero->move_vel(), 300);
  EXPECT_EQ(hero->skill_index(), -1);
  EXPECT_EQ(hero->team(), 1);

  // Pets of the same side number from 1, whatever the heroine's own id.
  auto pet = make_pet(*mine, 5);
  EXPECT_EQ(pet->id(), 1);
}

TEST_F(unit_core, dispose_sets_the_fields_back_and_a_disposed_unit_answers_neutrally) {
  auto u = make_unit(2, 4, 2);
  u->set_id(7);
  u->dispose();
  EXPECT_EQ(u->id(), -1);
  EXPECT_EQ(u->team(), 0);
  EXPECT_FALSE(u->did_init());
  // A disposed unit counts as dead and also as full, so code that still holds it neither fights
  // nor heals it.
  EXPECT_TRUE(u->is_dead());
  EXPECT_TRUE(u->is_max_hp());
  // -1 tells the caller that no cooltime was added.
  EXPECT_EQ(u->add_cooltime(0, 1, false, true, false, true), -1);
  EXPECT_FALSE(u->set_move());
  EXPECT_EQ(u->name(), "");
}

// A debug build's stat trace shows, per stat, what the buffs made of the origin value;
// other builds trace nothing.
TEST_F(unit_core, the_stat_trace_shows_each_stats_origin_and_buff_ratios_in_debug_builds) {
  auto u = make_unit(1, 1, 1);
  auto* st = u->stat();
  ASSERT_TRUE(st);
  ASSERT_TRUE(st->set_origin_attack(100));
  ASSERT_TRUE(st->buff_attack(0.5, 7));
  // The id decides where a ratio is counted: 0.5 under id 7 shows up as the buff ratio, 0.25 under
  // 9993 as the revise ratio.
  ASSERT_TRUE(st->buff_attack(0.25, 9993));
  ASSERT_TRUE(st->set_origin_defence(40));
  std::vector<std::string> lines;
  // The sink writes into the local list, so it has to be taken off before that list goes out of
  // scope.
  vesk::platform::set_trace_sink([&lines](const std::string& in_line) { lines.push_back(in_line); });
  // Finds the first line with exactly this label. The bracket before it and the colon after it
  // keep "attack" from matching a longer label that contains it. An empty string means there is no
  // such line.
  const auto line_of = [&lines](const std::string& in_label) {
    for (const auto& l : lines)
      if (l.find("] " + in_label + " : ") != std::string::npos) return l;
    return std::string();
  };
  // The release mode goes first, while the list is still empty, so that the missing line really
  // shows that nothing was traced.
  ASSERT_TRUE(vesk::conf::select_mode(vesk::conf::MODE_RELEASE_MOBILE));
  EXPECT_FALSE(u->print_stat());
  EXPECT_EQ(line_of("attack"), "");
  ASSERT_TRUE(vesk::conf::select_mode(vesk::conf::MODE_LOCAL));
  EXPECT_TRUE(u->print_stat());
  vesk::platform::set_trace_sink(nullptr);
  vesk::conf::clear();
  const std::string attack = line_of("attack");
  // std::to_string prints six decimals, which is why the fixed numbers are written as 100.000000.
  // The buffed value is taken from the stat itself, so this checks the trace and not the buff
  // formula.
  EXPECT_NE(attack.find("attack : " + std::to_string(st->attack()) + ", origin : 100.000000, diff : " +
                        std::to_string(st->attack() - 100) + ", buff ratio : 0.500000, revise ratio : 0.250000"),
            std::string::npos)
      << attack;
  EXPECT_GT(st->attack(), 100);
  // The contrast to the attack line: with no buff on it, the defence equals its origin and the
  // difference is zero.
  EXPECT_NE(line_of("defence").find("defence : 40.000000, origin : 40.000000, diff : 0.000000, buff ratio : 0.000000"),
            std::string::npos)
      << line_of("defence");
}

}  // namespace
