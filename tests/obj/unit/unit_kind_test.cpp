// The build steps the table-built unit kinds share: body, brain and hit box from the
// row's base stat, the skeletal load and its file count, the "loaded" report a
// millisecond after the model, and the skill retry of the kinds whose skill waits on
// its cooltime.
#include "obj/unit/unit_kind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "common_lib/data/embed_data.h"
#include "obj/clock_model.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/data/unit_local_data.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"
#include "support/unit_list_fixture.h"

namespace {

using vesk::obj::unit::unit_enum;
using vesk::obj::unit::cooltime::cooltime_enum;

class hero_row : public vesk::obj::unit::data::unit_local_data {
 public:
  hero_row() {
    const auto row = nlohmann::json::parse(vesk::common_lib::data::embed_data::hero)[0];
    set_base_info(row);
    set_base_stat(row);
  }
};

// A kind built from the heroine's row at scale 2 with a model that loads on the clock.
class row_kind : public vesk::obj::unit::unit_kind {
 public:
  int unit_type() const override { return unit_enum::UNIT_TYPE_MONSTER; }
  void build(bool in_count_file) {
    init();
    init_using_base_stat(*row_.base_stat(), 2, row_.name(), row_.name_sub_type());
    init_armature_using_base_stat("path/kind_file.skel", "kind_file", *row_.base_stat(), in_count_file);
  }
  using unit_kind::cooltime_end_retry_skill;
  using unit_kind::set_skill_state_after_cooltime;

 protected:
  row_kind() : unit_kind(1, 3, unit_enum::TEAM_ENEMY, 0, -1, -1, false) {}
  void init_model(double in_scale) override {
    model_ = vesk::platform::make_node<battle_units_test::clock_model>(in_scale);
  }
  void onLoadedArmatureSet(const vesk::platform::common_event&) override {
    idle_after_load();
    did_init_ = true;
    dispatch_loaded_later();
  }

 private:
  hero_row row_;
};

class unit_kinds : public unit_list_test::unit_list_fixture {
 public:
  void SetUp() override {
    unit_list_fixture::SetUp();
    vesk::obj::unit::unit_manager::getInstance().reset_db_names();
  }
  void TearDown() override {
    vesk::obj::unit::unit_manager::getInstance().reset_db_names();
    unit_list_fixture::TearDown();
  }
  static bool counted(const std::string& in_name) {
    const auto& names = vesk::obj::unit::unit_manager::getInstance().unit_db_names_vec();
    return std::find(names.begin(), names.end(), in_name) != names.end();
  }
};

TEST_F(unit_kinds, a_kind_built_from_its_row_reports_loaded_once_a_millisecond_after_its_model) {
  for (const bool count_file : {true, false}) {
    SCOPED_TRACE(count_file);
    vesk::obj::unit::unit_manager::getInstance().reset_db_names();
    auto kind = vesk::platform::make_node<row_kind>();
    int loaded = 0;
    auto heard = vesk::platform::listen(*kind, unit_enum::EVENT_LOADED,
                                        [&loaded](const vesk::platform::common_event&) { ++loaded; });
    kind->build(count_file);
    hero_row row;
    EXPECT_EQ(kind->name(), "베스크");
    EXPECT_DOUBLE_EQ(kind->width(), row.base_stat()->offset_width() * 2);
    EXPECT_DOUBLE_EQ(kind->height(), row.base_stat()->offset_height() * 2);
    EXPECT_EQ(kind->attack_type(), unit_enum::ATTACK_TYPE_BOTH);
    EXPECT_EQ(kind->armature_name(), "kind_file");
    EXPECT_EQ(counted("kind_file"), count_file);
    EXPECT_EQ(loaded, 0);

    run(5);
    EXPECT_EQ(kind->brain()->current_state_type(), unit_enum::STATE_IDLE) << "a brain in no state starts idle";
    EXPECT_EQ(loaded, 1);
    kind->dispose();
  }
}

TEST_F(unit_kinds, a_refused_skill_start_at_the_cooltime_end_is_tried_again_after_the_retry_time) {
  auto kind = vesk::platform::make_node<row_kind>();
  kind->build(false);
  run(5);
  ASSERT_LT(kind->skill_index(), 0);
  EXPECT_FALSE(kind->set_skill_state_after_cooltime(true)) << "no skill, nothing to start";

  EXPECT_TRUE(kind->cooltime_end_retry_skill(cooltime_enum::TYPE_SKILL, -1, 2));
  EXPECT_DOUBLE_EQ(kind->get_remain_cooltime(cooltime_enum::TYPE_SKILL), 2);

  // With a skill, no start while its cooltime runs.
  kind->data()->set_skill_index(5);
  EXPECT_FALSE(kind->set_skill_state_after_cooltime(false));

  // Another cooltime's end is the unit's own business and starts no retry.
  kind->remove_cooltime(cooltime_enum::TYPE_SKILL);
  EXPECT_TRUE(kind->cooltime_end_retry_skill(cooltime_enum::TYPE_HP_GAUGE_NORMAL, -1, 2));
  EXPECT_FALSE(kind->is_exist_cooltime(cooltime_enum::TYPE_SKILL));
  kind->dispose();
}

}  // namespace
