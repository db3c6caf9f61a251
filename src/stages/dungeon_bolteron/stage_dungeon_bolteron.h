#pragma once
// Stage 31, the bolteron climb: fifty levels, each one fight against the bolteron giant
// and its adds; a clear banks the level's soul stones in the reserve and goes on to the
// next level, a fail fights the same level again. It places the main progression's
// scene layers as the normal dungeons' base does, with its own UI layer (the climb's
// bottom bar), and makes its own brain and controller.
#include <memory>

#include "stages/ingame_abstract/dungeon_normal/stage_dungeon_normal_abstract.h"

namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::stages::dungeon_bolteron {

class brain;
class game_data;
namespace game_ui::hud {
class hud_btm;
namespace obj {
class goods_soul_stone;
}
}  // namespace game_ui::hud

class stage_dungeon_bolteron : public ingame_abstract::dungeon_normal::stage_dungeon_normal_abstract {
 public:
  // The expedition timer stops for the climb (the world starts it again).
  stage_dungeon_bolteron() : stage_dungeon_normal_abstract("stage_dungeon_bolteron", expedition_clock::stop) {}
  static std::shared_ptr<stage_dungeon_bolteron> create() { return platform::make_node<stage_dungeon_bolteron>(); }

  dungeon_bolteron::brain* brain() const;
  dungeon_bolteron::game_data* game_data() const;
  // The climb's bottom bar; none before the UI layer is built.
  game_ui::hud::hud_btm* bolteron_hud_btm() const;
  // The bar's reserve counter and its return button (popup 109); none without the bar.
  std::shared_ptr<game_ui::hud::obj::goods_soul_stone> goods_soul_stone() const;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_return() const;

 protected:
  void init_parts() override;
  std::shared_ptr<ingame_abstract::scene::ui_scene> make_ui_scene() override;
};

}  // namespace vesk::stages::dungeon_bolteron
