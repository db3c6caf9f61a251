/*
 * Declares a horizontal list with a fixed set of cards, whose sizes go to the base constructor and
 * whose two overrides supply the entries and the card objects.
 */
#pragma once
// The normal dungeons page's card list: fire mountain, boss dungeon, dragon, trial.
#include <memory>

#include "ui/gpu/list/listh.h"

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_normal::list {

class list : public ::vesk::ui::gpu::list::listh {
 public:
  // Equals the number of entries make passes to fill; change both together when a card is added.
  static constexpr unsigned SPRITES = 4;
  static constexpr double GAP = 4;
  static constexpr double START_X = 15;

  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_normal::list
