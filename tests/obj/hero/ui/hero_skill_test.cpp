// The heroine's skill slots in battle: which skills fill them, their half cooltime at the
// start, the 2 s floor, automatic and manual casts, the retry of a skill with nobody to
// hit, and the cooltimes kept across death and revival.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/set_info/skill_set_info_manager.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/save_data.h"
#include "logic/global_buff/global_buff_manager.h"
#include "logic/services/hero_service.h"
#include "logic/services/registry.h"
#include "obj/clock_model.h"
#include "obj/hero/logic/data/hero_make_data.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/hero/ui/hero.h"
#include "obj/hero/ui/util/util_skill.h"
#include "obj/unit/skill_record/skill_hero_data/local_data.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/unit_enum.h"
#include "platform/core/event_loop.h"
#include "platform/display/display_stage.h"
#include "service_installer.h"
#include "support/battle_fixture.h"
#include "support/skill_tables.h"

namespace {

using json = nlohmann::json;
using vesk::obj::hero::logic::data::hero_make_data;
using vesk::obj::hero::logic::info::hero_info_manager;
using vesk::obj::hero::ui::hero;
using vesk::obj::unit::unit_enum;
namespace sk = vesk::contents::skill::logic;

constexpr int SKILL_A = 10;  // heroine skill row 0: cooltime 20 s, target type 0
constexpr int SKILL_B = 0;   // heroine skill row 1: cooltime 20 s
// Three number ranges overlap in these tests. Slots 0 and 1 run timers of types 100 and 101. The
// extra slot is addressed as slot 100, holds skill 101 and runs the timer of type 102.
constexpr int TYPE_SLOT_1 = 100, TYPE_SLOT_2 = 101, TYPE_ADDITIONAL = 102;

// Only the model is replaced. Slots, brain and cooltimes are those of the real heroine, so the
// tests exercise her own code.
class clock_hero : public hero {
 public:
  using hero::hero;

 protected:
  void init_model(double) override { model_ = vesk::platform::make_node<battle_units_test::skill_clock_model>(); }
};

// Gives each test a stage 20 battle with two owned and equipped heroine skills. A test that needs
// another stage or control type sets it before placing her.
class hero_skill : public battle_units_test::unit_battle_fixture {
 public:
  // A failed ASSERT here ends SetUp and gtest skips the test body, so a missing table shows up as
  // a setup failure and not as wrong cooltimes. TearDown still runs.
  void SetUp() override {
    unit_battle_fixture::SetUp();
    vesk::test::load_skill_tables();
    ASSERT_TRUE(::vesk::obj::unit::skill_record::skill_hero_data::local_data::getInstance().load_data());
    set_stage(20);
    (void)hero_info_manager::getInstance().reset();
    vesk::logic::game::save_data::getInstance().set_control_type(0);
    auto& infos = sk::info::skill_info_manager::getInstance();
    auto& sets = sk::set_info::skill_set_info_manager::getInstance();
    // The skills are added to the owned ones first and then equipped, skill 10 in slot 0 and skill
    // 0 in slot 1. A skill index is therefore not its slot number.
    for (int s : {SKILL_A, SKILL_B}) ASSERT_NE(infos.add_item(s, false, true), nullptr);
    ASSERT_TRUE(infos.refresh_stat(true));
    ASSERT_TRUE(sets.equip_skill(sets.current_set_index(), 0, SKILL_A, false));
    ASSERT_TRUE(sets.equip_skill(sets.current_set_index(), 1, SKILL_B, false));
    // Signals are recorded under the names listened to here. reported() and sends() read those
    // records, so a new signal name must be added before a test can check it.
    listen_hub("hero_skill_remain_time");
    listen_hub("event_character_dark_layer_visible");
    // Units build themselves once they are on a stage.
    battle_root_->add_child(ground_);
    battle_root_->add_child(sky_);
  }
  // The control type lives in a singleton that outlasts the fixture. Manual tests leave it at 1,
  // so it goes back to 0 here for the next test.
  void TearDown() override {
    vesk::logic::game::save_data::getInstance().set_control_type(0);
    unit_battle_fixture::TearDown();
    ::vesk::obj::unit::skill_record::skill_hero_data::local_data::getInstance().clear();
    vesk::test::clear_skill_tables();
  }

  // Puts a heroine at the level of her record on the player side. The stage and any global buff
  // must be set before the call, because the closing reset() is what the slot and half cooltime
  // checks rely on.
  std::shared_ptr<clock_hero> place() {
    const auto* record = hero_info_manager::getInstance().info();
    auto h = vesk::platform::make_node<clock_hero>(
        hero_make_data(9999, 9999, record->level(), record->reinforcement_lv(), 1, 0, -1, -1, false, -1));
    h->set_position(300, 475);
    EXPECT_TRUE(my_->set_hero(h));
    run(20);
    // EXPECT is used because an ASSERT cannot return from a function with a result. A failed reset
    // is reported and the caller still gets the heroine.
    EXPECT_TRUE(h->reset());
    return h;
  }
  // The remaining times reported for a skill since the last call.
  std::vector<double> reported(int in_skill) {
    // The whole record is emptied at the end, including reports of other skills. Asking for skill
    // 10 therefore also drops what was pending for skill 0, so a test that needs both must read
    // the hub itself.
    std::vector<double> out;
    auto& all = hub_["hero_skill_remain_time"];
    for (const auto& s : all) {
      const auto& d = std::any_cast<const vesk::logic::battle::battle_manager::hero_skill_remain_time_data&>(s.data);
      if (d.skill_index == in_skill) out.push_back(d.remain_time);
    }
    all.clear();
    return out;
  }
  // Counts 60 frames to the second and cuts off the fraction: 10.5 s gives 630 frames.
  void frames(double in_seconds) {
    for (int i = 0; i < static_cast<int>(in_seconds * 60); ++i) frame();
  }
  static int state(const hero& in_h) { return in_h.brain()->current_state_type(); }
};

// Stages 34 and 35 expect empty slots although the same skills stay equipped, so it is the stage
// that keeps them out. An empty slot answers -1, has no timer and reports no time.
TEST_F(hero_skill, slots_fill_from_the_skill_set_outside_pvp_and_start_at_half) {
  struct row {
    unsigned stage;
    int slot_1, slot_2;
  };
  for (const row& r : {row{20, SKILL_A, SKILL_B}, row{34, -1, -1}, row{35, -1, -1}}) {
    SCOPED_TRACE(r.stage);
    set_stage(r.stage);
    auto h = place();
    auto* slots = h->skill_slots();
    EXPECT_EQ(slots->get_skill_index(0), r.slot_1);
    EXPECT_EQ(slots->get_skill_index(1), r.slot_2);
    EXPECT_EQ(slots->get_slot_type(SKILL_B), r.slot_2 < 0 ? -1 : 1);
    // Without global ability 51 there is no extra slot and no timer of its type.
    EXPECT_EQ(slots->get_item(100), nullptr);
    EXPECT_FALSE(h->is_exist_cooltime(TYPE_ADDITIONAL));
    if (r.slot_1 < 0) {
      EXPECT_FALSE(h->is_exist_cooltime(TYPE_SLOT_1));
      EXPECT_TRUE(reported(SKILL_A).empty());
      continue;
    }
    // The flag chooses between the full cooltime (false) and the half (true). Row 0 has 20 s, so a
    // fresh timer stands at 10.
    EXPECT_DOUBLE_EQ(h->get_skill_cooltime(0, false), 20);
    EXPECT_DOUBLE_EQ(h->get_remain_cooltime(TYPE_SLOT_1), 10);
    EXPECT_DOUBLE_EQ(h->get_remain_cooltime(TYPE_SLOT_2), 10);
    // Comparing the whole vector also proves that the start time is reported exactly once.
    EXPECT_EQ(reported(SKILL_A), std::vector<double>{10});
  }
}

TEST_F(hero_skill, global_ability_51_grants_the_extra_slot_also_in_pvp) {
  for (unsigned stage : {20u, 34u}) {
    SCOPED_TRACE(stage);
    set_stage(stage);
    // Of these values 2.5 comes back as the ratio of the extra slot and 30 as its cooltime, so its
    // timer starts at 15. The object lives until the end of the turn, beyond the reset of the
    // buff.
    const vesk::logic::ability::ability_stat_data thunder(51, 2.5, 1, 30, 0);
    ASSERT_TRUE(
        vesk::logic::global_buff::global_buff_manager::getInstance().add(1, static_cast<int>(stage), 2, &thunder));
    auto h = place();
    const auto* extra = h->skill_slots()->get_item(100);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->index(), 101);
    EXPECT_EQ(extra->target_type(), 0);
    EXPECT_DOUBLE_EQ(extra->ratio(), 2.5);
    EXPECT_DOUBLE_EQ(h->get_skill_cooltime(100, false), 30);
    EXPECT_DOUBLE_EQ(h->get_remain_cooltime(TYPE_ADDITIONAL), 15);
    EXPECT_EQ(reported(101), std::vector<double>{15});
    (void)vesk::logic::global_buff::global_buff_manager::getInstance().reset(1);
  }
}

// A missing heroine is answered with -1 both before and after the services are installed. The
// service is fetched again after the install instead of using the earlier reference. Once she is
// placed, slot 1 gives half of 20.
TEST_F(hero_skill, the_skill_button_asks_the_battle_heroine_through_the_service) {
  auto& service = vesk::logic::services::hero();
  EXPECT_DOUBLE_EQ(service.get_skill_cooltime(0, false), -1) << "no heroine on the field";
  vesk::service_installer::install();
  EXPECT_DOUBLE_EQ(vesk::logic::services::hero().get_skill_cooltime(0, false), -1);
  auto h = place();
  EXPECT_DOUBLE_EQ(vesk::logic::services::hero().get_skill_cooltime(1, true), 10);
}

// A reduction of 0.95 would leave 20 * 0.05 = 1 s, which the floor lifts to 2. The half is taken
// after the floor, giving 1, and is not itself lifted. A slot she does not have still answers -1.
TEST_F(hero_skill, a_reduced_cooltime_stops_at_two_seconds_and_its_half_is_one) {
  auto h = place();
  h->ability_data()->refresh_ability(vesk::logic::ability::ability_stat_data(6, 0.95, 1));
  EXPECT_DOUBLE_EQ(h->get_skill_cooltime(0, false), 2);
  EXPECT_DOUBLE_EQ(h->get_skill_cooltime(0, true), 1);
  EXPECT_DOUBLE_EQ(h->get_skill_cooltime(100, false), -1);
}

TEST_F(hero_skill, the_automatic_heroine_casts_when_a_slot_is_ready) {
  auto h = place();
  vesk::logic::battle::battle_manager::getInstance().dispatch_unit_add(h);
  // The huge hp keeps the target alive for the whole test, so the cast cannot fail for want of
  // someone to hit.
  enemy(0, battle_units_test::sheet{.hp = 1e9, .attack = 1}, 420);
  my_->battle_start();
  enemy_->battle_start();
  bool cast = false;
  // Slots start at 10 s, so 12 s of frames leave room for the first cast. The loop stops on the
  // frame that enters the skill state, before the dark layer is lifted again.
  for (int i = 0; i < 60 * 12 && !cast; ++i) {
    frame();
    cast = state(*h) == unit_enum::STATE_USE_SKILL;
  }
  ASSERT_TRUE(cast);
  // Her skills 10 and 0 darken the field while she casts.
  ASSERT_FALSE(sends("event_character_dark_layer_visible").empty());
  EXPECT_EQ(std::any_cast<json>(sends("event_character_dark_layer_visible").back().data)["visible"], true);
  // One second is enough for the cast to end. The slot that cast then has about 19 of its 20 s
  // left; the check below takes the larger timer because either slot may have gone first.
  frames(1);
  EXPECT_EQ(std::any_cast<json>(sends("event_character_dark_layer_visible").back().data)["visible"], false);
  // The cast slot restarts at its full cooltime; its current skill is cleared again.
  EXPECT_GT(std::max(h->get_remain_cooltime(TYPE_SLOT_1), h->get_remain_cooltime(TYPE_SLOT_2)), 18);
  EXPECT_EQ(h->skill_index(), -1);
  EXPECT_NE(state(*h), unit_enum::STATE_USE_SKILL);
}

TEST_F(hero_skill, in_manual_mode_a_ready_skill_lights_its_button_and_waits_for_it) {
  vesk::logic::game::save_data::getInstance().set_control_type(1);
  auto h = place();
  vesk::logic::battle::battle_manager::getInstance().dispatch_unit_add(h);
  enemy(0, battle_units_test::sheet{.hp = 1e9, .attack = 1}, 420);
  my_->battle_start();
  enemy_->battle_start();
  (void)reported(SKILL_A);
  // Half a second more than the 10 s start time, so the last report must be the 0 that marks the
  // skill ready.
  frames(10.5);
  EXPECT_EQ(reported(SKILL_A).back(), 0) << "ready";
  EXPECT_NE(state(*h), unit_enum::STATE_USE_SKILL);
  // The second argument says whether the request comes from the button. In manual mode the same
  // ready skill is refused without it and cast with it.
  EXPECT_FALSE(h->check_use_skill_using_skill_index(SKILL_A, false, true)) << "not from the button";
  EXPECT_TRUE(h->check_use_skill_using_skill_index(SKILL_A, true, true));
  EXPECT_EQ(state(*h), unit_enum::STATE_USE_SKILL);
  EXPECT_EQ(h->skill_index(), SKILL_A);
  EXPECT_FALSE(h->check_use_skill_using_skill_index(77, true, true)) << "in no slot";
}

// No enemy is placed, so the skill finds no target. The slot gets a short 2 s wait in place of its
// full 20 s, which keeps her from trying again at once. No frame runs in between, so the value is
// exact.
TEST_F(hero_skill, with_nobody_to_hit_the_slot_waits_two_seconds_and_she_moves_on) {
  auto h = place();
  vesk::logic::battle::battle_manager::getInstance().dispatch_unit_add(h);
  h->remove_cooltime(TYPE_SLOT_1);
  // The skill state is entered and left at once.
  (void)h->check_use_skill_using_skill_index(SKILL_A, false, true);
  EXPECT_DOUBLE_EQ(h->get_remain_cooltime(TYPE_SLOT_1), 2);
  EXPECT_EQ(h->skill_index(), -1);
  EXPECT_NE(state(*h), unit_enum::STATE_USE_SKILL);
}

// Each slot stores its remaining time at death and hands it back at revival. Stored values differ
// in meaning: 7.5 is resumed, 0 means ready and starts no timer, and -1 means nothing is stored.
TEST_F(hero_skill, cooltimes_left_at_death_resume_after_revival) {
  auto h = place();
  vesk::logic::battle::battle_manager::getInstance().dispatch_unit_add(h);
  auto* slots = h->skill_slots();
  ASSERT_TRUE(slots->add_hero_skill_cooltime(TYPE_SLOT_1, 7.5));
  ASSERT_TRUE(h->remove_cooltime(TYPE_SLOT_2));  // ready when she dies
  h->data()->set_hp(0);
  h->dead(true);
  run(10);
  EXPECT_FALSE(h->is_exist_cooltime(TYPE_SLOT_1)) << "the dead state clears her cooltimes";
  EXPECT_DOUBLE_EQ(slots->get_item(0)->remain_cooltime(), 7.5);
  EXPECT_DOUBLE_EQ(slots->get_item(1)->remain_cooltime(), 0);
  vesk::logic::game::save_data::getInstance().set_control_type(1);  // nothing casts the ready skill
  // Revival uses up the stored times, which is why slot 0 reads -1 afterwards and the second reset
  // below falls back to the full 20 s.
  ASSERT_TRUE(h->revival(1, false));
  EXPECT_DOUBLE_EQ(h->get_remain_cooltime(TYPE_SLOT_1), 7.5);
  EXPECT_FALSE(h->is_exist_cooltime(TYPE_SLOT_2));
  EXPECT_DOUBLE_EQ(slots->get_item(0)->remain_cooltime(), -1);
  // Nothing recorded: both restart at their full cooltime.
  ASSERT_TRUE(slots->reset_skill_cooltime_after_revival());
  EXPECT_DOUBLE_EQ(h->get_remain_cooltime(TYPE_SLOT_1), 20);
  EXPECT_DOUBLE_EQ(h->get_remain_cooltime(TYPE_SLOT_2), 20);
}

}  // namespace
