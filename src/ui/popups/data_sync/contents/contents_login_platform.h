#pragma once
// The wizard's last page: sign in with the same platform account on both devices.
#include "ui/popups/data_sync/contents/contents_abstract.h"

namespace vesk::ui::popups::data_sync::contents {

class contents_login_platform : public contents_abstract {
 protected:
  contents_login_platform();
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
  void onClickBack() override;
};

}  // namespace vesk::ui::popups::data_sync::contents
