// Dungeon records and their save group, the dungeon rules built on them, and the
// shared free entries.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common_lib/save_data/local_obj.h"
#include "common_lib/stage/stage_abstract.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "contents/dungeon/logic/data/save_data.h"
#include "contents/dungeon/logic/dungeon_connect_manager.h"
#include "contents/dungeon/logic/dungeon_cooltime_manager.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "logic/converter/boss/converter_boss_stage_lv_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/json_util.h"
#include "support/fake_services.h"
#include "support/server/net_test_env.h"

namespace vesk::test {
namespace {

using contents::dungeon::logic::dungeon_cooltime_manager;
using contents::dungeon::logic::dungeon_info_manager;
using contents::dungeon::logic::dungeon_manager;
using nlohmann::json;

// Exercises the dungeon records from storage up to the rules that read them. Tests put stages and
// parties into the records, then ask the save group, the rule manager or the free-entry pool and
// compare the results. The records, rules and pool are singletons, so the setup resets the records
// before each test. Calls that take -1 or no id resolve it through the active stage, so those
// tests switch stages first. Selecting the local mode loosens some rules, and tests do it only
// after their ordinary checks.
class dungeon_records : public net_test {
 protected:
  void SetUp() override {
    net_test::SetUp();
    logic::lang::lang_manager::getInstance().set_lang(0);
    (void)records().reset();
  }
  class empty_stage : public common_lib::stage::stage_abstract {
   protected:
    // Reports the load as complete at once, so a stage change needs no real assets or stage code.
    void init() override { complete_load(); }
  };
  // Makes a stage id active. The factory is set before the stages are built, because building
  // needs it to produce the empty stages, and both steps run only on the first call within a test.
  void set_stage(unsigned in_id) {
    auto& m = common_lib::stage::stage_manager::getInstance();
    if (!stages_built_) {
      m.set_stage_factory([](unsigned) { return platform::make_node<empty_stage>(); });
      m.build_stages();
      stages_built_ = true;
    }
    m.change_stage(in_id);
  }
  static dungeon_info_manager& records() { return dungeon_info_manager::getInstance(); }
  static dungeon_manager& rules() { return dungeon_manager::getInstance(); }
  // Gives current stage, best this time and best ever, the same order reset_stage takes them in,
  // so the expected lists can be read against the setup calls.
  static std::vector<int> stages(int in_id) {
    return {records().get_current_stage(in_id), records().get_max_stage_this_time(in_id),
            records().get_max_stage_all_time(in_id)};
  }
  // Belongs to the fixture object, which gtest creates anew for each test, so each test that
  // changes stage builds its stages once.
  bool stages_built_ = false;
};

// The one written-out list of the records in table order, the order every walk over them
// takes: a new dungeon kind with a record adds its id here, at the place its record's order
// gives it.
TEST_F(dungeon_records, a_fresh_table_holds_every_record_in_table_order) {
  EXPECT_EQ(records().index_vec(), (std::vector<int32_t>{20, 21, 23, 26, 25, 27, 24, 31, 33, 34, 35, 30, 29, 28, 32}));
  EXPECT_EQ(records().get_normal_dungeon_index(), 20);
  // Only 20 begins at stage 1 among the two normal dungeons; 21 at 0 counts as not begun, which is
  // why the normal index is 20.
  EXPECT_EQ(stages(20), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(stages(21), (std::vector<int>{0, 0, 0}));
  for (int id : records().index_vec()) {
    if (id != 20 && id != 21) {
      EXPECT_EQ(stages(id), (std::vector<int>{1, 1, 1})) << id;
    }
  }
  EXPECT_EQ(records().get_party_data(20), nullptr);
  // Party sizes differ by record: five slots for 27, six for 31, and no party at all for 20. Code
  // that walks a party has to take its length from the data.
  EXPECT_EQ(records().get_party_data(27)->size(), 5u);
  EXPECT_EQ(records().get_party_data(31)->size(), 6u);
  EXPECT_TRUE(records().get_item(30)->did_set_party()) << "expeditions count as set";
  EXPECT_NE(records().get_expedition_info(28), nullptr);
  EXPECT_EQ(records().get_expedition_info(27), nullptr);
  EXPECT_EQ(records().get_enter_enable_stage_lv(25), 400);
  set_stage(1);
  // Without an id the call uses the active stage, here 1. A stage without a record gives 0, and
  // its party lookup through -1 gives null.
  EXPECT_EQ(records().get_current_stage(), 0) << "the lobby has no record";
  EXPECT_EQ(records().get_party_data(-1), nullptr);
}

TEST_F(dungeon_records, stages_advance_bests_only_rise_and_a_rebirth_keeps_the_best_ever) {
  auto main = records().get_item(20);
  main->reset_stage(57, 57, 57);
  // Going back from 57 to 55 moves only the current stage. Going on to 58 passes both bests and
  // lifts them with it.
  EXPECT_TRUE(records().set_current_stage(20, 55, false));
  EXPECT_EQ(stages(20), (std::vector<int>{55, 57, 57}));
  EXPECT_TRUE(records().set_current_stage(20, 58, false));
  EXPECT_EQ(stages(20), (std::vector<int>{58, 58, 58}));
  // The result tells whether something changed: setting 23 to the 1 it already holds is false,
  // just like a negative stage or an id without a record.
  EXPECT_FALSE(records().set_current_stage(23, 1, true)) << "unchanged";
  EXPECT_FALSE(records().set_current_stage(23, -3, true));
  EXPECT_FALSE(records().set_current_stage(22, 5, true)) << "no record";

  main->reset_stage(350, 350, 900);
  // A rebirth puts the current stage and the best this time back to 1, while the 900 stays.
  // Setting 21 to 1 afterwards is enough to make it the normal dungeon.
  EXPECT_TRUE(records().rebirth());
  EXPECT_EQ(stages(20), (std::vector<int>{1, 1, 900}));
  ASSERT_TRUE(records().set_current_stage(21, 1, false));
  EXPECT_EQ(records().get_normal_dungeon_index(), 21);
}

TEST_F(dungeon_records, save_group_round_trips_and_loading_keeps_what_a_record_lacks) {
  ASSERT_TRUE(records().get_item(23)->party_info()->party_set(1, 12, true));
  records().get_item(24)->reset_stage(321, 321, 400);
  ASSERT_TRUE(records().add_play_count(27, false));
  auto& group = contents::dungeon::logic::data::save_data::getInstance();
  ASSERT_TRUE(group.save(true));
  const json saved = group.make_info_obj();
  // The members are written even at their defaults, and an empty party slot is stored as -1. The
  // 321 and 400 differ so that the best ever cannot be swapped with the other two.
  EXPECT_EQ(saved["i"]["24"], (json{{"i", 24},
                                    {"c_s", 321},
                                    {"m_s_t", 321},
                                    {"m_s_a", 400},
                                    {"p_c", 0},
                                    {"d_s_p", false},
                                    {"p_i", {{"0", -1}, {"1", -1}, {"2", -1}, {"3", -1}, {"4", -1}}}}));
  EXPECT_EQ(saved["i"]["20"].count("p_i"), 0u);
  EXPECT_EQ(saved["i"]["30"]["e_i"], (json{{"h", -1}, {"r_t", -1}, {"r_d_c_e_s", -1}, {"rs_g", 0}}));
  // JSON text for this group would contain an opening brace, so its absence from the stored string
  // shows that the plain text was not written.
  EXPECT_EQ(common_lib::save_data::local_obj().load("d_d", "/", "e").find('{'), std::string::npos) << "ciphered";
  (void)records().reset();
  // The records were reset just before, so the equality below can only come from what was stored,
  // not from values still in memory.
  ASSERT_TRUE(group.load());
  EXPECT_EQ(group.make_info_obj(), saved);

  // A dragon record without "p_i" keeps its party; slot 7 of a five-slot party is ignored;
  // unknown and null members change nothing.
  const json partial = {{"i",
                         {{"23", {{"i", 23}, {"c_s", 4}}},
                          {"26", {{"i", 26}, {"p_i", {{"0", 5}, {"7", 9}}}}},
                          {"99", {{"i", 99}}},
                          {"25", nullptr}}}};
  ASSERT_TRUE(group.set_info(partial));
  EXPECT_EQ(*records().get_party_data(23), (std::vector<int32_t>{-1, 12, -1, -1, -1}));
  // Missing numbers are treated differently from a missing party: they load as 0, and the bests
  // are not raised to the loaded stage 4 as set_current_stage would do.
  EXPECT_EQ(stages(23), (std::vector<int>{4, 0, 0}));
  EXPECT_EQ(*records().get_party_data(26), (std::vector<int32_t>{5, -1, -1, -1, -1}));
  EXPECT_FALSE(records().get_item(23)->did_set_party());
  // The null entry leaves 25 exactly as the earlier load made it, instead of zeroing its stages as
  // an entry with absent numbers would.
  EXPECT_EQ(stages(25), (std::vector<int>{1, 1, 1}));
}

TEST_F(dungeon_records, each_opponent_replaces_the_whole_opponent_table) {
  auto& group = contents::dungeon::logic::data::save_data::getInstance();
  // The opponent document may be partial: a single slot of a single record is enough, and the
  // slots it does not name read -1.
  ASSERT_TRUE(group.set_info_enemy(json{{"i", {{"35", {{"p_i", {{"0", 44}}}}}}}}));
  EXPECT_EQ((*records().get_party_data_enemy(35))[0], 44);
  // The second opponent's document has no record 35: the first opponent's pet is gone.
  ASSERT_TRUE(group.set_info_enemy(json{{"i", {{"34", {{"p_i", {{"2", 7}}}}}}}}));
  EXPECT_EQ((*records().get_party_data_enemy(35))[0], -1);
  EXPECT_EQ((*records().get_party_data_enemy(34))[2], 7);
  EXPECT_EQ(records().get_party_data(34)->at(2), -1) << "the player's party is untouched";
  set_stage(34);
  // With stage 34 active, -1 stands for 34. Both calls must return the same party, not merely one
  // with equal contents.
  EXPECT_EQ(records().get_party_data_enemy(-1), records().get_party_data_enemy(34));
  EXPECT_TRUE(group.reset_info_enemy());
  EXPECT_EQ((*records().get_party_data_enemy(34))[2], -1);
  EXPECT_FALSE(group.set_info_enemy(json())) << "a null document changes nothing";
}

TEST_F(dungeon_records, copying_a_party_marks_it_set) {
  auto trial = records().get_item(26);
  const std::vector<int32_t> empty;
  // An empty source copies nothing and returns false, yet the party is still marked as set. A
  // caller cannot take false to mean that the record is unchanged.
  EXPECT_FALSE(trial->copy_party_data(&empty));
  EXPECT_TRUE(trial->did_set_party());
  const std::vector<int32_t> main = {3, -1, 8, 9, 1, 2};
  EXPECT_TRUE(trial->copy_party_data(&main));
  // The source has six slots and the target five, so the last pet, 2, is dropped. The -1 gap in
  // slot 1 is copied as it stands, without closing up.
  EXPECT_EQ(*trial->party_data(), (std::vector<int32_t>{3, -1, 8, 9, 1}));
  EXPECT_FALSE(records().get_item(20)->copy_party_data(&main)) << "no party";
}

TEST_F(dungeon_records, entry_levels_open_on_the_main_best_ever) {
  auto main = records().get_item(20);
  main->reset_stage(400, 400, 400);
  // The entry level of 25 is 400 and the best must be above it: 400 is refused, 401 gets in.
  EXPECT_FALSE(rules().is_enable_enter(25));
  main->reset_stage(401, 401, 401);
  EXPECT_TRUE(rules().is_enable_enter(25));
  main->reset_stage(1, 1, 1);
  EXPECT_FALSE(rules().is_enable_enter(34));
  EXPECT_TRUE(rules().is_enable_enter(23));
  EXPECT_TRUE(rules().is_enable_enter(22)) << "no record: no entry level";
  EXPECT_FALSE(rules().show_not_enable_popup(23)) << "nothing to show without an entry level";
  // A test build opens every dungeon whatever the best.
  ASSERT_TRUE(conf::select_mode(conf::MODE_LOCAL));
  // The main best is still 1 from the step above, so only the selected mode can have opened these
  // dungeons.
  EXPECT_TRUE(rules().is_enable_enter(25));
  EXPECT_TRUE(rules().is_enable_enter(34));
}

TEST_F(dungeon_records, leveled_dungeon_texts_tables_and_the_boss_converter) {
  auto dragon = records().get_item(23);
  // The shown level is one less than the stage: stage 1 gives 0 and stage 2 gives 1. At 0 the name
  // stands bare, without a level after it.
  EXPECT_EQ(rules().get_dungeon_story_lv_for_ui(23), 0);
  EXPECT_EQ(rules().str_dungeon_story_name_for_ui(23), records().get_name(23));
  dragon->reset_stage(2, 2, 2);
  EXPECT_EQ(rules().get_dungeon_story_lv_for_ui(23), 1);
  dragon->reset_stage(5, 5, 5);
  // Searching backwards from position 0 can only match at the start, so this asks whether the text
  // begins with the name and a space; what follows is left open.
  EXPECT_EQ(rules().str_dungeon_story_name_for_ui(23).rfind(records().get_name(23) + " ", 0), 0u);
  // No stage is active in this test, so -1 finds no dungeon and comes back as -1.
  EXPECT_EQ(rules().get_dungeon_story_lv_for_ui(-1), -1);

  EXPECT_DOUBLE_EQ(rules().get_ring_pet_grade_prob(1, 23), 0);
  // The three values fit 0.02 for each level above the first: level 1 gives 0, level 2 gives 0.02,
  // level 26 gives 25 * 0.02 = 0.5.
  EXPECT_DOUBLE_EQ(rules().get_ring_pet_grade_prob(2, 23), 0.02);
  EXPECT_DOUBLE_EQ(rules().get_ring_pet_grade_prob(26, 23), 0.5);
  EXPECT_EQ(rules().get_ring_pet_material_value(4, 3), 5);
  // Arguments outside the table give -1 rather than 0, so a caller must test for it before using
  // the value as an amount.
  EXPECT_EQ(rules().get_ring_pet_material_value(7, 1), -1);
  EXPECT_EQ(rules().get_ring_pet_material_value(3, 4), -1);
  EXPECT_EQ(rules().str_trial_phase(0), rules().str_trial_phase(5));
  EXPECT_NE(rules().str_trial_phase(1), rules().str_trial_phase(3));

  auto& bosses = logic::converter::boss::converter_boss_stage_lv_manager::getInstance();
  EXPECT_EQ(bosses.get_monster_index(400), 30);
  EXPECT_EQ(bosses.get_monster_index(900), 30);
  EXPECT_EQ(bosses.get_monster_index(2000), -1);
  EXPECT_EQ(bosses.get_monster_index(150), -1);
  // The two lookups are not inverses. Stages 400 and 900 both lead to monster 30, but 30 leads
  // back to 900 only.
  EXPECT_EQ(bosses.get_stage_lv(30), 900);
  EXPECT_EQ(bosses.get_stage_lv(14), 100);

  dragon->reset_stage(1, 1, 1);
  EXPECT_FALSE(rules().did_clear_dragon());
  records().get_item(20)->reset_stage(1001, 1001, 1001);
  EXPECT_TRUE(rules().is_enable_battle_dragon());
  // The main stage is still 1001; the answer turns to false only because 21 has begun and become
  // the normal dungeon.
  ASSERT_TRUE(records().set_current_stage(21, 1, false));
  EXPECT_FALSE(rules().is_enable_battle_dragon()) << "the normal dungeon is 21";
  dragon->reset_stage(2, 2, 2);
  EXPECT_TRUE(rules().did_clear_dragon());
}

TEST_F(dungeon_records, the_tower_restore_cuts_back_to_floor_1000) {
  auto tower = records().get_item(24);
  tower->reset_stage(1000, 1000, 1000);
  EXPECT_FALSE(rules().infinity_tower_restore());
  tower->reset_stage(1500, 1500, 1500);
  // Only the current floor is cut, from 1500 to 1000; both bests stay at 1500. At exactly 1000
  // there is nothing to cut and the call returns false.
  ASSERT_TRUE(rules().infinity_tower_restore());
  EXPECT_EQ(stages(24), (std::vector<int>{1000, 1500, 1500}));
}

TEST_F(dungeon_records, removals_spare_running_expeditions_and_the_first_expedition_decides) {
  ASSERT_TRUE(records().get_item(25)->party_info()->party_set(0, 3, true));
  ASSERT_TRUE(records().get_item(29)->party_info()->party_set(0, 3, true));
  ASSERT_TRUE(records().get_item(28)->party_info()->party_set(0, 3, true));
  const json running = {{"e_i", {{"r_t", 5000}}}};
  // Loads only the expedition part, so the pet placed in 28 just before stays in its slot while
  // the expedition counts as running.
  ASSERT_TRUE(records().get_item(28)->load(&running));
  // The walk follows table order and the first expedition holding the pet gives the answer. Record
  // 30 does not hold it, and 29 is idle, so the running 28 is not reached.
  EXPECT_FALSE(rules().is_party_expedition_already_start(3)) << "29 comes before 28 and is idle";
  EXPECT_EQ(rules().find_party_dungeon_all(3), 25);
  std::vector<json> refreshed;
  auto handle = platform::listen(
      obj::pet::logic::pet_manager::getInstance(), "refresh_party",
      [&refreshed](const platform::common_event& in_e) { refreshed.push_back(std::any_cast<json>(in_e.object_)); });
  ASSERT_TRUE(rules().party_remove_all(3));
  EXPECT_FALSE(records().is_party(25, 3));
  EXPECT_FALSE(records().is_party(29, 3));
  EXPECT_TRUE(records().is_party(28, 3)) << "its expedition runs";
  // One event goes out for each party the pet actually left, in table order, with -1 as its new
  // slot. The spared 28 sends none.
  EXPECT_EQ(refreshed, (std::vector<json>{{{"dungeon_index", 25}, {"party_index", -1}},
                                          {{"dungeon_index", 29}, {"party_index", -1}}}));
  // With 29 emptied, 28 is now the first expedition holding the pet, so the same question gets the
  // opposite answer.
  EXPECT_TRUE(rules().is_party_expedition_already_start(3));
  EXPECT_FALSE(rules().party_remove_all(3)) << "nothing left to remove";
}

TEST_F(dungeon_records, the_entry_fee_falls_back_to_its_price) {
  auto& wallet = logic::user::user_data::getInstance();
  EXPECT_FALSE(rules().use_admission_fee(false)) << "no price known";
  int shortage = 0;
  auto& shop = fake<fake_shop>();
  // The fake prices an entry at 200 of goods type 0, which the wallet keeps as gold. Until this
  // handler is set there is no price, and the fee is refused.
  shop.on_calc_product_cost_info = [](int32_t in_goods) -> std::optional<std::pair<int32_t, double>> {
    EXPECT_EQ(in_goods, dungeon_manager::GOODS_ADMISSION_FEE);
    return std::make_pair(0, 200.0);
  };
  shop.on_show_cost_shortage_popup = [&shortage](int32_t) { return ++shortage > 0; };
  // Free entries wait for server contents: offline the price is tested.
  ASSERT_TRUE(dungeon_cooltime_manager::getInstance().set_info(2, 5, 100));
  EXPECT_FALSE(rules().use_admission_fee(false));
  EXPECT_EQ(shortage, 1);
  ASSERT_TRUE(wallet.gold_add(250, "", false));
  // With false the call only asks whether the fee could be paid; with true it takes it, 250 - 200
  // = 50. The two free entries stay untouched because the price was used instead.
  EXPECT_TRUE(rules().use_admission_fee(false));
  EXPECT_DOUBLE_EQ(wallet.gold(), 250) << "a test pays nothing";
  EXPECT_TRUE(rules().use_admission_fee(true));
  EXPECT_DOUBLE_EQ(wallet.gold(), 50);
  EXPECT_EQ(dungeon_cooltime_manager::getInstance().count(), 2u);
}

TEST_F(dungeon_records, a_refresh_answer_sets_the_pool_and_the_refill_countdown) {
  auto& pool = dungeon_cooltime_manager::getInstance();
  EXPECT_EQ(pool.count(), 0u);
  EXPECT_EQ(pool.max_count(), 0u);
  EXPECT_FALSE(pool.is_enable_use());
  std::vector<double> sent;
  auto handle = platform::listen(
      pool, dungeon_cooltime_manager::EVENT_REFRESH,
      [&sent](const platform::common_event& in_e) { sent.push_back(std::any_cast<double>(in_e.object_)); });
  auto& connect = contents::dungeon::logic::dungeon_connect_manager::getInstance();
  // The fields after the status are the count, the maximum and the seconds already passed. The
  // event carries what is left of the refill: 30 * 60 - 600 = 1200.
  connect.on_cooltime_refresh({"ok", "2", "5", "600"});
  connect.on_cooltime_refresh({"ok", "2", "5", "600"});
  EXPECT_EQ(pool.count(), 2u);
  EXPECT_EQ(pool.max_count(), 5u);
  // A test build refills an entry every 5 minutes instead of every 30.
  ASSERT_TRUE(conf::select_mode(conf::MODE_LOCAL));
  // In this mode the refill is 5 * 60 = 300 seconds, so 100 passed leave 200.
  connect.on_cooltime_refresh({"ok", "2", "5", "100"});
  EXPECT_EQ(sent, (std::vector<double>{1200, 1200, 200})) << "every answer is sent, changed or not";
  // The pool holds 2 entries, so the refusal is not for lack of them, and a refused use must not
  // lower the count.
  EXPECT_FALSE(pool.use_count()) << "server contents unavailable";
  EXPECT_EQ(pool.count(), 2u);
}

}  // namespace
}  // namespace vesk::test
