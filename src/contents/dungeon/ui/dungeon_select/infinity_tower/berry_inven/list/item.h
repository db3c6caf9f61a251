#pragma once
// One row of the berry box: the stat's icon and the stored value; a tap opens the berry
// window (kind 64) for that berry. Made by the berry list.
#include <memory>
#include <utility>

#include "common_lib/popup/popup_enums.h"
#include "contents/berry/api/berry_store.h"
#include "platform/core/event_dispatcher.h"
#include "platform/core/owner_token.h"
#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform

namespace vesk::contents::dungeon::ui::dungeon_select::infinity_tower::berry_inven::list {

class item : public ::vesk::ui::gpu::list::sized_list_item<383, 48> {
 public:
  using berry = ::vesk::contents::berry::api::berry_entry;
  // The window a tap on the row opens, with the row's berry.
  static constexpr unsigned OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_BERRY_BRIEF;
  // The name the window joins the rows by, which a row's tap runs.
  static constexpr const char* JOIN = "berry_row";

  using sized_list_item::sized_list_item;
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool clear() override;
  // The row's tap: the berry window of the row's berry, unless the list is moving.
  bool on_touch();
  const berry& data() const { return data_; }
  const std::shared_ptr<platform::image>& icon() const { return img_icon_; }
  // The row's whole box, which takes the tap.
  const std::shared_ptr<platform::image>& touch_area() const { return img_touch_; }

 protected:
  void init() override;

 private:
  berry data_;
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::text_field> txt_;
  std::shared_ptr<platform::image> img_touch_;
  platform::listener_handle touch_;
  // Gone with the row: a touch that reaches it after the row went does nothing.
  platform::owner_token alive_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::infinity_tower::berry_inven::list
