#pragma once
// Story indexes: the intro, then one story per hundred stages of the main dungeon
// (index = stage / 100 + 1).
namespace vesk::contents::story::logic {

struct story_enum {
  static constexpr unsigned INDEX_INTRO = 1;
  static constexpr unsigned INDEX_STAGE_100 = 2;
  static constexpr unsigned INDEX_STAGE_1000 = 11;
  static constexpr unsigned INDEX_STAGE_2000 = 21;
};

}  // namespace vesk::contents::story::logic
