#pragma once
// The tabs of the dungeon party popup's list panel: owned pets, all pets and pet decks,
// each followed by its separator line. A tab's type is its page's type. Owned by the
// list panel.
#include <memory>

#include "contents/pet/contents/tab/pet_tab_bar.h"

namespace vesk::contents::pet::contents::manage_dungeon::tab {

class tab_list : public contents::tab::pet_tab_bar {
 public:
  static constexpr int TAB_HAVE = 0;
  static constexpr int TAB_ALL = 1;
  static constexpr int TAB_DECK = 2;
  static constexpr double TAB_WIDTH = 150;
  static constexpr double TAB_HEIGHT = 44;

  static std::shared_ptr<tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // Hides the deck tab and its separator.
  bool hide_deck();

 protected:
  tab_list() = default;
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::pet::contents::manage_dungeon::tab
