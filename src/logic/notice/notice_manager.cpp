/*
 * Checks toast requests and passes accepted ones to the popup service as a popup kind plus a JSON
 * argument record. The show methods share one path: refused() first, then show_kind() with the
 * record of that kind, whose keys come from the class constants. The two hide methods act on the
 * popup service directly and keep no record here of what is showing.
 */
#include "logic/notice/notice_manager.h"

#include <nlohmann/json.hpp>

#include "common_lib/popup/popup_enums.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"

namespace vesk::logic::notice {

namespace {
using common_lib::popup::popup_enums;

// The toasts are windows of the popup layer, reached through its service.
bool show_kind(unsigned in_kind, const nlohmann::json& in_arg) {
  // The result is the popup service's own, so false from a show method means either a refusal here
  // or a false from the service.
  return services::popups().show(static_cast<int>(in_kind), in_arg);
}
}  // namespace

notice_manager& notice_manager::getInstance() {
  static notice_manager instance;
  return instance;
}

bool notice_manager::refused(const std::string& in_msg, bool in_allowed_in_tutorial) {
  // Empty text is refused even for a toast allowed in tutorials, and the tutorial service is then
  // not asked.
  if (in_msg.empty()) return true;
  return !in_allowed_in_tutorial && services::tutorial().is_playing(0);
}

void notice_manager::hide_notices() {
  auto& popups = services::popups();
  // Asks before hiding each kind, so hide is not called for a toast that is not showing. A new
  // toast kind must be added to this list, or it stays over the question being opened.
  for (unsigned kind : {popup_enums::POPUP_NOTICE, popup_enums::POPUP_NOTICE_WITH_TALK_IMG,
                        popup_enums::POPUP_NOTICE_MISSION, popup_enums::POPUP_NOTICE_DAILY_MISSION})
    if (popups.is_show(static_cast<int>(kind))) popups.hide(static_cast<int>(kind));
}

bool notice_manager::show_notice(const std::string& in_msg, bool in_allowed_in_tutorial, uint32_t in_color,
                                 double in_duration, bool in_show_bg) {
  if (refused(in_msg, in_allowed_in_tutorial)) return false;
  return show_kind(
      popup_enums::POPUP_NOTICE,
      {{KEY_MSG, in_msg}, {KEY_TXT_COLOR, in_color}, {KEY_DURATION, in_duration}, {KEY_IS_SHOW_BG, in_show_bg}});
}

bool notice_manager::show_notice_with_talk_img(const std::string& in_msg, const std::string& in_img_path,
                                               bool in_allowed_in_tutorial, int in_dir, uint32_t in_color,
                                               double in_duration) {
  if (refused(in_msg, in_allowed_in_tutorial)) return false;
  return show_kind(popup_enums::POPUP_NOTICE_WITH_TALK_IMG, {{KEY_MSG, in_msg},
                                                             {KEY_IMG_PATH, in_img_path},
                                                             {KEY_DIR, in_dir},
                                                             {KEY_TXT_COLOR, in_color},
                                                             {KEY_DURATION, in_duration}});
}

bool notice_manager::show_notice_mission_complete(const std::string& in_msg, int in_mission_base_index,
                                                  bool in_allowed_in_tutorial, uint32_t in_color, double in_duration) {
  // Index 0 passes; -1 is refused even when the text and the tutorial check are fine.
  if (refused(in_msg, in_allowed_in_tutorial) || in_mission_base_index < 0) return false;
  return show_kind(popup_enums::POPUP_NOTICE_MISSION, {{KEY_MSG, in_msg},
                                                       {KEY_MISSION_BASE_INDEX, in_mission_base_index},
                                                       {KEY_TXT_COLOR, in_color},
                                                       {KEY_DURATION, in_duration}});
}

bool notice_manager::show_notice_daily_mission_complete(const std::string& in_msg, bool in_allowed_in_tutorial,
                                                        uint32_t in_color, double in_duration) {
  if (refused(in_msg, in_allowed_in_tutorial)) return false;
  return show_kind(popup_enums::POPUP_NOTICE_DAILY_MISSION,
                   {{KEY_MSG, in_msg}, {KEY_TXT_COLOR, in_color}, {KEY_DURATION, in_duration}});
}

bool notice_manager::hide_notice() {
  auto& popups = services::popups();
  const int kind = static_cast<int>(popup_enums::POPUP_NOTICE);
  // Read before the hide, which would lose the answer. The hide is called either way here, unlike
  // in hide_notices.
  const bool shown = popups.is_show(kind);
  popups.hide(kind);
  return shown;
}

}  // namespace vesk::logic::notice
