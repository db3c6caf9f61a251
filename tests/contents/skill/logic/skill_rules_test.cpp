// The skill rules: purchase codes, level prices and materials, tutorials, reset and its
// refund, equipping with the automatic slot, and the login refunds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "conf.h"
#include "contents/skill/logic/info/skill_info.h"
#include "contents/skill/logic/skill_fixture.h"
#include "logic/global_buff/global_buff_manager.h"
#include "logic/global_buff/global_buff_stat_manager.h"
#include "logic/network/Session.h"
#include "logic/services/material_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/user_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/skill_record/skill_hero_data/skill_hero_data.h"
#include "platform/core/event_dispatcher.h"
#include "stages/login/boot_services.h"
#include "support/test_tables.h"

namespace sk = vesk::contents::skill::logic;
using nlohmann::json;
using vesk::logic::user::user_data;

namespace {

// Rows by position: 0 fireball (400 + 80 a level, cap 3), 1 monster skill 17 (materials
// 2 + 2 a level of material 1), 2 a skill behind an unreachable condition, 3 the shield,
// 4 a passive, 5 the tutorial's heal, 6 a passive paid in rubies, 7 a passive-slot-only
// passive, 8 clocking-all.
constexpr const char* SHOP = R"([
  {"i":0,"s_i":10,"c_t":1,"c":400,"c_v":80,"c_time":20,"dur":-1,"r":1.8,"p":1,"t_t":0,"m_l":3},
  {"i":1,"s_i":17,"c_t":1,"c":100,"c_v":20,"m_l":50},
  {"i":2,"s_i":0,"c_t":1,"c":500,"c_v":100,"m_l":40,"b_c1":1,"b_v1":999999},
  {"i":3,"s_i":3,"c_t":1,"c":500,"c_v":100,"m_l":30},
  {"i":4,"s_i":80,"c_t":1,"c":700,"c_v":70,"r":0.1,"m_l":30},
  {"i":5,"s_i":4,"c_t":1,"c":100,"c_v":20,"m_l":30},
  {"i":6,"s_i":9,"c_t":4,"c":500,"c_v":50,"m_l":30},
  {"i":7,"s_i":39,"c_t":1,"c":800,"c_v":80,"m_l":30},
  {"i":8,"s_i":68,"c_t":1,"c":600,"c_v":100,"m_l":30}])";

// An in-memory stock that tests fill through held. Looking up an index not seen before creates it
// with 0, so an unknown material counts as none.
struct materials : vesk::logic::services::null_material_service {
  std::map<int32_t, int32_t> held;
  int32_t get_count(int32_t in_index) override { return held[in_index]; }
  // All or nothing: with 1 held and 2 asked for, it returns false and leaves the 1 in place.
  bool use_item(int32_t in_index, int32_t in_count) override {
    if (held[in_index] < in_count) return false;
    held[in_index] -= in_count;
    return true;
  }
  // Despite its name this adds to the stock; use_item is the one that removes.
  bool take_item(int32_t in_index, int32_t in_count, bool) override {
    held[in_index] += in_count;
    return true;
  }
};

// Stands in for the running tutorial. A test sets playing to a tutorial type and reads from ended
// how often the code stopped it.
struct tutorial : vesk::logic::services::null_tutorial_service {
  int playing = 0;
  int ended = 0;
  // Type 0 asks whether any tutorial is running, other types ask for that one exactly. With
  // playing at 10, types 0 and 10 answer true and 11 answers false.
  bool is_playing(int in_type) override { return playing != 0 && (in_type == 0 || in_type == playing); }
  bool end() override {
    playing = 0;
    return ++ended > 0;
  }
};

class skill_rules : public vesk::test::skill_fixture {
 protected:
  void SetUp() override {
    // The base set-up runs first because it loads the shipped shop table; the small SHOP table
    // loaded next has to replace it, not the other way round.
    skill_fixture::SetUp();
    ASSERT_TRUE(::vesk::test::load_test_table(
        ::vesk::obj::unit::skill_record::skill_hero_data::local_data::getInstance(), SHOP));
    // The test keeps a share of the service it installs, so it can change the stock and see what
    // the code took.
    materials_ = std::make_shared<materials>();
    vesk::logic::services::registry::install<vesk::logic::services::material_service>(materials_);
    events_ = {};
    // Each event is stored as its name, a blank and its payload. Tests can then compare the order
    // and the content of events as plain strings.
    for (const char* name : {"take_skill", "equip_skill", "refresh"})
      listeners_.push_back(
          vesk::platform::listen(skills(), name, [this, name](const vesk::platform::common_event& in_e) {
            // The pointer form of any_cast gives null for another type instead of throwing. JSON
            // payloads are dumped, integers are printed, and anything else leaves the payload
            // empty.
            std::string payload;
            if (const auto* j = std::any_cast<json>(&in_e.object_)) payload = j->dump();
            if (const auto* i = std::any_cast<int32_t>(&in_e.object_)) payload = std::to_string(*i);
            events_.push_back(std::string(name) + " " + payload);
          }));
  }
  void TearDown() override {
    // The listeners capture this, so they are dropped before the base teardown, whose resets could
    // still raise events.
    listeners_.clear();
    skill_fixture::TearDown();
  }
  static double stones() { return user_data::getInstance().star_stone(); }
  static void give_stones(double in_amount) {
    ASSERT_TRUE(user_data::getInstance().star_stone_add(in_amount, "", false));
  }
  // Takes the position in SHOP, not a skill index: row(0) is skill 10 and row(5) is skill 4.
  static const ::vesk::obj::unit::skill_record::skill_hero_data::skill_hero_data* row(int32_t in_row) {
    return skills().get_skill_hero_data(in_row).get();
  }

  std::shared_ptr<materials> materials_;
  std::vector<std::string> events_;
  std::vector<vesk::platform::listener_handle> listeners_;
};

// The codes seen here are 7 for no row, 12 for an unmet condition, 13 for missing materials, 11
// for too little currency, 6 for a skill already learned and 99 for success.
TEST_F(skill_rules, buying_answers_its_code_and_pays_only_on_success) {
  EXPECT_EQ(skills().buy(nullptr), 7);
  // With 10000 in hand, the next two refusals cannot be caused by the price.
  give_stones(10000);
  EXPECT_EQ(skills().buy(row(2)), 12) << "condition not met";
  EXPECT_EQ(skills().buy(row(1)), 13) << "no materials";
  EXPECT_DOUBLE_EQ(stones(), 10000);
  // Takes 9601 away and leaves 399, one short of the price of 400, to test the limit from below.
  ASSERT_TRUE(user_data::getInstance().star_stone_sub(10000 - 399, ""));
  EXPECT_EQ(skills().buy(row(0)), 11) << "399 of 400";
  EXPECT_DOUBLE_EQ(stones(), 399);
  EXPECT_EQ(learned().get_info(10), nullptr);

  // Now exactly 400 are held. The purchase must succeed and leave 0, so the price check lets an
  // equal amount through.
  give_stones(1);
  EXPECT_EQ(skills().buy(row(0)), 99);
  EXPECT_DOUBLE_EQ(stones(), 0);
  ASSERT_NE(learned().get_info(10), nullptr);
  EXPECT_EQ(learned().get_info(10)->level(), 1);
  // The whole list is compared: the refused attempts raised no event, and the purchase raised just
  // this one.
  EXPECT_EQ(events_, (std::vector<std::string>{R"(take_skill {"index":10})"}));
  EXPECT_FALSE(skills().is_equipped(10)) << "a bought skill is not equipped";
  // The balance is 0 at this point, yet the answer is 6 and not 11. The check for a learned skill
  // therefore comes before the price check.
  EXPECT_EQ(skills().buy(row(0)), 6);

  // Materials are checked before the price and taken after it.
  materials_->held[1] = 2;
  // Row 1 costs 100 and 2 of material 1, so both stocks are filled to exactly what is needed and
  // must both end at 0.
  give_stones(100);
  EXPECT_EQ(skills().buy(row(1)), 99);
  EXPECT_EQ(materials_->held[1], 0);
  EXPECT_DOUBLE_EQ(stones(), 0);
}

TEST_F(skill_rules, a_test_build_sells_behind_any_condition_and_never_finds_materials_short) {
  give_stones(10000);
  EXPECT_FALSE(skills().has_enough_material(1, 2));
  // The mode is switched only after the first material check, so the same question with the same
  // empty stock is answered false before and true after.
  ASSERT_TRUE(vesk::conf::select_mode(vesk::conf::MODE_LOCAL));
  EXPECT_EQ(skills().buy(row(2)), 99) << "the unreachable condition";
  EXPECT_TRUE(skills().has_enough_material(1, 2));
}

TEST_F(skill_rules, levels_cost_400_480_560_and_stop_at_the_cap) {
  // The price of the next level is 400 + 80 times the current level: 400 to buy, 480 from level 1
  // and 560 from level 2. Exactly 1440 is given, so one wrong price fails the test.
  give_stones(400 + 480 + 560);
  ASSERT_EQ(skills().buy(row(0)), 99);
  // The record is held across the level-ups. That its level reads 3 later shows that the store
  // changes the same record and does not replace it.
  const auto info = learned().get_info(10);
  EXPECT_DOUBLE_EQ(skills().get_level_up_cost(info.get(), row(0)), 480);
  ASSERT_TRUE(skills().level_up(10));
  EXPECT_DOUBLE_EQ(stones(), 560);
  ASSERT_TRUE(skills().level_up(10));
  EXPECT_DOUBLE_EQ(stones(), 0);
  EXPECT_EQ(info->level(), 3);
  // Adds up what levels 1 to 3 cost, 400 + 480 + 560. This total is what a reset pays back.
  EXPECT_DOUBLE_EQ(skills().get_all_cost(info.get()), 1440);
  // These 10000 also pay for the rest of the test: 100 + 120 + 140 for skill 17, then 600 up to
  // 1400 for the shield's nine levels, 9360 in all.
  give_stones(10000);
  EXPECT_FALSE(skills().level_up(10)) << "at the row's cap";
  // A level-up announces the skill index as a plain integer, where a purchase sends a JSON object.
  EXPECT_EQ(events_.back(), "refresh 10");
  EXPECT_FALSE(skills().level_up(0)) << "not learned";

  // Materials of a monster skill: 2 to buy, then 2 + 2 (n - 1) for level n.
  materials_->held[1] = 2 + 4 + 6;
  // The purchase takes 2, the next two levels take 4 and 6, and the 12 in stock are used up
  // exactly.
  ASSERT_EQ(skills().buy(row(1)), 99);
  ASSERT_TRUE(skills().level_up(17));
  ASSERT_TRUE(skills().level_up(17));
  EXPECT_EQ(materials_->held[1], 0);
  // Level 4 would need 8 of the material and none are left. Currency and the cap of 50 are not the
  // obstacle.
  EXPECT_FALSE(skills().level_up(17)) << "materials short";
  const auto all = skills().get_all_material_info(learned().get_info(17).get());
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->type(), 1);
  // The sum over all levels reached, 2 + 4 + 6. A skill that needs no material gives null instead
  // of a count of 0, so callers must check the pointer.
  EXPECT_EQ(all->count(), 12);
  EXPECT_EQ(skills().get_all_material_info(info.get()), nullptr) << "no material needed";

  // The shield stops at level 10 whatever its row says.
  ASSERT_NE(learned().add_item(3, false, true), nullptr);
  while (learned().get_info(3)->level() < 10) ASSERT_TRUE(skills().level_up(3));
  EXPECT_FALSE(skills().level_up(3));
}

// Tutorial 10 belongs to skill 4 and tutorial 11 to skill 17. While one runs, its own skill is
// free and buying another is refused.
TEST_F(skill_rules, a_skill_tutorial_gives_its_skill_free_and_ends_on_any_other) {
  auto t = std::make_shared<tutorial>();
  vesk::logic::services::registry::install<vesk::logic::services::tutorial_service>(t);
  t->playing = 10;
  EXPECT_EQ(skills().buy(row(5)), 99) << "skill 4 without currency";
  EXPECT_NE(learned().get_info(4), nullptr);
  // The tutorial is still running here, so the free purchase did not stop it. Trying another skill
  // answers 7 and calls end once.
  EXPECT_EQ(skills().buy(row(0)), 7);
  EXPECT_EQ(t->ended, 1);
  EXPECT_EQ(learned().get_info(10), nullptr);
  // Has to be set again, as the refused purchase went through end, which put playing back to 0.
  t->playing = 11;
  EXPECT_EQ(skills().buy(row(1)), 99) << "skill 17 without materials";
}

TEST_F(skill_rules, a_reset_is_refused_offline_and_nothing_is_paid) {
  give_stones(1440);
  ASSERT_EQ(skills().buy(row(0)), 99);
  ASSERT_TRUE(skills().level_up(10));
  // The arguments are slot, skill and then set, while equip_skill of the set manager takes set,
  // slot and skill. Swapping the two orders still compiles.
  ASSERT_TRUE(skills().set_equip(0, 10, 0, false, false, false));
  give_stones(1000);
  // Marks the session as logged in, so that the reset is not stopped for a missing login but goes
  // on to need the server.
  vesk::logic::network::Session::getInstance().set_did_login(true);
  EXPECT_FALSE(skills().reset(10)) << "no server reachable";
  // 1440 less 400 and 480 leaves 560, and 1000 were added. The unchanged sum shows that neither
  // the fee nor the refund was booked.
  EXPECT_DOUBLE_EQ(stones(), 1000 + 560);
  EXPECT_NE(learned().get_info(10), nullptr);
  EXPECT_TRUE(sets().is_equipped_skill(0, 10));
  EXPECT_FALSE(skills().reset(0)) << "not learned";
  // The session is a singleton, so the login mark is taken back before the next test.
  vesk::logic::network::Session::getInstance().set_did_login(false);
}

TEST_F(skill_rules, an_online_reset_refunds_the_table_price_and_never_pays_for_a_refused_removal) {
  go_online();

  // A record the learned store does not hold: refused before the fee, nothing moves.
  give_stones(5000);
  // A record made by hand for skill 4, which was not learned. It looks like a valid skill but has
  // no entry in the store to remove.
  sk::info::skill_info stray(4);
  EXPECT_FALSE(skills().reset_using_info(&stray));
  // Checking the balance matters more than the return value: a refusal after the fee would also
  // return false.
  EXPECT_DOUBLE_EQ(stones(), 5000);

  // Skill 10 at level 3 cost 400 + 480 + 560; the reset fee (goods 51) is 1,000.
  ASSERT_EQ(skills().buy(row(0)), 99);
  ASSERT_TRUE(skills().level_up(10));
  ASSERT_TRUE(skills().level_up(10));
  ASSERT_TRUE(skills().set_equip(0, 10, 0, false, false, false));
  // 5000 less 1440 leaves 3560. After the fee of 1000 and the refund of 1440 the balance must be
  // 4000.
  const double before = stones();
  EXPECT_TRUE(skills().reset(10));
  EXPECT_DOUBLE_EQ(stones(), before - 1000 + 1440);
  EXPECT_EQ(learned().get_info(10), nullptr);
  // The reset has to clear the slot as well, or the set would go on naming a skill that is not
  // learned.
  EXPECT_FALSE(sets().is_equipped_skill(0, 10));
  vesk::logic::network::Session::getInstance().set_did_login(false);
}

TEST_F(skill_rules, an_equip_without_a_slot_takes_the_slot_of_its_table_row) {
  // Equipping refuses skills that are not learned, so each skill used as a candidate or as a
  // filler is learned first.
  for (int s : {10, 4, 3, 80, 9, 17, 39}) ASSERT_NE(learned().add_item(s, false, true), nullptr);
  struct step {
    int skill;
    bool passive_slot;
    std::vector<int> before;  // slots 0, 1, 3 filled before the equip
    int slot;                 // -1: refused
  };
  // An active skill takes slot 0, then 1, and replaces slot 0 when both are full. A passive with
  // the extra slot open tries 3, 0 and 1 and falls back to 3. Monster skill 17 goes to slot 2.
  // Skill 39 fits slot 3 only and is refused while that slot is closed.
  const std::vector<step> steps = {
      {10, false, {}, 0}, {10, false, {0}, 1},   {10, false, {0, 1}, 0}, {80, false, {0, 1}, 0},
      {80, true, {}, 3},  {80, true, {3}, 0},    {80, true, {0, 3}, 1},  {80, true, {0, 1, 3}, 3},
      {17, false, {}, 2}, {39, true, {0, 1}, 3}, {39, false, {}, -1},
  };
  for (const auto& s : steps) {
    // Each step starts from empty sets, so its result depends on its own row alone and not on the
    // steps before.
    sets().reset();
    learned().set_has_passive_slot(s.passive_slot, false);
    const int filler[] = {4, 3, 9};
    for (int slot : s.before) {
      // Skill 4 fills slot 0, skill 3 fills slot 1 and the passive 9 fills slot 3. Slot 3 is
      // handled apart because filler has no element for it.
      const int skill = slot == 3 ? 9 : filler[slot];
      ASSERT_TRUE(sets().equip_skill(0, slot, skill, false)) << slot;
    }
    // Slot -1 asks for the automatic choice, while the third argument names set 0, the one the
    // fillers went into.
    const bool ok = skills().set_equip(-1, s.skill, 0, false, false, false);
    EXPECT_EQ(ok, s.slot >= 0) << s.skill;
    if (s.slot >= 0) {
      EXPECT_EQ(skills().get_equip_index(s.slot, 0), s.skill) << s.skill << " -> " << s.slot;
    }
  }

  // An automatic equip does not look for the skill elsewhere: it ends up in both slots.
  sets().reset();
  ASSERT_TRUE(skills().set_equip(-1, 10, -1, false, true, false));
  // The same call again finds slot 0 taken by skill 10 itself and moves on to slot 1.
  ASSERT_TRUE(skills().set_equip(-1, 10, -1, false, true, false));
  EXPECT_EQ(skills().get_equip_index(0, -1), 10);
  EXPECT_EQ(skills().get_equip_index(1, -1), 10);
  // Unequipping announces the removed skill; an empty slot announces -1.
  ASSERT_TRUE(skills().set_equip(1, -1, -1, false, true, true));
  ASSERT_TRUE(skills().set_equip(1, -1, -1, false, true, true));
  // Only the last two events are compared, because the equips before them have recorded events
  // too.
  EXPECT_EQ(std::vector<std::string>(events_.end() - 2, events_.end()),
            (std::vector<std::string>{R"(equip_skill {"current_index":-1,"prev_index":10})",
                                      R"(equip_skill {"current_index":-1,"prev_index":-1})"}));
  // The PvP set refuses active skills.
  EXPECT_FALSE(skills().set_equip(0, 10, 3, false, false, false));
  // Monster skill 17 is accepted in slot 2 of the PvP set, so the refusal above is about the kind
  // of skill and not about the set.
  EXPECT_TRUE(skills().set_equip(2, 17, 3, false, false, false));
}

TEST_F(skill_rules, login_repairs_refund_clocking_all_and_an_overlevelled_shield) {
  // The skill is added without paying, so all stones counted at the end come from the refund.
  ASSERT_NE(learned().add_item(68, false, true), nullptr);
  ASSERT_TRUE(learned().get_info(68)->level_up());
  ASSERT_TRUE(sets().equip_skill(0, 0, 68, false));
  ASSERT_NE(learned().add_item(3, false, true), nullptr);
  // Nine level-ups bring the shield from level 1 to exactly 10, the highest level the repair
  // leaves alone.
  for (int i = 1; i < 10; ++i) ASSERT_TRUE(learned().get_info(3)->level_up());

  EXPECT_TRUE(skills().check_exception());
  EXPECT_EQ(learned().get_info(68), nullptr);
  EXPECT_FALSE(sets().is_equipped_skill(0, 68));
  // Skill 68 at level 2 is worth its price of 600 plus 700 for the one level-up.
  EXPECT_DOUBLE_EQ(stones(), 600 + 700);
  EXPECT_NE(learned().get_info(3), nullptr) << "a shield at level 10 stays";
  // A second pass finds nothing to repair and says so. Running the check at each login therefore
  // does not refund twice.
  EXPECT_FALSE(skills().check_exception());
}

// The enter-game step 13 on the game's own services: the refunds, the set repair, the
// forced skill rebuild and the skill part of the global buffs, in that order.
TEST_F(skill_rules, enter_game_step_13_repairs_and_rebuilds_the_skills) {
  // The buff lookup at the end uses dungeon 1, so that stage must be shown before the rebuild
  // runs.
  show_stage(1);
  ASSERT_NE(learned().add_item(68, false, true), nullptr);
  ASSERT_TRUE(sets().equip_skill(0, 0, 68, false));
  ASSERT_NE(learned().add_item(3, false, true), nullptr);
  // Level 11 can only be reached by loading it, since level_up stops the shield at 10.
  const json level_11 = {{"l", 11}};
  ASSERT_TRUE(learned().get_info(3)->load(&level_11)) << "an older build sold the shield past level 10";
  ASSERT_NE(learned().add_item(10, false, true), nullptr);
  // Skill 10 is equipped while learned and removed right after, which leaves a set naming a skill
  // the store no longer has.
  ASSERT_TRUE(sets().equip_skill(1, 0, 10, false));
  ASSERT_TRUE(learned().remove_item(10));
  // Skill 80 (ability 194) as loaded from a save: not derived yet, its buff not filed.
  ASSERT_NE(learned().add_item(80, false, false), nullptr);
  ASSERT_TRUE(sets().equip_skill(0, 1, 80, false));
  // The equip just made may have filed the buff already. Clearing side 1 makes sure that an entry
  // found later was filed by the step.
  vesk::logic::global_buff::global_buff_manager::getInstance().reset(1);
  // Guards the starting point: a ratio of 0 proves that the values are not derived yet, so 0.1
  // afterwards is the work of the step.
  ASSERT_DOUBLE_EQ(learned().get_info(80)->ratio(), 0);

  vesk::stages::login::boot_services::get().enter_game_step(13);

  EXPECT_EQ(learned().get_info(68), nullptr);
  EXPECT_EQ(learned().get_info(3), nullptr) << "a shield above level 10 is refunded";
  // Skill 68 at level 1 gives 600. The shield at level 11 gives eleven prices from 500 to 1500,
  // together 11000, so the total is 11600.
  EXPECT_DOUBLE_EQ(stones(), 600 + (500 + 600 + 700 + 800 + 900 + 1000 + 1100 + 1200 + 1300 + 1400 + 1500));
  EXPECT_EQ(sets().get_skill_index(0, 0), -1);
  EXPECT_EQ(sets().get_skill_index(1, 0), -1) << "a skill no longer learned leaves its slot";
  const double ratio = learned().get_info(80)->ratio();
  EXPECT_DOUBLE_EQ(ratio, 0.1) << "derived from its row";
  const auto* filed = vesk::logic::global_buff::global_buff_stat_manager::getInstance().get_ability(1, 1, 194);
  ASSERT_NE(filed, nullptr);
  // The filed buff carries the derived ratio and not 0, so the skills were rebuilt before the
  // buffs were filed. The reverse order would fail here.
  EXPECT_DOUBLE_EQ(filed->ratio(), ratio);
}

}  // namespace
