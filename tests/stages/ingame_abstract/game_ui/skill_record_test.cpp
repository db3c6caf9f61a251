// A skill bar button's skill record: the values of the player's learned record of the
// skill, else those of the skill-shop row.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "contents/skill/logic/info/skill_info.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "hud_fixture.h"
#include "obj/unit/skill_record/skill_hero_data/local_data.h"
#include "obj/unit/skill_record/skill_hero_data/skill_hero_data.h"
#include "stages/ingame_abstract/game_ui/skill_item.h"
#include "support/skill_tables.h"

namespace {

namespace game_ui = vesk::stages::ingame_abstract::game_ui;
using vesk::contents::skill::logic::info::skill_info_manager;

// Creates a button for one skill twice, before and after the player learns it, and compares its
// record with the expected source each time. The source is chosen at creation, so a new button is
// made after the records change. The skill tables must be loaded first, since both the shop row
// and the learned values are read through them.
class ingame_skill_record : public hud_test::hud_fixture {
 public:
  void SetUp() override {
    hud_fixture::SetUp();
    vesk::test::load_skill_tables();
    ASSERT_TRUE(::vesk::obj::unit::skill_record::skill_hero_data::local_data::getInstance().load_data());
    set_stage(20);
    (void)skill_info_manager::getInstance().reset();
  }
  // The managers are singletons that outlive the test, so learned records and loaded tables are
  // dropped here to keep them from reaching the next test.
  void TearDown() override {
    (void)skill_info_manager::getInstance().reset();
    ::vesk::obj::unit::skill_record::skill_hero_data::local_data::getInstance().clear();
    vesk::test::clear_skill_tables();
    hud_fixture::TearDown();
  }
};

TEST_F(ingame_skill_record, the_learned_record_gives_the_values_else_the_shop_row) {
  const int skill = 0;
  const auto row =
      vesk::contents::skill::logic::skill_manager::getInstance().get_skill_hero_data_using_skill_index(skill);
  // The row is read through the pointer below, so a missing one must stop the test here.
  ASSERT_NE(row, nullptr);
  auto from_row = game_ui::skill_item::create(skill, nullptr, -1, 0);
  EXPECT_EQ(from_row->skill_data().index(), skill);
  EXPECT_DOUBLE_EQ(from_row->skill_data().cooltime(), row->cooltime());
  EXPECT_DOUBLE_EQ(from_row->skill_data().probability(), row->probability());
  EXPECT_DOUBLE_EQ(from_row->skill_data().duration(), row->duration());
  from_row->dispose();

  // Learned at level 10: its values have grown past the row's.
  const nlohmann::json records = {{std::to_string(skill), {{"l", 10}}}};
  ASSERT_TRUE(skill_info_manager::getInstance().load_info(&records));
  // Recomputes the values from the loaded level; done before the learned record is compared with
  // the row.
  skill_info_manager::getInstance().refresh_stat(true);
  const auto learned = skill_info_manager::getInstance().get_info(skill);
  ASSERT_NE(learned, nullptr);
  // At least one value must differ, or the checks below would pass even if the button still used
  // the shop row.
  ASSERT_TRUE(learned->ratio() != row->ratio() || learned->cooltime() != row->cooltime() ||
              learned->probability() != row->probability() || learned->duration() != row->duration());
  auto from_record = game_ui::skill_item::create(skill, nullptr, -1, 0);
  EXPECT_DOUBLE_EQ(from_record->skill_data().ratio(), learned->ratio());
  EXPECT_DOUBLE_EQ(from_record->skill_data().cooltime(), learned->cooltime());
  EXPECT_DOUBLE_EQ(from_record->skill_data().probability(), learned->probability());
  EXPECT_DOUBLE_EQ(from_record->skill_data().duration(), learned->duration());
  from_record->dispose();
}

}  // namespace
