#pragma once
// The battle UI layer of the bolteron climb: the main dungeon's layer with the climb's
// own bottom bar (the reserve counter and the return button, hidden with the bar), its
// start word naming the giant and the level, and the FAIL word's caption saying that
// the same level is fought again.
#include <memory>

#include "stages/ingame_abstract/scene/ui_scene.h"

namespace vesk::stages::dungeon_bolteron::game_ui::hud {
class hud_btm;
}

namespace vesk::stages::dungeon_bolteron::scene {

class ui_scene : public ingame_abstract::scene::ui_scene {
 public:
  static std::shared_ptr<ui_scene> create() { return platform::make_node<ui_scene>(); }
  // The climb's bottom bar; none before the layer is built.
  game_ui::hud::hud_btm* bolteron_hud_btm() const;

 protected:
  ui_scene() = default;
  void init() override;
  std::shared_ptr<ingame_abstract::game_ui::hud::hud_btm_abstract> make_hud_btm() override;
  std::shared_ptr<ingame_abstract::game_ui::word::game_start> make_game_start() override;
};

}  // namespace vesk::stages::dungeon_bolteron::scene
