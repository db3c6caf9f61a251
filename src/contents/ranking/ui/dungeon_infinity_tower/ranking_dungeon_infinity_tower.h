#pragma once
// The ranking popup's tab 2, the infinity tower board: the best floor of the tower, parties of five. Owned by the
// ranking popup.
#include <memory>

#include "contents/ranking/ui/board/ranking_board.h"

namespace vesk::contents::ranking::ui::dungeon_infinity_tower {

class ranking_dungeon_infinity_tower : public board::ranking_board {
 public:
  static constexpr int TYPE = 2;
  static constexpr unsigned PARTY_COUNT = 5;

  static std::shared_ptr<ranking_dungeon_infinity_tower> create(
      const std::shared_ptr<platform::texture_atlas>& in_atlas);

 protected:
  explicit ranking_dungeon_infinity_tower(std::shared_ptr<platform::texture_atlas> in_atlas);
};

}  // namespace vesk::contents::ranking::ui::dungeon_infinity_tower
