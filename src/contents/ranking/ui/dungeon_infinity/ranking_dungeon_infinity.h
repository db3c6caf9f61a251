#pragma once
// The ranking popup's tab 1, the infinity board: the best stage of the infinity dungeon. Owned by the ranking popup.
#include <memory>

#include "contents/ranking/ui/board/ranking_board.h"

namespace vesk::contents::ranking::ui::dungeon_infinity {

class ranking_dungeon_infinity : public board::ranking_board {
 public:
  static constexpr int TYPE = 1;
  static constexpr unsigned PARTY_COUNT = 6;

  static std::shared_ptr<ranking_dungeon_infinity> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

 protected:
  explicit ranking_dungeon_infinity(std::shared_ptr<platform::texture_atlas> in_atlas);
};

}  // namespace vesk::contents::ranking::ui::dungeon_infinity
