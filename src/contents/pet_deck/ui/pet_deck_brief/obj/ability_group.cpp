/*
 * Stacks one ability_item per ability and rebuilds the whole stack on each refresh, passing every
 * line the same star total.
 */
#include "contents/pet_deck/ui/pet_deck_brief/obj/ability_group.h"

#include "contents/pet_deck/logic/data/pet_deck_ability_data.h"
#include "contents/pet_deck/ui/pet_deck_brief/obj/ability_item.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet_deck::ui::pet_deck_brief::obj {

using kit = ::vesk::ui::util::gpu::util;

std::shared_ptr<ability_group> ability_group::create() { return platform::make_node<ability_group>(); }

bool ability_group::refresh(const std::vector<logic::data::pet_deck_ability_data>& in_abilities,
                            int32_t in_total_star) {
  // Cleared before the empty check, so an empty list leaves no old lines behind.
  clear_items();
  if (in_abilities.empty()) return false;
  for (const auto& ability : in_abilities) {
    auto line = ability_item::create();
    (void)line->set_info(in_total_star, &ability);
    // Uses the size before the push: the lines stand at 0, 56, 112.
    line->set_position(0, static_cast<float>(items_.size() * LINE_HEIGHT));
    add_child(line);
    items_.push_back(line);
  }
  return true;
}

void ability_group::clear_items() {
  for (auto& line : items_) {
    // Each line releases its own children before it is cleared; the vector is emptied last.
    line->dispose();
    (void)kit::clear_sprite(line);
  }
  items_.clear();
}

void ability_group::dispose() {
  if (is_disposed()) return;
  clear_items();
  display_object_container::dispose();
}

}  // namespace vesk::contents::pet_deck::ui::pet_deck_brief::obj
