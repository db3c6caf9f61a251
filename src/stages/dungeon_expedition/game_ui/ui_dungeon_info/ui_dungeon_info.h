#pragma once
// The expedition panel of the expedition stage: the boss picture with a question button
// (both open the boss's brief card at the expedition level), the title (boss and level),
// the daily reward with the time left until it is due, and the clear reward. Each second
// it brings the daily line up to date and runs the background play once the daily reward
// is due. Owned by the stage's bottom HUD.
#include <cstdint>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "ui/common/ui_sprite.h"

namespace vesk::platform {
class button;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic;
}
namespace vesk::logic::util {
class timeout_obj;
}

namespace vesk::stages::dungeon_expedition::game_ui::ui_dungeon_info {

class ui_dungeon_info : public ui::common::ui_sprite {
 public:
  static constexpr double TICK_MS = 1000;
  static constexpr double PIC_SIZE = 80;
  static constexpr double WIDTH = 470;

  static std::shared_ptr<ui_dungeon_info> create();
  ~ui_dungeon_info() override;

  bool start_timer();
  void on_tick();
  bool show_boss_brief() const;
  void dispose() override;

  int32_t monster_index() const { return monster_index_; }
  int32_t lv() const { return lv_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_daily() const { return txt_daily_; }
  const std::shared_ptr<platform::text_field>& txt_clear() const { return txt_clear_; }
  const std::shared_ptr<platform::button>& btn_question() const { return btn_question_; }

 protected:
  ui_dungeon_info();

 private:
  void build();
  bool refresh();
  void refresh_daily();
  void schedule();

  int32_t monster_index_ = -1;
  int32_t lv_ = -1;
  bool timer_running_ = false;
  std::shared_ptr<::vesk::ui::common::pic::pic> pic_boss_;
  std::shared_ptr<platform::button> btn_question_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_daily_;
  std::shared_ptr<platform::text_field> txt_clear_;
  std::unique_ptr<logic::util::timeout_obj> timer_;
  platform::listener_handle touch_listener_;
};

}  // namespace vesk::stages::dungeon_expedition::game_ui::ui_dungeon_info
