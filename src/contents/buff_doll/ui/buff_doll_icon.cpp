/*
 * Draws a single doll and turns a tap on it into a popup request. The factory stores the type
 * before it builds the children, because the picture is looked up by that type. The icon has no
 * clock of its own: its owner passes in each new number of seconds, and the icon only stores,
 * formats or hides. Disposal puts the type back to -1, the value at which a tap does nothing.
 */
#include "contents/buff_doll/ui/buff_doll_icon.h"

#include <any>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "contents/buff_doll/logic/buff_doll_enum.h"
#include "contents/buff_doll/logic/buff_doll_info_manager.h"
#include "contents/buff_doll/logic/buff_doll_manager.h"
#include "logic/util/util_time.h"
#include "platform/core/trace.h"
#include "platform/core/weak_call.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/pic/pic.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::buff_doll::ui {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;
using common_lib::popup::popup_enums;

std::shared_ptr<buff_doll_icon> buff_doll_icon::create(int32_t in_type) {
  auto icon = platform::make_node<buff_doll_icon>();
  icon->type_ = in_type;
  icon->init();
  return icon;
}

void buff_doll_icon::init() {
  pic_ = vesk::ui::common::pic::pic::create();
  pic_->set_pic_width(SIZE);
  pic_->set_pic_height(SIZE);
  if (auto tex = logic::buff_doll_manager::get_icon_tex(type_)) (void)pic_->set_pic_using_texture(tex);
  add_child(pic_);
  txt_time_ = kit::init_text(this, 0, 0, SIZE, 24, 16, 0xFFFFFF, texts::font(), "right", "top");
  if (txt_time_) {
    txt_time_->set_outline(2, 0x000000);
    txt_time_->set_touchable(false);
  }
  // The handler reaches the icon through weak_call, as a strong pointer held by a listener on the
  // icon's own child would keep the icon alive.
  auto self = std::static_pointer_cast<buff_doll_icon>(shared_from_this());
  img_touch_ = kit::init_img_using_texture(this, kit::solid_texture(static_cast<int>(SIZE), static_cast<int>(SIZE), 0),
                                           0, 0, -1, true);
  // Added after the picture and the label, so it lies over both; nearly transparent, so they still
  // show through.
  img_touch_->set_alpha(0.01F);
  touch_listener_ =
      platform::listen(*img_touch_, platform::display_events::TOUCH,
                       platform::weak_call(self, [](buff_doll_icon& in_self, const platform::common_event& in_e) {
                         if (kit::is_touch_end(in_e, in_self.img_touch_.get())) in_self.touch();
                       }));
}

void buff_doll_icon::set_remain_time(int32_t in_sec) {
  remain_time_ = in_sec;
  if (conf::is_debug()) platform::trace("buff_doll", "buff doll icon. remain time : " + std::to_string(in_sec));
  // Counting down from 2, the label is written for 2 and 1, and 0 hides the icon. A later positive
  // value would not show it again, as nothing here sets it visible.
  if (in_sec < 1) {
    set_visible(false);
    return;
  }
  kit::set_text(txt_time_.get(), vesk::logic::util::util_time::time_to_str_brief2(in_sec));
}

void buff_doll_icon::touch() {
  if (type_ < 0) return;
  unsigned kind = popup_enums::POPUP_BUFF_DOLL_DETAIL;
  // Only the knight doll with a period record present goes to the choice window; other dolls open
  // the detail even during a period.
  if (type_ == logic::buff_doll_enum::TYPE_KNIGHT &&
      logic::buff_doll_info_manager::getInstance().get_item(logic::buff_doll_enum::TYPE_PERIOD))
    kind = popup_enums::POPUP_BUFF_DOLL_SELECT;
  (void)vesk::ui::popup::gpu::popup_manager::getInstance().show(kind, std::any(static_cast<int>(type_)));
}

void buff_doll_icon::dispose() {
  if (is_disposed()) return;
  touch_listener_.reset();
  img_touch_ = kit::clear_img(img_touch_);
  type_ = -1;
  if (pic_) pic_->dispose();
  pic_.reset();
  txt_time_ = kit::clear_text(txt_time_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::buff_doll::ui
