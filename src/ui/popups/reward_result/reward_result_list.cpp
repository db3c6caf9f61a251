/*
 * Feeds the base list one entry per reward text and supplies the row objects that draw them.
 */
#include "ui/popups/reward_result/reward_result_list.h"

#include <string>
#include <vector>

#include "ui/popups/reward_result/reward_result_item.h"

namespace vesk::ui::popups::reward_result {

bool reward_result_list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) {
  const auto* texts = std::any_cast<std::vector<std::string>>(&in_data);
  if (!texts) return false;
  // Each string gets its own std::any, because reward_result_item::set_info casts a single entry
  // back to std::string.
  std::vector<std::any> entries(texts->begin(), texts->end());
  return fill(in_atlas, entries);
}

std::shared_ptr<gpu::list::list_item> reward_result_list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<reward_result_item>(in_atlas, this);
}

}  // namespace vesk::ui::popups::reward_result
