#pragma once
// The dungeon result popup (kind 9) closing a run of the fire mountain or the boss
// dungeon: what the run earned, a challenge button that starts another run in place
// ("event_next_stage", after the free-entry or paid-entry check) and a button back to the
// world lobby. Only its buttons and the back key close it. Disposed after closing.
#include <any>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>

#include "contents/dungeon/ui/dungeon_result/obj/result_frame.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::dungeon::ui::dungeon_result {

namespace obj {
class btn_challenge;
class reward_group;
}  // namespace obj

class dungeon_result : public obj::result_frame {
 public:
  dungeon_result(int in_type, bool in_is_auto_remove);

  // The argument: {"dungeon_index", "reward": [reward records], "act", "is_clear"}
  // (nlohmann::json). The title names the acts cleared (none after a loss in the first
  // act), a word says won or lost, and an empty reward row says that nothing was earned.
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  void on_challenge();
  void on_world();

  int32_t dungeon_index() const { return dungeon_index_; }
  int32_t act() const { return act_; }
  bool is_go_on() const { return goes_on_; }
  const std::shared_ptr<platform::text_field>& txt_outcome() const { return txt_outcome_; }
  const std::shared_ptr<platform::text_field>& txt_no_reward() const { return txt_no_reward_; }
  const std::shared_ptr<obj::btn_challenge>& btn_challenge() const { return btn_challenge_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_world() const { return btn_world_; }

 protected:
  void init_contents() override;

 private:
  bool refresh_contents();
  void refresh_challenge();
  void go_on();

  nlohmann::json reward_;
  bool has_reward_ = false;
  int32_t dungeon_index_ = -1;
  int32_t act_ = -1;
  bool is_clear_ = false;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_outcome_;
  std::shared_ptr<platform::text_field> txt_no_reward_;
  std::shared_ptr<obj::btn_challenge> btn_challenge_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_world_;
  platform::listener_handle challenge_listener_;
  platform::listener_handle pool_listener_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_result
