#include "ui/popups/common/common_popup.h"

#include "logic/lang/lang_enum.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::common {

using kit = ui::util::gpu::util;
using ui::popup::gpu::common_popup_data;
namespace lang = logic::lang;

namespace {
std::array<std::uint32_t, 3> default_captions() {
  return {lang::lang_enum::YES, lang::lang_enum::NO, lang::lang_enum::CONFIRM};
}
}  // namespace

common_popup::common_popup(int in_type, bool in_is_auto_remove) : common_frame_abstract(in_type, in_is_auto_remove) {}

common_popup::~common_popup() = default;

void common_popup::init_contents() {
  init_frame(true, title_kind::html);
  auto yes = frame_texture("btn_yes");
  auto no = frame_texture("btn_no");
  if (yes && no) {
    const auto captions = default_captions();
    for (unsigned i = 0; i < 3; ++i)
      btns_[i] =
          init_frame_btn(i == BTN_CANCEL ? no : yes, popups_util::text(captions[i]), [this, i] { click_btn(i); });
  }
  complete_init();
}

void common_popup::complete_init() {
  popup::complete_init();
  for (auto& b : btns_)
    if (b) b->set_visible(false);
  const double w = btns_[BTN_OK] ? btns_[BTN_OK]->width() : 0;
  const double width = group_width_;
  pos_center_ = (width - w) / 2;
  pos_left_ = width / 2 - w - 5;
  pos_right_ = width / 2 + 5;
}

bool common_popup::show(const std::any& in_arg) {
  if (in_arg.has_value()) {
    if (const auto* d = std::any_cast<common_popup_data>(&in_arg)) {
      data_ = *d;
      // A new request owns its buttons: whatever an earlier one did on this object no
      // longer keeps the new callbacks from running.
      did_use_callback_ = false;
    } else {
      data_.reset();
      return false;
    }
  }
  if (!popup::show(in_arg)) return false;
  kit::set_text(txt_title_.get(), data_ ? data_->str_title : "");
  kit::set_text(txt_desc_.get(), data_ ? data_->desc_data.desc : "");
  const std::size_t count = btn_count();
  if (count > 1) remove_click_event();
  set_btn();
  if (count > 0) popups_util::dispatch_input_text_visible(false);
  return true;
}

void common_popup::set_btn() {
  const auto captions = default_captions();
  for (unsigned i = 0; i < 3; ++i) {
    if (!btns_[i]) continue;
    btns_[i]->set_visible(false);
    // An earlier request's caption does not stay on the button.
    btns_[i]->set_text(popups_util::text(captions[i]));
  }
  btn_left_ = nullptr;
  btn_right_ = nullptr;
  callback_left_ = nullptr;
  callback_right_ = nullptr;
  const std::size_t count = btn_count();
  if (count == 0 || count > 2) return;
  auto place = [this](const ui::popup::gpu::common_popup_btn_data& in_rec, double in_x) {
    const unsigned index = in_rec.index <= BTN_CONFIRM ? in_rec.index : BTN_OK;
    auto b = btns_[index];
    if (b) {
      b->set_x(static_cast<float>(in_x));
      b->set_visible(true);
      if (!in_rec.caption.empty()) b->set_text(in_rec.caption);
    }
    return b;
  };
  if (count == 1) {
    btn_left_ = place(data_->btn_data_vec[0], pos_center_);
    callback_left_ = data_->btn_data_vec[0].callback;
    return;
  }
  btn_left_ = place(data_->btn_data_vec[0], pos_left_);
  callback_left_ = data_->btn_data_vec[0].callback;
  btn_right_ = place(data_->btn_data_vec[1], pos_right_);
  callback_right_ = data_->btn_data_vec[1].callback;
}

void common_popup::click_btn(unsigned in_index) {
  if (did_click_) return;
  const auto pressed = btns_[in_index];
  if (!pressed || !pressed->visible()) return;
  did_click_ = true;
  popups_util::play_click();
  // Which placed button this is, before the hide can change anything.
  std::function<void()> fn = (pressed == btn_right_ && pressed != btn_left_) ? callback_right_ : callback_left_;
  auto keep = shared_from_this();
  hide(true);
  if (did_use_callback_) return;
  // Marked before the call: the callback may ask for a new box, whose request clears it.
  did_use_callback_ = true;
  if (fn) fn();
}

void common_popup::onHide() {
  auto keep = shared_from_this();
  std::function<void()> fn;
  if (!did_use_callback_ && data_ && data_->btn_data_vec.size() == 1 && data_->btn_data_vec[0].callback) {
    did_use_callback_ = true;
    fn = data_->btn_data_vec[0].callback;
  }
  popups_util::dispatch_input_text_visible(true);
  // The box leaves the registry first, so that a box the callback asks for is a new one
  // rather than this one, which is about to be disposed.
  popup::onHide();
  if (fn) fn();
}

void common_popup::dispose() {
  if (is_disposed()) return;
  for (auto& b : btns_) b = kit::clear_text_btn(b);
  btn_left_ = nullptr;
  btn_right_ = nullptr;
  callback_left_ = nullptr;
  callback_right_ = nullptr;
  data_.reset();
  common_frame_abstract::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_COMMON, .make = make_window<common_popup>, .layer = 17, .atlas_file = "common_popup",
                  .atlas_folder = "common_popup/", .atlas_use_base_url = true)

}  // namespace vesk::ui::popups::common
