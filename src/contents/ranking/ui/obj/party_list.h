#pragma once
// The party strip of a board row: one slot per party place, left to right. Owned by its
// row.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class texture;
}

namespace vesk::contents::ranking::ui::obj {

class party_item;

class party_list : public platform::display_object_container {
 public:
  static constexpr double GAP = 2;

  static std::shared_ptr<party_list> create(const std::shared_ptr<platform::texture>& in_slot, int in_count);
  // False for a slot number outside the strip, which changes nothing.
  bool refresh(int in_slot, int32_t in_pet_index, bool in_is_deck_visible);
  bool reset();
  bool reset_loading();
  const std::vector<std::shared_ptr<party_item>>& items() const { return items_; }
  void dispose() override;

 protected:
  party_list() = default;

 private:
  std::vector<std::shared_ptr<party_item>> items_;
};

}  // namespace vesk::contents::ranking::ui::obj
