#pragma once
// The ranking popup's tab 0, the story board: the best stage of the main dungeon. Owned by the ranking popup.
#include <memory>

#include "contents/ranking/ui/board/ranking_board.h"

namespace vesk::contents::ranking::ui::dungeon_story {

class ranking_dungeon_story : public board::ranking_board {
 public:
  static constexpr int TYPE = 0;
  static constexpr unsigned PARTY_COUNT = 6;

  static std::shared_ptr<ranking_dungeon_story> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

 protected:
  explicit ranking_dungeon_story(std::shared_ptr<platform::texture_atlas> in_atlas);
};

}  // namespace vesk::contents::ranking::ui::dungeon_story
