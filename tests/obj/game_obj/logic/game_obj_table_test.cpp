// The field-object table and its service: the shipped rows, the row rules (facing,
// own ability, derived attack type) and the model names and folders, including the
// objects that wear a pet's model.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "conf.h"
#include "logic/converter/unit/converter_game_obj_pet_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "obj/game_obj/logic/data/game_obj_data.h"
#include "obj/game_obj/logic/data/game_obj_enum.h"
#include "obj/game_obj/logic/data/local_data.h"
#include "obj/game_obj/logic/util/game_obj_manager.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "support/fake_services.h"

namespace {

using vesk::obj::game_obj::logic::data::game_obj_data;
using vesk::obj::game_obj::logic::data::game_obj_enum;
using game_obj_rows = vesk::obj::game_obj::logic::data::local_data;
using vesk::obj::game_obj::logic::util::game_obj_manager;
using json = nlohmann::json;

// Runs the lookups against the real table. The rows are cleared before and after each test, and
// the next lookup fills them again, so no test sees rows built under another language. The manager
// answers by index, and for objects that wear a pet's model it also asks the pet records service,
// which is why the registry is reset at the end.
class game_obj_table : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before any row is read, because the names in the rows are translated texts.
    vesk::logic::lang::lang_manager::getInstance().set_lang(0);
    vesk::conf::set_cdnurl("/c/");
    game_obj_rows::getInstance().clear();
  }
  void TearDown() override {
    game_obj_rows::getInstance().clear();
    vesk::logic::services::registry::reset();
  }
};

TEST_F(game_obj_table, shipped_table_keeps_positions_and_the_given_rows) {
  const auto& m = game_obj_manager::getInstance();
  // The index of a row must equal its position in the table, from 0 to 20, as other code refers to
  // objects by these numbers.
  for (int i = 0; i < 21; ++i) {
    auto row = m.get_data(i);
    ASSERT_TRUE(row) << i;
    EXPECT_EQ(row->index(), i);
  }
  for (int i : {-1, 21}) EXPECT_FALSE(m.get_data(i)) << i;
  for (int i : {game_obj_enum::INDEX_TOWER, game_obj_enum::INDEX_DRUM, game_obj_enum::INDEX_POBI_GHOST,
                game_obj_enum::INDEX_SWORD_SPIRIT, game_obj_enum::INDEX_GUARD, game_obj_enum::INDEX_GUARD_LANCE}) {
    EXPECT_FALSE(m.get_data(i)->name().empty()) << i;
    // rfind with position 0 matches only at the start, so a result of 0 would mean that the name
    // is still the bare translation key.
    EXPECT_NE(m.get_data(i)->name().rfind("GAME_OBJ_", 0), 0u) << "untranslated name of " << i;
  }

  auto tower = m.get_data(0);
  EXPECT_EQ(tower->name(), "포탑");
  EXPECT_EQ(tower->armature_name(), "game_obj_tower");
  EXPECT_DOUBLE_EQ(tower->attack_ratio(), 0.5);
  EXPECT_DOUBLE_EQ(tower->defence_ratio(), 0.7);
  EXPECT_DOUBLE_EQ(tower->hp_ratio(), 0.5);
  EXPECT_DOUBLE_EQ(tower->base_stat()->range_offset(), 5000);
  EXPECT_EQ(tower->base_stat()->default_dir(), 2);
  EXPECT_DOUBLE_EQ(tower->base_stat()->origin_scale(), 1);
  // An object without an ability gives null rather than an empty item, so callers have to check
  // the pointer.
  EXPECT_FALSE(tower->get_ability_item(0));

  // The ghost: ability 60 as grade 0 only; no attack columns make it attack type 3.
  auto ghost = m.get_data(1);
  const auto* aggro = ghost->get_ability_item(0);
  ASSERT_TRUE(aggro);
  EXPECT_EQ(aggro->index(), 60);
  EXPECT_DOUBLE_EQ(aggro->ratio(), 1);
  EXPECT_DOUBLE_EQ(aggro->probability(), 1);
  EXPECT_EQ(ghost->base_stat()->attack_type(), 3);
  for (int i : {0, 1, 2, 3, 4, 9, 13}) EXPECT_FALSE(m.get_data(i)->get_ability_item(1)) << i;

  EXPECT_EQ(m.get_data(4)->base_stat()->skill_index(), 37);
  EXPECT_EQ(m.get_data(5)->base_stat()->default_dir(), 1);
  EXPECT_EQ(m.get_data(7)->base_stat()->default_dir(), -1);  // row without "d_d"
}

TEST_F(game_obj_table, ability_needs_an_id_a_ratio_and_a_probability) {
  // A complete row whose ability is valid. Each case changes a single key, so a lost ability can
  // be traced to that key alone; the first case writes the same value back as a control.
  const json base = {{"i", 0}, {"ab_i", 60}, {"ab_r", 0.5}, {"ab_p", 1}, {"ab_d", 3}, {"ab_c", 7}};
  struct {
    const char* key;
    json value;
    bool kept;
  } cases[] = {{"ab_i", 60, true}, {"ab_i", -1, false}, {"ab_r", 0, false}, {"ab_p", 0, false}, {"ab_p", -1, false}};
  for (const auto& c : cases) {
    json row = base;
    row[c.key] = c.value;
    game_obj_data record;
    // The row itself loads in every case: a bad ability is dropped without rejecting the object.
    ASSERT_TRUE(record.load(row));
    EXPECT_EQ(record.get_ability_item(0) != nullptr, c.kept) << c.key << " " << c.value;
  }
  game_obj_data record;
  record.load(base);
  EXPECT_DOUBLE_EQ(record.get_ability_item(0)->cooltime(), 7);
  EXPECT_DOUBLE_EQ(record.get_ability_item(0)->duration(), 3);
  // A default json value is null, and that is refused as a row.
  EXPECT_FALSE(record.load(json()));
}

TEST_F(game_obj_table, file_names_and_paths_follow_the_pet_map) {
  const auto& m = game_obj_manager::getInstance();
  // Object 13 maps to pet 38. An object without a pet gives -1, which makes it use its own
  // armature name.
  EXPECT_EQ(vesk::logic::converter::unit::converter_game_obj_pet_manager::getInstance().get_pet_index(13), 38);
  EXPECT_EQ(vesk::logic::converter::unit::converter_game_obj_pet_manager::getInstance().get_pet_index(0), -1);

  // An object wearing a pet's model takes the name the pet records service gives that pet.
  vesk::test::fake<vesk::test::fake_pet_records>().on_file_name = [](int pet) {
    return pet == 38 ? std::string("pet_pobi") : std::string();
  };
  EXPECT_EQ(m.file_name(13), "pet_pobi");
  // The model decides the folder: a pet's model comes from the pet folder, an object's own from
  // game_obj. The leading /c/ is the prefix set in SetUp.
  EXPECT_EQ(m.file_path(13, m.file_name(13)), "/c/images/skeleton/pet/pet_pobi.skel");
  EXPECT_EQ(m.file_name(0), "game_obj_tower");
  EXPECT_EQ(m.file_path(0, m.file_name(0)), "/c/images/skeleton/game_obj/game_obj_tower.skel");
  EXPECT_EQ(m.file_name(21), "");
  EXPECT_EQ(m.file_name(-1), "");
  EXPECT_EQ(m.file_path(21, ""), "");
  // Removes the pet records fake in the middle of the test: the name turns empty instead of
  // falling back to the object's own armature.
  vesk::logic::services::registry::reset();
  EXPECT_EQ(m.file_name(13), "");  // no pet records service, no pet model

  // Starts at -1 to show that an unknown index is neither kind.
  for (int i = -1; i < 21; ++i) {
    EXPECT_EQ(m.is_obstacle_obj(i), i == 9) << i;
    EXPECT_EQ(m.is_primiary_obj(i), i == 1) << i;
  }
}

}  // namespace
