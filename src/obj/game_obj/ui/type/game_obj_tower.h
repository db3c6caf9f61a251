#pragma once
// The tower: stands where it was put and shoots; it enters idle with its "ready"
// animation as soon as its model loads.
#include "obj/game_obj/ui/game_obj.h"

namespace vesk::obj::game_obj::ui::type {

class game_obj_tower : public game_obj {
 public:
  using game_obj::game_obj;

 protected:
  void onLoadedArmatureSet(const platform::common_event& in_event) override;
};

}  // namespace vesk::obj::game_obj::ui::type
