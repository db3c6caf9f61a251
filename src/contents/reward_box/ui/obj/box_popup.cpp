/*
 * Shared base of the reward box windows: it loads the atlas, builds the frame and common controls,
 * and takes them down again. A window's contents start with init_frame, which creates the group
 * the other builders draw into, and end with finish_frame, which adds the close button and
 * completes the initialisation. The button, tutorial and timer callbacks hold weak references, so
 * they do not keep a window alive. Derived windows react through on_tick and on_tutorial_state.
 */
#include "contents/reward_box/ui/obj/box_popup.h"

#include <nlohmann/json.hpp>

#include "common_lib/event/common_event.h"
#include "contents/reward_box/logic/reward_box_enum.h"
#include "loading/loading_manager.h"
#include "logic/services/tutorial_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/list_obj.h"
#include "ui/common/screen_kit.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::reward_box::ui::obj {

namespace {
constexpr const char* EVENT_CHANGE_TUTO_STATE = "event_change_tuto_state";
}  // namespace

box_popup::box_popup(int in_type, bool in_is_auto_remove, std::string in_atlas, double in_width, double in_height)
    : popup(in_type, in_is_auto_remove, true, true),
      atlas_name_(std::move(in_atlas)),
      width_(in_width),
      height_(in_height) {}

box_popup::~box_popup() = default;

void box_popup::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  // The atlas name is also its folder: "abc" is read from "contents/abc/". When make_atlas returns
  // false the contents are built at once; otherwise they are not built here.
  if (!make_atlas(atlas_name_, "contents/" + atlas_name_ + "/")) init_contents();
}

platform::display_object_container* box_popup::init_frame(std::uint32_t in_title_key, double in_title_y,
                                                          double in_title_h) {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, width_, height_);
  // The title stops short of the close button: in a window 500 wide it spans 20 to 440, and the
  // button starts at 448.
  txt_title_ =
      kit::init_text(g, 20, in_title_y, width_ - 80, in_title_h, 24, 0xF2DB90, texts::font(), "center", "center");
  kit::set_text(txt_title_.get(), texts::text(in_title_key));
  return g;
}

void box_popup::finish_frame() {
  // The window holds the button and the button holds this callback, so a strong reference here
  // would form a cycle and the window would never be freed.
  std::weak_ptr<box_popup> weak = self<box_popup>();
  btn_close_ = kit::init_btn_using_texture(
      group_.get(), texts::common_texture("btn/btn_close6_24"), nullptr,
      platform::weak_call(weak, [](box_popup& in_self, const platform::common_event&) { in_self.on_close(); }),
      width_ - 52, 12, true);
  // A button without a usable picture has no width to click on, so it gets 40 by 40. Placed at
  // width_ - 52, it then ends at width_ - 12, the same edge that is passed to fit_close.
  if (btn_close_ && btn_close_->width() < 1) {
    btn_close_->set_width(40);
    btn_close_->set_height(40);
  }
  // Inside the frame's top right corner whatever the picture's size.
  ::vesk::ui::common::screen_kit::fit_close(btn_close_.get(), width_ - 12, 12);
  complete_init();
}

void box_popup::listen_tutorial() {
  // A repeated call keeps the present listener, so one state change is not handled twice.
  if (tutorial_listener_.active()) return;
  std::weak_ptr<box_popup> weak = self<box_popup>();
  tutorial_listener_ =
      platform::listen(::vesk::logic::services::tutorial().events(), EVENT_CHANGE_TUTO_STATE,
                       platform::weak_call(weak, [](box_popup& in_self, const platform::common_event& in_e) {
                         const auto* record = common_lib::event::event_data_as<nlohmann::json>(in_e);
                         // Events without a JSON object are ignored; an object without "type" is
                         // passed on as -1.
                         if (record && record->is_object()) in_self.on_tutorial_state(record->value("type", -1));
                       }));
}

// Arms one tick, a second ahead. A window that counts down calls this again for the next one.
void box_popup::arm_timer() {
  std::weak_ptr<box_popup> weak = self<box_popup>();
  (void)timer_.set_timeout(
      [weak] {
        // The lock keeps the window alive while on_tick runs. The disposed check is still needed,
        // since a closed window may be held elsewhere for a while.
        if (auto self = weak.lock(); self && !self->is_disposed()) self->on_tick();
      },
      1000);
}

std::shared_ptr<platform::texture> box_popup::face(const char* in_name, int in_w, int in_h,
                                                   std::uint32_t in_rgb) const {
  // Without the atlas or the named picture, a plain block of the asked size and colour is used, so
  // the control stays visible.
  auto tex = atlas_ ? atlas_->get_texture(in_name) : nullptr;
  return tex ? tex : kit::solid_texture(in_w, in_h, in_rgb);
}

std::shared_ptr<::vesk::ui::util::gpu::text_button> box_popup::add_btn(const char* in_face, double in_w, double in_h,
                                                                       std::uint32_t in_rgb, kit::click_fn in_click,
                                                                       const std::string& in_text, double in_x,
                                                                       double in_y, const caption_box& in_caption) {
  auto btn = kit::init_text_btn(group_.get(), face(in_face, static_cast<int>(in_w), static_cast<int>(in_h), in_rgb),
                                nullptr, true, std::move(in_click), in_text, in_x, in_y, in_caption.x, in_caption.y,
                                in_caption.width, in_caption.height, in_caption.size, 0xFFFFFF);
  if (btn) texts::fit_placeholder(btn->btn().get(), atlas_, in_w, in_h);
  return btn;
}

void box_popup::add_box(double in_x, double in_y, double in_w, double in_h) {
  // The size is kept because set_box_face applies it again after changing the picture. Until then
  // the box is a plain brown block.
  box_w_ = in_w;
  box_h_ = in_h;
  img_box_ = kit::init_img_using_texture(
      group_.get(), kit::solid_texture(static_cast<int>(in_w), static_cast<int>(in_h), 0x8A5A2B), in_x, in_y);
}

void box_popup::add_slot_and_desc(double in_x, double in_y, double in_size, double in_desc_h) {
  auto* g = group_.get();
  img_slot_ = texts::init_fitted(g, atlas_, "slot", in_x, in_y, in_size, in_size);
  txt_desc_ = kit::init_text(g, 20, 210, width_ - 40, in_desc_h, 19, 0xFFFFFF, texts::font(), "center", "center");
}

void box_popup::set_box_face(int in_grade) const {
  // An unknown grade gives no name, and the box then keeps the picture it has, as it does when the
  // atlas lacks the texture.
  const char* name = in_grade == reward_box_enum::GRADE_D   ? "box/type1"
                     : in_grade == reward_box_enum::GRADE_C ? "box/type2"
                                                            : nullptr;
  if (!name || !atlas_ || !img_box_) return;
  if (auto tex = atlas_->get_texture(name)) {
    img_box_->set_texture(tex);
    // The new texture may have other dimensions, so the size given to add_box is set again.
    img_box_->set_width(static_cast<float>(box_w_));
    img_box_->set_height(static_cast<float>(box_h_));
  }
}

void box_popup::on_close() {
  if (did_click_ || is_disposed()) return;
  // Set before the hide call, so a second click while the window is closing neither plays the
  // sound nor hides it again.
  did_click_ = true;
  texts::play_click();
  ::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
}

void box_popup::dispose() {
  if (is_disposed()) return;
  // The listener and the timer go first, so no event or tick can reach controls that are already
  // cleared. The early return above keeps a second call from repeating the teardown, and the base
  // class is disposed last, once this class has let go of its controls.
  tutorial_listener_.reset();
  timer_.clear_timeout();
  if (list_obj_) list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  txt_desc_ = kit::clear_text(txt_desc_);
  img_box_ = kit::clear_img(img_box_, false);
  img_slot_ = kit::clear_img(img_slot_, false);
  txt_title_ = kit::clear_text(txt_title_);
  btn_close_ = kit::clear_btn(btn_close_);
  popup::dispose();
}

}  // namespace vesk::contents::reward_box::ui::obj
