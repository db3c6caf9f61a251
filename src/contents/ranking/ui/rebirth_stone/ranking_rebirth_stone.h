#pragma once
// The ranking popup's tab 3, the rebirth stone board: every rebirth point ever earned, as a bare number. Owned by the
// ranking popup.
#include <memory>

#include "contents/ranking/ui/board/ranking_board.h"

namespace vesk::contents::ranking::ui::rebirth_stone {

class ranking_rebirth_stone : public board::ranking_board {
 public:
  static constexpr int TYPE = 3;
  static constexpr unsigned PARTY_COUNT = 6;

  static std::shared_ptr<ranking_rebirth_stone> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

 protected:
  explicit ranking_rebirth_stone(std::shared_ptr<platform::texture_atlas> in_atlas);
};

}  // namespace vesk::contents::ranking::ui::rebirth_stone
