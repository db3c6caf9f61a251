#pragma once
// The dragon hunt result popup (kind 86) ending every hunt from stored level 2: the
// outcome with the level, the ring pet won, and the choices of the levelled dungeon
// results. A challenge also tests the ring-pet inventory and the server. A ring pet the
// full inventory refused is shown as refused, not as won. The show argument adds
// "is_refused" (the ring pet could not be stored). Disposed after closing.
#include <cstdint>

#include "contents/dungeon/ui/dungeon_level_result/dungeon_level_result.h"

namespace vesk::contents::dungeon::ui::dungeon_dragon_result {

class dungeon_dragon_result : public dungeon_level_result::dungeon_level_result {
 public:
  dungeon_dragon_result(int in_type, bool in_is_auto_remove);

  void dispose() override;

 protected:
  uint32_t reward_title_key() const override;
  void read_arg(const nlohmann::json& in_arg) override;
  void refresh_contents(int32_t in_shown_level) override;
  bool may_challenge() override;

 private:
  bool is_refused_ = false;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_dragon_result
