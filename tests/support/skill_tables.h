#pragma once
// The shipped skill tables for battle tests (the use rows before the skill rows that read
// them): a unit enters its skill state only for a skill whose record the skill rules
// find, and an automatic skill casts only when its record's target search finds someone.
#include <gtest/gtest.h>

#include "contents/skill/logic/active_data/local_data.h"
#include "contents/skill/logic/data/local_data.h"
#include "contents/skill/logic/passive_data/local_data.h"
#include "contents/skill/logic/skill_monster_data/local_data.h"

namespace vesk::test {

inline void load_skill_tables() {
  namespace sk = vesk::contents::skill::logic;
  ASSERT_TRUE(sk::active_data::local_data::getInstance().load_data());
  ASSERT_TRUE(sk::passive_data::local_data::getInstance().load_data());
  ASSERT_TRUE(sk::skill_monster_data::local_data::getInstance().load_data());
  ASSERT_TRUE(sk::data::local_data::getInstance().load_data());
}

inline void clear_skill_tables() {
  namespace sk = vesk::contents::skill::logic;
  sk::data::local_data::getInstance().clear();
  sk::skill_monster_data::local_data::getInstance().clear();
  sk::passive_data::local_data::getInstance().clear();
  sk::active_data::local_data::getInstance().clear();
}

}  // namespace vesk::test
