#pragma once
// A scenery planner that chooses through five pickers (background, decoration, effect,
// weather, field) a kind hands over in its init. The default choice: the background on
// every refresh, the other four at a change of level, each leaving out the type now
// shown. A kind with another rule overrides refresh and still keeps its pickers here.
#include <memory>

#include "stages/ingame_abstract/util/util_bg_abstract.h"
#include "stages/ingame_abstract/util/util_bg_manager_abstract.h"

namespace vesk::stages::ingame_abstract::util {

// A picker that always answers its one type, whatever level and current type it is given.
class util_bg_fixed : public util_bg_abstract {
 public:
  explicit util_bg_fixed(int in_type) : type_(in_type) {}
  int refresh(int, int, int, bool) override { return type_; }

 private:
  int type_;
};

class util_bg_manager_picked : public util_bg_manager_abstract {
 public:
  using picker_ptr = std::unique_ptr<util_bg_abstract>;

  ~util_bg_manager_picked() override;
  // False until all five pickers are in, or once cleared; else the choice for this level (true).
  bool refresh(int in_stage_lv, bool in_is_boss_stage) override;
  // Drops the pickers; every type and the level back to -1. True.
  bool clear() override;

 protected:
  util_bg_manager_picked();
  void set_pickers(picker_ptr in_bg, picker_ptr in_deco, picker_ptr in_effect, picker_ptr in_particle,
                   picker_ptr in_field);
  // Fixed background, decoration, weather and field types, with the main dungeon's
  // effect rule.
  void set_fixed_pickers(int in_bg, int in_deco, int in_particle, int in_field);

  // The background picker is told to leave out the background now shown (else it is
  // told nothing to leave out).
  bool bg_leaves_out_shown_ = false;
  picker_ptr bg_;
  picker_ptr deco_;
  picker_ptr effect_;
  picker_ptr particle_;
  picker_ptr field_;
};

}  // namespace vesk::stages::ingame_abstract::util
