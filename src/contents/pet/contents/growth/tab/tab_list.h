#pragma once
// The tab bar of the pet growth panel: level-up, reinforcement, star-up,
// transcendence, ring and ring pet, with a separator after each of the first five.
// Owned by the growth panel.
#include <memory>

#include "contents/pet/contents/tab/pet_tab_bar.h"

namespace vesk::contents::pet::contents::growth::tab {

class tab_list : public contents::tab::pet_tab_bar {
 public:
  static constexpr int TAB_LEVELUP = 0;
  static constexpr int TAB_REINFORCEMENT = 1;
  static constexpr int TAB_STAR_UP = 2;
  static constexpr int TAB_TRANSCEDENCE = 3;
  static constexpr int TAB_RING = 4;
  static constexpr int TAB_RING_PET = 5;
  static constexpr double GAP = 116;

  static std::shared_ptr<tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

 protected:
  tab_list() = default;
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::pet::contents::growth::tab
