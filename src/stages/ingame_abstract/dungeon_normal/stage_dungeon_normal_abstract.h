#pragma once
// The stage base of the normal dungeons (stage 20, the main progression, stage 21, the
// infinity dungeon, and the bolteron climb): they place the main progression's seven
// scene layers (sky, sky decoration, background effect, ground, UI with the bottom HUD
// and the words, skill background, front weather) at the same slots, answer the
// framework's getters from them and run the same battle frame with its camera pass. The
// layers are made when the basic assets have loaded and disposed with the stage; the
// kind makes its own brain and controller.
#include <memory>
#include <string>
#include <utility>

#include "stages/ingame_abstract/stage_dungeon_abstract.h"

namespace vesk::stages::ingame_abstract::scene {
class ui_scene;
}

namespace vesk::stages::ingame_abstract::dungeon_normal {

class stage_dungeon_normal_abstract : public stage_dungeon_abstract {
 public:
  // Nothing without the sky's background list; else the base's reset.
  bool reset() override;

  ingame_abstract::scene::ui_scene* ui_scene() const;

 protected:
  // Sky band minimum y 230, ground band minimum y 400, the camera pass on the frame time,
  // the buff doll; in_clock: what the expedition's background clock does once the battle
  // has started.
  explicit stage_dungeon_normal_abstract(std::string in_tag, expedition_clock in_clock = expedition_clock::keep)
      : stage_dungeon_abstract(std::move(in_tag),
                               {.clock = in_clock,
                                .land_time_factor = 1,
                                .layers = {.bg = true, .bg_deco = true, .bg_effect = true, .field = true, .deco = true},
                                .buff_doll = true}) {}

  std::shared_ptr<ingame_abstract::scene::ui_scene_abstract> make_ui_layer() override;
  // The UI layer (scene layer 14); a kind with its own bottom HUD makes its own.
  virtual std::shared_ptr<ingame_abstract::scene::ui_scene> make_ui_scene();
};

}  // namespace vesk::stages::ingame_abstract::dungeon_normal
