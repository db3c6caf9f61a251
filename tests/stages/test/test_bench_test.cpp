// The developer bench: its picker lists (every pet but the story-only one, every
// monster; a row's select and when it stays silent), its placement of the three
// figures, the selections, and the battle that ends by itself like the battle button.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "logic/game/game_manager.h"
#include "obj/monster/logic/data/local_data.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"
#include "platform/display/text_field.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/story_stage_fixture.h"
#include "stages/test/controller/character_controller.h"
#include "stages/test/controller/character_select/item.h"
#include "stages/test/controller/character_select/list.h"
#include "stages/test/controller/monster_controller.h"
#include "stages/test/controller/monster_select/item.h"
#include "stages/test/controller/monster_select/list.h"
#include "support/skill_tables.h"
#include "ui/common/list_obj.h"
#include "ui/util/gpu/text_button.h"

namespace {

using json = nlohmann::json;
using vesk::stages::test::stage_test;
namespace ctl = vesk::stages::test::controller;

// Adds the skill tables and a listener that collects the picks sent by the rows of both lists, so
// a test can check what a row sends apart from what the bench does with it.
class world_test_bench : public story_stage_test::story_stage_fixture {
 protected:
  void SetUp() override {
    story_stage_fixture::SetUp();
    // Loaded after the base set-up, which resets the shared state, and before a test enters the
    // bench.
    vesk::test::load_skill_tables();
    selects_ = vesk::platform::listen(vesk::logic::game::game_manager::getInstance(),
                                      ctl::select_item_abstract::EVENT_CHARACTER_SELECT,
                                      [this](const vesk::platform::common_event& e) {
                                        // A payload of another type gives null here and is left
                                        // out of sent_.
                                        if (const json* d = vesk::common_lib::event::event_data_as<json>(e))
                                          sent_.push_back(*d);
                                      });
  }
  void TearDown() override {
    // The listener captures this fixture and writes to sent_, so it is dropped before anything
    // else is taken down.
    selects_.reset();
    vesk::test::clear_skill_tables();
    story_stage_fixture::TearDown();
  }
  stage_test* bench() { return stage<stage_test>(7); }
  void enter() {
    stages().change_stage(7);
    pump(500);
  }
  // Looks the unit up on each call, because a selection replaces it and a kept pointer would go on
  // showing the old one.
  std::shared_ptr<vesk::obj::unit::unit> monster() {
    return bench()->character_scene()->enemy_team()->monster_list()->get_unit_using_list_index(0);
  }
  // Also looked up afresh; the tests check for null before they use the result.
  std::shared_ptr<vesk::obj::unit::unit> pet() {
    return bench()->character_scene()->my_team()->pet_list()->get_unit_using_list_index(0);
  }

  vesk::platform::listener_handle selects_;
  std::vector<json> sent_;
};

// Gives the record indices in row order. Rows that are not of the asked type are skipped, so the
// result can be shorter than the list.
template <class ITEM>
std::vector<int> listed(const vesk::ui::gpu::list::list& in_list) {
  std::vector<int> out;
  for (std::size_t i = 0; i < in_list.item_count(); ++i)
    if (auto row = std::dynamic_pointer_cast<ITEM>(in_list.get_item(static_cast<int>(i))))
      out.push_back(row->record()->index());
  return out;
}

TEST_F(world_test_bench, the_lists_hold_every_pet_but_the_story_pet_and_every_monster) {
  enter();
  ASSERT_TRUE(bench()->visible());
  const auto& pets = *bench()->character_controller()->list_obj()->get_list();
  const auto pet_ids = listed<ctl::character_select::item>(pets);
  // Compares the order as well as the content: the rows follow the pet table.
  EXPECT_EQ(pet_ids, *vesk::obj::pet::logic::data::local_data::getInstance().get_all_index_vec());
  EXPECT_FALSE(pet_ids.empty());
  // 50 is the index of the pet that appears only in the story.
  EXPECT_EQ(std::count(pet_ids.begin(), pet_ids.end(), 50), 0);
  const auto& monsters = *bench()->monster_controller()->list_obj()->get_list();
  // Only the number of rows is compared for the monsters, not their order.
  EXPECT_EQ(listed<ctl::monster_select::item>(monsters).size(),
            vesk::obj::monster::logic::data::local_data::getInstance().index_vec().size());
  // The panels stand at the two edges.
  EXPECT_FLOAT_EQ(bench()->character_controller()->x(), 0);
  // 1360 - 300 = 1060.
  EXPECT_FLOAT_EQ(bench()->monster_controller()->x(), SCREEN_WIDTH - 300);
  EXPECT_TRUE(save_png("test_bench.png"));
}

TEST_F(world_test_bench, a_row_sends_its_pick_and_stays_silent_without_a_record_or_an_owner_list) {
  enter();
  auto& pets = *bench()->character_controller()->list_obj()->get_list();
  auto row = std::dynamic_pointer_cast<ctl::character_select::item>(pets.get_item(0));
  ASSERT_NE(row, nullptr);
  // Selected twice to show that picking the same row again is sent again and not swallowed as a
  // repeat.
  EXPECT_TRUE(row->select());
  EXPECT_TRUE(row->select());
  ASSERT_EQ(sent_.size(), 2u);
  // Type 1 marks a pet and type 2 a monster, the same numbers that the bench's select() takes.
  EXPECT_EQ(sent_[0], (json{{"type", 1}, {"index", row->record()->index()}}));
  auto& monsters = *bench()->monster_controller()->list_obj()->get_list();
  auto mrow = std::dynamic_pointer_cast<ctl::monster_select::item>(monsters.get_item(1));
  ASSERT_NE(mrow, nullptr);
  EXPECT_TRUE(mrow->select());
  EXPECT_EQ(sent_.back(), (json{{"type", 2}, {"index", mrow->record()->index()}}));
  EXPECT_EQ(mrow->txt_name()->text(), mrow->record()->name());

  sent_.clear();
  // With neither a record nor an owner list, each of the calls below has to answer false and send
  // nothing, including set_info() with a payload that is a plain number.
  ctl::monster_select::item orphan(nullptr, nullptr);
  EXPECT_FALSE(orphan.select());
  EXPECT_FALSE(orphan.refresh());
  EXPECT_FALSE(orphan.reset());
  EXPECT_FALSE(orphan.set_info(std::any(42)));
  EXPECT_TRUE(sent_.empty());
}

TEST_F(world_test_bench, an_empty_monster_table_leaves_the_monster_list_empty_and_says_so) {
  auto& table = vesk::obj::monster::logic::data::local_data::getInstance();
  // An empty array loads successfully, so the false answer of make() below comes from having no
  // rows to build and not from a failed load.
  ASSERT_TRUE(table.load_text("[]"));
  auto holder = vesk::ui::common::list_obj::create();
  auto viewport = vesk::platform::display_object_container::create();
  ctl::monster_select::list monsters(holder.get(), viewport);
  EXPECT_FALSE(monsters.make(nullptr));
  EXPECT_EQ(monsters.item_count(), 0u);
  // The table is shared through its singleton, so it is cleared again before the test ends.
  table.clear();
}

TEST_F(world_test_bench, the_bench_places_the_heroine_and_monster_0_and_swaps_the_picks) {
  enter();
  auto hero = bench()->character_scene()->my_team()->hero();
  ASSERT_NE(hero, nullptr);
  // Half of 1360 is 680, so the heroine stands at 580 and the monster, on the other side of the
  // middle, at 780.
  EXPECT_DOUBLE_EQ(hero->x(), SCREEN_WIDTH / 2 - 100);
  EXPECT_DOUBLE_EQ(hero->y(), 600);
  ASSERT_NE(monster(), nullptr);
  EXPECT_EQ(monster()->index(), 0);
  EXPECT_DOUBLE_EQ(monster()->x(), SCREEN_WIDTH / 2 + 100);

  // Another monster replaces the first; a report of the player side moves nothing.
  bench()->select(2, 3);
  pump(200);
  ASSERT_NE(monster(), nullptr);
  EXPECT_EQ(monster()->index(), 3);
  // The first monster has to leave the list; otherwise the new one would only have joined it.
  EXPECT_EQ(bench()->character_scene()->enemy_team()->monster_list()->data().size(), 1u);
  // 10 is a place the bench does not use: if the report for side 1 set the monster out again, it
  // would jump back to 780.
  monster()->set_x(10);
  vesk::logic::game::game_manager::getInstance().dispatch_event(
      vesk::obj::team::team_abstract::EVENT_ALL_RESERVED_UNIT_LOADED, 1);
  EXPECT_DOUBLE_EQ(monster()->x(), 10);

  // A pet the player does not own gets an unsaved record and stands left of the heroine.
  auto& infos = vesk::obj::pet::logic::info::pet_info_manager::getInstance();
  // Makes sure that the pet is not owned beforehand, so that the record found after the selection
  // was made by it.
  ASSERT_EQ(infos.get_item(2), nullptr);
  bench()->select(1, 2);
  pump(100);
  EXPECT_NE(infos.get_item(2), nullptr);
  ASSERT_NE(pet(), nullptr);
  EXPECT_EQ(pet()->index(), 2);
  // 680 - 200 = 480, which is 100 px to the left of the heroine at 580.
  EXPECT_DOUBLE_EQ(pet()->x(), SCREEN_WIDTH / 2 - 200);
  // 9 is neither the pet type nor the monster type, so the selection is refused.
  EXPECT_FALSE(bench()->select(9, 0));
}

TEST_F(world_test_bench, a_battle_that_ends_by_itself_resets_the_figures_and_shows_the_panels) {
  enter();
  ASSERT_NE(monster(), nullptr);
  // The answer is the new state: true when the call started a battle, false when it stopped one.
  EXPECT_TRUE(bench()->toggle_battle());
  EXPECT_TRUE(stage_test::is_battle_ing());
  EXPECT_FALSE(bench()->character_controller()->visible());
  EXPECT_FALSE(bench()->monster_controller()->visible());
  // The monster falls: the enemy side has no living unit left.
  monster()->sub_hp(monster()->hp() + 1);
  monster()->dead(true);
  // The stage gets some frames to notice the fallen side; the test does not call toggle_battle()
  // for this end.
  pump(100);
  EXPECT_FALSE(stage_test::is_battle_ing());
  EXPECT_TRUE(bench()->character_controller()->visible());
  EXPECT_TRUE(bench()->monster_controller()->visible());
  EXPECT_DOUBLE_EQ(bench()->character_scene()->my_team()->hero()->x(), SCREEN_WIDTH / 2 - 100);

  // The battle button stops a running battle the same way.
  bench()->select(2, 0);
  pump(200);
  EXPECT_TRUE(bench()->toggle_battle());
  EXPECT_FALSE(bench()->toggle_battle());
  EXPECT_TRUE(bench()->monster_controller()->visible());
}

}  // namespace
