#pragma once
// A frame animation that flies like the picture kind: "ready" when it starts, then the
// looping "normal", and "hit" on arrival ("hurt" at arrival, "complete" when hit ends).
// The clips come from the effect atlas and run on the display tree's animation clock.
// Without art each clip is one placeholder picture, so every path still ends.
#include <array>
#include <memory>

#include "obj/bullet/ui/item/bullet_abstract.h"

namespace vesk::platform {
class movie_clip;
}

namespace vesk::obj::bullet::ui::item {

class bullet_sprite : public bullet_abstract {
 public:
  static constexpr const char* ATLAS = "effect";
  static constexpr float FPS = 24;
  enum clip { CLIP_READY = 0, CLIP_NORMAL = 1, CLIP_HIT = 2 };

  bool init() override;
  bool set_data(logic::data::bullet_obj_ptr in_data) override;
  bool update(double in_elapsed) override;
  bool reset() override;
  void dispose() override;

  // The clip playing now, -1 for none.
  int current_clip() const;
  bool is_arrived() const { return is_arrived_; }

 protected:
  using bullet_abstract::bullet_abstract;
  void on_start_flight() override;

 private:
  void play(int in_clip);
  void stop_current();
  void on_clip_complete(int in_clip);

  std::array<std::shared_ptr<platform::movie_clip>, 3> clips_;
  std::shared_ptr<platform::movie_clip> current_;
  bool is_arrived_ = false;
};

}  // namespace vesk::obj::bullet::ui::item
