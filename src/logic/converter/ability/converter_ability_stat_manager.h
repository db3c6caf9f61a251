#pragma once
// Which stat an ability changes: ability id -> stat id 0..9, or 9999 for an ability that
// changes several stats at once; -1 for an ability that is no stat change.
#include "logic/converter/converter_abstract.h"

namespace vesk::logic::converter::ability {

class converter_ability_stat_manager : public converter_abstract {
 public:
  static constexpr int STAT_TYPE_MULTI = 9999;
  static converter_ability_stat_manager& getInstance();
  int get_stat_type(int in_ability_index) const { return get_type2(in_ability_index); }

 protected:
  void init() override;

 private:
  converter_ability_stat_manager() { init(); }
};

}  // namespace vesk::logic::converter::ability
