#pragma once
// The music toggle row: the use_bgm setting of the game save group.
#include <memory>

#include "ui/popups/pause/obj/option_item_abstract.h"

namespace vesk::ui::popups::pause::obj {

class option_item_bgm : public option_item_abstract {
 public:
  static std::shared_ptr<option_item_bgm> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  bool refresh() override;

 protected:
  option_item_bgm();
  void onTouchOn() override;
  void onTouchOff() override;
};

}  // namespace vesk::ui::popups::pause::obj
