#pragma once
// The trial result popup (kind 89) ending every trial from stored level 2: the level
// with the phases passed, the ring-pet material gathered (already granted), and the
// choices of the levelled dungeon results. Without a reward list the popup closes at
// once and the game returns to the world. The show argument adds "act" (the phase
// the title names). Disposed after closing.
#include <cstdint>

#include "contents/dungeon/ui/dungeon_level_result/dungeon_level_result.h"

namespace vesk::contents::dungeon::ui::dungeon_trial_result {

class dungeon_trial_result : public dungeon_level_result::dungeon_level_result {
 public:
  dungeon_trial_result(int in_type, bool in_is_auto_remove);

  void dispose() override;

  int act() const { return act_; }

 protected:
  uint32_t reward_title_key() const override;
  void read_arg(const nlohmann::json& in_arg) override;
  bool has_contents() const override;
  void refresh_contents(int32_t in_shown_level) override;

 private:
  int act_ = -1;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_trial_result
