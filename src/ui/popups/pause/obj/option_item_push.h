#pragma once
// The push-notice toggle row: tied to no setting; it always shows "off", ignores taps
// and no popup places it.
#include <memory>

#include "ui/popups/pause/obj/option_item_abstract.h"

namespace vesk::ui::popups::pause::obj {

class option_item_push : public option_item_abstract {
 public:
  static std::shared_ptr<option_item_push> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  bool refresh() override;

 protected:
  option_item_push();
};

}  // namespace vesk::ui::popups::pause::obj
