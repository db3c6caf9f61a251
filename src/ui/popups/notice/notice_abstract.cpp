/*
 * Runs the life of a toast from its JSON argument to its timed hide. init delays the build
 * briefly, then init_contents makes the band and calls the init_img and init_txt hooks, which
 * kinds override. show reads the argument through set_info, lets refresh put it on screen, and
 * either closes the toast at once when refresh fails or starts the hide timer and hides the other
 * kinds. Kinds that override set_info or refresh call the base version first.
 */
#include "ui/popups/notice/notice_abstract.h"

#include <nlohmann/json.hpp>

#include "common_lib/image/image_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "loading/loading_manager.h"
#include "logic/enums.h"
#include "logic/notice/notice_manager.h"
#include "logic/util/timeout_obj.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::notice {

using kit = ui::util::gpu::util;
using common_lib::popup::popup_enums;
using nm = logic::notice::notice_manager;

notice_abstract::notice_abstract(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, false, true), build_timer_(std::make_unique<logic::util::timeout_obj>()) {}

// Defined here because the header only forward-declares timeout_obj, and unique_ptr needs the
// complete type to delete it.
notice_abstract::~notice_abstract() = default;

void notice_abstract::init() {
  loading::loading_manager::getInstance().show_circle();
  std::weak_ptr<display_object> weak = weak_from_this();
  build_timer_->set_timeout(
      [weak] {
        auto self = std::static_pointer_cast<notice_abstract>(weak.lock());
        // The popup may be released or disposed of during the delay, so both are checked before
        // anything is built.
        if (self && !self->is_disposed()) self->init_contents();
      },
      BUILD_DELAY_MS);
}

void notice_abstract::init_contents() {
  init_group();
  img_bg_ = kit::init_img_using_texture(group_.get(), popups_util::common_texture("notice/notice"));
  popups_util::fit_placeholder(img_bg_.get(), common_lib::image::image_manager::getInstance().get_atlas("common"), 956,
                               126);
  init_img();
  init_txt();
  complete_init();
}

void notice_abstract::init_txt() {
  txt_msg_ = kit::init_text(group_.get(), 10, 0, 936, 126, 24, 0xFFFFFF, popups_util::font(), "center", "center");
  style_txt();
}

void notice_abstract::style_txt() {
  // Does nothing without a text field, so an overriding init_txt must create txt_msg_ before
  // calling this.
  if (!txt_msg_) return;
  txt_msg_->set_outline(2, 0x000000);
  txt_msg_->set_leading(-5);
}

bool notice_abstract::refresh_pos(double, double) {
  if (!group_) return false;
  // WIDTH is divided by the scale to get it in the popup's own units, and the cast drops the
  // fraction: 1001 units and a group 956 wide give 22.5, so x is 22. Both offsets are ignored.
  group_->set_x(static_cast<float>(static_cast<int>((logic::enums::WIDTH / scale_x() - group_width_) * 0.5)));
  group_->set_y(static_cast<float>(TOP_Y));
  refresh_tween_pos();
  return true;
}

// A missing key or a value of the wrong type falls back to its default, so nothing carries over
// from an earlier toast.
void notice_abstract::set_info(const nlohmann::json& in_arg) {
  auto str = [&](const char* in_key, const std::string& in_default) {
    auto it = in_arg.find(in_key);
    return it != in_arg.end() && it->is_string() ? it->get<std::string>() : in_default;
  };
  auto num = [&](const char* in_key, double in_default) {
    auto it = in_arg.find(in_key);
    return it != in_arg.end() && it->is_number() ? it->get<double>() : in_default;
  };
  msg_ = str(nm::KEY_MSG, "");
  const double c = num(nm::KEY_TXT_COLOR, 0xFFFFFF);
  // The range is checked first because converting a negative or too large double to uint32_t is
  // undefined; -1 gives white. refresh later masks off the top byte, so 0xFF17CCC7 is drawn as
  // 0x17CCC7.
  txt_color_ = c >= 0 && c <= 0xFFFFFFFF ? static_cast<uint32_t>(c) : 0xFFFFFF;
  duration_ = num(nm::KEY_DURATION, 2);
}

bool notice_abstract::refresh() {
  if (msg_.empty() || !txt_msg_) return false;
  txt_msg_->set_color(txt_color_ & 0xFFFFFF);
  kit::set_text(txt_msg_.get(), msg_);
  return true;
}

bool notice_abstract::show(const std::any& in_arg) {
  // Anything but a JSON object skips set_info and keeps the earlier values; on a new toast the
  // message is then empty and refresh fails.
  if (const auto* j = std::any_cast<nlohmann::json>(&in_arg); j && j->is_object()) set_info(*j);
  if (!popup::show(in_arg)) return false;
  if (!refresh()) {
    // A timer left from an earlier show of this object must not fire after this hide.
    stop_timer();
    hide(false);
    return true;
  }
  start_timer();
  // One toast at a time: the other kinds give way.
  auto& pm = ui::popup::gpu::popup_manager::getInstance();
  // The toast's own kind is skipped, or it would hide itself right after being shown.
  for (unsigned kind : {popup_enums::POPUP_NOTICE, popup_enums::POPUP_NOTICE_WITH_TALK_IMG,
                        popup_enums::POPUP_NOTICE_MISSION, popup_enums::POPUP_NOTICE_DAILY_MISSION})
    if (static_cast<int>(kind) != type()) pm.hide(kind);
  return true;
}

void notice_abstract::start_timer() {
  // Cancelling first makes a repeated show count its full duration anew. A duration of 0 or less
  // then sets no timer, and the toast stays until something else hides it.
  stop_timer();
  if (duration_ <= 0) return;
  std::weak_ptr<display_object> weak = weak_from_this();
  hide_call_ = platform::juggler::main().delay_call(
      [weak] {
        auto self = std::static_pointer_cast<notice_abstract>(weak.lock());
        if (self && !self->is_disposed()) {
          // The handle is dropped before hide, so a dispose that follows from it finds no call to
          // cancel while this one is still running.
          self->hide_call_.reset();
          self->hide(true);
        }
      },
      duration_);
}

void notice_abstract::stop_timer() {
  if (hide_call_) hide_call_->cancel();
  hide_call_.reset();
}

bool notice_abstract::has_hide_timer() const { return hide_call_ && !hide_call_->is_complete(); }

void notice_abstract::dispose() {
  if (is_disposed()) return;
  stop_timer();
  // Cancels a build that is still waiting, so no contents are made for a disposed toast.
  build_timer_->clear_timeout();
  txt_msg_ = kit::clear_text(txt_msg_);
  popup::dispose();
}

}  // namespace vesk::ui::popups::notice
