#pragma once
// The map between the hundred-stage boss levels of the main progression (type 1) and
// their boss monsters (type 2); monster 30 stands at 400 and 900 and answers 900.
#include "logic/converter/converter_abstract.h"

namespace vesk::logic::converter::boss {

class converter_boss_stage_lv_manager : public converter_abstract {
 public:
  static converter_boss_stage_lv_manager& getInstance();
  // -1 for a level without a boss.
  int get_monster_index(int in_stage_lv) const { return get_type2(in_stage_lv); }
  // -1 for a monster that is no stage boss.
  int get_stage_lv(int in_monster_index) const { return get_type1(in_monster_index); }

 protected:
  void init() override;

 private:
  converter_boss_stage_lv_manager() { init(); }
};

}  // namespace vesk::logic::converter::boss
