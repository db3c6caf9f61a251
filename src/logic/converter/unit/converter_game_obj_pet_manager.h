#pragma once
// Field objects that stand for a pet and take that pet's model: field-object index
// (type 1) to pet index (type 2). Filled once; a key without a pair answers -1.
// Process-wide.
#include "logic/converter/converter_abstract.h"

namespace vesk::logic::converter::unit {

class converter_game_obj_pet_manager : public converter_abstract {
 public:
  static converter_game_obj_pet_manager& getInstance();
  int get_pet_index(int in_game_obj_index) const { return get_type2(in_game_obj_index); }
  int get_game_obj_index(int in_pet_index) const { return get_type1(in_pet_index); }

 protected:
  void init() override;

 private:
  converter_game_obj_pet_manager() { init(); }
};

}  // namespace vesk::logic::converter::unit
