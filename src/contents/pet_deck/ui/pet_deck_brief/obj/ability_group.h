#pragma once
// The ability list of the deck brief: one line per deck ability, one under the other.
// Owned by the brief popup.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::contents::pet_deck::logic::data {
class pet_deck_ability_data;
}

namespace vesk::contents::pet_deck::ui::pet_deck_brief::obj {

class ability_item;

class ability_group : public platform::display_object_container {
 public:
  static constexpr double LINE_HEIGHT = 56;

  static std::shared_ptr<ability_group> create();

  // Replaces the lines; false for an empty list.
  bool refresh(const std::vector<logic::data::pet_deck_ability_data>& in_abilities, int32_t in_total_star);
  const std::vector<std::shared_ptr<ability_item>>& items() const { return items_; }
  void dispose() override;

 protected:
  ability_group() = default;

 private:
  void clear_items();
  std::vector<std::shared_ptr<ability_item>> items_;
};

}  // namespace vesk::contents::pet_deck::ui::pet_deck_brief::obj
