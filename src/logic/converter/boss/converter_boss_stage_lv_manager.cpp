/*
 * Assigns boss monsters to levels in steps of 100 when the singleton is first built.
 */
#include "logic/converter/boss/converter_boss_stage_lv_manager.h"

namespace vesk::logic::converter::boss {

converter_boss_stage_lv_manager& converter_boss_stage_lv_manager::getInstance() {
  static converter_boss_stage_lv_manager instance;
  return instance;
}

void converter_boss_stage_lv_manager::init() {
  converter_abstract::init();
  const int bosses[] = {14, 44, 58, 30, 59, 41, 43, 24, 30, 48, 38, 37, 35, 31, 36, 49, 32, 42, 28};
  int level = 100;
  // The list position sets the level: 14 gets 100, 44 gets 200 and the last entry 1900, so an
  // inserted boss moves all later ones.
  for (int monster : bosses) {
    init_internal(level, monster);
    level += 100;
  }
}

}  // namespace vesk::logic::converter::boss
