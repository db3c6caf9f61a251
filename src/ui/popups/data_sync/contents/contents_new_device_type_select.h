#pragma once
// The wizard's page that asks for the kind of the other device.
#include "ui/popups/data_sync/contents/contents_abstract.h"

namespace vesk::ui::popups::data_sync::contents {

class contents_new_device_type_select : public contents_abstract {
 protected:
  contents_new_device_type_select();
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
  void onClickBack() override;
};

}  // namespace vesk::ui::popups::data_sync::contents
