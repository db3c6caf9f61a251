#pragma once
// The damage numbers toggle row: the use_damage setting of the game save group.
#include <memory>

#include "ui/popups/pause/obj/option_item_abstract.h"

namespace vesk::ui::popups::pause::obj {

class option_item_damage : public option_item_abstract {
 public:
  static std::shared_ptr<option_item_damage> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  bool refresh() override;

 protected:
  option_item_damage();
  void onTouchOn() override;
  void onTouchOff() override;
};

}  // namespace vesk::ui::popups::pause::obj
