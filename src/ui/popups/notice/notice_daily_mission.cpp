/*
 * Puts the daily mission picture beside the toast text. The base calls init_img and then init_txt
 * while building, and refresh loads the picture once the base has accepted the message.
 */
#include "ui/popups/notice/notice_daily_mission.h"

#include "logic/services/mission_service.h"
#include "logic/services/registry.h"
#include "platform/display/display_object_container.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::notice {

using kit = ui::util::gpu::util;

void notice_daily_mission::init_img() {
  pic_ = ui::common::pic::pic::create();
  pic_->set_pic_width(100);
  pic_->set_pic_height(100);
  // At 13 with a height of 100, the picture leaves 13 above and below in the 126 high band.
  pic_->set_position(13, 13);
  group_->add_child(pic_);
}

std::string notice_daily_mission::pic_url() { return logic::services::missions().daily_mission_pic_path(); }

bool notice_daily_mission::refresh() {
  if (!notice_abstract::refresh()) return false;
  // An empty address leaves the picture as it is and does not fail the refresh, so the text still
  // shows.
  if (pic_ && !pic_url().empty()) pic_->set_pic_using_url("notice", pic_url());
  return true;
}

void notice_daily_mission::init_txt() {
  // The box runs from x 251 to 931, clear of the picture and 25 short of the end of the 956 wide
  // band.
  txt_msg_ = kit::init_text(group_.get(), 251, 2, 680, 124, 26, 0xFFFFFF, popups_util::font(), "left", "center");
  style_txt();
}

void notice_daily_mission::dispose() {
  if (is_disposed()) return;
  pic_ = kit::clear_sprite(pic_);
  notice_abstract::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_NOTICE_DAILY_MISSION, .make = make_window<notice_daily_mission>, .layer = 18, .need_bg = false,
                  .bg_alpha = 0.0, .back_key = popup_back_key::never, .holds_pause = false)

}  // namespace vesk::ui::popups::notice
