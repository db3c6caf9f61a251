#pragma once
// The result popup shared by the levelled dungeon runs (the dragon hunt and the trial): a
// title, the rewards under their heading, a line of text and the choices. After a clear:
// the next level, or the same level again (the stored level is lowered by one); after a
// failure: the level again, or the world. A challenge only tests the entry (a shared free
// entry or goods 28, after a confirmation); the next run's intro pays. The choice takes
// effect once the hide has finished. Each run's popup derives from it and fills in the
// texts, the rewards shown and its own checks. Disposed after closing.
#include <any>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::contents::dungeon::ui::dungeon_result::obj {
class btn_challenge;
class reward_group;
}  // namespace vesk::contents::dungeon::ui::dungeon_result::obj

namespace vesk::contents::dungeon::ui::dungeon_level_result {

class dungeon_level_result : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 674;
  static constexpr double HEIGHT = 500;
  static constexpr int STATE_NONE = 0;
  static constexpr int STATE_NEXT = 1;
  static constexpr int STATE_CURRENT = 2;
  static constexpr int STATE_NEXT_ING = 3;
  static constexpr int STATE_CURRENT_ING = 4;

  // The argument: {"reward": [reward records] or null, "is_succ", and what the run's own
  // popup reads (read_arg)} (nlohmann::json); kept for the show without argument.
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  void on_challenge();
  void on_challenge_current();
  void on_exit();

  int state() const { return state_; }
  bool is_succ() const { return is_succ_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<dungeon_result::obj::reward_group>& rewards() const { return reward_group_; }
  const std::shared_ptr<dungeon_result::obj::btn_challenge>& btn_challenge() const { return btn_challenge_; }
  const std::shared_ptr<dungeon_result::obj::btn_challenge>& btn_challenge_current() const {
    return btn_challenge_current_;
  }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_exit() const { return btn_exit_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }

 protected:
  // in_dungeon_id: the dungeon whose stored level the popup shows and moves.
  dungeon_level_result(int in_type, bool in_is_auto_remove, int32_t in_dungeon_id);

  void init() override;
  void init_contents() override;
  void onHide() override;

  // The key of the text above the rewards (text keys are known once the texts are loaded).
  virtual uint32_t reward_title_key() const = 0;
  // Reads the run's own fields of the show argument.
  virtual void read_arg(const nlohmann::json& in_arg) = 0;
  // False when there is nothing to show: the popup then closes at once.
  virtual bool has_contents() const { return true; }
  // Sets the title, the rewards and the line of text for the level shown (the stored
  // level minus one, read at refresh time).
  virtual void refresh_contents(int32_t in_shown_level) = 0;
  // The run's own checks before a challenge (each tells the player why it refuses).
  virtual bool may_challenge() { return true; }

  nlohmann::json reward_;
  bool is_succ_ = false;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<dungeon_result::obj::reward_group> reward_group_;

 private:
  bool refresh() override;
  void refresh_challenge();
  void challenge(int in_pending_state);
  void next_stage();

  int32_t dungeon_id_;
  int state_ = -1;
  std::shared_ptr<platform::image> img_line1_;
  std::shared_ptr<platform::image> img_line2_;
  std::shared_ptr<platform::text_field> txt_reward_title_;
  std::shared_ptr<dungeon_result::obj::btn_challenge> btn_challenge_;
  std::shared_ptr<dungeon_result::obj::btn_challenge> btn_challenge_current_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_exit_;
  platform::listener_handle challenge_listener_;
  platform::listener_handle challenge_current_listener_;
  std::shared_ptr<platform::button> btn_close_;
  platform::listener_handle pool_listener_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_level_result
