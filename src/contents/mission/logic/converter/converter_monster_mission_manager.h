#pragma once
// The kill hook's map from a monster index to the mission line that counts its kills;
// 27 monsters have a line. Process-wide.
#include "logic/converter/converter_abstract.h"

namespace vesk::contents::mission::logic::converter {

class converter_monster_mission_manager : public vesk::logic::converter::converter_abstract {
 public:
  static converter_monster_mission_manager& getInstance();
  // -1 for a monster without a line.
  int get_mission_index(int in_monster_index) const { return get_type2(in_monster_index); }

 protected:
  void init() override;

 private:
  converter_monster_mission_manager() { init(); }
};

}  // namespace vesk::contents::mission::logic::converter
