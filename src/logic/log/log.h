#pragma once
// The logging facade of the whole game: debug traces (debug builds only) and analytics
// events and page views, which leave as game-wide events for the analytics sender.
// Process-wide, stateless apart from the test sink.
#include <cstdint>
#include <functional>
#include <string>

namespace vesk::logic::log {

class log {
 public:
  static log& getInstance();

  // "[" + tag + "]" + text on the debug console in debug builds; nothing otherwise.
  void print_trace(const std::string& in_tag, const std::string& in_text) const;
  // False (nothing sent) for an empty category or action. The value is clamped to the
  // 32-bit range rather than wrapped (a 64-bit currency amount stays the largest value);
  // a value that is not a number counts as none (-1).
  bool track_event(const std::string& in_category, const std::string& in_action, const std::string& in_label = "",
                   double in_value = -1);
  bool track_page_view(const std::string& in_path, const std::string& in_title = "");

  // The 32-bit value an analytics event carries for a number.
  static int32_t clamp_value(double in_value);

  // Receives each printed trace line instead of the console (tests); null restores it.
  void set_print_sink(std::function<void(const std::string&)> in_sink) { sink_ = std::move(in_sink); }
  void clear() { sink_ = nullptr; }

 private:
  log() = default;
  std::function<void(const std::string&)> sink_;
};

}  // namespace vesk::logic::log
