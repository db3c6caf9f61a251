// The stage registry's answers come from the registered descriptors alone. This program links
// the core without any stage kind, so a stand-in table of its own is all it holds: the group
// predicates, the traits, the build order, the dungeon records' walk, the game-type map and the
// report of the missing ids follow that table.
#include "common_lib/stage/stage_kind_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/stage/stage_abstract.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/converter/converter_stage_id_game_type.h"

namespace {

using vesk::common_lib::stage::stage_abstract;
using vesk::common_lib::stage::stage_camera_mode;
using vesk::common_lib::stage::stage_enum;
using vesk::common_lib::stage::stage_group;
using vesk::common_lib::stage::stage_kind_registry;
using vesk::common_lib::stage::stage_manager;
using vesk::common_lib::stage::stage_party_rule;

// A stage that knows the id whose maker made it.
class stand_in_stage : public stage_abstract {
 public:
  // The id comes in through the constructor, so a stage found in the manager tells which maker
  // built it.
  explicit stand_in_stage(unsigned in_id) : id_(in_id) {}
  unsigned id() const { return id_; }

 private:
  unsigned id_;
};

// The descriptors take the address of a maker that is called without an id, so the id has to be
// part of the function itself. Each instantiation is a separate function that knows its one id.
template <unsigned ID>
std::shared_ptr<stage_abstract> make_stand_in() {
  return vesk::platform::make_node<stand_in_stage>(ID);
}

// Only its address is used. In this table, the kinds that set a name_key are exactly the three
// that the walk over the records returns.
std::uint32_t g_name_key = 0;

}  // namespace

// The stand-in table: a few ids of stage_enum with traits of every kind.
VESK_STAGE_KIND(ID_LOGIN, .make = &make_stand_in<stage_enum::ID_LOGIN>)
VESK_STAGE_KIND(ID_WORLD, .make = &make_stand_in<stage_enum::ID_WORLD>)
VESK_STAGE_KIND(ID_DUNGEON_PVP_TOWER, .group = stage_group::pvp,
                .make = &make_stand_in<stage_enum::ID_DUNGEON_PVP_TOWER>)
VESK_STAGE_KIND(ID_DUNGEON_TIME_ATTACK, .game_type = 12, .group = stage_group::dungeon, .hero_use = false,
                .camera = stage_camera_mode::enemy_stand, .make = &make_stand_in<stage_enum::ID_DUNGEON_TIME_ATTACK>)
VESK_STAGE_KIND(ID_DUNGEON_EXPEDITION_SLIME_CAVE, .game_type = 8, .group = stage_group::expedition, .hero_use = false,
                .record = {.name_key = &g_name_key, .party_slots = 5, .order = 10},
                .make = &make_stand_in<stage_enum::ID_DUNGEON_EXPEDITION_SLIME_CAVE>)
VESK_STAGE_KIND(ID_DUNGEON_DRAGON, .game_type = 1, .group = stage_group::story,
                .party = stage_party_rule::lobby_party_on_first_stage,
                .record = {.name_key = &g_name_key, .party_slots = 5, .order = 10},
                .make = &make_stand_in<stage_enum::ID_DUNGEON_DRAGON>)
VESK_STAGE_KIND(ID_DUNGEON_STORY, .game_type = 0, .group = stage_group::normal,
                .record = {.name_key = &g_name_key, .order = 20}, .make = &make_stand_in<stage_enum::ID_DUNGEON_STORY>)

namespace {

// Every row puts the same id to all the predicates, so a predicate that strayed from the
// descriptor, or kept a list of its own, would disagree with the table.
TEST(stage_kind_stand_ins, the_group_predicates_and_traits_answer_from_the_registered_descriptors) {
  struct row {
    int id;
    bool normal, story, expedition, pvp, dungeon, ingame, hero_use;
    stage_party_rule party;
    stage_camera_mode camera;
    // -1 stands for no game type.
    int game_type;
  };
  constexpr auto standard = stage_party_rule::standard;
  constexpr auto both = stage_camera_mode::both_teams;
  // The wider predicates follow from the group: any group makes an id an ingame stage, and any
  // group but normal makes it a dungeon. So 20 (normal) is ingame but no dungeon, while 35 (pvp)
  // is both. An id without a descriptor gets the defaults, and hero_use is true among them.
  const row rows[] = {
      {1, false, false, false, false, false, false, true, standard, both, -1},
      {20, true, false, false, false, false, true, true, standard, both, 0},
      {23, false, true, false, false, true, true, true, stage_party_rule::lobby_party_on_first_stage, both, 1},
      {29, false, false, true, false, true, true, false, standard, both, 8},
      {33, false, false, false, false, true, true, false, standard, stage_camera_mode::enemy_stand, 12},
      {35, false, false, false, true, true, true, true, standard, both, -1},
      // Ids of stage_enum that this table leaves out are in no group, as is any other id.
      {21, false, false, false, false, false, false, true, standard, both, -1},
      {26, false, false, false, false, false, false, true, standard, both, -1},
      {-1, false, false, false, false, false, false, true, standard, both, -1},
      {99, false, false, false, false, false, false, true, standard, both, -1},
  };
  auto& conv = vesk::logic::converter::converter_stage_id_game_type::getInstance();
  for (const auto& r : rows) {
    EXPECT_EQ(stage_manager::is_dungeon_normal(r.id), r.normal) << r.id;
    EXPECT_EQ(stage_manager::is_dungeon_story(r.id), r.story) << r.id;
    EXPECT_EQ(stage_manager::is_dungeon_expedition(r.id), r.expedition) << r.id;
    EXPECT_EQ(stage_manager::is_dungeon_pvp(r.id), r.pvp) << r.id;
    EXPECT_EQ(stage_manager::is_dungeon(r.id), r.dungeon) << r.id;
    EXPECT_EQ(stage_manager::is_ingame_stage(r.id), r.ingame) << r.id;
    EXPECT_EQ(stage_manager::is_dungeon_hero_use(r.id), r.hero_use) << r.id;
    EXPECT_EQ(stage_manager::party_rule(r.id), r.party) << r.id;
    EXPECT_EQ(stage_manager::camera_mode(r.id), r.camera) << r.id;
    EXPECT_EQ(conv.get_game_type(r.id), r.game_type) << r.id;
    // The way back is checked only where there is a game type; -1 is shared by many ids and leads
    // to none of them.
    if (r.game_type >= 0) {
      EXPECT_EQ(conv.get_stage_id(r.game_type), r.id) << r.id;
    }
  }
  EXPECT_EQ(conv.get_stage_id(2), -1) << "the game type of an id the table leaves out";
}

// Checks the order as a list first, then builds the stages for real and reads back from each child
// which maker produced it.
TEST(stage_kind_stand_ins, the_registry_builds_the_battle_stages_first_then_the_others_with_their_makers) {
  // Ids with a group come first in ascending order (20 to 35), then the two without one (1 and 2).
  // The order of registration plays no part, since the login and world kinds were registered
  // first.
  EXPECT_EQ(stage_manager::build_order(), (std::vector<unsigned>{20, 23, 29, 33, 35, 1, 2}));
  // Starts from a cleared manager so that the children read below come from this build alone.
  stage_manager::clear();
  auto& m = stage_manager::getInstance();
  m.build_stages();
  std::vector<unsigned> built;
  // A child of another class would be skipped here and leave the list short, so the comparison
  // also proves that the registered makers were used.
  for (int i = 0; i < m.num_children(); ++i)
    if (auto s = std::dynamic_pointer_cast<stand_in_stage>(m.get_child_at(i))) built.push_back(s->id());
  EXPECT_EQ(built, stage_manager::build_order());
  // The id exists in stage_enum, but without a kind there is no stage to change to.
  EXPECT_FALSE(m.change_stage(stage_enum::ID_STORY)) << "no kind registered it";
  EXPECT_TRUE(m.change_stage(stage_enum::ID_DUNGEON_DRAGON));
  // This kind sets no camera, so the default applies; the next switch reaches the one kind that
  // sets its own.
  EXPECT_EQ(m.current_camera_mode(), stage_camera_mode::both_teams);
  EXPECT_TRUE(m.change_stage(stage_enum::ID_DUNGEON_TIME_ATTACK));
  EXPECT_EQ(m.current_camera_mode(), stage_camera_mode::enemy_stand);
  stage_manager::clear();
}

// The walk sorts by the record's order value and then by id. 23 and 29 both have 10 and 20 has 20,
// which gives 23, 29, 20, although 29 was registered before 23.
TEST(stage_kind_stand_ins, the_records_walk_in_their_order_and_the_missing_ids_are_named) {
  std::vector<unsigned> records;
  for (const auto* kind : stage_kind_registry::records()) records.push_back(kind->id);
  // Equal places keep id order.
  EXPECT_EQ(records, (std::vector<unsigned>{23, 29, 20}));
  const auto missing = stage_kind_registry::missing();
  // The table above registers seven kinds, and every other named id must be reported. Adding a
  // kind to the table means changing this number.
  EXPECT_EQ(missing.size(), std::size(stage_enum::kinds) - 7);
  // One name from each side, so a list of the right length with the wrong names would not pass.
  EXPECT_NE(std::find(missing.begin(), missing.end(), "ID_STORY"), missing.end());
  EXPECT_EQ(std::find(missing.begin(), missing.end(), "ID_DUNGEON_DRAGON"), missing.end());
}

}  // namespace
