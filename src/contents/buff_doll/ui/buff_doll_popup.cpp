/*
 * Carries a doll window from its opening to its disposal. Opening requests the atlas, and the
 * derived window then builds its contents on the shared frame. A countdown window next calls
 * show_countdown, which brings the records up to date, has the derived refresh fill in the texts
 * and the remaining seconds, and only then starts listening. From there the window counts by
 * itself and closes at zero. The stored doll type is the key for each table and picture lookup, so
 * it has to be set before any refresh.
 */
#include "contents/buff_doll/ui/buff_doll_popup.h"

#include "contents/buff_doll/logic/buff_doll_data_manager.h"
#include "contents/buff_doll/logic/buff_doll_manager.h"
#include "contents/buff_doll/logic/buff_doll_time_manager.h"
#include "loading/loading_manager.h"
#include "logic/util/util_time.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::buff_doll::ui {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;

namespace {
constexpr double PIC_SIZE = 160;
}

buff_doll_popup::buff_doll_popup(int in_type, bool in_is_auto_remove, const char* in_atlas, const char* in_folder,
                                 double in_width, double in_height)
    : popup(in_type, in_is_auto_remove, true, true),
      width_(in_width),
      height_(in_height),
      atlas_file_(in_atlas),
      atlas_folder_(in_folder) {}

buff_doll_popup::~buff_doll_popup() = default;

void buff_doll_popup::init() {
  vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas(atlas_file_, atlas_folder_);
}

// Needs the loaded atlas for the background, so derived windows call it from init_contents, not
// earlier. With a width of 640 the title spans 20 to 620, and the close button starts at 580, so
// at 48 wide it ends 12 short of the right edge, matching its 12 from the top.
void buff_doll_popup::init_frame(bool in_with_picture, double in_pic_x, double in_pic_y) {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, width_, height_);
  txt_title_ = kit::init_text(g, 20, 14, width_ - 40, 40, 26, 0xFFFFFF, texts::font(), "center", "center");
  if (txt_title_) txt_title_->set_outline(2, 0x000000);
  if (in_with_picture) {
    img_pic_ = kit::init_img_using_texture(g, logic::buff_doll_manager::get_tex(buff_doll_type_), in_pic_x, in_pic_y);
    texts::fit_placeholder(img_pic_.get(), nullptr, PIC_SIZE, PIC_SIZE);
  }
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_close_ = kit::init_btn_using_texture(g, texts::common_texture("btn/btn_close6_24"), nullptr,
                                           call<buff_doll_popup>(&buff_doll_popup::on_close), width_ - 60, 12, true);
  texts::fit_placeholder(btn_close_.get(), nullptr, 48, 48);
}

void buff_doll_popup::keep_type(const std::any& in_arg) {
  // The pointer form of any_cast yields null for an empty or differently typed argument instead of
  // throwing, so such a show leaves the type untouched.
  if (const auto* t = std::any_cast<int>(&in_arg)) buff_doll_type_ = *t;
  if (const auto* t = std::any_cast<int32_t>(&in_arg)) buff_doll_type_ = *t;
}

bool buff_doll_popup::refresh_frame() {
  // Without a table entry nothing on the frame changes, and the caller's refresh fails in turn.
  const auto* table = logic::buff_doll_data_manager::getInstance().get_item(buff_doll_type_);
  if (!table) return false;
  kit::set_text(txt_title_.get(), table->name());
  if (img_pic_) {
    // A missing texture keeps the picture already there rather than blanking it.
    if (auto tex = logic::buff_doll_manager::get_tex(buff_doll_type_)) img_pic_->set_texture(tex);
  }
  return true;
}

void buff_doll_popup::close() {
  vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
}

void buff_doll_popup::on_close() {
  // One tap is enough: further taps while the window is still fading out are ignored, and the flag
  // is not cleared here.
  if (did_click_) return;
  did_click_ = true;
  texts::play_click();
  close();
}

std::shared_ptr<platform::text_field> buff_doll_popup::init_time_text(double in_x, double in_y, double in_width) {
  txt_time_ = kit::init_text(group_.get(), in_x, in_y, in_width, 30, 20, 0x7FE0FF, texts::font(), "center", "center");
  return txt_time_;
}

bool buff_doll_popup::show_countdown() {
  (void)logic::buff_doll_time_manager::getInstance().sub_remain_time();
  // The clock was charged first because refresh reads the seconds from the doll's record. A
  // derived refresh must call set_remain_time, since the check below relies on the value it
  // leaves.
  if (!refresh()) {
    hide(false);
    return false;
  }
  // A doll already out of time counts as a successful show, but the window closes at once and no
  // listener is registered.
  if (remain_time_ < 1) {
    close();
    return true;
  }
  // The dispatchers are shared instances that can outlive the window, so the handlers hold it
  // weakly and also skip a window that is disposed but still referenced.
  std::weak_ptr<display_object> weak = weak_from_this();
  sec_listener_ = platform::listen(logic::buff_doll_time_manager::getInstance(),
                                   logic::buff_doll_time_manager::EVENT_SEC_UPDATE, [weak](const auto&) {
                                     auto self = std::static_pointer_cast<buff_doll_popup>(weak.lock());
                                     if (self && !self->is_disposed()) self->on_sec_update();
                                   });
  refresh_listener_ = platform::listen(logic::buff_doll_manager::getInstance(), logic::buff_doll_manager::EVENT_REFRESH,
                                       [weak](const auto&) {
                                         auto self = std::static_pointer_cast<buff_doll_popup>(weak.lock());
                                         if (self && !self->is_disposed()) self->on_refresh_event();
                                       });
  return true;
}

void buff_doll_popup::set_remain_time(int32_t in_sec) {
  remain_time_ = in_sec;
  // Only the displayed text is clamped; remain_time_ keeps the raw value, so -1 is stored as -1
  // and shown as 0.
  kit::set_text(txt_time_.get(), vesk::logic::util::util_time::time_to_str_brief(in_sec < 0 ? 0 : in_sec));
}

void buff_doll_popup::on_sec_update() {
  // Counts locally without re-reading the record: from 2, the first tick shows 1 and the second
  // reaches 0 and closes.
  set_remain_time(remain_time_ - 1);
  if (remain_time_ < 1) close();
}

void buff_doll_popup::dispose() {
  if (is_disposed()) return;
  // Listeners are released first, so no tick can write to a label that is being cleared.
  sec_listener_.reset();
  refresh_listener_.reset();
  buff_doll_type_ = -1;
  remain_time_ = 0;
  btn_close_ = kit::clear_btn(btn_close_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_time_ = kit::clear_text(txt_time_);
  img_pic_ = kit::clear_img(img_pic_);
  popup::dispose();
}

}  // namespace vesk::contents::buff_doll::ui
