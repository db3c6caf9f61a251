// Owned pets: the record, its caps and stat cache, the owned store and the save group.
#include "obj/pet/logic/info/pet_info.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/local_obj.h"
#include "logic/game/boot_loader.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/pet_growth_service.h"
#include "logic/services/pet_sync_service.h"
#include "logic/services/registry.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/data/save_data.h"
#include "obj/pet/logic/info/pet_equipment_ring_pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/unit/info/pet_equipment_info.h"
#include "obj/unit/stat/unit_stat.h"
#include "service_installer.h"
#include "support/fake_services.h"
#include "support/server/net_test_env.h"

namespace vesk::test {
namespace {

using nlohmann::json;
using obj::pet::logic::pet_enum;
using obj::pet::logic::data::local_data;
using pet_save = obj::pet::logic::data::save_data;
using obj::pet::logic::info::pet_info;
using obj::pet::logic::info::pet_info_manager;

// Exercises owned pets on two levels: single records built straight from a table row, which do not
// enter the store, and the store itself, filled from JSON records keyed by pet index. The store,
// the pet table and the save group are singletons, so a test reads back through pets() what load()
// or the save group has put there. Services such as pet_sync and pet_growth are asked after the
// service installer has run, and their answers are compared with that same store.
class owned_pets : public net_test {
 protected:
  void SetUp() override {
    net_test::SetUp();
    logic::lang::lang_manager::getInstance().set_lang(0);
  }
  static pet_info_manager& pets() { return pet_info_manager::getInstance(); }
  static pet_info make(int in_index) {
    return pet_info(local_data::getInstance().get_data_using_index(in_index).get());
  }
  // The pointer handed to load_info often refers to a temporary built in the call, so it is valid
  // only until the calling statement ends. A failed ASSERT_TRUE here returns from this helper, not
  // from the test, which goes on with the failure recorded.
  static void load(const json& in_records) { ASSERT_TRUE(pets().load_info(&in_records)); }
};

TEST_F(owned_pets, new_record_starts_from_its_row) {
  pet_info lance(local_data::getInstance().get_data_using_index(pet_enum::INDEX_LANCE).get());
  EXPECT_EQ(lance.index(), pet_enum::INDEX_LANCE);
  EXPECT_EQ(lance.star(), 3);
  EXPECT_EQ(lance.level(), 1);
  EXPECT_EQ(lance.reinforcement_lv(), 0);
  EXPECT_EQ(lance.transcedence_lv(), 0);
  EXPECT_EQ(lance.card_count(), 0);
  EXPECT_EQ(lance.lv_max(), 300);
  // An inventory index of -1 marks a slot with nothing in it; 0 would be a real position.
  EXPECT_EQ(lance.get_equipment_info(0)->get_inventory_index(3), -1);
  EXPECT_EQ(lance.get_ring_pet_info(3)->get_inventory_index(), -1);
  // The cap follows the setter without a reload: 300 at transcendence 0, plus 200 for each level,
  // gives 300 + 2 * 200 = 700. The reinforcement cap has the same value here.
  lance.set_transcedence_lv(2);
  EXPECT_EQ(lance.lv_max(), 700);
  EXPECT_EQ(lance.reinforcement_lv_max(), 700);

  // A null row is accepted: the record gets index -1 and a level cap of 0 instead of the base 300.
  pet_info none(nullptr);
  EXPECT_EQ(none.index(), -1);
  EXPECT_EQ(none.lv_max(), 0);
}

// Loading corrects numbers that are out of range but refuses a field of the wrong type. The first
// case returns true with a usable pet, the second returns false and leaves the pet as it was.
TEST_F(owned_pets, damaged_record_loads_within_the_setters_bounds) {
  struct row {
    json stored;
    int level, star, reinforcement, transcedence, cards;
  };
  // Row one omits the counters, which then read as 0, and lifts star 0 to 1. Row two is below
  // every lower bound: level 0 and star -2 become 1, the negative counters become 0. Row three is
  // above two upper bounds: star 9 becomes 5 and transcendence 40 becomes 10, while reinforcement
  // 12 and 9 cards pass unchanged.
  const row rows[] = {
      {{{"i", 7}, {"l", 120}, {"st", 0}}, 120, 1, 0, 0, 0},
      {{{"i", 7}, {"l", 0}, {"st", -2}, {"r_l", -5}, {"t_l", -3}, {"c_c", -1}}, 1, 1, 0, 0, 0},
      {{{"i", 7}, {"l", 5}, {"st", 9}, {"r_l", 12}, {"t_l", 40}, {"c_c", 9}}, 5, 5, 12, 10, 9},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.stored.dump());
    pet_info morgan = make(pet_enum::INDEX_MORGAN);
    ASSERT_TRUE(morgan.load(&r.stored));
    EXPECT_EQ(morgan.level(), r.level);
    EXPECT_EQ(morgan.star(), r.star);
    EXPECT_EQ(morgan.reinforcement_lv(), r.reinforcement);
    EXPECT_EQ(morgan.transcedence_lv(), r.transcedence);
    EXPECT_EQ(morgan.card_count(), r.cards);
    EXPECT_FALSE(morgan.is_level_up_lock());
    // The cap comes from the corrected transcendence, not the stored one: in the last row 40 is
    // cut to 10, so the cap is 300 + 200 * 10 = 2300.
    EXPECT_EQ(morgan.lv_max(), 300 + 200 * r.transcedence) << "cap recomputed on load";
    ASSERT_TRUE(morgan.refresh_stat(true, 20, -1, 1));
    EXPECT_GT(morgan.stat()->attack(), 0) << "a loaded pet always builds";
  }
  pet_info morgan = make(pet_enum::INDEX_MORGAN);
  EXPECT_FALSE(morgan.load(nullptr));
  // A field of the wrong kind: the record does not read and nothing of it is taken.
  const json wrong = {{"i", 7}, {"l", "x"}, {"st", 4}};
  // The whole saved form serves as the snapshot, so a change to any saved field by the failed load
  // shows up.
  const json before = morgan.save();
  EXPECT_FALSE(morgan.load(&wrong));
  EXPECT_EQ(morgan.save(), before);
}

TEST_F(owned_pets, record_saves_its_slots_as_objects_and_integers) {
  pet_info elly = make(pet_enum::INDEX_ELLY);
  elly.set_level(55);
  elly.set_level_up_lock(true);
  const json saved = elly.save();
  // The comparison covers the full object, so an added, missing or renamed key fails it. The
  // nested braces make e_i and e_i2 objects with the slot number as a string key, while rp_i and
  // rp_i2 are plain integers.
  const json expected = {{"i", 2},       {"c_c", 0},           {"st", 4},
                         {"l", 55},      {"r_l", 0},           {"t_l", 0},
                         {"lv_l", true}, {"e_i", {{"3", -1}}}, {"e_i2", {{"3", -1}}},
                         {"rp_i", -1},   {"rp_i2", -1}};
  EXPECT_EQ(saved, expected);
  // The null in the second ring slot does not fail the load; that slot reads back as -1.
  const json worn = {{"i", 2}, {"l", 3}, {"rp_i", 5}, {"rp_i2", nullptr}};
  ASSERT_TRUE(elly.load(&worn));
  // The dungeon index picks the set: 20 and 35 read the one stored as rp_i, 34 reads the one
  // stored as rp_i2.
  EXPECT_EQ(elly.get_ring_pet_info_using_dungeon_index(20)->get_inventory_index(), 5);
  EXPECT_EQ(elly.get_ring_pet_info_using_dungeon_index(35)->get_inventory_index(), 5);
  EXPECT_EQ(elly.get_ring_pet_info_using_dungeon_index(34)->get_inventory_index(), -1) << "dungeon 34: PvP set";
}

// refresh_stat returns whether it built anything. With a first argument of false, a repeat for the
// same dungeon returns false until the cache is reset; with true it builds regardless.
TEST_F(owned_pets, stat_cache_builds_once_per_dungeon) {
  pet_info roen = make(pet_enum::INDEX_ROEN);
  EXPECT_TRUE(roen.refresh_stat(false, 20, -1, 1));
  EXPECT_FALSE(roen.refresh_stat(false, 20, -1, 1));
  EXPECT_TRUE(roen.reset_did_refresh_stat());
  EXPECT_TRUE(roen.refresh_stat(false, 20, -1, 1));
  EXPECT_EQ(roen.stat()->attack(), 26);
  roen.set_level(2);
  ASSERT_TRUE(roen.refresh_stat(true, 20, -1, 1));
  EXPECT_GT(roen.stat()->attack(), 26) << "a forced build takes the new level";
  // The pet is still at level 2 here, yet dungeon 24 gives the 26 attack seen at level 1, so the
  // level used for a build depends on the dungeon.
  ASSERT_TRUE(roen.refresh_stat(true, 24, -1, 1));
  EXPECT_EQ(roen.stat()->attack(), 26) << "the infinity tower builds at level 1";
}

TEST_F(owned_pets, store_adds_once_loads_by_key_and_drops_unknown_pets) {
  EXPECT_NE(pets().add_item(pet_enum::INDEX_PRING, false), nullptr);
  EXPECT_EQ(pets().add_item(pet_enum::INDEX_PRING, false), nullptr) << "owned already";
  EXPECT_EQ(pets().add_item(65, false), nullptr) << "no such pet";
  EXPECT_EQ(pets().data_length(), 1);

  // One unreadable key fails the whole load, including the valid record for pet 8. The pet added
  // above is gone as well, so a failed load does not restore the earlier pets.
  const json bad_key = {{"8", {{"i", 8}, {"l", 4}}}, {"x", {{"l", 2}}}};
  EXPECT_FALSE(pets().load_info(&bad_key)) << "a key that is no pet index does not read";
  EXPECT_EQ(pets().data_length(), 0) << "and leaves no pet of it";
  // Readable keys are judged one by one: 8 and 1 are kept, 99 is no known pet and the null under 5
  // is dropped, and the load still succeeds. That leaves 1 and 8, in this order.
  load({{"8", {{"i", 8}, {"l", 4}}}, {"1", {{"l", 9}}}, {"99", {{"l", 2}}}, {"5", nullptr}});
  EXPECT_EQ(pets().index_vec(), (std::vector<int32_t>{1, 8}));
  EXPECT_EQ(pets().get_level(1), 9);
  EXPECT_EQ(pets().get_item(1)->index(), 1) << "a record without its own index keeps its key";
  EXPECT_EQ(pets().get_level(pet_enum::INDEX_PRING), 0) << "a load replaces the owned pets";
  // The data index is a position in the store, not a pet index: pet 8 stands second in {1, 8}, so
  // it gets 1.
  EXPECT_EQ(pets().get_data_index(8), 1);
  EXPECT_EQ(pets().get_item_using_index(2), nullptr);
  vesk::service_installer::install();
  EXPECT_EQ(logic::services::pet_sync().data_length(), 2);

  // Fills the stat cache first, so that the -1 expected from cached_dungeon() after the rebirth
  // shows it was dropped. The rebirth takes level 250 back to 1 and keeps reinforcement 40.
  ASSERT_TRUE(pets().get_item(8)->refresh_stat(true, 20, -1, 1));
  pets().get_item(8)->set_reinforcement_lv(40);
  pets().get_item(8)->set_level(250);
  EXPECT_TRUE(pets().rebirth());
  EXPECT_EQ(pets().get_level(8), 1);
  EXPECT_EQ(pets().get_reinforcement_level(8), 40);
  EXPECT_EQ(pets().get_item(8)->cached_dungeon(), -1);
}

// The check returns true when the document differs from the live pets. A null document matches an
// empty store but differs once pets are owned, hence the two null checks around the table.
TEST_F(owned_pets, upload_check_compares_the_document_with_the_live_pets) {
  vesk::service_installer::install();
  auto check = [](const json* in_doc) { return logic::services::pet_sync().check_exception_save(in_doc); };
  EXPECT_FALSE(check(nullptr)) << "no pets, no document";
  load({{"3", {{"l", 20}}}, {"8", {{"l", 2}}}});
  struct row {
    const char* what;
    json doc;
    bool differs;
  };
  // Differences count in both directions: a pet missing from the document and a pet the store
  // lacks are both reported, and so is a record without a level.
  const row rows[] = {
      {"same pets and levels", {{"3", {{"l", 20}}}, {"8", {{"l", 2}}}}, false},
      {"one level lower", {{"3", {{"l", 19}}}, {"8", {{"l", 2}}}}, true},
      {"one pet missing", {{"3", {{"l", 20}}}}, true},
      {"a pet not owned", {{"3", {{"l", 20}}}, {"8", {{"l", 2}}}, {"9", {{"l", 1}}}}, true},
      {"no level", {{"3", json::object()}, {"8", {{"l", 2}}}}, true},
  };
  for (const auto& r : rows) EXPECT_EQ(check(&r.doc), r.differs) << r.what;
  EXPECT_TRUE(check(nullptr));
}

TEST_F(owned_pets, save_group_round_trips_through_the_cipher_and_the_opponent_copy) {
  load({{"3", {{"l", 20}, {"st", 3}, {"c_c", 2}}}, {"41", {{"l", 7}, {"rp_i", 4}}}});
  ASSERT_TRUE(pet_save::getInstance().save(true));
  const json expected = pet_save::getInstance().make_info_obj();
  EXPECT_EQ(expected["i"]["3"]["c_c"], 2);
  EXPECT_EQ(expected["i"]["41"]["rp_i"], 4);
  // Reads the stored text directly, past the save group, to see what was written; plain JSON would
  // contain a brace.
  const std::string stored = common_lib::save_data::local_obj().load("pet_data", "/", "e");
  EXPECT_EQ(stored.find('{'), std::string::npos) << "ciphered";

  // Empties the store before loading, so the equality below can come only from the stored data and
  // not from pets left in memory.
  const json none = json::object();
  load(none);
  ASSERT_TRUE(pet_save::getInstance().load());
  EXPECT_EQ(pet_save::getInstance().make_info_obj(), expected);

  // Opponent pets go into a separate set. Index 62 is taken; 77 is left out without failing the
  // call.
  const json opponent = {{"i", {{"62", {{"l", 30}}}, {"77", {{"l", 1}}}}}};
  ASSERT_TRUE(pet_save::getInstance().set_info_enemy(opponent));
  ASSERT_NE(pets().get_item_enemy(62), nullptr);
  EXPECT_EQ(pets().get_item_enemy(62)->level(), 30);
  EXPECT_EQ(pets().get_item_enemy(77), nullptr);
  EXPECT_EQ(pets().get_item(62), nullptr) << "the player's pets are untouched";
  // Resetting reports whether there was something to drop: true here, false for the second reset
  // below.
  EXPECT_TRUE(pet_save::getInstance().reset_info_enemy());
  EXPECT_EQ(pets().get_item_enemy(62), nullptr);
  EXPECT_FALSE(pets().reset_enemy()) << "nothing left to drop";
}

}  // namespace
}  // namespace vesk::test

namespace vesk::test {
namespace {

// The fixture is visible here because unnamed namespaces reopened in one source file are the same
// namespace. The growth service answers with an optional, empty for pet 5, which is not owned.
TEST_F(owned_pets, unit_service_and_full_reset_reach_the_owned_pets) {
  using obj::pet::logic::info::pet_info_manager;
  const json records = {{"4", {{"l", 12}, {"st", 2}, {"lv_l", true}}}};
  ASSERT_TRUE(pet_info_manager::getInstance().load_info(&records));
  vesk::service_installer::install();
  const auto record = logic::services::pet_growth().get_level_record(4);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->level, 12);
  EXPECT_EQ(record->star, 2);
  EXPECT_EQ(record->lv_max, 300);
  EXPECT_TRUE(record->is_level_up_lock);
  EXPECT_FALSE(logic::services::pet_growth().get_level_record(5).has_value());

  // The boot loader's reset must reach the pet store too; otherwise pet 4 would outlive a wipe of
  // the saved data.
  ASSERT_TRUE(logic::game::boot_loader::getInstance().reset_saved_data(false, false));
  EXPECT_EQ(pet_info_manager::getInstance().data_length(), 0);
}

}  // namespace
}  // namespace vesk::test
