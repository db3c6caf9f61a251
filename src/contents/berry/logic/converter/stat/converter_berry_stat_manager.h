#pragma once
// The map between berry types (type 1) and the stat ids they raise (type 2).
#include "logic/converter/converter_abstract.h"

namespace vesk::contents::berry::logic::converter::stat {

class converter_berry_stat_manager : public vesk::logic::converter::converter_abstract {
 public:
  static converter_berry_stat_manager& getInstance();
  // -1 for a type that raises no stat.
  int get_stat_type(int in_berry_type) const { return get_type2(in_berry_type); }

 protected:
  void init() override;

 private:
  converter_berry_stat_manager() { init(); }
};

}  // namespace vesk::contents::berry::logic::converter::stat
