#include "ui/popup/gpu/popup_layer_service.h"

#include <any>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/notice/notice_manager.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::ui::popup::gpu {

using common_lib::popup::popup_enums;

namespace {

const std::string& text_of(const std::string& in_key) {
  return logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}

}  // namespace

// The message box gets one confirm button whose callback also runs when the box is
// closed another way, so a flow waiting on it always goes on; the confirm box gets the
// confirm caption and keeps the back key. Every other kind is a window that brings its
// own text and buttons (duplicate login, ban, no advert, data save, version low), so it
// is shown as it is and in_on_confirm is not used.
bool popup_layer_service::show_popup(int in_kind, const std::string& in_text_key, const std::string& in_text,
                                     std::function<void()> in_on_confirm) {
  if (in_kind < 0) return false;
  auto& popups = popup_manager::getInstance();
  const std::string message = !in_text.empty() ? in_text : in_text_key.empty() ? std::string() : text_of(in_text_key);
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

bool popup_layer_service::show_confirm_popup_with_title(const std::string& in_title_key, const std::string& in_text,
                                                        std::function<void()> in_on_confirm) {
  if (!in_on_confirm) return false;
  return popup_manager::getInstance().show_common_confirm_popup(text_of("CONFIRM"), in_text, std::move(in_on_confirm),
                                                                true, text_of(in_title_key));
}

bool popup_layer_service::show(int in_kind, const nlohmann::json& in_record) {
  if (in_kind < 0 || !popup_factory::getInstance().is_built(static_cast<unsigned>(in_kind))) return false;
  return popup_manager::getInstance().show(static_cast<unsigned>(in_kind), in_record);
}

bool popup_layer_service::show_arrival(int in_kind, const nlohmann::json& in_record) {
  if (in_kind < 0 || !popup_factory::getInstance().is_built(static_cast<unsigned>(in_kind))) return false;
  return popup_manager::getInstance().show_arrival(static_cast<unsigned>(in_kind), in_record);
}

bool popup_layer_service::is_show(int in_kind) {
  return in_kind >= 0 && popup_factory::getInstance().is_built(static_cast<unsigned>(in_kind)) &&
         popup_manager::getInstance().is_show(static_cast<unsigned>(in_kind));
}

bool popup_layer_service::is_waiting(int in_kind) {
  return in_kind >= 0 && popup_manager::getInstance().is_waiting(static_cast<unsigned>(in_kind));
}

bool popup_layer_service::is_coming(int in_kind) {
  return in_kind >= 0 && popup_manager::getInstance().is_coming(static_cast<unsigned>(in_kind));
}

int popup_layer_service::showing_pvp_info_popup_count() {
  return popup_manager::getInstance().showing_pvp_info_popup_count();
}

void popup_layer_service::hide(int in_kind) {
  if (in_kind >= 0) (void)popup_manager::getInstance().hide(static_cast<unsigned>(in_kind));
}

void popup_layer_service::hide_all() { (void)popup_manager::getInstance().hide_all(); }

bool popup_layer_service::show_notice(const std::string& in_text) {
  return logic::notice::notice_manager::getInstance().show_notice(in_text);
}

// A data table that does not parse: the game cannot go on; confirming (or closing the
// box any other way) leaves it.
bool popup_layer_service::show_data_error() {
  logic::network::Session::getInstance().show_error_popup(
      text_of("DATA_ERROR"), [] { logic::game::game_etc_manager::getInstance().exit_game(); });
  return true;
}

void popup_layer_service::install() {
  logic::services::registry::install<logic::services::popup_service>(std::make_shared<popup_layer_service>());
}

VESK_START_UP(providers, popup_layer, &popup_layer_service::install)

}  // namespace vesk::ui::popup::gpu
