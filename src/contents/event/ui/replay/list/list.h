#pragma once
// The story replay list: the event rows' one-column list made of replay rows (slot frame
// and seen mark). Owned by the replay window's list holder.
#include <memory>

#include "contents/event/ui/event_home/rows/row_list.h"

namespace vesk::contents::event::ui::replay::list {

class list : public event_home::rows::row_list {
 public:
  using row_list::row_list;

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::event::ui::replay::list
