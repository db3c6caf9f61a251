#pragma once
// The sky decoration list of the main and infinity dungeons (also the boss dungeon's):
// it shows the normal planet (type 0), the devildom scene (1) or the devildom planet
// alone (2); any other type removes the decoration. Owned by the sky layer.
#include <memory>

#include "stages/ingame_abstract/bg_deco/bg_deco_list_abstract.h"

namespace vesk::stages::ingame_abstract::bg_deco {

class bg_deco_list : public ingame_abstract::bg_deco::bg_deco_list_abstract {
 public:
  static std::shared_ptr<bg_deco_list> create() { return platform::make_node<bg_deco_list>(); }
  // True when nothing has to load; false when a new decoration was made (the list
  // sends "event_complete_load" when it is ready).
  bool refresh(int in_type) override;

 protected:
  bg_deco_list() = default;
};

}  // namespace vesk::stages::ingame_abstract::bg_deco
