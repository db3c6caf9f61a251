/*
 * Shows a currency balance in a panel that is built only when its atlas is there. init starts the
 * loading, init_contents builds the group and its fields, and refresh writes the balance. A show
 * can therefore come before the fields exist, and group_ tells the two cases apart. Closing goes
 * through popup_manager by the popup's type.
 */
#include "ui/popups/blood_tear_detail/blood_tear_detail.h"

#include <cmath>
#include <string>

#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::blood_tear_detail {

using kit = util::gpu::util;
using texts = popups_util;
using ::vesk::logic::lang::lang_enum;

blood_tear_detail::blood_tear_detail(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

void blood_tear_detail::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("attendance_reward", "contents/attendance_reward/");
}

void blood_tear_detail::init_contents() {
  init_group();
  auto* g = group_.get();
  const std::string font = texts::font();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  // The slot is centred: 560 / 2 - 45 = 235, so its 90 units run from 235 to 325 around the middle
  // at 280. The icon starts 15 further in on both axes, at 250 and 85.
  img_slot_ = texts::init_fitted(g, atlas_, "slot2", WIDTH / 2 - 45, 70, 90, 90);
  img_icon_ = kit::init_img_using_texture(g, texts::common_texture("goods/blood_tear"), WIDTH / 2 - 30, 85);
  txt_title_ = kit::init_text(g, 20, 14, WIDTH - 40, 44, 28, 0xFF4444, font, "center", "center");
  kit::set_text(txt_title_.get(), texts::text(lang_enum::BLOOD_TEAR));
  // Stays without text here, since the balance is written by refresh.
  txt_have_ = kit::init_text(g, 20, 172, WIDTH - 40, 34, 22, 0xFFFFFF, font, "center", "center");
  txt_desc_ = kit::init_text(g, 30, 214, WIDTH - 60, 150, 17, 0xCCCCCC, font, "center", "top");
  kit::set_text(txt_desc_.get(), texts::text(lang_enum::BLOOD_TEAR_DESC));
  // The popup owns the button and the button owns its handler, so a strong pointer in the handler
  // would close a cycle and keep the popup alive.
  std::weak_ptr<blood_tear_detail> weak = self<blood_tear_detail>();
  // Without the shared texture no button is made and btn_close_ stays null.
  if (auto tex = texts::common_texture("btn/btn_close6_24")) {
    btn_close_ = kit::init_text_btn(
        g, tex, nullptr, true,
        platform::weak_call(weak,
                            [](blood_tear_detail& in_self, const platform::common_event&) { in_self.on_close(); }),
        "", WIDTH - 64, 10, 0, 0, 0, 0, 1, 0xFFFFFF);
    texts::fit_placeholder(btn_close_->btn().get(), atlas_, 50, 50);
  }
  complete_init();
}

bool blood_tear_detail::show(const std::any& in_arg) {
  if (!popup::show(in_arg)) return false;
  if (!group_) return true;  // still loading: the contents are written when they are built
  if (refresh()) return true;
  // The contents exist but the balance line could not be written, so the popup is taken down again
  // and the caller gets false.
  hide(false);
  return false;
}

bool blood_tear_detail::refresh() {
  // The field is null before init_contents and again after dispose.
  if (!txt_have_) return false;
  // As the wallet gives it (a negative balance is shown as it is).
  const double balance = ::vesk::logic::user::user_data::getInstance().blood_tear();
  // floor rounds down, not towards zero: 1234.7 becomes 1234 and -0.5 becomes -1. The separators
  // are added to that whole number, which then fills the translated sentence.
  return kit::set_text(txt_have_.get(), ::vesk::logic::lang::lang_manager::fill(
                                            texts::text(lang_enum::BLOOD_TEAR_HAVE),
                                            {texts::thousands(static_cast<long long>(std::floor(balance)))}));
}

void blood_tear_detail::on_close() {
  if (did_click_ || is_disposed()) return;
  did_click_ = true;
  texts::play_click();
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
}

void blood_tear_detail::dispose() {
  // Once disposed, a further call touches nothing. The popup's own children are cleared before the
  // base's dispose.
  if (is_disposed()) return;
  img_slot_ = kit::clear_img(img_slot_);
  img_icon_ = kit::clear_img(img_icon_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_have_ = kit::clear_text(txt_have_);
  txt_desc_ = kit::clear_text(txt_desc_);
  btn_close_ = kit::clear_text_btn(btn_close_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_BLOOD_TEAR_DETAIL, .make = make_window<blood_tear_detail>, .layer = 7,
                  .atlas_file = "attendance_reward", .atlas_folder = "contents/attendance_reward/")

}  // namespace vesk::ui::popups::blood_tear_detail
