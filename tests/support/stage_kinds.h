#pragma once
// What a stage kind's tests expect of its registered ids: one row per id, checked against
// the id's descriptor and against the answers the stage registry and the stage-id converter
// give from it. A kind's rows stand in a test beside the kind's other tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "common_lib/stage/stage_kind_registry.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/converter/converter_stage_id_game_type.h"

namespace vesk::test {

struct stage_kind_row {
  unsigned id;
  int game_type = -1;
  common_lib::stage::stage_group group = common_lib::stage::stage_group::none;
  bool hero_use = true;
  common_lib::stage::stage_party_rule party = common_lib::stage::stage_party_rule::standard;
  common_lib::stage::stage_camera_mode camera = common_lib::stage::stage_camera_mode::both_teams;
  // The record's name text (null: no record), party size, first stage and entry level.
  const std::uint32_t* name_key = nullptr;
  int32_t party_slots = 0;
  int32_t default_stage = 1;
  int32_t enter_lv = -1;
};

inline void expect_stage_kinds(std::initializer_list<stage_kind_row> in_rows) {
  using common_lib::stage::stage_group;
  using common_lib::stage::stage_manager;
  auto& converter = logic::converter::converter_stage_id_game_type::getInstance();
  for (const auto& row : in_rows) {
    const auto* kind = common_lib::stage::stage_kind_registry::find(row.id);
    ASSERT_NE(kind, nullptr) << row.id;
    const int id = static_cast<int>(row.id);
    EXPECT_EQ(converter.get_game_type(id), row.game_type) << id;
    if (row.game_type >= 0) {
      EXPECT_EQ(converter.get_stage_id(row.game_type), id) << id;
    }
    EXPECT_EQ(stage_manager::is_dungeon_normal(id), row.group == stage_group::normal) << id;
    EXPECT_EQ(stage_manager::is_dungeon_story(id), row.group == stage_group::story) << id;
    EXPECT_EQ(stage_manager::is_dungeon_expedition(id), row.group == stage_group::expedition) << id;
    EXPECT_EQ(stage_manager::is_dungeon_pvp(id), row.group == stage_group::pvp) << id;
    EXPECT_EQ(stage_manager::is_dungeon(id), row.group != stage_group::none && row.group != stage_group::normal) << id;
    EXPECT_EQ(stage_manager::is_ingame_stage(id), row.group != stage_group::none) << id;
    EXPECT_EQ(stage_manager::is_dungeon_hero_use(id), row.hero_use) << id;
    EXPECT_EQ(stage_manager::party_rule(id), row.party) << id;
    EXPECT_EQ(stage_manager::camera_mode(id), row.camera) << id;
    EXPECT_EQ(kind->record.name_key, row.name_key) << id;
    if (!row.name_key) continue;
    EXPECT_EQ(kind->record.party_slots, row.party_slots) << id;
    EXPECT_EQ(kind->record.default_stage, row.default_stage) << id;
    EXPECT_EQ(kind->record.enter_lv, row.enter_lv) << id;
  }
}

}  // namespace vesk::test
