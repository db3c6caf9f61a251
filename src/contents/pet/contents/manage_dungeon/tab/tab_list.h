#pragma once
// The tabs of the dungeon party popup's list panel: owned pets, all pets and pet decks,
// each followed by its separator line. A tab's type is its page's type. Owned by the
// list panel.
#include <memory>

#include "ui/common/tab/tab_list_abstract.h"

namespace vesk::platform {
class image;
}

namespace vesk::contents::pet::contents::manage_dungeon::tab {

class tab_list : public ::vesk::ui::common::tab::tab_list_abstract {
 public:
  static constexpr int TAB_HAVE = 0;
  static constexpr int TAB_ALL = 1;
  static constexpr int TAB_DECK = 2;
  static constexpr double TAB_WIDTH = 150;
  static constexpr double TAB_HEIGHT = 44;

  static std::shared_ptr<tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // Hides the deck tab and its separator.
  bool hide_deck();
  void dispose() override;

 protected:
  tab_list() = default;
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;

 private:
  std::vector<std::shared_ptr<platform::image>> lines_;
};

}  // namespace vesk::contents::pet::contents::manage_dungeon::tab
