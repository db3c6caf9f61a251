#pragma once
// The dragon stone popup (kind 25), the lobby's door to the first dragon hunt (the trial
// ready popup, kind 60, is the same door to the first trial with its own values). Its enter
// button is usable while the first hunt is open and its one-hour cooldown is not running
// (an ended cooldown is removed here); while the cooldown runs it counts down once a
// second and the direct-entry button offers the hunt for goods 16 in star stones. Either
// way the popup asks the lobby for the hunt ("ingame_set_idle_state", then
// "enter_dungeon_dragon") and closes: the enter button once the decoration has played
// "disappear", a paid entry at once, so nothing after the payment can lose it. Disposed
// after closing.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/popup/gpu/popup.h"

namespace vesk::logic::util {
class timeout_obj;
}
namespace vesk::platform {
class button;
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::ui::gpu {
class decoration;
}

namespace vesk::contents::dungeon::ui::dragon_stone {

// What tells the two first-hunt doors apart: the dragon stone (kind 25) and the trial
// ready popup (kind 60, its twin).
struct door_info {
  int32_t dungeon_id;
  int32_t goods_direct_enter;
  const char* enter_event;
  uint32_t title_key;
  // The usable enter button's caption.
  uint32_t enter_key;
  uint32_t desc_title_key;
  uint32_t desc_key;
  uint32_t none_key;
  // The first hunt is open.
  bool (*is_open)();
  // A disabled direct entry fades as a whole (dragon) or only its button image (trial),
  // its caption, star stone and price staying opaque.
  bool fade_whole_direct_enter;
  // What opens a shut door, said above the buttons while it is shut and not yet cleared
  // (0: nothing said).
  uint32_t lock_key;
  // The first hunt was won: the door stays shut for good.
  bool (*did_clear)();
  // The skeletal decoration: its file and armature.
  const char* deco_file;
  const char* deco_armature;
};

class dragon_stone : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 600;
  static constexpr double HEIGHT = 440;
  static constexpr const char* REASON_DIRECT_ENTER = "dragon_direct_enter";
  static constexpr double TIMER_MS = 1000;
  static constexpr const char* ANI_NAME_DISAPPEAR = "disappear";
  // A decoration that has not reported the end of "disappear" by then (its file never
  // loaded) no longer holds the entry back.
  static constexpr double DISAPPEAR_MAX_MS = 2000;
  // Made at each use: the text ids are set when the text table loads.
  static door_info dragon_door();

  dragon_stone(int in_type, bool in_is_auto_remove);
  ~dragon_stone() override;
  const door_info& door() const { return door_; }

  // The argument is ignored.
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  void on_click_use();
  // A tap on a direct entry that cannot act says why instead of doing nothing.
  void on_click_direct_enter();
  // The confirmed direct entry: pays goods 16 in star stones, then hands over.
  void on_direct_enter();
  void on_click_close();

  // The enter button's caption and state (in_need_start_timer: count down while waiting).
  bool refresh_use_btn(bool in_need_start_timer);
  bool refresh_direct_enter_btn();
  bool is_use_enabled() const { return use_enabled_; }
  bool is_direct_enter_enabled() const { return direct_enter_enabled_; }
  bool is_timer_running() const { return timer_running_; }
  bool did_hand_over() const { return did_hand_over_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_use() const { return btn_use_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_direct_enter() const { return btn_direct_enter_; }
  const std::shared_ptr<platform::text_field>& txt_price() const { return txt_price_; }
  const std::shared_ptr<platform::image>& img_star_stone() const { return img_star_stone_; }
  const std::shared_ptr<platform::text_field>& txt_lock() const { return txt_lock_; }
  const std::shared_ptr<::vesk::ui::gpu::decoration>& deco() const { return deco_; }

 protected:
  dragon_stone(int in_type, bool in_is_auto_remove, const door_info& in_door);
  void init() override;
  void init_contents() override;

 private:
  door_info door_;
  // The enter button's way out: the decoration's "disappear" first (played once the
  // decoration has loaded), then the hand-over; at once without a decoration.
  void leave_through_deco();
  void on_deco_complete(const std::string& in_name);
  void hand_over();
  void tick();
  // Why the direct entry cannot act: no wait is running, or the door is shut.
  std::string direct_enter_refusal() const;

  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_hard_;
  std::shared_ptr<platform::text_field> txt_desc_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_price_;
  std::shared_ptr<platform::text_field> txt_lock_;
  std::shared_ptr<platform::image> img_star_stone_;
  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_use_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_direct_enter_;
  std::unique_ptr<::vesk::logic::util::timeout_obj> timer_;
  std::shared_ptr<::vesk::ui::gpu::decoration> deco_;
  platform::listener_handle deco_complete_;
  bool use_enabled_ = false;
  bool direct_enter_enabled_ = false;
  bool timer_running_ = false;
  bool did_hand_over_ = false;
};

}  // namespace vesk::contents::dungeon::ui::dragon_stone
