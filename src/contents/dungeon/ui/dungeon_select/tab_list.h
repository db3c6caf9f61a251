#pragma once
// The tab bar of the dungeon selection popup: infinity tower, normal dungeons, special
// dungeons and expeditions, left to right 129 px apart. Owned by the popup.
#include <memory>

#include "ui/common/tab/tab_list_abstract.h"

namespace vesk::contents::dungeon::ui::dungeon_select {

class tab_list : public ::vesk::ui::common::tab::tab_list_abstract {
 public:
  static constexpr int TAB_INFINITY_TOWER = 0;
  static constexpr int TAB_NORMAL_DUNGEON = 1;
  static constexpr int TAB_SPECIAL_DUNGEON = 2;
  static constexpr int TAB_EXPEDITION = 3;
  static constexpr double GAP = 129;

  static std::shared_ptr<tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

 protected:
  tab_list() = default;
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select
