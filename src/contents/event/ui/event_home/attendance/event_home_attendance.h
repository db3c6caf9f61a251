#pragma once
// The attendance page of the event window (tab 2): the attendance table as a grid of
// twenty days, and today's reward granted once 10 ms after each grid build while it is
// due. Shown while the reward was already taken, it asks the server again; the answer
// ("refresh" of the attendance manager) builds the grid again.
#include <memory>

#include "logic/util/timeout_obj.h"
#include "platform/core/event_dispatcher.h"
#include "ui/common/part_abstract.h"

namespace vesk::platform {
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common {
class list_obj;
}
namespace vesk::contents::event::logic::attendance {
class local_data;
}

namespace vesk::contents::event::ui::event_home::attendance {

namespace list {
class list;
}

class event_home_attendance : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr int TYPE = 2;
  static constexpr int STATE_DATA_LOADING_NONE = 0;
  static constexpr int STATE_DATA_LOADING_ING = 1;
  static constexpr int STATE_DATA_LOADING_COMPLETE = 2;
  static constexpr double GRID_WIDTH = 1300;
  static constexpr double GRID_HEIGHT = 456;
  static constexpr double REWARD_CHECK_DELAY_MS = 10;

  static std::shared_ptr<event_home_attendance> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void init_etc() override;
  void show() override;
  bool refresh() override;
  int state() const { return state_; }
  std::shared_ptr<list::list> grid() const;
  const std::shared_ptr<platform::text_field>& txt_status() const { return txt_status_; }
  void dispose() override;

 protected:
  explicit event_home_attendance(std::shared_ptr<platform::texture_atlas> in_atlas);
  bool add_event() override;
  bool remove_event() override;

 private:
  void check_reward();
  void refresh_status();

  int state_ = STATE_DATA_LOADING_NONE;
  std::shared_ptr<logic::attendance::local_data> table_;
  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
  std::shared_ptr<platform::text_field> txt_status_;
  platform::listener_handle loaded_listener_;
  platform::listener_handle refresh_listener_;
  vesk::logic::util::timeout_obj reward_check_;
};

}  // namespace vesk::contents::event::ui::event_home::attendance
