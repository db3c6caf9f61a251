/*
 * Shows a toast with a talking character's picture at the left or right end of the band. set_info
 * stores the picture's address and the side; refresh loads the picture and moves both picture and
 * text to suit. The contents are built in the left layout, which holds until a refresh asks for
 * the right one.
 */
#include "ui/popups/notice/notice_with_talk_img.h"

#include <nlohmann/json.hpp>

#include "logic/notice/notice_manager.h"
#include "platform/display/display_object_container.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::notice {

using kit = ui::util::gpu::util;
using nm = logic::notice::notice_manager;

void notice_with_talk_img::init_img() {
  pic_ = ui::common::pic::pic::create();
  pic_->set_pic_width(PIC_WIDTH);
  pic_->set_pic_height(PIC_HEIGHT);
  // The negative offsets let the picture stick out past the band's left and top edges.
  pic_->set_position(-31, -13);
  group_->add_child(pic_);
}

void notice_with_talk_img::init_txt() {
  txt_msg_ = kit::init_text(group_.get(), 251, 2, 680, 124, 26, 0xFFFFFF, popups_util::font(), "left", "center");
  style_txt();
}

void notice_with_talk_img::set_info(const nlohmann::json& in_arg) {
  notice_abstract::set_info(in_arg);
  auto path = in_arg.find(nm::KEY_IMG_PATH);
  // An absent or non-string address becomes empty, so an earlier toast's address is not loaded
  // again.
  img_path_ = path != in_arg.end() && path->is_string() ? path->get<std::string>() : "";
  auto dir = in_arg.find(nm::KEY_DIR);
  dir_ = dir != in_arg.end() && dir->is_number() ? dir->get<int>() : 0;
}

bool notice_with_talk_img::refresh() {
  if (!notice_abstract::refresh()) return false;
  // An empty address changes nothing; the widget does not ask again for the address it
  // shows or is loading.
  if (pic_ && !img_path_.empty()) pic_->set_pic_using_url(PIC_CATEGORY, img_path_);
  // Each side sets every position and the box, because the same toast may be shown again with the
  // other direction. A direction equal to neither keeps the current layout.
  if (dir_ == nm::DIR_LEFT) {
    if (pic_) pic_->set_position(-31, -13);
    // txt_msg_ needs no check here, since the base refresh returns false without it.
    txt_msg_->set_position(251, 2);
    txt_msg_->set_box(680, 124);
  } else if (dir_ == nm::DIR_RIGHT) {
    if (pic_) pic_->set_position(845, -13);
    // The text now runs from 70 to 698, which ends 147 before the picture at 845.
    txt_msg_->set_position(70, 2);
    txt_msg_->set_box(628, 124);
  }
  return true;
}

void notice_with_talk_img::dispose() {
  if (is_disposed()) return;
  // The picture goes first, while the group that holds it still exists; the base then stops the
  // timers and clears the text.
  pic_ = kit::clear_sprite(pic_);
  notice_abstract::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_NOTICE_WITH_TALK_IMG, .make = make_window<notice_with_talk_img>, .layer = 18, .need_bg = false,
                  .bg_alpha = 0.0, .back_key = popup_back_key::never, .holds_pause = false)

}  // namespace vesk::ui::popups::notice
