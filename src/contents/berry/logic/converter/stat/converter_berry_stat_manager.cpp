/*
 * Fills the berry-to-stat map once, when the singleton is built.
 */
#include "contents/berry/logic/converter/stat/converter_berry_stat_manager.h"

#include "contents/berry/logic/berry_enum.h"

namespace vesk::contents::berry::logic::converter::stat {

converter_berry_stat_manager& converter_berry_stat_manager::getInstance() {
  static converter_berry_stat_manager instance;
  return instance;
}

// The constructor of this class calls it, so the call reaches this override. Berry types and stat
// ids share their numbers, hence each type is paired with itself.
void converter_berry_stat_manager::init() {
  converter_abstract::init();
  // attack, defence, skill attack, skill defence, hp
  for (int type : {berry_enum::TYPE_ATK, berry_enum::TYPE_DEF, berry_enum::TYPE_SKILL_ATK, berry_enum::TYPE_SKILL_DEF,
                   berry_enum::TYPE_HP})
    init_internal(type, type);
}

}  // namespace vesk::contents::berry::logic::converter::stat
