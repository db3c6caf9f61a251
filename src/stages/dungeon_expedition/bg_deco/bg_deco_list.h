#pragma once
// The decoration list of the expedition stage: the cursed door's light (type 4) on stage
// 28; any other type removes the decoration. Owned by the stage's decoration layer.
#include <memory>

#include "stages/ingame_abstract/bg_deco/bg_deco_list_abstract.h"

namespace vesk::stages::dungeon_expedition::bg_deco {

class bg_deco_list : public ingame_abstract::bg_deco::bg_deco_list_abstract {
 public:
  static std::shared_ptr<bg_deco_list> create() { return platform::make_node<bg_deco_list>(); }
  // True when nothing has to load; false when the cursed door's light was made (its
  // load event follows as soon as it is on the display tree).
  bool refresh(int in_type) override;

 protected:
  bg_deco_list() = default;
};

}  // namespace vesk::stages::dungeon_expedition::bg_deco
