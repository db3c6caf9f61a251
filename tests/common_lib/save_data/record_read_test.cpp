// How save groups read their records: the typed reader's kinds and ranges, records of
// the wrong kinds kept aside as unreadable (defaults in memory, never overwritten), and
// tampered values clamped so that nothing at boot walks them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/save_data/group_records.h"
#include "common_lib/save_data/local_obj.h"
#include "common_lib/save_data/record_reader.h"
#include "contents/dungeon/logic/dungeon_bolteron/dungeon_bolteron_manager.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_info_manager.h"
#include "contents/expedition/api/expedition_info.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/util/util_save.h"
#include "logic/util/util_crypt.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/unit/info/unit_berry_info.h"
#include "platform/core/json_util.h"
#include "platform/core/storage.h"
#include "support/harness.h"
#include "support/server/net_test_env.h"

namespace vesk::test {
namespace {

using common_lib::save_data::local_obj;
using common_lib::save_data::record_reader;
using logic::save_data::save_data_manager;
using logic::save_data::info::save_obj_info_manager;
using nlohmann::json;

TEST(record_reader, reads_kinds_and_clamps_ranges) {
  const json rec = {{"n", 7},    {"f", 3.0}, {"half", 2.5},     {"big", 1e20},      {"neg", -5},       {"s", "six"},
                    {"b", true}, {"one", 1}, {"null", nullptr}, {"u", 4294967295u}, {"o", {{"x", 1}}}, {"a", {1, 2}}};
  struct int_case {
    const char* key;
    int32_t want;
    bool ok;
  };
  const int_case ints[] = {{"n", 7, true},     {"f", 3, true},   {"missing", -1, true}, {"null", -1, true},
                           {"big", 100, true}, {"neg", 0, true}, {"u", 100, true},      {"half", -1, false},
                           {"s", -1, false},   {"b", -1, false}, {"o", -1, false}};
  for (const auto& c : ints) {
    record_reader r(rec);
    EXPECT_EQ(r.get_int(c.key, -1, 0, 100), c.want) << c.key;
    EXPECT_EQ(r.ok(), c.ok) << c.key;
  }
  record_reader r(rec);
  EXPECT_EQ(r.get_num("half", 0, 0, 2), 2);
  EXPECT_TRUE(r.get_bool("b", false));
  EXPECT_EQ(r.get_str("s"), "six");
  EXPECT_NE(r.get_object("o"), nullptr);
  EXPECT_NE(r.get_array("a"), nullptr);
  EXPECT_TRUE(r.ok());
  // Kinds the game never writes for these fields.
  for (auto read :
       std::vector<bool (*)(record_reader&)>{[](record_reader& x) { return (void)x.get_bool("one", false), x.ok(); },
                                             [](record_reader& x) { return (void)x.get_str("n"), x.ok(); },
                                             [](record_reader& x) { return (void)x.get_num("s", 0), x.ok(); },
                                             [](record_reader& x) { return (void)x.get_object("a"), x.ok(); },
                                             [](record_reader& x) { return (void)x.get_array("o"), x.ok(); }}) {
    record_reader bad(rec);
    EXPECT_FALSE(read(bad));
    EXPECT_FALSE(bad.why().empty());
  }
  int32_t v = 0;
  for (const char* key : {"", "-1", " 12", "12abc", "99999999999", "1e3"}) {
    record_reader keys(rec);
    EXPECT_FALSE(keys.read_key(key, 0, record_reader::I32_MAX, v)) << key;
  }
  record_reader keys(rec);
  EXPECT_TRUE(keys.read_key("2147483647", 0, record_reader::I32_MAX, v));
  EXPECT_EQ(v, 2147483647);
  EXPECT_FALSE(record_reader(json(5)).ok()) << "a record that is no object";
  EXPECT_TRUE(record_reader(nullptr).ok());
}

using record_read = net_test;

// Each group's record with one field of the wrong kind: kept aside whole, defaults in
// memory, never written over.
TEST_F(record_read, a_record_with_a_field_of_the_wrong_kind_is_kept_aside) {
  struct row {
    const char* key;
    const char* data_name;
    json record;
  };
  const std::vector<row> rows = {
      {"dungeon", "d_d", {{"i", {{"20", {{"i", 20}, {"c_s", "six"}, {"m_s_t", 30}, {"m_s_a", 30}}}}}}},
      {"dungeon", "d_d", {{"i", {{"twenty", {{"i", 20}, {"c_s", 6}}}}}}},
      {"hero", "hero_data", {{"i", {{"l", "ten"}, {"r_l", 3}}}}},
      {"hero", "hero_data", {{"i", {{"l", 10}, {"b_i", {{"a_a", "lots"}}}}}}},
      {"skill", "skill_data", {{"i", {{"3", {{"l", "three"}}}}}}},
      {"skill", "skill_data", {{"i", {{"3x", {{"l", 3}}}}}}},
      {"skill_set", "sk_s_d", {{"i", {{"0", {{"s_i", {{"0", 1.5}}}}}}}}},
      {"pet_v2", "pet_data", {{"i", {{"0", {{"i", 0}, {"st", "five"}, {"l", 3}}}}}}},
      {"pet_v2", "pet_data", {{"i", {{"0", 7}}}}},
      {"pet_party", "p_p_d", {{"i", {{"0", {{"0", "pet"}}}}}}},
      {"pet_party", "p_p_d", {{"i", json::object()}, {"e_i", {{"c_p_", true}}}}},
      {"pet_free", "pet_free_data", {{"i", {{"0", {{"t", 1}, {"c", "2"}}}}}}},
      {"pet_fix_free", "pet_fix_free_data", {{"i", {{"0", {{"c", json::array()}}}}}}},
      {"skill_etc", "skill_etc_data", {{"h_ps", 1}}},
      {"animal", "animal_data", {{"i", {{"0", {{"i", 0}, {"l", "max"}}}}}}},
      {"animal_shop", "animal_shop_data", {{"i", {{"0", {{"a_i", 1}, {"d_b", "yes"}}}}}}},
      {"monster", "monster_data", {{"i", {{"5", "many"}}}}},
      {"ad", "ad_cooltime_data", {{"i", {{"3", "soon"}}}}},
      {"user", "user_data", {{"i", {{"uid", "t1000000000000001"}, {"s_v", true}}}}},
      // Ring pets, equipment and pet decks: a wrong kind or a record under a key that is
      // no index used to drop that one record silently, and the group was then saved
      // and uploaded without it.
      {"ring_pet", "ring_pet_data", {{"i", {{"0", {{"in_i", 0}, {"e_i", 0}, {"l", "five"}}}}}}},
      {"ring_pet", "ring_pet_data", {{"i", {{"-1", {{"in_i", 1}, {"e_i", 0}, {"l", 1}}}}}}},
      {"ring_pet", "ring_pet_data", {{"i", {{"0", {{"in_i", -4}, {"e_i", 0}}}}}}},
      {"equip_ring", "equipment_ring_data", {{"i", {{"-2", {{"in_i", 2}, {"e_i", 0}}}}}}},
      {"equip_weapon", "equipment_weapon_data", {{"i", {{"0", {{"in_i", 0}, {"e_i", 0}, {"l", "two"}}}}}}},
      {"pet_deck", "pet_deck_data", {{"i", {{"-1", {{"i", 1}}}}}}},
      {"pet_deck", "pet_deck_data", {{"i", {{"0", {{"i", "zero"}}}}}}},
      {"pet_deck", "pet_deck_data", {{"i", {{"0", 3}}}}},
      // Records below the top level: each was once replaced or dropped without a word,
      // then saved and uploaded.
      {"pet_deck", "pet_deck_data", {{"i", {{"0", {{"i", 0}}}, {"1", nullptr}}}}},
      {"ring_pet",
       "ring_pet_data",
       {{"i", {{"0", {{"in_i", 0}, {"e_i", 0}, {"s", {{"0", {{"i", 1}, {"v", "big"}}}}}}}}}}},
      {"ring_pet",
       "ring_pet_data",
       {{"i", {{"0", {{"in_i", 0}, {"e_i", 0}, {"s", {{"0", {{"i", 1.5}, {"v", 2}}}}}}}}}}},
      {"ring_pet", "ring_pet_data", {{"i", {{"0", {{"in_i", 0}, {"e_i", 0}, {"s", {{"-1", {{"i", 1}, {"v", 2}}}}}}}}}}},
      {"ring_pet",
       "ring_pet_data",
       {{"i", {{"0", {{"in_i", 0}, {"e_i", 0}, {"a", {{"0", {{"i", "x"}, {"p", 1}}}}}}}}}}},
      {"equip_weapon", "equipment_weapon_data", {{"i", {{"0", {{"in_i", 0}, {"e_i", 0}, {"s", {{"0", 5}}}}}}}}},
      {"equip_weapon",
       "equipment_weapon_data",
       {{"i", {{"0", {{"in_i", 0}, {"e_i", 0}, {"a", {{"0", {{"i", 3}, {"p", "half"}}}}}}}}}}},
      {"equip_weapon", "equipment_weapon_data", {{"i", {{"0", {{"in_i", 0}, {"e_i", 0}, {"a", {{"0", nullptr}}}}}}}}},
      {"reward", "reward_box_data", {{"i", {{"0", {{"i", 0}, {"g", 0}, {"c", "soon"}}}}}}},
      {"reward", "reward_box_data", {{"i", {{"0", {{"i", 0}, {"g", 7}, {"c", -1}}}}}}},
      {"reward", "reward_box_data", {{"i", {{"-1", {{"i", 0}, {"g", 0}, {"c", -1}}}}}}},
      {"reward_box", "reward_box_etc_data", {{"m_c", "many"}}},
      {"dungeon_ta", "du_ta", {{"i", {{"r_m", 50}, {"f_c", "two"}}}}},
      {"dungeon_b", "du_b_d", {{"i", {{"r_c", 2}, {"r_ss", "lots"}}}}},
      {"dungeon_b", "du_b_d", {{"i", {{"e_r", 1}}}}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.record.dump());
    auto& g = group(r.key);
    reset_net_singletons();
    g.clear_unreadable();
    const json defaults = g.make_info();
    const std::string text = store(r.data_name, r.record);
    EXPECT_FALSE(g.load());
    EXPECT_TRUE(g.is_unreadable());
    EXPECT_EQ(g.make_info(), defaults) << "nothing of the record is taken";
    EXPECT_FALSE(g.save(true)) << "never written over";
    EXPECT_EQ(local_obj().load(r.data_name, "/", "e"), text);
    EXPECT_EQ(local_obj().load(r.data_name, "/", "e_unreadable"), text);
    EXPECT_FALSE(save_data_manager::getInstance().save_data_to_server(true)) << "nothing is uploaded";
    g.clear_unreadable();
  }
  // With every group read, the same upload starts.
  reset_net_singletons();
  EXPECT_TRUE(save_data_manager::getInstance().save_data_to_server(true));
}

// Valid records with the nested parts the strict readers read (stats, abilities, boxes,
// the time attack, bolteron, decks, an expedition) are written back byte for byte.
TEST_F(record_read, valid_nested_records_are_written_back_as_they_were) {
  const json ring_pet = {{"a", {{"0", {{"c", 3.5}, {"d", -1.0}, {"i", 12}, {"p", 0.5}, {"r", 0.25}}}}},
                         {"e_i", 0},
                         {"i_l", true},
                         {"in_i", 0},
                         {"l", 3},
                         {"s", {{"0", {{"i", 1}, {"v", 2.5}}}, {"1", {{"i", 4}, {"v", 0.125}}}}}};
  const json weapon = {{"a", nullptr}, {"e_i", 2}, {"i_l", false},
                       {"in_i", 1},    {"l", 0},   {"s", {{"0", {{"i", 0}, {"v", 31.0}}}}}};
  struct row {
    const char* key;
    const char* data_name;
    json record;
  };
  std::vector<row> rows = {
      {"ring_pet", "ring_pet_data", {{"i", {{"0", ring_pet}}}}},
      {"equip_weapon", "equipment_weapon_data", {{"i", {{"1", weapon}}}}},
      {"reward",
       "reward_box_data",
       {{"i", {{"0", {{"c", -1.0}, {"g", 1}, {"i", 0}}}, {"5", {{"c", 1.5e9}, {"g", 0}, {"i", 5}}}}}}},
      {"reward_box", "reward_box_etc_data", {{"m_c", 18}}},
      {"dungeon_ta", "du_ta", {{"i", {{"f_c", 4}, {"r_hp", 0.25}, {"r_m", 120}, {"r_tw", 80}}}}},
      {"dungeon_b", "du_b_d", {{"i", {{"e_r", false}, {"r_c", 2}, {"r_ss", 340}}}}},
      {"pet_deck", "pet_deck_data", {{"i", {{"0", {{"i", 0}}}, {"3", {{"i", 3}}}}}}},
  };
  // The dungeon group writes every dungeon: its defaults with a running expedition.
  json dungeons = group("dungeon").make_info();
  ASSERT_TRUE(dungeons["i"]["30"]["e_i"].is_object()) << dungeons.dump();
  dungeons["i"]["30"]["e_i"] = {{"h", 7.0e13}, {"r_d_c_e_s", 1.7e9}, {"r_t", 1.7e12}, {"rs_g", 4775000.0}};
  rows.push_back({"dungeon", "d_d", dungeons});
  for (const auto& r : rows) {
    SCOPED_TRACE(r.key);
    reset_net_singletons();
    store(r.data_name, r.record);
    ASSERT_TRUE(group(r.key).load());
    ASSERT_TRUE(group(r.key).save(true));
    EXPECT_EQ(logic::util::util_crypt::getInstance().decrypt(local_obj().load(r.data_name, "/", "e")),
              platform::dump_json(r.record));
  }
}

// Counts below the top level out of their range are held to it: the time attack's free
// games to 0-10, an expedition's boss hp and reserved gold to finite bounds (1e308 once
// stayed as it was, and a little more became infinity).
TEST_F(record_read, nested_values_out_of_range_are_held_to_their_range) {
  using contents::dungeon::logic::dungeon_time_attack::dungeon_time_attack_info_manager;
  using contents::expedition::api::expedition_info;
  for (const auto& [value, want] : std::vector<std::pair<json, int32_t>>{{2147483647, 10}, {-5, 0}, {7, 7}}) {
    store("du_ta", {{"i", {{"f_c", value}, {"r_m", 90}}}});
    ASSERT_TRUE(group("dungeon_ta").load()) << value;
    EXPECT_EQ(dungeon_time_attack_info_manager::getInstance().free_count(), want) << value;
    EXPECT_EQ(dungeon_time_attack_info_manager::getInstance().record_max(), 90) << "the best record stays";
    ASSERT_TRUE(group("dungeon_ta").save(true));
    EXPECT_EQ(stored("du_ta")["i"]["f_c"], want);
  }
  json dungeons = group("dungeon").make_info();
  dungeons["i"]["30"]["e_i"] = {{"h", 1e308}, {"r_t", 1.7e12}, {"r_d_c_e_s", 1.7e9}, {"rs_g", 1e308}};
  store("d_d", dungeons);
  ASSERT_TRUE(group("dungeon").load());
  const auto stage = contents::dungeon::logic::dungeon_info_manager::getInstance().get_item(30);
  ASSERT_NE(stage, nullptr);
  ASSERT_NE(stage->expedition_info(), nullptr);
  EXPECT_EQ(stage->expedition_info()->hp(), expedition_info::HP_MAX);
  EXPECT_EQ(stage->expedition_info()->reserved_gold(), expedition_info::RESERVED_GOLD_MAX);
  ASSERT_TRUE(group("dungeon").save(true));
  const json written = stored("d_d")["i"]["30"]["e_i"];
  EXPECT_EQ(written["h"], expedition_info::HP_MAX) << written.dump();
  EXPECT_EQ(written["rs_g"], expedition_info::RESERVED_GOLD_MAX) << written.dump();
}

// Values past what the game reaches, held on load (or, for a pet the player does not
// own, by the login repair once every group has loaded) and so written back and uploaded
// held: party slots naming no pet of the table or an unowned one, a deck entry naming
// another deck, the bolteron reserve and return count, an expedition's stored moments.
TEST_F(record_read, values_past_their_range_are_held_written_back_and_uploaded_held) {
  using contents::dungeon::logic::dungeon_bolteron_manager;
  using contents::expedition::api::expedition_info;
  constexpr int32_t FAR_PAST_RANGE = 2147483647;
  // Pet 0 is owned, pet 5 is in the table but not owned.
  const json pets = {{"i", {{"0", {{"i", 0}, {"st", 1}, {"l", 1}}}}}};
  store("pet_data", pets);
  ASSERT_TRUE(group("pet_v2").load());
  json dungeons = group("dungeon").make_info();
  ASSERT_TRUE(dungeons["i"]["30"].contains("p_i")) << "the gold room fields a party";
  auto dungeon = [&](const json& in_party, const json& in_expedition) {
    json out = dungeons;
    out["i"]["30"]["p_i"].update(in_party);
    out["i"]["30"]["e_i"].update(in_expedition);
    return out;
  };
  struct row {
    const char* what;
    const char* key;
    const char* data_name;
    json record;
    const char* field;  // JSON pointer into the group object
    json want;
    bool by_login_repair;
  };
  const row rows[] = {
      {"pet party slot past the table",
       "pet_party",
       "p_p_d",
       {{"i", {{"0", {{"0", 0}, {"1", FAR_PAST_RANGE}}}}}, {"e_i", {{"c_p_", 0}}}},
       "/i/0/1",
       -1,
       false},
      {"pet party slot of an unowned pet",
       "pet_party",
       "p_p_d",
       {{"i", {{"0", {{"0", 0}, {"1", 5}}}}}, {"e_i", {{"c_p_", 0}}}},
       "/i/0/1",
       -1,
       true},
      {"pet party slot of an owned pet",
       "pet_party",
       "p_p_d",
       {{"i", {{"0", {{"0", 0}, {"1", 5}}}}}, {"e_i", {{"c_p_", 0}}}},
       "/i/0/0",
       0,
       true},
      {"dungeon party slot past the table", "dungeon", "d_d", dungeon({{"0", FAR_PAST_RANGE}}, json::object()),
       "/i/30/p_i/0", -1, false},
      {"dungeon party slot of an unowned pet", "dungeon", "d_d", dungeon({{"0", 5}, {"1", 0}}, json::object()),
       "/i/30/p_i/0", -1, true},
      {"dungeon party slot of an owned pet", "dungeon", "d_d", dungeon({{"0", 5}, {"1", 0}}, json::object()),
       "/i/30/p_i/1", 0, true},
      {"deck entry naming another deck",
       "pet_deck",
       "pet_deck_data",
       {{"i", {{"3", {{"i", FAR_PAST_RANGE}}}}}},
       "/i/3/i",
       3,
       false},
      {"bolteron reserve",
       "dungeon_b",
       "du_b_d",
       {{"i", {{"r_c", 4}, {"e_r", true}, {"r_ss", FAR_PAST_RANGE}}}},
       "/i/r_ss",
       dungeon_bolteron_manager::RESERVE_MAX,
       false},
      {"bolteron return count",
       "dungeon_b",
       "du_b_d",
       {{"i", {{"r_c", FAR_PAST_RANGE}, {"e_r", true}, {"r_ss", 7}}}},
       "/i/r_c",
       record_reader::LEVEL_CAP,
       false},
      {"expedition refresh time", "dungeon", "d_d", dungeon(json::object(), {{"r_t", 1e308}, {"r_d_c_e_s", 1.7e9}}),
       "/i/30/e_i/r_t", expedition_info::TIME_MS_MAX, false},
      {"expedition daily due time", "dungeon", "d_d", dungeon(json::object(), {{"r_t", 1.7e12}, {"r_d_c_e_s", 1e308}}),
       "/i/30/e_i/r_d_c_e_s", expedition_info::TIME_SEC_MAX, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    const json::json_pointer field(r.field);
    store(r.data_name, r.record);
    ASSERT_TRUE(group(r.key).load());
    if (!r.by_login_repair) {
      EXPECT_EQ(group(r.key).make_info().at(field), r.want) << "held on load";
    }
    // The login repair of pets and parties, after every group loaded.
    (void)logic::game::boot_loader::getInstance().run_enter_game_step(5);
    EXPECT_EQ(group(r.key).make_info().at(field), r.want);
    ASSERT_TRUE(group(r.key).save(true));
    EXPECT_EQ(stored(r.data_name).at(field), r.want) << "written back";
    const json upload = json::parse(logic::save_data::util::util_save::build_document_text());
    EXPECT_EQ(upload.at(r.key).at(field), r.want) << "uploaded";
  }
}

// A PvP opponent's document of values past every range: its copy is held as its own
// record would be (loaded and repaired at its login), never fought with them.
TEST_F(record_read, a_hostile_opponents_copy_is_held_like_an_own_record) {
  constexpr int32_t FAR_PAST_RANGE = 2147483647;
  const int32_t cap = record_reader::LEVEL_CAP;
  json berries;
  for (const char* key : {"a_a", "d_a", "sa_a", "sd_a", "h_a"}) berries[key] = 1e308;
  json dungeons = group("dungeon").make_info();
  dungeons["i"]["24"]["c_s"] = 30;  // ten steps of the tower: every berry cap is 0.02
  dungeons["i"]["30"]["p_i"]["0"] = FAR_PAST_RANGE;
  const json document = {{"hero", {{"i", {{"l", FAR_PAST_RANGE}, {"r_l", FAR_PAST_RANGE}, {"b_i", berries}}}}},
                         {"dungeon", dungeons},
                         {"pet_v2",
                          {{"i",
                            {{"3",
                              {{"i", 3},
                               {"st", FAR_PAST_RANGE},
                               {"l", FAR_PAST_RANGE},
                               {"r_l", FAR_PAST_RANGE},
                               {"t_l", FAR_PAST_RANGE}}}}}}}};
  // The heroine's copy reads the opponent's tower stage and the reachable level cap
  // through the dungeon and rebirth services.
  install_providers_of({"dungeon", "rebirth"});
  ASSERT_TRUE(save_data_manager::getInstance().set_enemy_info(document));
  const auto* hero = obj::hero::logic::info::hero_info_manager::getInstance().info_enemy();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->level(), cap);
  EXPECT_EQ(hero->reinforcement_lv(), 0) << "above any level cap a record reaches, as the login repair does";
  const auto* berry = hero->berry_info();
  for (double ratio : {berry->atk_add_ratio(), berry->def_add_ratio(), berry->skill_atk_add_ratio(),
                       berry->skill_def_add_ratio(), berry->hp_add_ratio()})
    EXPECT_DOUBLE_EQ(ratio, 0.02) << "the caps of the opponent's own tower stage";
  const auto* pet = obj::pet::logic::info::pet_info_manager::getInstance().get_item_enemy(3);
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(pet->star(), obj::pet::logic::pet_enum::STAR_MAX);
  EXPECT_EQ(pet->level(), cap);
  EXPECT_EQ(pet->reinforcement_lv(), cap);
  EXPECT_EQ(pet->transcedence_lv(), obj::pet::logic::pet_enum::TRANSCEDENCE_LV_MAX);
  const auto* party = contents::dungeon::logic::dungeon_info_manager::getInstance().get_party_data_enemy(30);
  ASSERT_NE(party, nullptr);
  EXPECT_EQ(party->at(0), -1) << "a pet of no table";
  EXPECT_TRUE(save_data_manager::getInstance().reset_enemy_info());
}

// The reset between the cases above keeps the test's own store: the default one under
// the data root is shared by every test process, whose records would land in the middle
// of a case.
TEST_F(record_read, a_reset_between_cases_keeps_the_tests_own_store) {
  const std::string text = store("pet_data", {{"i", json::object()}});
  reset_net_singletons();
  EXPECT_EQ(platform::local_storage::getInstance().path(), db_path_.string());
  EXPECT_EQ(local_obj().load("pet_data", "/", "e"), text);
}

TEST_F(record_read, every_group_reads_back_what_it_writes) {
  // Some records beyond the defaults, through the groups' own readers.
  store("hero_data", {{"i", {{"l", 12}, {"r_l", 3}, {"lv_l", true}, {"b_i", {{"a_a", 0.5}}}, {"st_i", {{"e_i", 2}}}}}});
  store("pet_data", {{"i", {{"0", {{"i", 0}, {"st", 3}, {"l", 9}, {"t_l", 1}, {"r_l", 2}, {"c_c", 4}}}}}});
  store("d_d", {{"i", {{"20", {{"i", 20}, {"c_s", 6}, {"m_s_t", 6}, {"m_s_a", 9}, {"p_c", 2}}}}}});
  for (const char* key : {"hero", "pet_v2", "dungeon"}) ASSERT_TRUE(group(key).load()) << key;
  for (const auto& item : save_obj_info_manager::getInstance().items()) {
    auto* g = item.instance();
    if (!g) continue;
    const json info = g->make_info();
    if (info.is_null()) continue;
    EXPECT_TRUE(g->load_using_obj(&info)) << item.key();
    EXPECT_EQ(g->make_info(), info) << item.key();
  }
}

// An id that no table of this build knows is kept as it is, for the build that does.
TEST_F(record_read, unknown_ids_are_kept_as_they_are) {
  const json ring_pets = {{"i", {{"3", {{"in_i", 3}, {"e_i", 999}, {"l", 2}}}}}};
  const json decks = {{"i", {{"0", {{"i", 0}}}, {"99", {{"i", 99}}}}}};
  store("ring_pet_data", ring_pets);
  store("pet_deck_data", decks);
  ASSERT_TRUE(group("ring_pet").load());
  ASSERT_TRUE(group("pet_deck").load());
  EXPECT_EQ(group("ring_pet").make_info()["i"]["3"]["e_i"], 999);
  EXPECT_EQ(group("ring_pet").make_info()["i"]["3"]["l"], 2);
  EXPECT_EQ(group("pet_deck").make_info(), decks);
}

TEST_F(record_read, tampered_values_are_clamped_and_the_heroine_repair_is_quick) {
  const int32_t cap = record_reader::LEVEL_CAP;
  store("hero_data", {{"i", {{"l", 0}, {"r_l", 2147483647}}}});
  store("d_d", {{"i",
                 {{"20", {{"i", 20}, {"c_s", 2147483647}, {"m_s_t", -4}, {"m_s_a", 2147483647}}},
                  {"24", {{"i", 24}, {"c_s", 1e12}}}}}});
  store("pet_data", {{"i", {{"0", {{"i", 0}, {"st", 99}, {"l", -3}, {"t_l", 50}, {"r_l", 5}}}}}});
  ASSERT_TRUE(group("hero").load());
  ASSERT_TRUE(group("dungeon").load());
  ASSERT_TRUE(group("pet_v2").load());
  auto& heroes = obj::hero::logic::info::hero_info_manager::getInstance();
  EXPECT_EQ(heroes.info()->level(), 1);
  EXPECT_EQ(heroes.info()->reinforcement_lv(), cap);
  const auto stage = contents::dungeon::logic::dungeon_info_manager::getInstance().get_item(20);
  ASSERT_NE(stage, nullptr);
  // The main progression is held to its own range: 2001 is where it stands once stage
  // 2000 is cleared (a stage beyond left the lobby stuck before a story scene).
  EXPECT_EQ(stage->current_stage(), 2001);
  EXPECT_EQ(stage->max_stage_this_time(), 0);
  EXPECT_EQ(stage->max_stage_all_time(), 2001);
  const auto tower = contents::dungeon::logic::dungeon_info_manager::getInstance().get_item(24);
  ASSERT_NE(tower, nullptr);
  EXPECT_EQ(tower->current_stage(), cap) << "other dungeons keep the common cap";
  const auto* pet = obj::pet::logic::info::pet_info_manager::getInstance().get_item(0);
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(pet->star(), 5);
  EXPECT_EQ(pet->level(), 1);
  EXPECT_EQ(pet->transcedence_lv(), 10);
  EXPECT_EQ(pet->reinforcement_lv(), 5);

  // The login repair resets a reinforcement above the cap with its refund; with the
  // tampered level it once summed for minutes.
  const auto start = std::chrono::steady_clock::now();
  heroes.check_exception();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 1.0);
  EXPECT_EQ(heroes.info()->reinforcement_lv(), 0);
}

// The real game started on a store whose heroine holds the highest int as her
// reinforcement level (a tampered save): it once summed refunds for minutes at every
// start; now the login repair resets the level with its refund and the boot goes on.
TEST(tampered_save_boot, the_game_starts_and_repairs_the_heroine_quickly) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(VESK_BINARY_DIR) / "test-tmp" / "tampered-boot";
  fs::remove_all(dir);
  auto& store_db = platform::local_storage::getInstance();
  ASSERT_TRUE(store_db.open((dir / "storage.db").string()));
  store("hero_data", {{"i", {{"l", 5}, {"r_l", 2147483647}}}});
  store_db.clear();

  const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 '" + std::string(VESK_GAME_BINARY) +
                          "' --headless --fast --frames 240 --mode local --data-dir '" + dir.string() + "' > '" +
                          (dir / "out.txt").string() + "' 2>&1";
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // 240 unpaced frames take well under a second (a few under the sanitizers); the old
  // quadratic total ran for minutes at this level.
  EXPECT_LT(seconds, 10.0);

  ASSERT_TRUE(store_db.open((dir / "storage.db").string()));
  const json hero = stored("hero_data");
  store_db.clear();
  EXPECT_EQ(hero["i"]["r_l"], 0) << hero.dump();
}

}  // namespace
}  // namespace vesk::test
