#pragma once
// The shipped skill tables for battle tests (the use rows before the skill rows that read
// them): a unit enters its skill state only for a skill whose record the skill rules
// find, and an automatic skill casts only when its record's target search finds someone.
#include <gtest/gtest.h>

#include "obj/unit/skill_record/active_data/local_data.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/passive_data/local_data.h"
#include "obj/unit/skill_record/skill_monster_data/local_data.h"

namespace vesk::test {

inline void load_skill_tables() {
  namespace sk = ::vesk::obj::unit::skill_record;
  ASSERT_TRUE(sk::active_data::local_data::getInstance().load_data());
  ASSERT_TRUE(sk::passive_data::local_data::getInstance().load_data());
  ASSERT_TRUE(sk::skill_monster_data::local_data::getInstance().load_data());
  ASSERT_TRUE(sk::local_data::getInstance().load_data());
}

inline void clear_skill_tables() {
  namespace sk = ::vesk::obj::unit::skill_record;
  sk::local_data::getInstance().clear();
  sk::skill_monster_data::local_data::getInstance().clear();
  sk::passive_data::local_data::getInstance().clear();
  sk::active_data::local_data::getInstance().clear();
}

}  // namespace vesk::test
