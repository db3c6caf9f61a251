// The battle asset loader: what it queues, that every load it starts ends with one
// report, and that a cycle of summoning skills in the content ends.
#include "stages/ingame_abstract/util/asset_loader.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "common_lib/file_loader/texture_atlas/texture_atlas_loader_queue.h"
#include "common_lib/skeleton_loader/skeleton_loader_queue.h"
#include "contents/skill/logic/skill_manager.h"
#include "logic/util/util.h"
#include "obj/animal/logic/info/animal_info_manager.h"
#include "obj/unit/data/unit_local_data.h"
#include "obj/unit/data/unit_reserve_data.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_monster_data/local_data.h"
#include "obj/unit/skill_record/skill_monster_data/skill_monster_data.h"
#include "obj/unit/unit_manager.h"
#include "stages/ingame_abstract/scenery_fixture.h"
#include "support/fake_services.h"

namespace scenery_test {
namespace {

using vesk::stages::ingame_abstract::util::asset_loader;
using json = nlohmann::json;

// A unit row with a model file and a skill.
class row : public vesk::obj::unit::data::unit_local_data {
 public:
  // One json row feeds both setters, while the model file name is read from "f" and set
  // separately.
  explicit row(const json& in_row) {
    set_base_info(in_row);
    set_base_stat(in_row);
    set_armature_name(vesk::logic::util::util::get_str_value(in_row, "f"));
  }
};

// Feeds the loader unit rows made by the test and collects its reports. The loader asks the fake
// unit record, which answers from rows_, and each completion event adds its load type to reports_.
// Tests add rows, start a load, check what is queued, then pump frames and compare the reports.
class ingame_asset_loader : public ingame_scene_fixture {
 protected:
  void SetUp() override {
    ingame_scene_fixture::SetUp();
    // A unit without a row gives null, which is how the tests make an unknown unit. The pointers
    // handed out belong to rows_, and adding a row under another key does not move them.
    vesk::test::fake<vesk::test::fake_unit_record>().on_get_unit_local_data =
        [this](int in_type, int in_index) -> const vesk::obj::unit::data::unit_local_data* {
      auto it = rows_.find({in_type, in_index});
      return it == rows_.end() ? nullptr : it->second.get();
    };
    loader_ = std::make_unique<asset_loader>();
    // The loader must exist before it can be listened to, and the listener must be there before a
    // load starts or a report could be missed.
    handle_ = vesk::platform::listen(*loader_, asset_loader::EVENT_COMPLETE_LOAD,
                                     [this](const vesk::platform::common_event& in_event) {
                                       if (const int* type = in_event.get<int>()) reports_.push_back(*type);
                                     });
  }
  void TearDown() override {
    // The handle is dropped before the loader it listens to.
    handle_.reset();
    loader_.reset();
    ingame_scene_fixture::TearDown();
  }
  // Adding the same type and index again replaces the row and destroys the old one. Tests that
  // want a unit without a skill pass -1.
  void add_row(int in_type, int in_index, int in_skill, const std::string& in_file) {
    rows_[{in_type, in_index}] =
        std::make_unique<row>(json{{"i", in_index}, {"n", "-"}, {"sk_i", in_skill}, {"f", in_file}, {"bu_t", -1}});
  }
  // Turns pairs of type and index into reserve data, with the same fixed values for the other
  // arguments.
  static asset_loader::reserve_list wave(std::vector<std::pair<int, int>> in_units) {
    asset_loader::reserve_list v;
    for (auto [type, index] : in_units)
      v.push_back(std::make_shared<vesk::obj::unit::data::unit_reserve_data>(type, index, 1, 0, 0, 0));
    return v;
  }
  std::size_t pending() const { return loader_->skeleton_loader()->pending(); }

  std::map<std::pair<int, int>, std::unique_ptr<row>> rows_;
  std::unique_ptr<asset_loader> loader_;
  std::vector<int> reports_;
  vesk::platform::listener_handle handle_;
};

// Skill 14 summons monster 48; a monster 48 whose own skill is 14 would have the
// loader follow the two for ever.
TEST_F(ingame_asset_loader, a_cycle_of_summoning_skills_is_followed_once) {
  ::vesk::obj::unit::skill_record::skill_monster_data::local_data::getInstance().load_data();
  ::vesk::obj::unit::skill_record::local_data::getInstance().load_data();
  const auto skill = vesk::contents::skill::logic::skill_manager::getInstance().get_data(14);
  ASSERT_TRUE(skill && skill->monster_data());
  const int summoned = skill->monster_data()->monster_index();
  // The summoned monster gets skill 14 as well, so it summons its own kind and closes the cycle.
  add_row(2, summoned, 14, "summoned_monster");
  add_row(2, 5, 14, "caller");
  const auto list = wave({{2, 5}});
  ASSERT_TRUE(loader_->load_monster_data(&list));
  // One file for the caller and one for the summoned monster: the second visit to that monster
  // queues nothing.
  EXPECT_EQ(pending(), 2u);
  pump(100);
  EXPECT_EQ(reports_, (std::vector<int>{asset_loader::LOAD_TYPE_MONSTER}));
}

TEST_F(ingame_asset_loader, big_bosses_load_body_and_part_of_the_same_index) {
  // Both types get rows for indexes 0 to 4, so the refusal of index 4 below cannot come from a
  // missing row.
  for (int i = 0; i < 5; ++i) {
    add_row(4, i, -1, "boss_" + std::to_string(i));
    add_row(5, i, -1, "boss_part_" + std::to_string(i));
  }
  const auto none = wave({{4, 4}});
  EXPECT_FALSE(loader_->load_monster_data(&none));
  const auto boss = wave({{4, 2}});
  ASSERT_TRUE(loader_->load_monster_data(&boss));
  // The wave names only unit 4, 2, and the loader adds the part 5, 2 by itself, which makes two
  // files but still one report.
  EXPECT_EQ(pending(), 2u);
  pump(100);
  EXPECT_EQ(reports_, (std::vector<int>{1}));
}

TEST_F(ingame_asset_loader, a_load_with_nothing_to_queue_answers_false_and_sends_nothing) {
  EXPECT_FALSE(loader_->load_monster_data(nullptr));
  const auto empty = wave({});
  EXPECT_FALSE(loader_->load_monster_data(&empty));
  // No rows: nothing is known of these units.
  const auto unknown = wave({{2, 900}, {1, -1}, {6, 0}});
  EXPECT_FALSE(loader_->load_monster_data(&unknown));
  // The frames give a late report the chance to arrive, so the empty list means that none was sent
  // at all.
  pump(100);
  EXPECT_TRUE(reports_.empty());
}

// With an empty content folder every file is missing; the basic load still ends, once.
TEST_F(ingame_asset_loader, the_basic_load_ends_on_missing_files) {
  ASSERT_TRUE(loader_->load_basic_asset());
  pump(2000);
  EXPECT_EQ(reports_, (std::vector<int>{asset_loader::LOAD_TYPE_NORMAL}));
  // These flags mean that loading has ended, not that it succeeded: they are true although every
  // file was missing.
  EXPECT_TRUE(loader_->did_load_skeleton());
  EXPECT_TRUE(loader_->did_load_texture_atlas());
}

TEST_F(ingame_asset_loader, the_basic_load_takes_the_owned_animals_sprite_sheets_but_never_animal_0) {
  auto& animals = vesk::obj::animal::logic::info::animal_info_manager::getInstance();
  animals.clear();
  // All three animals have rows but only 0 and 3 are owned, so 2 is left out for ownership and 0
  // for its index.
  for (int i : {0, 2, 3}) add_row(7, i, -1, "animal_" + std::to_string(i));
  for (int i : {0, 3}) ASSERT_TRUE(animals.add_item(i, false, false));
  ASSERT_TRUE(loader_->load_basic_asset());
  EXPECT_EQ(loader_->texture_atlas_loader()->size(), 1u) << "animal 3 only: 0 stays home, 2 is not owned";
  pump(2000);
  EXPECT_EQ(reports_, (std::vector<int>{asset_loader::LOAD_TYPE_NORMAL}));
  // The animal manager is a singleton, so the animals added here are removed again for the tests
  // that follow.
  animals.clear();
}

TEST_F(ingame_asset_loader, release_and_dispose) {
  auto& units = vesk::obj::unit::unit_manager::getInstance();
  units.add_db_name("not_held");
  // The factory does not hold it: only forgotten.
  EXPECT_FALSE(loader_->remove_unused_db());
  EXPECT_TRUE(units.unit_db_names_vec().empty());
  EXPECT_TRUE(loader_->push_db_loaded_data("p/deco.skel", "deco"));
  // An entry without a name is refused, even with the path that was accepted a line earlier.
  EXPECT_FALSE(loader_->push_db_loaded_data("p/deco.skel", ""));
  EXPECT_TRUE(loader_->dispose());
  EXPECT_EQ(loader_->load_type(), -1);
  EXPECT_FALSE(loader_->load_basic_asset());
  // The row and the wave are valid, so the refusal below can only come from the dispose.
  add_row(2, 5, -1, "m");
  const auto list = wave({{2, 5}});
  EXPECT_FALSE(loader_->load_monster_data(&list));
  EXPECT_FALSE(loader_->push_db_loaded_data("p/deco.skel", "deco"));
}

}  // namespace
}  // namespace scenery_test
