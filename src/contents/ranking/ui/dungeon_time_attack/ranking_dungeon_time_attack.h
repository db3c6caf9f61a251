#pragma once
// The ranking popup's tab 4, the time attack board: the best distance of the weeks already ended. Owned by the ranking
// popup.
#include <memory>

#include "contents/ranking/ui/board/ranking_board.h"

namespace vesk::contents::ranking::ui::dungeon_time_attack {

class ranking_dungeon_time_attack : public board::ranking_board {
 public:
  static constexpr int TYPE = 4;
  static constexpr unsigned PARTY_COUNT = 6;

  static std::shared_ptr<ranking_dungeon_time_attack> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

 protected:
  explicit ranking_dungeon_time_attack(std::shared_ptr<platform::texture_atlas> in_atlas);
};

}  // namespace vesk::contents::ranking::ui::dungeon_time_attack
