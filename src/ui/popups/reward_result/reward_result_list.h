#pragma once
// The vertical recycling list of the reward result: one text row per reward.
#include <memory>

#include "ui/gpu/list/listv.h"

namespace vesk::ui::popups::reward_result {

class reward_result_list : public gpu::list::listv {
 public:
  using listv::listv;
  // The entries are the rows' texts (std::vector<std::string>).
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;

 protected:
  std::shared_ptr<gpu::list::list_item> make_item(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::ui::popups::reward_result
