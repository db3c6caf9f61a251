#pragma once
// The countdown to the next free-entry refill: a background and one line of text. While
// the pool is below its maximum it ticks once a second; below 1 s it stops and asks the
// server for the pool again. A server that keeps answering with no time left is asked at
// most MAX_RE_REQUESTS times in a row (an answer with time left, a full pool or
// clear_re_requests starts the count again), so the page cannot flood it. When the pool
// is full it hides with an empty text. Owned by free_count; its timer goes with it.
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::logic::util {
class timeout_obj;
}

namespace vesk::contents::dungeon::ui::dungeon_select::obj::free_count {

class free_count_time : public platform::display_object_container {
 public:
  static constexpr double TICK_MS = 1000;
  static constexpr double WIDTH = 100;
  static constexpr int MAX_RE_REQUESTS = 3;

  static std::shared_ptr<free_count_time> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  ~free_count_time() override;

  bool refresh(double in_remain_sec);
  // Stops the countdown (remaining -1, timer released); the text stays until the next refresh.
  bool reset_cooltime();
  void clear_re_requests() { re_requests_ = 0; }
  int re_requests() const { return re_requests_; }
  double remain_sec() const { return remain_sec_; }
  bool is_running() const;
  std::string text() const;
  void dispose() override;

 protected:
  free_count_time();
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas);

 private:
  void schedule_tick();
  void on_tick();
  // Below 1 s: stop and ask the server for the pool again.
  bool check_end();
  void set_text();

  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_;
  std::unique_ptr<::vesk::logic::util::timeout_obj> timer_;
  double remain_sec_ = -1;
  int re_requests_ = 0;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::obj::free_count
