#pragma once
// The cursed door's light over the expedition stage 28: one skeletal decoration that
// plays once loaded. It counts as loaded as soon as it is on the display tree, so only
// the background delays the start. Without the light's skeleton nothing is shown: the
// stand-in figure of a missing skeleton would stand as a pair of feet at the top-left
// corner, where the light's origin is. Owned by the expedition's decoration list.
#include <memory>

#include "stages/ingame_abstract/bg_deco/bg_deco_abstract.h"

namespace vesk::ui::gpu {
class decoration;
}

namespace vesk::stages::dungeon_expedition::bg_deco {

class bg_deco_cursed_door : public ingame_abstract::bg_deco::bg_deco_abstract {
 public:
  static constexpr const char* FILE_NAME = "skeleton/cursed_door/cursed_door_light";
  static constexpr const char* ARMATURE = "cursed_door_light";

  static std::shared_ptr<bg_deco_cursed_door> create() { return platform::make_node<bg_deco_cursed_door>(); }
  bool reset() override { return true; }
  const std::shared_ptr<ui::gpu::decoration>& light() const { return light_; }
  void dispose() override;

 protected:
  bg_deco_cursed_door() = default;
  void init() override;

 private:
  // Hides the light while it shows the stand-in of a missing skeleton.
  void hide_stand_in();

  std::shared_ptr<ui::gpu::decoration> light_;
  platform::listener_handle loaded_listener_;
};

}  // namespace vesk::stages::dungeon_expedition::bg_deco
