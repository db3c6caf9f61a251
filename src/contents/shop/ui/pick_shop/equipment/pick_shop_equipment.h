#pragma once
// The equipment tab of the pick shop: the help line and the equipment pick list, rebuilt
// after every equipment draw ("refresh_pick") while shown; answers the equipment
// tutorial's request for the buy button by pointing at the weapon premium card's button.
#include <memory>

#include "contents/shop/ui/pick_shop/obj/pick_page.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::contents::shop::ui::pick_shop::equipment {

class pick_shop_equipment : public obj::pick_page {
 public:
  static constexpr int STATE_FIND_BUY_BTN = 45;

  static std::shared_ptr<pick_shop_equipment> create(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas);
  void dispose() override;

 protected:
  pick_shop_equipment(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas)
      : pick_page(in_type, std::move(in_atlas), "left") {}
  void init() override;
  bool add_event() override;
  bool remove_event() override;
  std::shared_ptr<obj::pick_list> make_list(::vesk::ui::common::list_obj* in_owner,
                                            std::shared_ptr<platform::display_object_container> in_viewport) override;

 private:
  void on_tutorial_state(const platform::common_event& in_event);

  platform::listener_handle tutorial_listener_;
};

}  // namespace vesk::contents::shop::ui::pick_shop::equipment
