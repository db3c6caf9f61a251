#include "ui/popup/gpu/popup_hooks.h"

#include <any>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "logic/game/UserCurrency.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/network/util/network_hooks.h"
#include "logic/notice/notice_manager.h"
#include "logic/user/util/neighbour_hooks.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::ui::popup::gpu {

namespace {

const std::string& text_of(const std::string& in_key) {
  return logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}

// A popup asked for by kind, with a text key or a text already made (the text wins).
// The message box gets one confirm button whose callback also runs when the box is
// closed another way, so a flow waiting on it always goes on; the confirm box gets the
// confirm caption and keeps the back key. Every other kind is a window that brings its
// own text and buttons (duplicate login, ban, no advert, data save, version low), so it
// is shown as it is and in_on_confirm is not used.
bool show_popup(int in_kind, const std::string& in_key, const std::string& in_text,
                std::function<void()> in_on_confirm) {
  if (in_kind < 0) return false;
  auto& popups = popup_manager::getInstance();
  const std::string message = !in_text.empty() ? in_text : in_key.empty() ? std::string() : text_of(in_key);
  switch (static_cast<unsigned>(in_kind)) {
    case popup_enums::POPUP_COMMON:
      return popups.show_common_popup(
          "", message, {common_popup_btn_data{common_popup_btn_data::INDEX_CONFIRM, std::move(in_on_confirm), ""}});
    case popup_enums::POPUP_COMMON_CONFIRM:
      if (!in_on_confirm) in_on_confirm = [] {};
      return popups.show_common_confirm_popup(text_of("CONFIRM"), message, std::move(in_on_confirm), true);
    default:
      return popups.show(static_cast<unsigned>(in_kind));
  }
}

}  // namespace

void popup_hooks::install() {
  auto& net = logic::network::util::network_hooks::getInstance();
  net.show_popup = &show_popup;
  net.hide_all_popups = [] { popup_manager::getInstance().hide_all(); };

  auto& neighbours = logic::user::util::neighbour_hooks::getInstance();
  neighbours.show_offline_mode_result = [](const nlohmann::json& in_record) {
    return popup_manager::getInstance().show(popup_enums::POPUP_OFFLINE_MODE_RESULT, std::any(in_record));
  };
  neighbours.is_offline_mode_result_showing = [] {
    return popup_manager::getInstance().is_show(popup_enums::POPUP_OFFLINE_MODE_RESULT);
  };
  neighbours.hide_speed_buff_popup = [] { popup_manager::getInstance().hide(popup_enums::POPUP_GAME_SPEED_BUFF); };
  neighbours.show_gold_notice = [](double in_amount) {
    const std::string amount = logic::game::UserCurrency::thousandsSeperate(std::floor(in_amount + 0.5));
    logic::notice::notice_manager::getInstance().show_notice(
        logic::lang::lang_manager::fill(text_of("NOTE_GOLD_TAKE"), {amount}));
  };

  // A data table that does not parse: the game cannot go on; confirming (or closing
  // the box any other way) leaves it.
  logic::game::game_manager::getInstance().set_data_error_handler([] {
    logic::network::Session::getInstance().show_error_popup(
        text_of("DATA_ERROR"), [] { logic::game::game_etc_manager::getInstance().exit_game(); });
  });
}

}  // namespace vesk::ui::popup::gpu
