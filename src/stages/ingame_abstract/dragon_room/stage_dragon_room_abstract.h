#pragma once
// The stage every kind fought in the dragon room derives from (the dragon hunt, the
// trial). It builds the room's background (it never scrolls), the field, the kind's HUD
// and the main dungeon's bottom and front decoration layers (the skill background and the
// weather), places the sky and ground lines the kind gives, and stops the background
// expeditions while a run goes on. A kind gives its HUD layer, its brain and controller,
// and any layers of its own. Built on every entry, disposed on leaving; runs follow one
// another through "event_next_stage".
#include <memory>
#include <string>

#include "stages/ingame_abstract/stage_dungeon_abstract.h"

namespace vesk::stages::ingame_abstract::scene {
class field_scene;
class deco_btm_scene;
class deco_scene;
class ui_scene_abstract;
}  // namespace vesk::stages::ingame_abstract::scene

namespace vesk::stages::ingame_abstract::dragon_room {

namespace scene {
class bg_scene;
}

class stage_dragon_room_abstract : public stage_dungeon_abstract {
 public:
  ~stage_dragon_room_abstract() override;

  // Nothing before the layers exist; else the base reset, then the background, the
  // kind's own layers, the HUD and the front and bottom decoration layers (the field is
  // not reset).
  bool reset() override;
  void dispose() override;

  ingame_abstract::bg::bg_list_abstract* bg() const override;
  ingame_abstract::field::field_list_abstract* field() const override;
  obj::effect::ui::skill_bg_effect::skill_bg_effect* skill_bg_effect() const override;

  scene::bg_scene* bg_scene() const { return bg_scene_.get(); }
  ingame_abstract::scene::deco_btm_scene* deco_btm_scene() const { return deco_btm_scene_.get(); }
  ingame_abstract::scene::deco_scene* deco_scene() const { return deco_scene_.get(); }

 protected:
  // in_sky_pos_y_min, in_ground_pos_y_min: the kind's sky and ground lines. The
  // background stands still; the background expeditions stop while a run goes on.
  stage_dragon_room_abstract(std::string in_name, double in_sky_pos_y_min, double in_ground_pos_y_min);

  bool init_contents() override;

  // The kind's HUD layer (scene layer 14), made once per entry.
  virtual std::shared_ptr<ingame_abstract::scene::ui_scene_abstract> make_ui_scene() = 0;
  // The kind's own layers: added right after the background, reset after it, disposed
  // after it. None by default.
  virtual void init_own_layers() {}
  virtual void reset_own_layers() {}
  virtual void dispose_own_layers() {}
  ingame_abstract::scene::ui_scene_abstract* ui_layer() const { return ui_layer_.get(); }

 private:
  std::shared_ptr<scene::bg_scene> bg_scene_;
  std::shared_ptr<ingame_abstract::scene::field_scene> field_scene_;
  std::shared_ptr<ingame_abstract::scene::ui_scene_abstract> ui_layer_;
  std::shared_ptr<ingame_abstract::scene::deco_btm_scene> deco_btm_scene_;
  std::shared_ptr<ingame_abstract::scene::deco_scene> deco_scene_;
};

}  // namespace vesk::stages::ingame_abstract::dragon_room
