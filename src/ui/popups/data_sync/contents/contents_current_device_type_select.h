#pragma once
// The wizard's first page: what the link is for, and the button to start.
#include "ui/popups/data_sync/contents/contents_abstract.h"

namespace vesk::ui::popups::data_sync::contents {

class contents_current_device_type_select : public contents_abstract {
 protected:
  contents_current_device_type_select();
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::ui::popups::data_sync::contents
