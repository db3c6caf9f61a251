#pragma once
// The arena fight's controller: the boss-battle music, the UI switch, the start again on
// "event_next_stage", the change to the opponent's arrival once its units are made, and
// the framework's win and loss forwarded to the battle state only. No field is loaded,
// no tutorial runs. Owned by its stage.
#include "stages/ingame_abstract/controller_abstract.h"

namespace vesk::stages::ingame_abstract::pvp {

class stage_pvp_abstract;

class controller : public ingame_abstract::controller_abstract {
 public:
  explicit controller(ingame_abstract::stage_ingame_abstract* in_stage) : controller_abstract(in_stage) {}

  stage_pvp_abstract* stage_concrete() const;
  bool add_event() override;
  // during_game: only the UI layer's own visibility; else its parts fade in or hide.
  void set_visible_ui(bool in_visible, bool in_during_game) override;
  bool set_clear() override;
  bool set_fail() override;
  bool is_loaded_field() const override { return true; }

 protected:
  void init_util_reward() override;
  void init_util_bg_manager() override;
  void onPlayBgm() override;
  bool process_after_all_reserved_unit_loaded() override;
  bool set_field() override { return false; }
};

}  // namespace vesk::stages::ingame_abstract::pvp
