#pragma once
// Fades a display object in or out, or blinks it between two alphas, on the main
// animation clock (linear). Popups fade their content group with it.
#include <memory>

#include "ui/tween/tween_abstract.h"

namespace vesk::ui::tween {

class tween_alpha : public tween_abstract {
 public:
  tween_alpha(const std::shared_ptr<platform::display_object>& in_target, double in_duration = 0.3, double in_delay = 0,
              double in_alpha_down = 0, double in_alpha_up = 1);

  bool start_show(callback in_callback = nullptr) override;
  bool start_hide(callback in_callback = nullptr) override;
  // Blinks: fade down (after the delay), fade up, in_repeat cycles (-1 endless, at least
  // one); ends at the upper alpha and then calls the callback once.
  bool start(int in_repeat = -1, callback in_callback = nullptr);

 private:
  bool fade(double in_from, double in_to, unsigned in_state, callback in_callback);
  void blink_down();
  void blink_up();
  void finish();

  double delay_;
  int complete_count_ = -1;
  int current_count_ = 0;
  double alpha_down_;
  double alpha_up_;
};

}  // namespace vesk::ui::tween
