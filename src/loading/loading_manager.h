#pragma once
// The two busy overlays of GPU layer 13: the loading circle (touches blocked while it
// shows) and the loading curtain (fades in, then calls back once). Both are made on
// first use and kept for the run.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vesk::loading {

class loading_circle;
class loading_curtain;

class loading_manager {
 public:
  static loading_manager& getInstance();

  // Ignored on the login stage unless forced.
  void show_circle(bool in_force = false);
  // Hides the circle, unless it is held.
  void hide_circle();
  // A wait the player must not act during (the account reset's): the circle shows until the
  // hold ends, whatever else hides it meanwhile, and the back key is held too (is_holding).
  // in_line says what the player waits for, over the dimmed screen and every window, until the
  // hold ends.
  void hold(bool in_on, const std::string& in_line = {});
  bool is_holding() const { return holding_; }
  void show_curtain(std::function<void()> in_callback, double in_duration, uint32_t in_color = 0,
                    const std::string& in_img_path = "");
  bool hide_curtain(double in_duration = 1);
  bool is_show_circle() const;
  bool is_show_curtain() const;
  bool is_loading() const { return is_show_circle() || is_show_curtain(); }

  const std::shared_ptr<loading_circle>& circle() const { return loading_circle_; }
  const std::shared_ptr<loading_curtain>& curtain() const { return loading_curtain_; }
  // Forgets both overlays (tests).
  void clear();

 private:
  loading_manager() = default;
  std::shared_ptr<loading_circle> loading_circle_;
  std::shared_ptr<loading_curtain> loading_curtain_;
  bool holding_ = false;
};

}  // namespace vesk::loading
