// Save groups: the ciphered local record, the registry, the boot load, unreadable
// records, PvP copies and the game group's settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/save_data/local_obj.h"
#include "common_lib/save_data/save_data_abstract.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/save_group_rows.h"
#include "logic/save_data/util/util_save.h"
#include "platform/core/json_util.h"
#include "platform/core/trace.h"
#include "service_installer.h"
#include "support/server/net_test_env.h"
#include "support/test_save_group.h"

namespace vesk::test {
namespace {

using common_lib::save_data::local_obj;
using logic::save_data::save_data_manager;
using logic::save_data::info::save_obj_info_manager;
using logic::user::user_data;
using nlohmann::json;
using test::test_save_group;

common_lib::save_data::save_data_abstract& group(const std::string& in_key) {
  return *save_obj_info_manager::getInstance().get_item(in_key)->instance();
}

std::string stored(const std::string& in_data_name, const std::string& in_key = "e") {
  return local_obj().load(in_data_name, "/", in_key);
}

class save_groups : public net_test {
 protected:
  // Runs the boot's save-load step (the first time) or a fresh local load to its end
  // on the fake clock, one 1 ms step at a time.
  bool boot_load() {
    auto& boot = vesk::logic::game::boot_loader::getInstance();
    bool done = false;
    if (!boot.did_load_saved_data()) {
      save_data_manager::install_boot_loader();
      boot.set_state_data_load_complete();
      if (!boot.load_saved_data()) return false;
      for (int i = 0; i < 60 && !boot.did_load_saved_data(); ++i) advance(1);
      return boot.did_load_saved_data();
    }
    if (!save_data_manager::getInstance().load_data_from_local([&] { done = true; })) return false;
    for (int i = 0; i < 60 && !done; ++i) advance(1);
    return done;
  }
};

// The registry's rows are the game's fixed list, in its order; past the end there is none.
TEST(save_registry, rows_are_the_fixed_list_in_registry_order) {
  const auto& reg = save_obj_info_manager::getInstance();
  std::vector<std::string> keys, pinned;
  for (const auto& item : reg.items()) keys.push_back(item.key());
  for (const auto& row : save_group_rows) pinned.push_back(row.key);
  EXPECT_EQ(keys, pinned);
  for (const auto& row : save_group_rows) {
    const auto* item = reg.get_item(row.key);
    if (!item) continue;  // named above
    EXPECT_EQ(item->data_name(), row.record) << row.key;
    EXPECT_EQ(item->has_enemy(), row.opponent_copy) << row.key;
  }
  for (std::size_t i = 0; i < reg.items().size(); ++i) EXPECT_EQ(reg.get_item_using_index(i), &reg.items()[i]);
  EXPECT_EQ(reg.get_item(""), nullptr);
  EXPECT_EQ(reg.get_item("nope"), nullptr);
  EXPECT_EQ(reg.get_item_using_index(reg.items().size()), nullptr);
}

// With the real installers every row holds its feature's own group, of the row's record
// name, no bind is refused and nothing is traced as unbound. A bind that finds no row of its
// key, or a row of another record name, is refused, traced as an error naming the key and the
// group's record, and kept in the refusals.
TEST(save_registry, features_bind_their_own_groups_to_every_row) {
  auto& reg = save_obj_info_manager::getInstance();
  std::vector<std::string> lines;
  platform::set_trace_sink([&lines](const std::string& in_line) { lines.push_back(in_line); });
  reg.forget_refused_binds();
  vesk::service_installer::install();
  platform::set_trace_sink(nullptr);
  for (const auto& line : lines) {
    EXPECT_EQ(line.find("no save group bound"), std::string::npos) << line;
    EXPECT_EQ(line.find("bind refused"), std::string::npos) << line;
  }
  EXPECT_EQ(reg.refused_binds(), std::vector<std::string>{});
  EXPECT_EQ(reg.report_unbound(), std::vector<std::string>{});
  for (const auto& item : reg.items()) {
    ASSERT_NE(item.instance(), nullptr) << item.key();
    EXPECT_EQ(item.instance()->data_name(), item.data_name()) << item.key();
    EXPECT_EQ(dynamic_cast<test_save_group*>(item.instance()), nullptr) << item.key();
  }

  auto* hero = reg.get_item("hero")->instance();
  test_save_group wrong("not_hero_data", true);
  test_save_group no_row("new_data", false);
  lines.clear();
  platform::set_trace_sink([&lines](const std::string& in_line) { lines.push_back(in_line); });
  EXPECT_FALSE(reg.bind("hero", wrong));
  EXPECT_FALSE(reg.bind("new_group", no_row));
  platform::set_trace_sink(nullptr);
  EXPECT_EQ(reg.refused_binds(), (std::vector<std::string>{"hero not_hero_data", "new_group new_data"}));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("bind refused : hero not_hero_data (the row's record is hero_data)"), std::string::npos)
      << lines[0];
  EXPECT_NE(lines[1].find("bind refused : new_group new_data (no row holds the key)"), std::string::npos) << lines[1];
  reg.forget_refused_binds();
  EXPECT_EQ(reg.get_item("hero")->instance(), hero);
  test_save_group same_record("hero_data", true);
  ASSERT_TRUE(reg.bind("hero", same_record));
  EXPECT_EQ(reg.get_item("hero")->instance(), &same_record);
  EXPECT_EQ(reg.items()[13].key(), "hero");  // the order stays
  ASSERT_TRUE(reg.bind("hero", *hero));
}

// Without the features only the core's own rows are bound: every other row is traced as
// an error naming its key and record, and the walks pass over it.
TEST(save_registry_death_test, rows_no_feature_binds_are_traced_by_key) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: no installer has run
  EXPECT_EXIT(
      {
        auto& reg = save_obj_info_manager::getInstance();
        std::vector<std::string> lines;
        platform::set_trace_sink([&lines](const std::string& in_line) { lines.push_back(in_line); });
        const auto keys = reg.report_unbound();
        platform::set_trace_sink(nullptr);
        const auto has = [&keys](const char* in_key) {
          return std::find(keys.begin(), keys.end(), in_key) != keys.end();
        };
        const bool traced = std::any_of(lines.begin(), lines.end(), [](const std::string& in_line) {
          return in_line.find("soul_stone") != std::string::npos && in_line.find("bol_s") != std::string::npos;
        });
        // The upload and the opponent's copy pass over the unbound rows.
        const bool document_skips =
            logic::save_data::util::util_save::build_document_text().find("soul_stone") == std::string::npos;
        auto& mgr = save_data_manager::getInstance();
        const bool opponent_taken =
            mgr.set_enemy_info(json{{"soul_stone", {{"i", json::object()}}}}) && mgr.reset_enemy_info();
        // Every row but the core's own three (user, game, ad).
        const std::size_t unbound = save_group_count - 3;
        const bool ok = keys.size() == unbound && lines.size() == unbound && has("soul_stone") && !has("user") &&
                        traced && document_skips && opponent_taken;
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(save_groups, local_record_round_trip_through_the_cipher) {
  auto& user = user_data::getInstance();
  auto& game = logic::game::save_data::getInstance();
  auto& user_group = *save_obj_info_manager::getInstance().get_item("user")->instance();
  // Before the boot load unforced saves write nothing; forced ones do.
  user.set_uid("t0000000000000042");
  EXPECT_EQ(stored("user_data"), "");
  EXPECT_TRUE(user_group.save(true));
  EXPECT_NE(stored("user_data"), "");

  ASSERT_TRUE(boot_load());
  user.set_save_version(9);
  ASSERT_TRUE(user.gold_add(1234, "test", true));
  game.set_use_effect(false);
  game.set_str_game_version("1.7.18");

  // The stored property is the cipher text of the info object's JSON.
  const std::string e = stored("game_data");
  json plain;
  ASSERT_TRUE(platform::parse_json(logic::util::util_crypt::getInstance().decrypt(e), plain));
  EXPECT_EQ(plain["u_f"], false);
  EXPECT_EQ(plain["g_v"], "1.7.18");
  EXPECT_EQ(e.find('{'), std::string::npos);

  const json user_before = user.save_data();
  user.clear();
  game.clear();
  ASSERT_TRUE(boot_load());
  EXPECT_EQ(user.save_data(), user_before);
  EXPECT_EQ(user.uid(), "t0000000000000042");
  EXPECT_FALSE(game.use_effect());
  EXPECT_EQ(game.str_game_version(), "1.7.18");
}

TEST_F(save_groups, boot_load_is_one_group_per_millisecond) {
  bool done = false;
  ASSERT_TRUE(save_data_manager::getInstance().load_data_from_local([&] { done = true; }));
  for (std::size_t i = 1; i < save_group_count; ++i) advance(1);
  EXPECT_FALSE(done) << "one group a millisecond: the last loads " << save_group_count - 1 << " ms after the first";
  advance(1);
  EXPECT_TRUE(done) << "the callback runs 1 ms after the last group";
  EXPECT_FALSE(save_data_manager::getInstance().load_data_from_local(nullptr));
}

TEST_F(save_groups, local_load_cleared_midway_stops_and_never_calls_back) {
  bool done = false;
  ASSERT_TRUE(save_data_manager::getInstance().load_data_from_local([&] { done = true; }));
  advance(10);
  // The clear drops the loader the chain runs on while its next step is still queued.
  save_data_manager::getInstance().clear();
  for (int i = 0; i < 60; ++i) advance(1);
  EXPECT_FALSE(done);
}

TEST_F(save_groups, unreadable_record_is_kept_never_overwritten_nor_uploaded) {
  // A record that is not cipher text (a group still kept as loaded) and one whose JSON is
  // cut short (a group its feature binds).
  const std::string bad_cipher = "@@not-base64@@";
  const std::string bad_json = logic::util::util_crypt::getInstance().encrypt("{\"i\":{\"0\":");
  ASSERT_TRUE(local_obj().save("du_ta", "/", "e", bad_cipher));
  ASSERT_TRUE(local_obj().save("du_b_d", "/", "e", bad_json));

  std::vector<std::vector<std::string>> told;
  auto h = platform::listen(logic::game::game_manager::getInstance(), save_data_manager::EVENT_SAVE_DATA_UNREADABLE,
                            [&](const platform::common_event& ev) {
                              auto* keys = common_lib::event::event_data_as<std::vector<std::string>>(ev);
                              told.push_back(keys ? *keys : std::vector<std::string>{});
                            });
  // The boot's save-load step, with the loader this package installs.
  auto& boot = vesk::logic::game::boot_loader::getInstance();
  ASSERT_TRUE(boot_load());
  EXPECT_FALSE(boot.is_save_group_readable("dungeon_ta"));
  EXPECT_FALSE(boot.is_save_group_readable("dungeon_b"));
  EXPECT_TRUE(boot.is_save_group_readable("pvp_shop"));
  EXPECT_TRUE(group("dungeon_ta").is_unreadable());
  EXPECT_TRUE(group("dungeon_b").is_unreadable());
  EXPECT_FALSE(group("pvp_shop").is_unreadable());
  ASSERT_EQ(told.size(), 1u) << "told once";
  EXPECT_EQ(told[0], (std::vector<std::string>{"dungeon_b", "dungeon_ta"}));
  // The raw text is kept aside, and the record itself is never replaced by defaults.
  EXPECT_EQ(stored("du_ta", "e_unreadable"), bad_cipher);
  EXPECT_EQ(group("dungeon_ta").unreadable_text(), bad_cipher);
  EXPECT_FALSE(group("dungeon_ta").save());
  EXPECT_FALSE(group("dungeon_ta").save(true));
  EXPECT_FALSE(group("dungeon_b").save(true));
  EXPECT_EQ(stored("du_ta"), bad_cipher);
  EXPECT_EQ(stored("du_b_d"), bad_json);
  // No upload while a group is unreadable.
  EXPECT_FALSE(save_data_manager::getInstance().save_data_to_server(true));
  ASSERT_TRUE(boot_load());
  EXPECT_EQ(told.size(), 1u) << "not told again in the same run";
  // A valid record (a download) ends the state and may be saved.
  const json good = {{"i", {{"5", {{"l", 1}}}}}};
  EXPECT_TRUE(group("dungeon_ta").load_using_obj(&good));
  EXPECT_FALSE(group("dungeon_ta").is_unreadable());
  EXPECT_TRUE(group("dungeon_ta").save(true));
  EXPECT_EQ(stored("du_ta", "e_unreadable"), bad_cipher) << "the kept-aside copy stays";
}

TEST_F(save_groups, pvp_copies_only_for_present_keys_and_never_mixed) {
  auto& mgr = save_data_manager::getInstance();
  auto& ring_pets = contents::equipment::logic::ring_pet::info::ring_pet_info_manager::getInstance();
  const auto opponent = [](int in_index) {
    return json{{"ring_pet", {{"i", {{std::to_string(in_index), {{"in_i", in_index}, {"e_i", 0}, {"l", 1}}}}}}},
                {"dungeon_ta", {{"i", {{"t", 1}}}}}};
  };
  ASSERT_TRUE(mgr.set_enemy_info(opponent(3)));
  EXPECT_TRUE(ring_pets.get_info_enemy_using_inventory_index(3));
  ASSERT_TRUE(mgr.set_enemy_info(json{{"dungeon_ta", {{"i", {{"t", 2}}}}}}));
  EXPECT_FALSE(ring_pets.get_info_enemy_using_inventory_index(3)) << "no copy of the previous opponent is kept";
  ASSERT_TRUE(mgr.set_enemy_info(opponent(4)));
  EXPECT_FALSE(ring_pets.get_info_enemy_using_inventory_index(3));
  EXPECT_TRUE(ring_pets.get_info_enemy_using_inventory_index(4));
  EXPECT_TRUE(mgr.reset_enemy_info());
  EXPECT_FALSE(ring_pets.get_info_enemy_using_inventory_index(4));
  EXPECT_FALSE(ring_pets.get_info_using_inventory_index(4)) << "the player's own inventory is untouched";
  EXPECT_EQ(stored("ring_pet_data"), "") << "opponent records are never stored";
}

TEST_F(save_groups, game_group_defaults_setters_and_reset) {
  auto& game = logic::game::save_data::getInstance();
  ASSERT_TRUE(game.set_info(json{{"u_b", false}, {"p_r_r", "x"}, {"g_v", "1.7.10"}}));
  EXPECT_FALSE(game.use_bgm());
  EXPECT_TRUE(game.use_effect()) << "a missing member takes its default";
  EXPECT_EQ(game.pvp_result_reserved(), 0) << "text that is not a number reads as 0";
  EXPECT_EQ(game.game_speed_buff_type(), -1) << "a record from before the speed buff: no buff";
  EXPECT_EQ(game.game_speed_buff_remain_time(), 0);

  ASSERT_TRUE(boot_load());
  const std::string before = stored("game_data");
  game.set_use_bgm(false);
  EXPECT_EQ(stored("game_data"), before) << "setting the value it already has writes nothing";

  int control_events = 0;
  auto h = platform::listen(logic::game::game_manager::getInstance(), "event_refresh_control_type",
                            [&](const platform::common_event&) { ++control_events; });
  game.set_control_type(-1);
  EXPECT_EQ(control_events, 0);
  game.set_control_type(1);
  EXPECT_EQ(control_events, 1);

  ASSERT_TRUE(game.game_speed_buff(2, 900));
  game.set_pvp_result_reserved(1);
  ASSERT_TRUE(game.reset(true));
  json plain;
  ASSERT_TRUE(platform::parse_json(logic::util::util_crypt::getInstance().decrypt(stored("game_data")), plain));
  EXPECT_EQ(plain["p_r_r"], -1);
  EXPECT_EQ(plain["gs_ty"], -1);
  EXPECT_EQ(plain["gs_ti"], 0);
  EXPECT_EQ(plain["u_b"], false);
  EXPECT_EQ(plain["g_v"], "1.7.10");
}

TEST_F(save_groups, ad_and_user_groups_wrap_their_records) {
  auto& ad_group = *save_obj_info_manager::getInstance().get_item("ad")->instance();
  const json obj = {{"i", {{"3", 1234.5}, {"0", 99}}}};
  ASSERT_TRUE(ad_group.load_using_obj(&obj));
  EXPECT_EQ(ad_group.make_info()["i"]["3"], 1234.5);
  EXPECT_EQ(ad_group.make_info()["i"]["0"], 99);
  auto& user_group = *save_obj_info_manager::getInstance().get_item("user")->instance();
  const json no_i = json::object();
  EXPECT_TRUE(user_group.load_using_obj(&no_i)) << "a user object without i loads nothing and answers true";
  EXPECT_TRUE(user_group.make_info().contains("i"));
}

TEST_F(save_groups, a_user_record_with_fields_of_other_kinds_is_kept_aside) {
  auto& user = user_data::getInstance();
  auto& group = *save_obj_info_manager::getInstance().get_item("user")->instance();
  struct row {
    const char* what;
    json record;
  };
  const std::vector<row> rows = {
      {"uid as a number", {{"i", {{"uid", 1000000000000001}, {"s_v", 3}, {"g", 50}}}}},
      {"save version as text", {{"i", {{"uid", "t1000000000000001"}, {"s_v", "3"}}}}},
      {"gold as text", {{"i", {{"uid", "t1000000000000001"}, {"g", "50"}}}}},
      {"flag as a number", {{"i", {{"uid", "t1000000000000001"}, {"is_s_f", 1}}}}},
      {"record not an object", {{"i", json::array({1, 2})}}},
  };
  for (const auto& r : rows) {
    group.clear_unreadable();
    user.clear();
    user.set_uid("t5555000000000000");
    const std::string text = logic::util::util_crypt::getInstance().encrypt(platform::dump_json(r.record));
    ASSERT_TRUE(local_obj().save("user_data", "/", "e", text));
    EXPECT_FALSE(group.load()) << r.what;
    EXPECT_TRUE(group.is_unreadable()) << r.what;
    EXPECT_EQ(user.uid(), "t5555000000000000") << r.what << ": nothing of the record is taken";
    EXPECT_EQ(stored("user_data", "e_unreadable"), text) << r.what;
    user.set_uid("t6666000000000000");
    EXPECT_EQ(stored("user_data"), text) << r.what << ": never overwritten";
    EXPECT_FALSE(save_data_manager::getInstance().save_data_to_server(true)) << r.what << ": never uploaded";
  }
  // The same fields with the kinds the game writes load.
  group.clear_unreadable();
  const json good = {
      {"i", {{"uid", "t1000000000000001"}, {"s_v", 3}, {"g", 50}, {"is_s_f", false}, {"l_s_t", nullptr}}}};
  ASSERT_TRUE(local_obj().save("user_data", "/", "e",
                               logic::util::util_crypt::getInstance().encrypt(platform::dump_json(good))));
  EXPECT_TRUE(group.load());
  EXPECT_FALSE(group.is_unreadable());
  EXPECT_EQ(user.uid(), "t1000000000000001");
  EXPECT_EQ(user.gold(), 50);
}

}  // namespace
}  // namespace vesk::test
