#pragma once
// The four tabs of the pet management panel: owned pets, all pets, decks and compose,
// side by side with a divider after each of the first three; a tab's type is its number.
// Owned by the management panel.
#include <memory>

#include "contents/pet/contents/tab/pet_tab_bar.h"

namespace vesk::contents::pet::contents::manage::tab {

class tab_list : public contents::tab::pet_tab_bar {
 public:
  static constexpr int TAB_HAVE = 0;
  static constexpr int TAB_ALL = 1;
  static constexpr int TAB_DECK = 2;
  static constexpr int TAB_COMPOSE = 3;

  static std::shared_ptr<tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

 protected:
  tab_list() = default;
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::pet::contents::manage::tab
