#include "platform/display/movie_clip.h"

#include <cmath>

#include "platform/display/display_events.h"
#include "platform/display/placeholder.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"

namespace vesk::platform {

movie_clip::movie_clip(std::vector<std::shared_ptr<texture>> in_frames, float in_fps)
    : image(in_frames.empty() ? nullptr : in_frames.front()), frames_(std::move(in_frames)), fps_(12) {
  set_fps(in_fps);
}

std::shared_ptr<movie_clip> movie_clip::create(std::vector<std::shared_ptr<texture>> in_frames, float in_fps) {
  return make_node<movie_clip>(std::move(in_frames), in_fps);
}

std::shared_ptr<movie_clip> movie_clip::from_atlas(const std::shared_ptr<texture_atlas>& in_atlas,
                                                   const std::string& in_prefix, float in_fps) {
  std::vector<std::shared_ptr<texture>> frames;
  if (in_atlas) frames = in_atlas->get_textures(in_prefix);
  if (frames.empty()) {
    placeholder::report_missing("frames", in_prefix);
    frames.push_back(placeholder::make_texture(in_prefix));
  }
  return create(std::move(frames), in_fps);
}

void movie_clip::set_fps(float in_fps) {
  if (!(in_fps > 0) || std::isinf(in_fps)) return;
  // Keep the current frame where it is.
  double frame_pos = current_time_ * fps_;
  fps_ = in_fps;
  current_time_ = frame_pos / fps_;
}

double movie_clip::total_time() const { return frames_.size() / static_cast<double>(fps_); }

bool movie_clip::is_complete() const { return !loop_ && !frames_.empty() && current_time_ >= total_time(); }

void movie_clip::stop() {
  playing_ = false;
  set_current_frame(0);
}

void movie_clip::set_current_frame(int in_frame) {
  if (frames_.empty()) return;
  if (in_frame < 0) in_frame = 0;
  if (in_frame >= num_frames()) in_frame = num_frames() - 1;
  current_frame_ = in_frame;
  current_time_ = in_frame / static_cast<double>(fps_);
  if (texture_ != frames_[in_frame]) set_texture(frames_[in_frame]);
}

void movie_clip::advance_time(double in_seconds) {
  if (!playing_ || frames_.empty() || !(in_seconds > 0) || is_disposed()) return;
  if (is_complete()) return;
  double total = total_time();
  double t = current_time_ + in_seconds;
  bool completed = false;
  if (t >= total) {
    completed = true;
    if (loop_) {
      // However many loops passed, the clip ends where the remainder puts it; one
      // "complete" per advance is enough for every listener. Within the next loop the
      // remainder is the plain difference (exact), which spares the usual case fmod.
      const double next = t - total;
      t = next < total ? next : std::fmod(t, total);
    } else {
      t = total;
    }
  }
  current_time_ = t;
  // t is never negative, so the cast rounds down like floor (without its call).
  int frame = std::min(num_frames() - 1, static_cast<int>(t * fps_ + 1e-9));
  current_frame_ = frame;
  if (texture_ != frames_[frame]) set_texture(frames_[frame]);
  static const event_key complete(display_events::COMPLETE);
  if (completed && has_event_listener(complete)) dispatch_bubbling_event(common_event(complete), false);
}

}  // namespace vesk::platform
