#pragma once
// The infinity tower's floor result popup (kind 61): the floor's reward, a 5 s count-down
// that goes on to the next floor by itself, a next button and a button back to the
// world. The first choice wins; any close stops the count-down, and a close without
// the next button (the exit button, the back key) leaves for the world once the fade
// ends. A new popup is made for every cleared floor and disposed after closing.
#include <any>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>

#include "contents/dungeon/ui/dungeon_result/obj/result_frame.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::logic::util {
class timeout_obj;
}

namespace vesk::contents::dungeon::ui::infinity_tower_result {

class infinity_tower_result : public dungeon_result::obj::result_frame {
 public:
  static constexpr int COUNT_DOWN_S = 5;
  static constexpr double TICK_MS = 1000;

  infinity_tower_result(int in_type, bool in_is_auto_remove);
  ~infinity_tower_result() override;

  // The argument: {"reward": [reward records], "stage_lv": the floor cleared}.
  bool show(const std::any& in_arg = {}) override;
  // Every close stops the count-down first.
  bool hide(bool in_use_tween = true) override;
  void dispose() override;
  void on_next();
  void on_exit();

  int32_t stage_lv() const { return stage_lv_; }
  int remain_sec() const { return remain_sec_; }
  bool is_next() const { return goes_on_; }
  bool is_counting() const;
  const std::shared_ptr<platform::text_field>& txt_count() const { return txt_count_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_next() const { return btn_next_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_exit() const { return btn_exit_; }

 protected:
  void init_contents() override;

 private:
  bool refresh_contents();
  void refresh_count();
  void schedule_tick();
  void on_tick();
  void choose(bool in_is_next);
  void stop_count();

  nlohmann::json reward_;
  bool has_reward_ = false;
  int32_t stage_lv_ = -1;
  int remain_sec_ = COUNT_DOWN_S;
  std::unique_ptr<::vesk::logic::util::timeout_obj> timer_;
  std::shared_ptr<platform::text_field> txt_count_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_next_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_exit_;
};

}  // namespace vesk::contents::dungeon::ui::infinity_tower_result
