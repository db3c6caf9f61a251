#pragma once
// The shipped monster and skill tables, loaded once per test binary in the start-up
// order (monster first), for tests whose units cast skills.
#include "contents/skill/logic/active_data/local_data.h"
#include "contents/skill/logic/data/local_data.h"
#include "contents/skill/logic/passive_data/local_data.h"
#include "contents/skill/logic/skill_hero_data/local_data.h"
#include "contents/skill/logic/skill_monster_data/local_data.h"
#include "obj/monster/logic/data/local_data.h"

namespace vesk::test {

inline bool skill_tables_loaded() {
  namespace sk = contents::skill::logic;
  static const bool loaded = obj::monster::logic::data::local_data::getInstance().load_data() &&
                             sk::active_data::local_data::getInstance().load_data() &&
                             sk::passive_data::local_data::getInstance().load_data() &&
                             sk::skill_monster_data::local_data::getInstance().load_data() &&
                             sk::data::local_data::getInstance().load_data() &&
                             sk::skill_hero_data::local_data::getInstance().load_data();
  return loaded;
}

}  // namespace vesk::test
