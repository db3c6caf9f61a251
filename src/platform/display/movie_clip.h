#pragma once
// An image that steps through a list of frame textures at a frame rate; advanced by
// advance_time (the animation clock calls it). Looping clips wrap; a clip that is not
// looping stops on its last frame. "complete" is sent each time the last frame has been
// shown for its duration (every loop, or once at the end).
#include <memory>
#include <vector>

#include "platform/display/animatable.h"
#include "platform/display/image.h"

namespace vesk::platform {

class texture_atlas;

class movie_clip : public image, public animatable {
 public:
  static std::shared_ptr<movie_clip> create(std::vector<std::shared_ptr<texture>> in_frames, float in_fps = 12);
  // The atlas regions whose names start with in_prefix, in name order. A missing atlas
  // or prefix gives one placeholder frame.
  static std::shared_ptr<movie_clip> from_atlas(const std::shared_ptr<texture_atlas>& in_atlas,
                                                const std::string& in_prefix, float in_fps = 12);

  void advance_time(double in_seconds) override;
  display_object* animated_node() override { return this; }

  void play() { playing_ = true; }
  void pause() { playing_ = false; }
  // Pauses and goes back to frame 0.
  void stop();
  bool is_playing() const { return playing_; }
  bool is_complete() const;

  bool loop() const { return loop_; }
  void set_loop(bool in_v) { loop_ = in_v; }
  float fps() const { return fps_; }
  // Non-positive rates are refused (the clip then stands still).
  void set_fps(float in_fps);
  int num_frames() const { return static_cast<int>(frames_.size()); }
  int current_frame() const { return current_frame_; }
  void set_current_frame(int in_frame);
  double total_time() const;
  double current_time() const { return current_time_; }

 protected:
  movie_clip(std::vector<std::shared_ptr<texture>> in_frames, float in_fps);

 private:
  std::vector<std::shared_ptr<texture>> frames_;
  float fps_;
  bool loop_ = true;
  bool playing_ = true;
  int current_frame_ = 0;
  double current_time_ = 0;  // time into the whole clip
};

}  // namespace vesk::platform
