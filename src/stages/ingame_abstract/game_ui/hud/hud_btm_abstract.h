#pragma once
// The base of a battle's control bar: the profile plate with the stage captions, the
// option, back and sleep buttons, the control button, the skill / level-up switch, the
// reward box button, the three level-up buttons and the two touch rewards. A kind
// calls in init the creator hooks of the parts it wants; a part not created stays
// empty and every operation on it is skipped. Every button joins the bar's list of
// buttons from its creator (join_button), saying what its tap is for; a kind's own
// button does the same from its own creator. Built hidden once it enters the display
// tree; the battle UI scene resets, shows and hides it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "ui/common/ui_sprite.h"

namespace vesk::platform {
class button;
class display_object;
}  // namespace vesk::platform
namespace vesk::ui::common {
class profile;
}

namespace vesk::stages::ingame_abstract::game_ui::hud {

class touch_reward_gold;
class touch_reward_ss;
class btn_control;
class btn_convert_skill_and_levelup;
class btn_reward_box;
class btn_lv_up_all;
class btn_lv_up_auto;
class btn_lv_up_lock;
using touch_reward_gold_ptr = std::shared_ptr<touch_reward_gold>;
using touch_reward_ss_ptr = std::shared_ptr<touch_reward_ss>;
using btn_control_ptr = std::shared_ptr<btn_control>;
using btn_convert_skill_and_levelup_ptr = std::shared_ptr<btn_convert_skill_and_levelup>;
using btn_reward_box_ptr = std::shared_ptr<btn_reward_box>;
using btn_lv_up_all_ptr = std::shared_ptr<btn_lv_up_all>;
using btn_lv_up_auto_ptr = std::shared_ptr<btn_lv_up_auto>;
using btn_lv_up_lock_ptr = std::shared_ptr<btn_lv_up_lock>;

class hud_btm_abstract : public ui::common::ui_sprite {
 public:
  // A button of the bar as its creator joined it: its name, the node a finger taps, and what
  // the tap is for: the window it opens, or, opening none, the state it changes, by name, with
  // a reading of that state that the tap changes (or a notice says why the stage keeps it).
  struct hud_button {
    static constexpr int NO_WINDOW = -1;
    std::string name = {};
    std::shared_ptr<platform::display_object> node = nullptr;
    int opens = NO_WINDOW;
    std::string changes = {};
    std::function<double()> reading = nullptr;
  };

  static constexpr float BTN_SCALE = 1.3F;
  // The side of a plain button's stand-in face when its art is missing (before the scale).
  static constexpr int PLACEHOLDER_SIZE = 60;
  static constexpr int TUTORIAL_INTRO = 1;
  static constexpr int TUTORIAL_TRIAL_INTRO = 31;

  ~hud_btm_abstract() override;

  // Touch rewards re-armed and hidden, level-up-all affordability refreshed.
  virtual bool reset();
  // False without a control button, else its refresh.
  bool refresh_control();
  bool set_profile_text(const std::string& in_text);
  bool set_profile_text_btm(const std::string& in_text);
  // False while the bar is hidden or the reward was not made; else whether it pops up.
  bool check_touch_rewrad_gold_apepar();
  bool check_touch_rewrad_star_stone_apepar();
  // Refused while the intro or trial-intro tutorial runs.
  bool show(double in_duration = TWEEN_DURATION) override;
  void dispose() override;

  bool is_built() const { return built_; }
  const btn_convert_skill_and_levelup_ptr& btn_convert_skill_and_levelup() const {
    return btn_convert_skill_and_levelup_;
  }
  const std::shared_ptr<platform::button>& btn_back() const { return btn_back_; }
  const btn_reward_box_ptr& btn_reward_box() const { return btn_reward_box_; }
  const std::shared_ptr<platform::button>& btn_pause() const { return btn_pause_; }
  const std::shared_ptr<platform::button>& btn_sleep() const { return btn_sleep_; }
  const btn_control_ptr& btn_control() const { return btn_control_; }
  const btn_lv_up_all_ptr& btn_lv_up_all() const { return btn_lv_up_all_; }
  const btn_lv_up_auto_ptr& btn_lv_up_auto() const { return btn_lv_up_auto_; }
  const btn_lv_up_lock_ptr& btn_lv_up_lock() const { return btn_lv_up_lock_; }
  const std::shared_ptr<ui::common::profile>& profile() const { return profile_; }
  const touch_reward_gold_ptr& touch_reward_gold() const { return touch_reward_gold_; }
  const touch_reward_ss_ptr& touch_reward_star_stone() const { return touch_reward_star_stone_; }
  // The buttons the kind created, in the order of their creators.
  const std::vector<hud_button>& buttons() const { return buttons_; }

 protected:
  hud_btm_abstract();

  // The kind's creator hook calls; empty in the base.
  virtual void init() {}
  // False without the switch; else it sends its current mode to the character bar.
  bool dispatch_level_up_mode_event();

  void init_profile();
  void init_touch_reward_gold();
  void init_touch_reward_star_stone();
  void init_btn_option();
  void init_btn_back();
  void init_btn_sleep();
  void init_btn_control();
  void init_btn_convert_skill_and_levelup();
  void init_btn_reward_box();
  void init_btn_lv_up_all();
  void init_btn_lv_up_auto();
  void init_btn_lv_up_lock();
  // Adds a created button to buttons(): the one way a button joins the bar, called by its
  // creator; a button whose picture is missing (no node) joins nothing.
  void join_button(hud_button in_button);

  std::shared_ptr<platform::button> btn_pause_;
  std::shared_ptr<platform::button> btn_back_;
  btn_control_ptr btn_control_;
  btn_convert_skill_and_levelup_ptr btn_convert_skill_and_levelup_;
  btn_reward_box_ptr btn_reward_box_;
  btn_lv_up_all_ptr btn_lv_up_all_;

 private:
  void build();
  // A plain "ingame" button at in_x, in_y scaled 1.3, captioned by the text in_caption_key
  // while it runs on a stand-in; null when its picture is missing.
  std::shared_ptr<platform::button> make_plain_btn(const std::string& in_picture, double in_x, double in_y,
                                                   void (hud_btm_abstract::*in_on_tap)(), const char* in_caption_key);
  void on_option();
  void on_back();
  void on_sleep();

  bool built_ = false;
  std::shared_ptr<ui::common::profile> profile_;
  touch_reward_gold_ptr touch_reward_gold_;
  touch_reward_ss_ptr touch_reward_star_stone_;
  std::shared_ptr<platform::button> btn_sleep_;
  btn_lv_up_auto_ptr btn_lv_up_auto_;
  btn_lv_up_lock_ptr btn_lv_up_lock_;
  platform::listener_handle added_handle_;
  std::vector<platform::listener_handle> tap_listeners_;
  std::vector<hud_button> buttons_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui::hud
