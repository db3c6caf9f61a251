#pragma once
// The shared free-entry counter of the normal dungeons page: the marks row and the
// countdown to the next refill, redrawn on every answer of the shared pool
// ("event_refresh" of dungeon_cooltime_manager, heard from construction to dispose).
// Owned by its page.
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class texture_atlas;
}

namespace vesk::contents::dungeon::ui::dungeon_select::obj::free_count {

class free_count_list;
class free_count_time;

class free_count : public platform::display_object_container {
 public:
  // Where the marks row's origin stands against the countdown's left edge.
  static constexpr double LIST_X_COUNTING = -39;
  static constexpr double LIST_X_FULL = 70;

  static std::shared_ptr<free_count> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // Stops the countdown.
  bool reset();
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  const std::shared_ptr<free_count_list>& marks() const { return list_; }
  const std::shared_ptr<free_count_time>& countdown() const { return time_; }
  void dispose() override;

 protected:
  free_count() = default;
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas);

 private:
  void on_refresh(const platform::common_event& in_event);

  std::shared_ptr<free_count_list> list_;
  std::shared_ptr<free_count_time> time_;
  platform::listener_handle listener_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::obj::free_count
