#pragma once
// The shipped monster and skill tables in the start-up order (monster first), for tests
// whose units cast skills; loaded again when a process reset emptied them.
#include "obj/monster/logic/data/local_data.h"
#include "obj/unit/skill_record/active_data/local_data.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/passive_data/local_data.h"
#include "obj/unit/skill_record/skill_hero_data/local_data.h"
#include "obj/unit/skill_record/skill_monster_data/local_data.h"

namespace vesk::test {

inline bool skill_tables_loaded() {
  namespace sk = ::vesk::obj::unit::skill_record;
  if (sk::local_data::getInstance().get_data_using_index(0)) return true;
  return obj::monster::logic::data::local_data::getInstance().load_data() &&
         sk::active_data::local_data::getInstance().load_data() &&
         sk::passive_data::local_data::getInstance().load_data() &&
         sk::skill_monster_data::local_data::getInstance().load_data() && sk::local_data::getInstance().load_data() &&
         sk::skill_hero_data::local_data::getInstance().load_data();
}

}  // namespace vesk::test
