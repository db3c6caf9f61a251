#include "ui/popups/notice/notice_daily_mission.h"

#include "platform/display/display_object_container.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::notice {

using kit = ui::util::gpu::util;

void notice_daily_mission::init_img() {
  pic_ = platform::sprite::create();
  pic_->set_position(13, 13);
  group_->add_child(pic_);
}

void notice_daily_mission::init_txt() {
  txt_msg_ = kit::init_text(group_.get(), 251, 2, 680, 124, 26, 0xFFFFFF, popups_util::font(), "left", "center");
  style_txt();
}

void notice_daily_mission::dispose() {
  if (is_disposed()) return;
  pic_ = kit::clear_sprite(pic_);
  notice_abstract::dispose();
}

}  // namespace vesk::ui::popups::notice
