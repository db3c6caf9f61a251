/*
 * Builds the portrait button from a picture, a badge and a caption, and gives the picture and the
 * badge the same touch handling. A touch ending on either one runs on_touch, which plays the click
 * and opens the join declared in create. The window itself is chosen by whoever holds this object,
 * through the JOIN name.
 */
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/hero_setting.h"

#include "contents/pvp/ui/pvp_select/pvp_select_util.h"
#include "logic/lang/lang_enum.h"
#include "obj/hero/logic/hero_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/pic/pic.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<hero_setting> hero_setting::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<hero_setting>();
  out->pic_ = ::vesk::ui::common::pic::pic::create();
  out->pic_->set_pic_width(SIZE);
  out->pic_->set_pic_height(SIZE);
  out->add_child(out->pic_);
  (void)out->pic_->set_pic_using_url("", ::vesk::obj::hero::logic::hero_manager::getInstance().get_pic());
  out->pic_->set_touchable(true);
  // The handlers hang on children that this object owns, so a strong reference in them would form
  // a cycle and the button would never be freed.
  std::weak_ptr<hero_setting> weak = out;
  out->touch_listener_ =
      platform::listen(*out->pic_, platform::display_events::TOUCH,
                       platform::weak_call(weak, [](hero_setting& in_self, const platform::common_event& in_e) {
                         if (kit::is_touch_end(in_e, in_self.pic_.get())) (void)in_self.on_touch();
                       }));
  // The settings badge on the portrait's corner takes the touch too: without the heroine's
  // picture it is what the player sees of the button.
  out->img_option_ = kit::init_img_using_texture(out.get(), texts::common_texture("option"), SIZE - 26, 0);
  // The badge is optional: without an image there is no second listener, and the portrait alone
  // takes the touch.
  if (out->img_option_) {
    out->img_option_->set_touchable(true);
    out->option_listener_ =
        platform::listen(*out->img_option_, platform::display_events::TOUCH,
                         platform::weak_call(weak, [](hero_setting& in_self, const platform::common_event& in_e) {
                           if (kit::is_touch_end(in_e, in_self.img_option_.get())) (void)in_self.on_touch();
                         }));
  }
  // A touch on the portrait or its badge opens the heroine's PvP window.
  ::vesk::ui::popup::gpu::declare_join(*out, JOIN);
  // The caption is 120 wide and starts 20 left of the portrait, running from -20 to 100, so its
  // centre falls on the middle of the 80-wide picture at 40.
  out->txt_ = kit::init_text(out.get(), -20, SIZE + 2, SIZE + 40, 24, 15, 0xFFFFFF, texts::font(), "center", "center");
  kit::set_text(out->txt_.get(), pvp_select_util::text(::vesk::logic::lang::lang_enum::HERO_SETTING));
  (void)in_atlas;
  return out;
}

// The click sounds before the join is tried, so it is heard even when open_joined returns false.
bool hero_setting::on_touch() {
  texts::play_click();
  return ::vesk::ui::popup::gpu::open_joined(*this, JOIN);
}

// Both touch listeners are dropped before the images they listen to are cleared.
void hero_setting::dispose() {
  if (is_disposed()) return;
  touch_listener_.reset();
  option_listener_.reset();
  pic_ = kit::clear_sprite(pic_);
  img_option_ = kit::clear_img(img_option_);
  txt_ = kit::clear_text(txt_);
  platform::display_object_container::dispose();
}

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj
