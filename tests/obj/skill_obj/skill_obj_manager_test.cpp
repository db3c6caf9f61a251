// Launch and resolution of skills: the launch event, hits one frame apart per present
// target, the add-ratio cap and its missing floor, the caster spared by its own attack,
// the value builders (ratio, duration, probability), and buff skills per target.
#include <gtest/gtest.h>

#include "contents/skill/logic/skill_manager.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "obj/skill_obj/skill_obj_fixture.h"
#include "obj/unit/data/unit_data.h"

using namespace bullet_test;
using battle_units_test::fixture_unit;

namespace {

constexpr int ATTACK_SKILL = 27;  // an attack skill without an object: resolved at once

class skill_obj_manager_test : public skill_obj_fixture {
 protected:
  void SetUp() override {
    skill_obj_fixture::SetUp();
    a_ = loose(0, 1, 1, {.hp = 100000}, 200);
    b_ = loose(2, 2, 2, {.hp = 100000}, 600);
    c_ = loose(2, 3, 2, {.hp = 100000}, 700);
  }
  static void give(vesk::obj::unit::unit& in_u, int in_id, double in_ratio) {
    ASSERT_TRUE(
        in_u.ability_data()->refresh_ability(vesk::logic::ability::ability_stat_data(in_id, in_ratio, 1, -1, -1)));
  }
  std::shared_ptr<fixture_unit> a_, b_, c_;
};

}  // namespace

TEST_F(skill_obj_manager_test, a_launch_is_announced_within_the_call_and_refused_below_zero) {
  int heard = 0;
  auto h = vesk::platform::listen(vs::skill_obj_manager::getInstance(), vs::skill_obj_manager::EVENT_MAKE_SKILL,
                                  [&](const vesk::platform::common_event& in_e) {
                                    const auto* d = in_e.get<vs::skill_obj_ptr>();
                                    ASSERT_TRUE(d && *d);
                                    EXPECT_EQ((*d)->skill_index(), ATTACK_SKILL);
                                    EXPECT_EQ((*d)->from(), a_);
                                    EXPECT_EQ((*d)->target_type(), 2);
                                    ++heard;
                                  });
  EXPECT_FALSE(cast(-1, a_, {b_}, fixed(ATTACK_SKILL, 5)));
  EXPECT_EQ(heard, 0);
  EXPECT_TRUE(cast(ATTACK_SKILL, a_, {b_}, fixed(ATTACK_SKILL, 5), 2));
  EXPECT_EQ(heard, 1);
}

TEST_F(skill_obj_manager_test, targets_are_hit_one_frame_apart_and_an_empty_entry_takes_no_frame) {
  auto gone = loose(2, 9, 2, {}, 650);
  std::weak_ptr<fixture_unit> weak_gone = gone;
  auto list = std::make_shared<vs::skill_obj_data::target_list>();
  list->push_back(b_);
  list->push_back(weak_gone);
  list->push_back(c_);
  gone.reset();
  ASSERT_TRUE(
      vs::skill_obj_manager::getInstance().make_skill(ATTACK_SKILL, a_, list, false, fixed(ATTACK_SKILL, 30), 0, 0));
  const double t0 = clock_->now_ms();
  double hit_b = -1, hit_c = -1;
  for (int i = 0; i < 60 && (hit_b < 0 || hit_c < 0); ++i) {
    run(1);
    if (hit_b < 0 && b_->hp() < 100000) hit_b = clock_->now_ms() - t0;
    if (hit_c < 0 && c_->hp() < 100000) hit_c = clock_->now_ms() - t0;
  }
  EXPECT_NEAR(hit_b, 1000.0 / 60, 1);
  EXPECT_NEAR(hit_c, 2000.0 / 60, 1);
  EXPECT_DOUBLE_EQ(b_->hp(), 100000 - 30);
}

TEST_F(skill_obj_manager_test, the_add_ratio_is_capped_at_ten_with_no_floor_and_the_caster_is_spared) {
  // Damage is skill attack x (1 + add ratio): equal above the cap, halved at ratio 0.5.
  auto hurt_by = [&](double in_ratio) {
    auto t = loose(2, 20, 2, {.hp = 1e9}, 600);
    EXPECT_TRUE(vs::skill_obj_manager::getInstance().do_effect_each(
        std::make_shared<const vs::skill_obj_data>(ATTACK_SKILL, ratio(ATTACK_SKILL, in_ratio, 100), a_, nullptr, 2, 0),
        t, true));
    return 1e9 - t->hp();
  };
  const double at_1 = hurt_by(1);
  ASSERT_GT(at_1, 0);
  EXPECT_DOUBLE_EQ(hurt_by(11), 11 * at_1);
  EXPECT_DOUBLE_EQ(hurt_by(15), 11 * at_1) << "an add ratio of 14 becomes 10";
  EXPECT_DOUBLE_EQ(hurt_by(40), 11 * at_1);
  EXPECT_DOUBLE_EQ(hurt_by(0.5), 0.5 * at_1) << "-0.5 passes on unchanged";

  // The caster in its own attack's list takes nothing; the record naming no skill deals nothing.
  ASSERT_TRUE(cast(ATTACK_SKILL, a_, {a_, b_}, fixed(ATTACK_SKILL, 30)));
  run(100);
  EXPECT_DOUBLE_EQ(a_->hp(), 100000);
  EXPECT_DOUBLE_EQ(b_->hp(), 100000 - 30);
  ASSERT_TRUE(cast(ATTACK_SKILL, a_, {b_}, fixed(-1, 30)));
  run(100);
  EXPECT_DOUBLE_EQ(b_->hp(), 100000 - 30);
}

TEST_F(skill_obj_manager_test, value_builders_follow_the_casters_abilities) {
  auto& m = vs::skill_obj_manager::getInstance();
  auto* ab = a_->ability_data();
  // Probability: a 88 is added to every skill and then 41 gets no 124 as well.
  give(*a_, 124, 0.2);
  EXPECT_DOUBLE_EQ(m.get_prob(41, ab, 0.5), 0.7);
  EXPECT_DOUBLE_EQ(m.get_prob(40, ab, 0.5), 0.5);
  give(*a_, 88, 0.1);
  EXPECT_DOUBLE_EQ(m.get_prob(41, ab, 0.5), 0.6);
  EXPECT_DOUBLE_EQ(m.get_prob(40, ab, 0.5), 0.6);
  EXPECT_DOUBLE_EQ(m.get_prob(41, nullptr, 0.5), 0.5);
  // Duration: under one second never lengthened.
  give(*a_, 27, 2);
  EXPECT_DOUBLE_EQ(m.get_duration(41, ab, 0.5, 1), 0.5);
  EXPECT_DOUBLE_EQ(m.get_duration(41, ab, 3, 1), 5);
  // Ratio: 127 replaces the heal ratio when above 0; attack skills add 22.
  EXPECT_DOUBLE_EQ(m.get_ratio(4, ab, 0.5, 2, 9), 0.5);
  give(*a_, 127, 0.3);
  EXPECT_DOUBLE_EQ(m.get_ratio(4, ab, 0.5, 2, 9), 0.3);
  give(*a_, 22, 0.25);
  EXPECT_DOUBLE_EQ(m.get_ratio(40, ab, 1, 0, -1), 1.25);
  EXPECT_DOUBLE_EQ(m.get_ratio(40, ab, 1, 2, 10), 1.25) << "bleeding is a damage-over-time attack buff";
  EXPECT_DOUBLE_EQ(m.get_ratio(40, ab, 1, 2, 9), 1);
  // Without the record's values, they are built from the caster's skill level.
  a_->data()->set_skill_probability(0.5);
  const auto built = m.make_skill_effect_data_normal(
      a_.get(), vesk::contents::skill::logic::skill_manager::getInstance().get_data(41).get(), true);
  ASSERT_TRUE(built);
  EXPECT_DOUBLE_EQ(built->probability(), 0.6);
  EXPECT_EQ(built->index(), 41);
}

TEST_F(skill_obj_manager_test, berserker_is_certain_on_its_caster_only_through_the_whole_list) {
  // Skill 41 with probability 0 (seeded draws cannot pass): only the caster is sure to get it.
  auto values = std::make_shared<const ::vesk::obj::unit::skill_record::skill_effect_data>(41, 5, 1, 0, 11, nullptr, 0,
                                                                                           false, 0, 0, true);
  auto record = std::make_shared<const vs::skill_obj_data>(
      41, values, a_, std::make_shared<vs::skill_obj_data::target_list>(vs::skill_obj_data::target_list{a_, c_}), 0, 0);
  ASSERT_TRUE(vs::skill_obj_manager::getInstance().do_effect(record, true));
  run(50);
  EXPECT_TRUE(a_->is_berserker_mode());
  EXPECT_FALSE(c_->is_berserker_mode());
  // One target at once, with the record's own values: no certainty for the caster.
  a_->reset_buff_all();
  ASSERT_FALSE(a_->is_berserker_mode());
  vs::skill_obj_manager::getInstance().do_effect_each(record, a_, true);
  EXPECT_FALSE(a_->is_berserker_mode());
}
