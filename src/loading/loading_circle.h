#pragma once
// The busy spinner near the bottom of the screen. While it shows, the whole GPU tree
// ignores touches. Without the spinner's art it draws a ring of dots that turns, never the
// standing figure a missing skeleton gives. A wait the player must not act during shows the
// screen dimmed beneath a line that says what it waits for. Made once by loading_manager and
// kept for the run.
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class quad;
class text_field;
class tween;
}  // namespace vesk::platform
namespace vesk::ui::gpu {
class decoration;
}

namespace vesk::loading {

class loading_circle : public platform::display_object_container {
 public:
  static constexpr double HIDE_DURATION = 0.2;
  static constexpr int HIDE_DURATION_TICK = 200;
  static constexpr float DECO_WIDTH = 182;
  static constexpr float DECO_HEIGHT = 55;
  // The ring drawn without the spinner's art: its dots, its radius and one turn's seconds.
  static constexpr int RING_DOTS = 8;
  static constexpr float RING_RADIUS = 20;
  static constexpr double RING_TURN_SECONDS = 1;
  static constexpr float WAIT_DIM_ALPHA = 0.6f;

  static std::shared_ptr<loading_circle> create();
  void show();
  // Fades out over 0.2 s; counts as visible until the fade ends.
  void hide();
  bool is_spinning() const { return spinning_; }
  // The dimmed screen and its line while a wait holds the circle (empty: none).
  void set_wait_line(const std::string& in_line);
  const std::shared_ptr<ui::gpu::decoration>& deco() const { return deco_; }
  // The turning ring that stands in for the spinner's art, and the wait's dim and line.
  const std::shared_ptr<platform::display_object_container>& ring() const { return ring_; }
  const std::shared_ptr<platform::quad>& wait_dim() const { return wait_dim_; }
  const std::shared_ptr<platform::text_field>& wait_text() const { return wait_text_; }

 protected:
  loading_circle() = default;

 private:
  void build();
  void build_ring();
  void stop_fade();
  // The spinner's art came: a real armature plays it, otherwise the ring turns.
  bool has_art() const;
  void show_spinner();
  void hide_spinner();
  // The skeletal spinner "skeleton/loading/loading" (armature "loading"); without its
  // art the decoration draws its placeholder.
  std::shared_ptr<ui::gpu::decoration> deco_;
  std::shared_ptr<platform::tween> fade_;
  std::shared_ptr<platform::display_object_container> ring_;
  std::shared_ptr<platform::tween> ring_turn_;
  std::shared_ptr<platform::quad> wait_dim_;
  std::shared_ptr<platform::quad> wait_band_;
  std::shared_ptr<platform::text_field> wait_text_;
  bool spinning_ = false;
};

}  // namespace vesk::loading
