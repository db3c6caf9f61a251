/*
 * Shows one animal's picture under a nearly invisible touch layer and opens the buff choice popup
 * when a touch on it ends. create stores the index before init, because init looks up the picture
 * with it, and touch later passes the same index to the popup.
 */
#include "contents/animal/ui/animal_buff_icon.h"

#include <any>

#include "common_lib/popup/popup_enums.h"
#include "obj/animal/logic/data/animal_data.h"
#include "obj/animal/logic/util/animal_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "ui/common/pic/pic.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::animal::ui {

using kit = vesk::ui::util::gpu::util;

std::shared_ptr<animal_buff_icon> animal_buff_icon::create(int in_index) {
  auto icon = platform::make_node<animal_buff_icon>();
  icon->index_ = in_index;
  icon->init();
  return icon;
}

// Takes shared_from_this, so it must run on an icon already held by a shared pointer and not from
// the constructor.
void animal_buff_icon::init() {
  pic_ = vesk::ui::common::pic::pic::create();
  pic_->set_pic_width(SIZE);
  pic_->set_pic_height(SIZE);
  add_child(pic_);
  if (auto row = obj::animal::logic::util::animal_manager::getInstance().get_data(index_))
    (void)pic_->set_pic_using_url("", row->profile_path());
  auto self = std::static_pointer_cast<animal_buff_icon>(shared_from_this());
  img_touch_ = kit::init_img_using_texture(this, kit::solid_texture(static_cast<int>(SIZE), static_cast<int>(SIZE), 0),
                                           0, 0, -1, true);
  img_touch_->set_alpha(0.01F);
  // The listener is a member of the icon, so its callback holds the icon weakly; a strong pointer
  // would form a cycle and keep the icon alive.
  touch_listener_ =
      platform::listen(*img_touch_, platform::display_events::TOUCH,
                       platform::weak_call(self, [](animal_buff_icon& in_self, const platform::common_event& in_e) {
                         if (kit::is_touch_end(in_e, in_self.img_touch_.get())) in_self.touch();
                       }));
}

void animal_buff_icon::touch() {
  // The index is -1 before create sets it and again after dispose; no popup opens then.
  if (index_ < 0) return;
  (void)vesk::ui::popup::gpu::popup_manager::getInstance().show(
      common_lib::popup::popup_enums::POPUP_ANIMAL_BUFF_SELECT, std::any(index_));
}

void animal_buff_icon::dispose() {
  if (is_disposed()) return;
  touch_listener_.reset();
  img_touch_ = kit::clear_img(img_touch_);
  index_ = -1;
  if (pic_) pic_->dispose();
  pic_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::contents::animal::ui
