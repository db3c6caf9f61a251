#pragma once
// Scene layer 0 of the stages fought in the dragon room (the dragon hunt, the trial): the
// room's background list, which stands still and breathes in brightness during a battle.
// Owned by its stage.
#include <memory>

#include "stages/ingame_abstract/scene/layer_abstract.h"

namespace vesk::stages::ingame_abstract::bg {
class bg_list;
}

namespace vesk::stages::ingame_abstract::dragon_room::scene {

class bg_scene : public ingame_abstract::scene::layer_abstract {
 public:
  static constexpr double BATTLE_BRIGHT_START = -0.35;

  static std::shared_ptr<bg_scene> create() { return platform::make_node<bg_scene>(); }
  ~bg_scene() override;
  // The strip back to its start, brightness -0.35 at once, then the battle breathing;
  // false before the list exists.
  bool reset();
  ingame_abstract::bg::bg_list* bg() const { return bg_.get(); }
  void dispose() override;

 protected:
  bg_scene() = default;
  void build() override;

 private:
  std::shared_ptr<ingame_abstract::bg::bg_list> bg_;
};

}  // namespace vesk::stages::ingame_abstract::dragon_room::scene
