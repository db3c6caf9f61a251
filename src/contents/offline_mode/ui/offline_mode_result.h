#pragma once
// The time-away result window (popup kind 43): shows the gold, stages and boxes of the
// record and pays the gold exactly once per showing, doubled when the player watched
// the doubling advert. Made on show, disposed after hiding.
// TODO: this holds the window's rules only; its picture (atlas "offline_mode": bg, img,
// btn, btn_2x), texts and layout come with the popup base.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/core/event_dispatcher.h"

namespace vesk::contents::offline_mode::ui {

class offline_mode_result {
 public:
  static constexpr int32_t POPUP_KIND = 43;
  static constexpr const char* REASON_SINGLE = "offline_mode";
  static constexpr const char* REASON_DOUBLE = "offline_gold_x2";

  offline_mode_result();
  ~offline_mode_result();

  // Stores the record's values (null keeps the stored ones) and shows the window.
  bool show(const nlohmann::json* in_record = nullptr);
  // Hides by any road; pays the single gold when nothing was paid in this showing.
  bool hide(bool in_use_tween = true);
  void dispose();

  void on_confirm();
  // Asks for the doubling advert. The doubled gold is paid when the advert is reported
  // watched ("complete" of type 5), not on the press, so a failed advert pays nothing extra.
  void on_double();
  bool is_double_enabled() const;

  bool is_show() const { return is_show_; }
  bool did_take_gold() const { return did_take_gold_; }
  double earn_gold() const { return earn_gold_; }
  int32_t current_stage() const { return current_stage_; }
  int32_t earn_reward_box() const { return earn_reward_box_; }
  // Texts of the window: the gold line and the description.
  // TODO: the debug-build line with the time away comes with the window's picture.
  std::string gold_text() const;
  std::string desc_text() const;

 private:
  void on_ad_complete(const platform::common_event& in_event);
  void take_gold(double in_amount, const char* in_reason);

  double earn_gold_ = 0;
  int32_t clear_stage_ = 0;
  int32_t current_stage_ = 0;
  double sec_ = 0;
  int32_t earn_reward_box_ = 0;
  int32_t stage_clear_count_ = 0;
  bool did_take_gold_ = false;
  bool is_clicked_ = false;
  bool is_show_ = false;
  platform::listener_handle ad_listener_;
};

}  // namespace vesk::contents::offline_mode::ui
