#pragma once
// The busy spinner near the bottom of the screen. While it shows, the whole GPU tree
// ignores touches. Made once by loading_manager and kept for the run.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class tween;
}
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

  static std::shared_ptr<loading_circle> create();
  void show();
  // Fades out over 0.2 s; counts as visible until the fade ends.
  void hide();
  bool is_spinning() const { return spinning_; }
  const std::shared_ptr<ui::gpu::decoration>& deco() const { return deco_; }

 protected:
  loading_circle() = default;

 private:
  void build();
  void stop_fade();
  // The skeletal spinner "skeleton/loading/loading" (armature "loading"); without its
  // art the decoration draws its placeholder.
  std::shared_ptr<ui::gpu::decoration> deco_;
  std::shared_ptr<platform::tween> fade_;
  bool spinning_ = false;
};

}  // namespace vesk::loading
