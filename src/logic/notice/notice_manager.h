#pragma once
// The single entry for toasts: checks a request (text, tutorial permission, mission index)
// and shows the toast kind with its argument record through the popup manager. Features
// never show the toast kinds themselves. Process-wide, holds no state of its own.
#include <cstdint>
#include <string>

namespace vesk::logic::notice {

class notice_manager {
 public:
  static constexpr int DIR_LEFT = 0;
  static constexpr int DIR_RIGHT = 1;
  static constexpr uint32_t DEFAULT_COLOR = 0xFFFFFF;
  static constexpr double DEFAULT_DURATION = 2;

  // Argument keys of the toast kinds.
  static constexpr const char* KEY_MSG = "msg";
  static constexpr const char* KEY_TXT_COLOR = "txt_color";
  static constexpr const char* KEY_DURATION = "duration";
  static constexpr const char* KEY_IS_SHOW_BG = "is_show_bg";
  static constexpr const char* KEY_IMG_PATH = "img_path";
  static constexpr const char* KEY_DIR = "dir";
  static constexpr const char* KEY_MISSION_BASE_INDEX = "mission_base_index";

  static notice_manager& getInstance();

  // Each answers false when refused (empty text; a tutorial runs and the toast is not
  // allowed in tutorials; a negative mission index), else the popup manager's show.
  // Closes every toast that shows (plain, with a talk picture, of a mission or daily
  // mission), so that a question opened now is not covered by one.
  void hide_notices();
  bool show_notice(const std::string& in_msg, bool in_allowed_in_tutorial = false, uint32_t in_color = DEFAULT_COLOR,
                   double in_duration = DEFAULT_DURATION, bool in_show_bg = true);
  bool show_notice_with_talk_img(const std::string& in_msg, const std::string& in_img_path,
                                 bool in_allowed_in_tutorial = false, int in_dir = DIR_LEFT,
                                 uint32_t in_color = DEFAULT_COLOR, double in_duration = DEFAULT_DURATION);
  bool show_notice_mission_complete(const std::string& in_msg, int in_mission_base_index,
                                    bool in_allowed_in_tutorial = false, uint32_t in_color = DEFAULT_COLOR,
                                    double in_duration = DEFAULT_DURATION);
  bool show_notice_daily_mission_complete(const std::string& in_msg, bool in_allowed_in_tutorial = false,
                                          uint32_t in_color = DEFAULT_COLOR, double in_duration = DEFAULT_DURATION);
  // Hides the plain toast (kind 7) only; false when none exists.
  bool hide_notice();

 private:
  notice_manager() = default;
  static bool refused(const std::string& in_msg, bool in_allowed_in_tutorial);
};

}  // namespace vesk::logic::notice
