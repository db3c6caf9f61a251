#pragma once
// The battle UI layer of the bolteron climb: the battle layer without the main dungeon's
// parts (no gold slot, revival countdown, next-stage or boss word), with the dungeon
// character bar, the climb's own bottom bar (the reserve counter and the return button,
// hidden with the bar), its start word naming the giant and the level, and the FAIL
// word's caption saying that the same level is fought again.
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
  // The dungeon character bar: the heroine's portrait first, then the pets.
  std::shared_ptr<ingame_abstract::game_ui::character_info_abstract> make_character_info() override;
  bool has_main_dungeon_parts() const override { return false; }
};

}  // namespace vesk::stages::dungeon_bolteron::scene
