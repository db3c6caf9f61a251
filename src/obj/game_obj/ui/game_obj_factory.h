#pragma once
// Builds the field-object unit of a build order, choosing the class by row index.
#include <memory>

#include "obj/game_obj/logic/data/game_obj_make_data.h"

namespace vesk::obj::game_obj::ui {

class game_obj;

class game_obj_factory {
 public:
  std::shared_ptr<game_obj> make(const logic::data::game_obj_make_data& in_data) const;
};

}  // namespace vesk::obj::game_obj::ui
