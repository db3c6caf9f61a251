// Costumes and dress records: the two tables, the owned-costume group, and the costume's
// dress that the heroine's body takes in place of the armour's.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "contents/equipment/api/equipment_screens.h"
#include "contents/ring_pet_fixture.h"
#include "contents/styling/logic/data/local_data.h"
#include "contents/styling/logic/data/styling_data.h"
#include "contents/styling/logic/info/save_data.h"
#include "contents/styling/logic/info/styling_info_manager.h"
#include "contents/styling/logic/styling_manager.h"
#include "obj/unit/model/dress_data.h"
#include "obj/unit/model/dress_lookup.h"

namespace {

using nlohmann::json;
namespace st = vesk::contents::styling::logic;
using vesk::obj::unit::model::dress_data;
using vesk::obj::unit::model::dress_room_texture_data;

// Loads both tables and empties the owned costumes for each test, because the manager is a
// singleton that would carry them from one test to the next.
class styling : public vesk::test::ring_pet_fixture {
 protected:
  void SetUp() override {
    ring_pet_fixture::SetUp();
    ASSERT_TRUE(st::data::dress_local_data::getInstance().load_data());
    ASSERT_TRUE(st::data::local_data::getInstance().load_data());
    owned().clear();
  }
  static st::info::styling_info_manager& owned() { return st::info::styling_info_manager::getInstance(); }
};

TEST_F(styling, costume_and_dress_tables) {
  // The dress of costume i, by position. Costume 1 wears dress 88, outside the run of 96 to 101,
  // so the index cannot be computed from i.
  const int dresses[] = {96, 88, 97, 98, 99, 100, 101};
  for (int i = 0; i < 7; ++i) {
    const auto record = st::styling_manager::getInstance().get_data(i);
    ASSERT_TRUE(record) << i;
    EXPECT_EQ(record->dress_index(), dresses[i]);
    EXPECT_FALSE(record->name().empty()) << i;
    EXPECT_EQ(record->name_sub_type(), i == 4 ? 1 : 0);
    ASSERT_TRUE(st::styling_manager::getInstance().get_dress_data(i)) << i;
    // The equipment screens must give the same dress as the table; for an index outside it, such
    // as 7 or -1, they answer -1.
    EXPECT_EQ(::vesk::contents::equipment::api::screens().get_styling_dress_index(i), dresses[i]);
  }
  EXPECT_FALSE(st::styling_manager::getInstance().get_data(7));
  EXPECT_EQ(::vesk::contents::equipment::api::screens().get_styling_dress_index(7), -1);
  EXPECT_EQ(::vesk::contents::equipment::api::screens().get_styling_dress_index(-1), -1);
  // The first 23 records dress the weapon bone with "s1" .. "s23".
  auto& dress = st::dress_manager::getInstance();
  for (int n = 0; n < 23; ++n) {
    const auto* d = dress.get_data(n);
    ASSERT_TRUE(d) << n;
    ASSERT_EQ(d->tex_data_vec.size(), 1u);
    // The texture number is one more than the record index: record 0 has "s1" and record 22 has
    // "s23".
    EXPECT_EQ(d->tex_data_vec[0], (dress_room_texture_data{0, "s" + std::to_string(n + 1)}));
    EXPECT_TRUE(d->show_bone_type_vec.empty());
  }
  EXPECT_FALSE(dress.get_data(-1));
  EXPECT_FALSE(dress.get_data(150));
  // Compares addresses: the body's lookup must return the very record of this table, not an equal
  // copy.
  EXPECT_EQ(vesk::obj::unit::model::joined_dress_lookup().dress(88), dress.get_data(88))
      << "the heroine's body reads these records";
}

TEST_F(styling, a_dress_record_reads_its_pairs_and_shown_bones) {
  json row = {{"i", 7}, {"sb1", 11}, {"sb2", -1}, {"sb3", 12}};
  // Covers each mix of bone and texture: a pair with bone -1 is dropped whatever its texture, a
  // "-" texture on a real bone is kept as an empty name, and bone 3 appears twice.
  const std::pair<int, const char*> pairs[] = {{3, "b7"},     {-1, "x"}, {2, "-"}, {-1, "-"},
                                               {13, "pumky"}, {3, "b8"}, {-1, "-"}};
  // The keys count from 1 (b1/t1 to b7/t7) while the array counts from 0.
  for (int n = 1; n <= 7; ++n) {
    row["b" + std::to_string(n)] = pairs[n - 1].first;
    row["t" + std::to_string(n)] = pairs[n - 1].second;
  }
  const dress_data d = st::data::dress_local_data::load(row);
  EXPECT_EQ(d.index, 7);
  // Of the seven pairs, the second, fourth and seventh have bone -1 and fall out. The other four
  // keep their order, and the repeated bone 3 is not merged.
  EXPECT_EQ(d.tex_data_vec, (std::vector<dress_room_texture_data>{{3, "b7"}, {2, ""}, {13, "pumky"}, {3, "b8"}}));
  EXPECT_EQ(d.show_bone_type_vec, (std::vector<int>{11, 12}));
  EXPECT_TRUE(d.has_texture(13));
  EXPECT_FALSE(d.has_texture(0));
  // get_texture_data() takes a position in the kept list, not a bone: position 1 is the pair {2,
  // ""}, and 4 is one past the end and gives null.
  EXPECT_EQ(d.get_texture_data(1)->texture_name, "");
  EXPECT_FALSE(d.get_texture_data(4));
  // Keys that are absent count the same as -1, so a short row is valid.
  const dress_data empty = st::data::dress_local_data::load(json{{"i", 1}, {"b1", -1}, {"sb1", -1}});
  EXPECT_TRUE(empty.tex_data_vec.empty());
  EXPECT_TRUE(empty.show_bone_type_vec.empty());
}

TEST_F(styling, owned_costumes_and_their_group) {
  ASSERT_TRUE(owned().save());
  EXPECT_EQ(stored_group("styling_data"), (json{{"i", json::object()}}));
  EXPECT_TRUE(owned().add_item(4));
  EXPECT_TRUE(owned().add_item(0));
  EXPECT_FALSE(owned().add_item(4)) << "owned already";
  EXPECT_FALSE(owned().add_item(-1));
  // The list keeps the order in which costumes were added, 4 before 0; in the saved group below
  // they are keyed by index.
  EXPECT_EQ(owned().index_vec(), (std::vector<int>{4, 0}));
  EXPECT_EQ(stored_group("styling_data"), (json{{"i", {{"0", {{"i", 0}}}, {"4", {{"i", 4}}}}}}));
  // Emptying the manager does not touch the stored group, so boot_load() finds both costumes
  // again.
  owned().clear();
  ASSERT_TRUE(boot_load());
  EXPECT_TRUE(owned().get_item(0));
  EXPECT_TRUE(owned().get_item(4));
  // A group without "i" leaves the costumes; a bad member is skipped, a missing "i" is -1.
  auto& group = vesk::contents::styling::logic::info::save_data::getInstance();
  EXPECT_TRUE(group.set_info(json::object()));
  EXPECT_EQ(owned().index_vec().size(), 2u);
  // The new "i" replaces costumes 0 and 4. Key "2" is accepted although its object is empty, "x"
  // is no number and "5" holds null, so both of those are skipped.
  EXPECT_TRUE(group.set_info(json{{"i", {{"2", json::object()}, {"x", {{"i", 3}}}, {"5", nullptr}}}}));
  EXPECT_EQ(owned().index_vec(), (std::vector<int>{2}));
  // The costume is filed under its key, 2, while its own index field comes from the missing "i"
  // and is -1.
  EXPECT_EQ(owned().get_item(2)->index, -1);
  EXPECT_TRUE(owned().reset());
  EXPECT_TRUE(owned().index_vec().empty());
}

}  // namespace
