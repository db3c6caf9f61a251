/*
 * Asks the player to choose between the older data on the server and playing on offline with the
 * data on the device. init_contents builds the texts and buttons at x 0, and show places the
 * buttons once the base has accepted it. The online button opens a question on top of this window,
 * the offline button closes the window and lets the game go on, and the community button leaves it
 * open. did_choose_offline_ makes the offline choice final.
 */
#include "ui/popups/data_sync_from_server/data_sync_from_server.h"

#include <functional>
#include <nlohmann/json.hpp>

#include "loading/loading_manager.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/user/user_data.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/option/option_links.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::data_sync_from_server {

using kit = ui::util::gpu::util;

data_sync_from_server::data_sync_from_server(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true, 1.0) {}

void data_sync_from_server::init() {
  loading::loading_manager::getInstance().show_circle();
  make_atlas("common_popup", "common_popup/", true);
}

void data_sync_from_server::init_contents() {
  init_group();
  auto* g = group_.get();
  const std::string font = popups_util::font();
  img_bg_ = popups_util::init_bg(g, atlas_, 425, 440);
  // Each text starts at x 14 and is 397 wide, which leaves the same margin on the right of the 425
  // background: 14 + 397 + 14 = 425.
  auto text = [&](double in_y, double in_h, double in_size, uint32_t in_color, const std::string& in_text) {
    auto t = kit::init_text(g, 14, in_y, 397, in_h, in_size, in_color, font, "center", "center");
    kit::set_text(t.get(), in_text);
    return t;
  };
  txt_vec_.push_back(text(16, 60, 22, 0x000000, "서버에 예전 데이터가\n저장되어 있어요!"));
  txt_vec_.push_back(text(80, 110, 16, 0x000000,
                          "*오프라인 상태에서 진행된 데이터가\n서버에 저장되지 않았습니다.\n*'온라인 모드'를 누르시면 "
                          "오프라인 전의\n게임 데이터로 실행됩니다."));
  txt_vec_.push_back(text(196, 50, 16, 0x000000, "기기의 최신 데이터를 서버에 연동하려면\n공식카페에 문의해주세요."));
  // The user id is written once, while the window is built. This text has its own member and is
  // therefore cleared apart from txt_vec_.
  txt_uid_ = text(
      250, 30, 16, 0xFFFFFF,
      logic::lang::lang_manager::fill("- 유저 아이디 : {0}", {logic::user::user_data::getInstance().uid_seperate()}));
  std::weak_ptr<display_object> weak = weak_from_this();
  auto make_btn = [&](const char* in_tex, const std::string& in_caption, double in_y, std::function<void()> in_fn) {
    auto tex = atlas_ ? atlas_->get_texture(in_tex) : nullptr;
    // The empty pointer is spelled with its type because both returns of the lambda must deduce
    // the same one; a bare nullptr would not compile. Callers have to expect it when the atlas or
    // texture is missing.
    if (!tex) return std::shared_ptr<util::gpu::text_button>();
    auto b = kit::init_text_btn(
        g, tex, nullptr, true, [in_fn](const platform::common_event&) { in_fn(); }, in_caption, 0, in_y, 15, 2, 173, 37,
        20, 0xFFFFFF);
    if (b) popups_util::fit_placeholder(b->btn().get(), atlas_, 203, 41);
    return b;
  };
  // Turns a member function into a click handler that holds the window weakly. The window owns the
  // buttons, so a strong pointer would keep both alive, and a click after the window is gone does
  // nothing.
  auto call = [weak](void (data_sync_from_server::*in_fn)()) {
    return [weak, in_fn] {
      if (auto self = std::static_pointer_cast<data_sync_from_server>(weak.lock())) ((*self).*in_fn)();
    };
  };
  btn_online_ = make_btn("btn_no", "온라인 모드", 300, call(&data_sync_from_server::click_online));
  btn_offline_ = make_btn("btn_no", "오프라인 모드", 300, call(&data_sync_from_server::click_offline));
  // The community page opens; the popup stays.
  btn_cafe_ = make_btn("btn_ok", "공식카페 가기", 360,
                       [] { logic::game::game_manager::getInstance().show_webpage(option::option_links::cafe_url()); });
  complete_init();
}

bool data_sync_from_server::show(const std::any& in_arg) {
  if (!popup::show(in_arg)) return false;
  // Puts the two mode buttons on either side of the middle with a gap of 10. With a group 425 wide
  // and buttons 203 wide, mid is 212.5, the online button starts at 4.5 and ends at 207.5, and the
  // offline one starts at 217.5. The community button is centred at 111.
  const double mid = group_width_ / 2;
  if (btn_online_) btn_online_->set_x(static_cast<float>(mid - 5 - btn_online_->width()));
  if (btn_offline_) btn_offline_->set_x(static_cast<float>(mid + 5));
  if (btn_cafe_) btn_cafe_->set_x(static_cast<float>((group_width_ - btn_cafe_->width()) / 2));
  // Comes after the base show so that a tap outside does not close the window: the player has to
  // answer with a button.
  remove_click_event();
  return true;
}

void data_sync_from_server::click_online() {
  // The window can still take clicks while it fades out, so the question must not open after
  // offline was chosen. did_click_ is left alone here, which lets the player press either mode
  // button again after the question.
  if (did_choose_offline_) return;
  popups_util::play_click();
  using ui::popup::gpu::common_popup_btn_data;
  ui::popup::gpu::popup_manager::getInstance().show_common_popup(
      "", "온라인 모드로 접속할까요?\n(기기에 저장된 데이터는\n사라집니다!)",
      {common_popup_btn_data{common_popup_btn_data::INDEX_YES, nullptr, ""},
       common_popup_btn_data{common_popup_btn_data::INDEX_NO, nullptr, ""}});
}

void data_sync_from_server::click_offline() {
  if (did_choose_offline_ || did_click_) return;
  // Both flags are set before hide, so neither mode button reacts again during the fade.
  did_choose_offline_ = true;
  did_click_ = true;
  popups_util::play_click();
  // Holds the window until the method ends, in case hiding it drops the last other reference.
  auto keep = shared_from_this();
  hide(true);
  // The session's network setting is changed before the event goes out, so that its listeners
  // already find the new setting.
  logic::network::Session::getInstance().set_network_disable(false, "sync offline");
  // Sends the sync answer's event from here with an empty record, so listeners run without any
  // field from a server.
  logic::game::game_connect_manager::getInstance().dispatch_event("event_received_sync_ans_packet",
                                                                  nlohmann::json::object());
}

// Clears the texts and buttons before the base teardown; the clear calls also get the pointers of
// buttons that were not built for lack of a texture.
void data_sync_from_server::dispose() {
  if (is_disposed()) return;
  for (auto& t : txt_vec_) t = kit::clear_text(t);
  txt_vec_.clear();
  txt_uid_ = kit::clear_text(txt_uid_);
  btn_online_ = kit::clear_text_btn(btn_online_);
  btn_offline_ = kit::clear_text_btn(btn_offline_);
  btn_cafe_ = kit::clear_text_btn(btn_cafe_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_DATA_SYNC_FROM_SERVER, .make = make_window<data_sync_from_server>, .layer = 16,
                  .atlas_file = "common_popup", .atlas_folder = "common_popup/", .atlas_use_base_url = true,
                  .bg_alpha = 1.0, .back_key = popup_back_key::never)

}  // namespace vesk::ui::popups::data_sync_from_server
