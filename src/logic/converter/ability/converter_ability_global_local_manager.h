#pragma once
// A global ability's audience is in its name; units read the plain (local) ability it
// becomes: global ability id -> local ability id, -1 for an id kept as it is.
#include "logic/converter/converter_abstract.h"

namespace vesk::logic::converter::ability {

class converter_ability_global_local_manager : public converter_abstract {
 public:
  static converter_ability_global_local_manager& getInstance();
  int get_local_type(int in_global_index) const { return get_type2(in_global_index); }

 protected:
  void init() override;

 private:
  converter_ability_global_local_manager() { init(); }
};

}  // namespace vesk::logic::converter::ability
