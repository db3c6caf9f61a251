#pragma once
// The slots of a dungeon's party overview, one per slot of the party that fights there,
// slot i at x = i times the interval. Refreshing adopts the main party the first time a
// dungeon's party is shown (not for expeditions) and otherwise redraws the stored pets.
// Owned by party_overview.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::contents::dungeon::ui::dungeon_select::obj::party_overview {

class party_item;

class party_list : public platform::display_object_container {
 public:
  static std::shared_ptr<party_list> create(int32_t in_dungeon_index, double in_slot_width, double in_slot_height,
                                            double in_interval);
  // False when nothing changed (no slots, no record, or every slot already right).
  bool refresh(int32_t in_dungeon_index);
  const std::vector<std::shared_ptr<party_item>>& items() const { return items_; }
  void dispose() override;

 protected:
  party_list() = default;

 private:
  bool show_stored(const std::vector<int32_t>* in_party);

  std::vector<std::shared_ptr<party_item>> items_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::obj::party_overview
