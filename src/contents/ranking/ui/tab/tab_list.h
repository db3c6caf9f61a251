#pragma once
// The ranking popup's row of six tabs: the five boards and the hall of fame, left to
// right. Owned by the ranking popup.
#include <memory>

#include "ui/common/tab/tab_list_abstract.h"

namespace vesk::contents::ranking::ui::tab {

class tab_list : public ::vesk::ui::common::tab::tab_list_abstract {
 public:
  static constexpr int TAB_DUNGEON_STORY = 0;
  static constexpr int TAB_DUNGEON_INFINITY = 1;
  static constexpr int TAB_DUNGEON_INFINITY_TOWER = 2;
  static constexpr int TAB_REBIRTH_STONE = 3;
  static constexpr int TAB_DUNGEON_TIME_ATTACK = 4;
  static constexpr int TAB_HALL_OF_FAME = 5;
  // Named by the tab constants, but the popup has no tab for it.
  static constexpr int TAB_REWARD = 6;
  static constexpr double GAP = 186;

  static std::shared_ptr<tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

 protected:
  tab_list() = default;
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::ranking::ui::tab
