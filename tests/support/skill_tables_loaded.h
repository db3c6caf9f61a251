#pragma once
// The shipped monster and skill tables in the start-up order (monster first), for tests
// whose units cast skills. Loaded every time: a skill row is completed from its use
// type's row as it loads, so a skill table an earlier test of the process loaded alone
// holds rows the skill rules cannot use.
#include "obj/monster/logic/data/local_data.h"
#include "obj/unit/skill_record/active_data/local_data.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/passive_data/local_data.h"
#include "obj/unit/skill_record/skill_hero_data/local_data.h"
#include "obj/unit/skill_record/skill_monster_data/local_data.h"

namespace vesk::test {

inline bool skill_tables_loaded() {
  namespace sk = ::vesk::obj::unit::skill_record;
  return obj::monster::logic::data::local_data::getInstance().load_data() &&
         sk::active_data::local_data::getInstance().load_data() &&
         sk::passive_data::local_data::getInstance().load_data() &&
         sk::skill_monster_data::local_data::getInstance().load_data() && sk::local_data::getInstance().load_data() &&
         sk::skill_hero_data::local_data::getInstance().load_data();
}

}  // namespace vesk::test
