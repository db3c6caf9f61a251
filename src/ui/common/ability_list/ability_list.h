#pragma once
// The rows of an ability choice, 45 px apart in the given order, with at most one
// selected, for one owner (a doll type or an animal index). A row's "click" goes to the
// handler with the row. Owned by the choice window.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class texture_atlas;
}

namespace vesk::ui::common::ability_list {

class ability_item;

class ability_list : public platform::display_object_container {
 public:
  static constexpr double ROW_STEP = 45;
  using click_fn = std::function<void(ability_item&)>;

  static std::shared_ptr<ability_list> create(std::shared_ptr<platform::texture_atlas> in_atlas, click_fn in_click);
  // One row: the ability id and its text.
  using row = std::pair<int32_t, std::string>;
  // Rebuilds the rows for the owner and selects the row of the current ability (none
  // when it is not listed). False, with no row, for an empty list.
  bool set_info(int32_t in_owner, const std::vector<row>& in_rows, int32_t in_current);
  void select(ability_item* in_item);

  int32_t owner() const { return owner_; }
  const std::vector<std::shared_ptr<ability_item>>& items() const { return items_; }
  ability_item* selected() const;

  void dispose() override;

 protected:
  ability_list() = default;

 private:
  void clear_items();
  int32_t owner_ = -1;
  std::shared_ptr<platform::texture_atlas> atlas_;
  click_fn click_;
  std::vector<std::shared_ptr<ability_item>> items_;
  std::vector<platform::listener_handle> listeners_;
};

}  // namespace vesk::ui::common::ability_list
