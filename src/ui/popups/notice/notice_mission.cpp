/*
 * Shows a toast for one mission line, with a picture made by the mission service. set_info stores
 * the line's index, and refresh asks the service for the picture and swaps it in if it is a new
 * object.
 */
#include "ui/popups/notice/notice_mission.h"

#include <nlohmann/json.hpp>

#include "logic/notice/notice_manager.h"
#include "logic/services/mission_service.h"
#include "logic/services/registry.h"
#include "platform/display/display_object_container.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::notice {

using kit = ui::util::gpu::util;

void notice_mission::init_txt() {
  txt_msg_ = kit::init_text(group_.get(), 251, 2, 680, 124, 26, 0xFFFFFF, popups_util::font(), "left", "center");
  // This override replaces the base text field, so the shared outline and leading have to be
  // applied again here.
  style_txt();
}

void notice_mission::set_info(const nlohmann::json& in_arg) {
  notice_abstract::set_info(in_arg);
  auto it = in_arg.find(logic::notice::notice_manager::KEY_MISSION_BASE_INDEX);
  // Without a numeric index the line becomes -1, so the previous toast's line is not reused.
  mission_base_index_ = it != in_arg.end() && it->is_number() ? it->get<int>() : -1;
}

bool notice_mission::refresh() {
  if (!notice_abstract::refresh()) return false;
  // The current picture is passed along so that the service can return the same object; only a
  // different pointer leads to a swap.
  auto next = logic::services::missions().mission_pic(mission_base_index_, pic_);
  if (next != pic_) {
    if (pic_) pic_->remove_from_parent();
    pic_ = next;
    if (pic_ && group_) {
      pic_->set_position(13, 13);
      group_->add_child(pic_);
    }
  }
  // With no picture the refresh fails, and show in the base closes the toast without starting its
  // timer.
  return pic_ != nullptr;
}

void notice_mission::dispose() {
  if (is_disposed()) return;
  if (pic_) pic_->dispose();
  pic_.reset();
  notice_abstract::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_NOTICE_MISSION, .make = make_window<notice_mission>, .layer = 18, .need_bg = false,
                  .bg_alpha = 0.0, .back_key = popup_back_key::never, .holds_pause = false)

}  // namespace vesk::ui::popups::notice
