#pragma once
// The act dungeons' scenery chooser: the background is picked on every refresh, the
// decoration, effect, weather and field at a change of level, each leaving out the type
// now shown. A kind hands its five pickers over in its init. Made with the stage's
// controller, cleared with it.
#include <memory>

#include "stages/ingame_abstract/util/util_bg_abstract.h"
#include "stages/ingame_abstract/util/util_bg_manager_abstract.h"

namespace vesk::stages::ingame_abstract::act_dungeon::util {

// A picker that always answers its one type, whatever level and current type it is given.
class util_bg_fixed : public ingame_abstract::util::util_bg_abstract {
 public:
  explicit util_bg_fixed(int in_type) : type_(in_type) {}
  int refresh(int, int, int, bool) override { return type_; }

 private:
  int type_;
};

class util_bg_manager_act : public ingame_abstract::util::util_bg_manager_abstract {
 public:
  using picker_ptr = std::unique_ptr<ingame_abstract::util::util_bg_abstract>;

  ~util_bg_manager_act() override;
  // False once cleared; else the choice for this level (true).
  bool refresh(int in_stage_lv, bool in_is_boss_stage) override;
  // Drops the pickers; every type and the level back to -1. True.
  bool clear() override;

 protected:
  util_bg_manager_act();
  void set_pickers(picker_ptr in_bg, picker_ptr in_deco, picker_ptr in_effect, picker_ptr in_particle,
                   picker_ptr in_field);

 private:
  picker_ptr bg_;
  picker_ptr deco_;
  picker_ptr effect_;
  picker_ptr particle_;
  picker_ptr field_;
};

}  // namespace vesk::stages::ingame_abstract::act_dungeon::util
