#pragma once
// The popups that the server, save, wallet and advert code asks for. Provided by the
// popup layer (ui/popup/gpu/popup_layer_service), installed at start-up; until then
// every request is traced and answered false.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "logic/services/service_slot.h"

namespace vesk::logic::services {

class popup_service {
 public:
  virtual ~popup_service() = default;

  // Shows a popup of a kind (2 common, 3 confirm, 14 duplicate login, 16 ban, 49 no
  // advert, 65 data save, 69 version low) with a text key of the text table and an
  // optional text already made (the text wins). in_on_confirm runs on the confirm button
  // (for kind 2 also when the box closes another way); kinds with their own buttons
  // ignore it.
  virtual bool show_popup(int in_kind, const std::string& in_text_key, const std::string& in_text,
                          std::function<void()> in_on_confirm) = 0;
  // The confirm popup (kind 3) under a title (a text key of the text table) with a text
  // already made, the `CONFIRM` caption on its button and the back key closing it;
  // in_on_confirm runs on the confirm button. False without a callback.
  virtual bool show_confirm_popup_with_title(const std::string& in_title_key, const std::string& in_text,
                                             std::function<void()> in_on_confirm) = 0;
  // A popup of a kind with a record as its argument (43, the time-away result); false
  // when that kind has no window yet.
  virtual bool show(int in_kind, const nlohmann::json& in_record) = 0;
  // The same show for a window that arrives on its own: it waits, keeping the record, while windows
  // stand over its place or a question or message box shows, and then comes on top
  // (popup_manager::show_arrival). Without the popup layer it is the plain show.
  virtual bool show_arrival(int in_kind, const nlohmann::json& in_record) { return show(in_kind, in_record); }
  virtual bool is_show(int in_kind) = 0;
  // Whether a window of the kind shown by show_arrival waits for its place (popup_manager::
  // is_waiting); false without the popup layer.
  virtual bool is_waiting(int in_kind) = 0;
  // Whether a window of the kind has been asked for and has not come yet: its contents still load,
  // or its first show follows their build, a hide meanwhile notwithstanding (popup_manager::
  // is_coming); false without the popup layer.
  virtual bool is_coming(int in_kind) = 0;
  // popup_manager.showing_pvp_info_popup_count: how many windows of the PvP information
  // kinds show; 0 without the popup layer.
  virtual int showing_pvp_info_popup_count() = 0;
  virtual void hide(int in_kind) = 0;
  virtual void hide_all() = 0;
  // A short toast (kind 7) with a text already made; false when refused or not shown.
  virtual bool show_notice(const std::string& in_text) = 0;
  // The error of a data table that does not parse: confirming it (or closing it any
  // other way) leaves the game. False when there is no popup layer to show it.
  virtual bool show_data_error() = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_popup_service : public popup_service {
 public:
  bool show_popup(int in_kind, const std::string& in_text_key, const std::string& in_text,
                  std::function<void()> in_on_confirm) override;
  bool show_confirm_popup_with_title(const std::string& in_title_key, const std::string& in_text,
                                     std::function<void()> in_on_confirm) override;
  bool show(int in_kind, const nlohmann::json& in_record) override;
  bool is_show(int in_kind) override;
  bool is_waiting(int in_kind) override;
  bool is_coming(int in_kind) override;
  int showing_pvp_info_popup_count() override;
  void hide(int in_kind) override;
  void hide_all() override;
  bool show_notice(const std::string& in_text) override;
  bool show_data_error() override;
};

VESK_SERVICE_SLOT(popup_service, popups, "ui/popup/gpu/popup_layer_service.h")

}  // namespace vesk::logic::services
