#pragma once
// The controller of the infinity tower: starts a floor only once its four backgrounds,
// four fields and enemies are loaded, loads the next floor's enemies before the climb,
// gives the floor slots their types, and hears the tower's two run events ("event_start"
// with a retry flag, "event_next_stage" from the result popup). It owns the tower's
// reward and scenery utilities and no tutorial utility. Owned by its stage.
#include <string>

#include "stages/ingame_abstract/controller_abstract.h"

namespace vesk::stages::dungeon_infinity_tower {

class stage_dungeon_infinity_tower;

class controller : public ingame_abstract::controller_abstract {
 public:
  explicit controller(ingame_abstract::stage_ingame_abstract* in_stage) : controller_abstract(in_stage) {}

  stage_dungeon_infinity_tower* stage_concrete() const;
  bool add_event() override;
  // during_game: the whole UI layer at once; else the layer's per-part fades.
  void set_visible_ui(bool in_visible, bool in_during_game) override;
  // The floor reward at (x, y) when the floor has none yet.
  bool check_make_reward(double in_x, double in_y);
  // The framework's decisions, forwarded to the battle state only.
  bool set_clear() override;
  bool set_fail() override;

 protected:
  void init_util_reward() override;
  void init_util_bg_manager() override;
  bool check_enable_start(int in_floor) override;
  bool process_after_all_reserved_unit_loaded() override;
  bool set_bg() override;
  bool set_field() override;
  // Leaving the tower shows the game's loading picture under the curtain.
  std::string loading_img_path() const override;

 private:
  void on_start(const platform::common_event& in_event);
  void on_next_stage();
};

}  // namespace vesk::stages::dungeon_infinity_tower
