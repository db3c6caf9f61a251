#pragma once
// The popup service of the server, save, wallet and advert code, answered by the popup
// manager and its windows; the shell installs it once at start-up. A kind whose window is still a stand-in is not
// shown through show(kind, record), so its caller keeps its own fallback.
#include "logic/services/popup_service.h"

namespace vesk::ui::popup::gpu {

class popup_layer_service : public logic::services::popup_service {
 public:
  // Installs this service.
  static void install();

  bool show_popup(int in_kind, const std::string& in_text_key, const std::string& in_text,
                  std::function<void()> in_on_confirm) override;
  bool show_confirm_popup_with_title(const std::string& in_title_key, const std::string& in_text,
                                     std::function<void()> in_on_confirm) override;
  bool show(int in_kind, const nlohmann::json& in_record) override;
  bool show_arrival(int in_kind, const nlohmann::json& in_record) override;
  bool is_show(int in_kind) override;
  bool is_waiting(int in_kind) override;
  bool is_coming(int in_kind) override;
  int showing_pvp_info_popup_count() override;
  void hide(int in_kind) override;
  void hide_all() override;
  bool show_notice(const std::string& in_text) override;
  bool show_data_error() override;
};

}  // namespace vesk::ui::popup::gpu
