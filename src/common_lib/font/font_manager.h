#pragma once
// The outline fonts by type ("arial", the device font; "notosans", Korean-capable, from
// the font package in the application folder) and the ready signal the display root
// waits for before it starts the game. The signal is sent once, also when the package
// cannot be fetched or registered: text then falls back to "arial". Process-wide.
#include <map>
#include <string>

#include "common_lib/file_loader/file_loader_data.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::common_lib::font {

class font_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* TAG = "font_manager";
  static constexpr const char* EVENT_COMPLETE_LOAD = "event_complete_load";
  static constexpr int TYPE_ARIAL = 0;
  static constexpr int TYPE_NOTOSANS = 1;
  static constexpr const char* PACKAGE_PATH = "font/notosans.ftpk";

  static font_manager& getInstance();

  void init();
  // "" for a type without a name.
  std::string get_font_name(int in_type) const;
  bool is_ready() const { return ready_; }

  void clear();

 private:
  font_manager();
  // False (name unrecorded, traced) when the font cannot be registered.
  bool record_font(int in_type, const std::string& in_name, const std::string* in_font_bytes);
  void on_package(const std::string& in_bytes);
  void send_ready();

  std::map<int, std::string> font_names_;
  bool ready_ = false;
  file_loader::data_callback on_package_;
  file_loader::fail_callback on_package_fail_;
};

}  // namespace vesk::common_lib::font
