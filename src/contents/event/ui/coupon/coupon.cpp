/*
 * Builds the coupon entry window and drives one redemption at a time. init asks for the atlas,
 * init_contents lays out the texts, the input box and the buttons, and complete_init then puts the
 * editable field over the box. show attaches the two listeners on the game manager, and on_confirm
 * checks the text, the connection and the save state in that order before it sends the code. The
 * lock flag ties request and answer together: an accepted request sets it and the coupon refresh
 * event clears it.
 */
#include "contents/event/ui/coupon/coupon.h"

#include "common_lib/event/common_event.h"
#include "conf.h"
#include "contents/event/logic/coupon/coupon_connect_manager.h"
#include "contents/event/logic/coupon/coupon_enum.h"
#include "loading/loading_manager.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/user/handed_once.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/text_input.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/close_once.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::event::ui::coupon {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using logic::coupon::coupon_enum;
using vesk::logic::lang::lang_enum;

namespace {
// The box spans x 70 to 570 in the 640 wide window, which leaves 70 on both sides. The box picture
// and the text field share these four numbers, so they stay aligned when one changes.
constexpr double INPUT_X = 70;
constexpr double INPUT_Y = 150;
constexpr double INPUT_WIDTH = 500;
constexpr double INPUT_HEIGHT = 56;

// in_key is a language key, looked up here. The title is the same for each outcome, errors
// included.
void show_result(const char* in_key) {
  auto& lang = vesk::logic::lang::lang_manager::getInstance();
  using btn = ::vesk::ui::popup::gpu::common_popup_btn_data;
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_popup(lang.get_text_using_str("COUPON_RESULT"),
                                                                               lang.get_text_using_str(in_key),
                                                                               {btn{btn::INDEX_CONFIRM, nullptr, ""}});
}

// The button face of the atlas, or a plain one of the button's size without the art.
std::shared_ptr<platform::texture> face(const std::shared_ptr<platform::texture_atlas>& in_atlas, const char* in_name,
                                        uint32_t in_rgb) {
  // A null atlas and a name the atlas does not have both fall through to the plain face.
  if (auto tex = in_atlas ? in_atlas->get_texture(in_name) : nullptr) return tex;
  return kit::solid_texture(180, 56, in_rgb);
}
}  // namespace

coupon::coupon(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

void coupon::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  // Only a false result builds the contents from here; on true this method leaves that step alone.
  if (!make_atlas("coupon", "contents/coupon/")) init_contents();
}

void coupon::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  txt_title_ = kit::init_text(g, 20, 16, WIDTH - 40, 44, 28, 0xF2DB90, texts::font(), "center", "center");
  kit::set_text(txt_title_.get(), texts::text(lang_enum::COUPON_TITLE));
  txt_desc_ = kit::init_text(g, 20, 80, WIDTH - 40, 50, 18, 0xFFFFFF, texts::font(), "center", "center");
  kit::set_text(txt_desc_.get(), texts::text(lang_enum::COUPON_DESC));
  img_input_ = kit::init_img(g, atlas_, "input", INPUT_X, INPUT_Y);
  // Without the "input" picture a plain dark box of the same size marks where to type.
  if (!img_input_)
    img_input_ = kit::init_img_using_texture(
        g, kit::solid_texture(static_cast<int>(INPUT_WIDTH), static_cast<int>(INPUT_HEIGHT), 0x1C2033), INPUT_X,
        INPUT_Y);
  texts::fit_placeholder(img_input_.get(), atlas_, INPUT_WIDTH, INPUT_HEIGHT);

  // The popup owns its buttons and the buttons keep their handlers, so a strong pointer in a
  // handler would close a cycle and the popup would not be freed.
  std::weak_ptr<coupon> weak = self<coupon>();
  // One wrapper serves the three buttons: it drops the event and calls the given member function
  // on the popup.
  auto call = [weak](void (coupon::*in_fn)()) {
    return platform::weak_call(weak, [in_fn](coupon& in_self, const platform::common_event&) { (in_self.*in_fn)(); });
  };
  // Paste covers x 110 to 290 and confirm 350 to 530, so 110 is left on each side and 60 between
  // them. Both start at y 284.
  btn_paste_ = kit::init_text_btn(g, face(atlas_, "btn_paste", 0x5A6385), nullptr, true, call(&coupon::on_paste),
                                  texts::text(lang_enum::PASTE), 110, HEIGHT - 96, 0, 0, 180, 56, 22, 0xFFFFFF);
  btn_confirm_ =
      kit::init_text_btn(g, face(atlas_, "btn_confirm", 0x4A6FA5), nullptr, true, call(&coupon::on_confirm),
                         texts::text(lang_enum::CONFIRM), WIDTH - 290, HEIGHT - 96, 0, 0, 180, 56, 22, 0xFFFFFF);
  for (const auto& b : {btn_paste_, btn_confirm_}) {
    // A null button is skipped, as the calls below go through the pointer.
    if (!b) continue;
    texts::fit_placeholder(b->btn().get(), atlas_, 180, 56);
    b->set_text_valign("center");
  }
  btn_close_ = kit::init_btn_using_texture(g, texts::common_texture("btn/btn_close6_24"), nullptr,
                                           call(&coupon::on_close), WIDTH - 64, 10, true);
  // A width below 1 means the texture brought no usable size, so the button gets 40 by 40 of its
  // own.
  if (btn_close_ && btn_close_->width() < 1) {
    btn_close_->set_width(40);
    btn_close_->set_height(40);
  }
  // This comes last: the override below adds the text field to group_, after the box and the
  // buttons made here.
  complete_init();
}

void coupon::complete_init() {
  popup::complete_init();
  // The field goes over the input box once the popup is built.
  const float font_size = vesk::logic::enums::is_ios() ? INPUT_FONT_SIZE_IOS : INPUT_FONT_SIZE;
  // The limit given to the field is the same COUPON_LEN that on_confirm asks for, so only a full
  // field is sent.
  input_ = platform::text_input::create(static_cast<float>(INPUT_WIDTH), static_cast<float>(INPUT_HEIGHT), font_size,
                                        0xFFFFFF, coupon_enum::COUPON_LEN);
  input_->set_position(static_cast<float>(INPUT_X), static_cast<float>(INPUT_Y));
  input_->field()->set_font_name(texts::font());
  input_->field()->set_font_size(font_size);
  if (vesk::conf::is_test()) input_->set_text(TEST_CODE);
  group_->add_child(input_);
  std::weak_ptr<coupon> weak = self<coupon>();
  // Enter only gives up the focus; sending the code still takes the confirm button. The key is
  // read through a pointer because event data of another type gives null.
  key_listener_ = platform::listen(*input_, platform::text_input::EVENT_KEY_UP,
                                   platform::weak_call(weak, [](coupon& in_self, const platform::common_event& in_e) {
                                     const int* key = in_e.get<int>();
                                     if (key && *key == platform::text_input::KEY_ENTER && in_self.input_)
                                       in_self.input_->blur();
                                   }));
}

bool coupon::show(const std::any& in_arg) {
  // When the base refuses to show, no listener is attached.
  if (!popup::show(in_arg)) return false;
  std::weak_ptr<coupon> weak = self<coupon>();
  auto& hub = vesk::logic::game::game_manager::getInstance();
  // An active handle means the listener from an earlier show is still attached, so showing again
  // does not attach a new one. The event unlocks the popup whatever the outcome of the redemption
  // was.
  if (!refresh_listener_.active())
    refresh_listener_ = platform::listen(
        hub, vesk::logic::game::game_enum::EVENT_COUPON_REFRESH,
        platform::weak_call(weak, [](coupon& in_self, const platform::common_event&) { in_self.set_lock(false); }));
  if (!visible_listener_.active())
    visible_listener_ =
        platform::listen(hub, vesk::logic::game::game_enum::EVENT_INPUT_TEXT_VISIBLE,
                         platform::weak_call(weak, [](coupon& in_self, const platform::common_event& in_e) {
                           // Data that is not a bool gives null, and the field then stays as it
                           // is.
                           const bool* on = common_lib::event::event_data_as<bool>(in_e);
                           if (on && in_self.input_) in_self.input_->set_visible(*on);
                         }));
  // hide turns the field off, so a popup shown again has to turn it back on. The field can still
  // be null here, as complete_init is what creates it.
  if (input_) input_->set_visible(true);
  return true;
}

void coupon::on_confirm() {
  // Nothing is sent while an answer is awaited, once did_click_ is set, or before the field
  // exists.
  if (is_lock_ || did_click_ || !input_) return;
  texts::play_click();
  const std::string code = input_->text();
  // An empty field asks for the code again.
  if (code.empty()) {
    show_result("COUPON_DESC");
    return;
  }
  // Counted in characters, as the field cuts it: a code with Hangul is as long as it looks.
  if (input_->length() != coupon_enum::COUPON_LEN) {
    // A code of 15 characters stops here, and the server is not asked.
    show_result("COUPON_ERROR_NOT_EXIST");
    return;
  }
  // Coupons are redeemed by the game server: offline the player is asked to connect.
  if (!::vesk::logic::network::Session::getInstance().is_server_contents_enable(true)) return;
  // A coupon is redeemed once: its reward would go into records that the account's awaited
  // copy then replaces, so it waits for that copy to load.
  if (::vesk::logic::user::handed_once::waits()) {
    show_result("COUPON_WAITS_FOR_SAVE");
    return;
  }
  // The lock is taken only when the request was accepted. A false result leaves the popup
  // unlocked, so the player can try again after the error message.
  if (logic::coupon::coupon_connect_manager::getInstance().get_type_for_use(code)) {
    set_lock(true);
    return;
  }
  show_result("NETWORK_ERROR");
}

void coupon::set_lock(bool in_on) {
  // on_confirm and on_close read this flag, but the tap outside has its own handler, so both have
  // to change together.
  is_lock_ = in_on;
  // A tap outside closes the popup only while no redemption is under way.
  if (in_on)
    remove_click_event();
  else
    add_click_event();
}

void coupon::on_paste() {
  texts::play_click();
  if (input_) (void)input_->paste();
}

void coupon::on_close() {
  // A locked popup stays open, so it is still there when the refresh event arrives. The did_click_
  // handed over here is the flag that also stops on_confirm.
  if (!is_lock_) (void)::vesk::ui::common::close_once(*this, did_click_);
}

bool coupon::hide(bool in_use_tween) {
  if (input_) {
    // The focus is given up and the field hidden before the base hide, so the field does not stay
    // visible during a closing tween.
    input_->blur();
    input_->set_visible(false);
  }
  return popup::hide(in_use_tween);
}

void coupon::dispose() {
  if (is_disposed()) return;
  // The listeners go first, so no event reaches the popup while its parts are being cleared.
  refresh_listener_.reset();
  visible_listener_.reset();
  key_listener_.reset();
  input_ = platform::dispose(input_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  img_input_ = kit::clear_img(img_input_, false);
  btn_paste_ = kit::clear_text_btn(btn_paste_);
  btn_confirm_ = kit::clear_text_btn(btn_confirm_);
  btn_close_ = kit::clear_btn(btn_close_);
  is_lock_ = false;
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_COUPON, .make = make_window<coupon>, .atlas_file = "coupon", .atlas_folder = "contents/coupon/")

}  // namespace vesk::contents::event::ui::coupon
