#pragma once
// The rows of the multi-result popup: star stones, gold, equipment cards, then equipment
// from the highest grade down.
#include <memory>
#include <vector>

#include "ui/gpu/list/listv.h"

namespace vesk::obj::reward::logic {
class reward_data;
}

namespace vesk::contents::reward_box::ui::reward_box_reward_multi::list {

class list : public ::vesk::ui::gpu::list::listv {
 public:
  using reward_list = std::vector<std::shared_ptr<::vesk::obj::reward::logic::reward_data>>;
  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  // The data is the merged reward_list; it is sorted in place.
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;
  // The row order: a missing record last, equipment after every other type, lower types
  // first, equipment by grade from the highest (one without data last).
  static bool less(const std::shared_ptr<::vesk::obj::reward::logic::reward_data>& in_a,
                   const std::shared_ptr<::vesk::obj::reward::logic::reward_data>& in_b);
  static void sort(reward_list& io_list);

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::reward_box::ui::reward_box_reward_multi::list
