/*
 * Holds one loaded sound together with the output channels now playing it, their common level and
 * at most one running fade. Loading reports back through on_loaded, and a play requested before
 * that is remembered and started then. Each start adds a channel, and each channel's end removes
 * it and may start the next round of a loop. Fades are tweens on the real-time juggler that write
 * volumn_ and push it to every channel.
 */
#include "sound/sound_item.h"

#include <algorithm>

#include "logic/log/log.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/anim/tween.h"
#include "sound/sound_manager.h"

namespace vesk::sound {

sound_item::sound_item(int in_type, std::string in_path)
    : type_(in_type), path_(std::move(in_path)), output_(sound_output::current_ptr()) {
  // Set before load, so a result reported during that call is not overwritten.
  state_ = STATE_LOADING;
  sound_ = output_->load(path_,
                         alive_.guard([this](bool in_ok, const std::string& in_error) { on_loaded(in_ok, in_error); }));
}

sound_item::~sound_item() { clear(); }

double sound_item::clamp(double in_level) { return std::clamp(in_level, 0.0, MAX_VOLUMN); }

void sound_item::on_loaded(bool in_ok, const std::string& in_error) {
  if (!in_ok) {
    // From here on play returns false.
    state_ = STATE_NOT_LOADED;
    is_play_reserved_ = false;
    logic::log::log::getInstance().print_trace("sound_item", "onLoadError : " + in_error);
    return;
  }
  state_ = STATE_READY;
  if (is_play_reserved_) {
    is_play_reserved_ = false;
    start_channel(true);
  }
}

bool sound_item::play(double in_level, int in_loop_count) {
  if (state_ == STATE_NOT_LOADED) return false;
  volumn_ = clamp(in_level);
  tween_target_volumn_ = volumn_;
  loop_count_ = in_loop_count;
  if (state_ == STATE_LOADING) {
    is_play_reserved_ = true;
    // True means accepted, not audible yet. A second play while loading replaces the level and
    // loop count, and only one start follows.
    return true;
  }
  return start_channel(true);
}

bool sound_item::start_channel(bool in_fresh) {
  if (!sound_ || !sound_manager::is_gpu_started()) return false;
  // A loop round that ends during a fade is not started again.
  if (!in_fresh && is_fading()) return false;
  if (in_fresh) {
    cancel_fade();
    // A fresh start returns to the level given to play, whatever a fade had reached.
    volumn_ = tween_target_volumn_;
  }
  // The end callback must exist before play returns the channel's id, so both share this holder,
  // filled in afterwards.
  auto holder = std::make_shared<sound_output::channel_id>(0);
  sound_output::channel_id ch =
      output_->play(sound_, volumn_, alive_.guard([this, holder] { on_channel_end(*holder); }));
  if (!ch) return false;
  *holder = ch;
  vec_sound_channel_.push_back(ch);
  return true;
}

void sound_item::on_channel_end(sound_output::channel_id in_channel) {
  auto it = std::find(vec_sound_channel_.begin(), vec_sound_channel_.end(), in_channel);
  if (it == vec_sound_channel_.end()) return;
  vec_sound_channel_.erase(it);
  // Only 0 repeats, and it is not counted down, so the loop runs until stopped. Any other count
  // plays once.
  if (loop_count_ == 0) start_channel(false);
}

bool sound_item::stop() {
  // The list is emptied before the channels are stopped. An end callback arriving meanwhile finds
  // no matching id and cannot restart a loop.
  auto channels = std::move(vec_sound_channel_);
  vec_sound_channel_.clear();
  for (auto ch : channels) output_->stop(ch);
  cancel_fade();
  return true;
}

void sound_item::apply_volumn() {
  for (auto ch : vec_sound_channel_) output_->set_level(ch, volumn_);
}

bool sound_item::set_volumn(double in_level) {
  volumn_ = clamp(in_level);
  apply_volumn();
  return true;
}

bool sound_item::is_fading() const { return fade_ && !fade_->is_complete() && !fade_->is_killed(); }

void sound_item::cancel_fade() {
  if (fade_) fade_->kill();
  fade_.reset();
}

bool sound_item::fade_in(double in_duration, double in_target, std::function<void()> in_callback) {
  // Silenced before the tween starts, so channels already playing do not sound at their old level
  // first.
  volumn_ = 0;
  cancel_fade();
  apply_volumn();
  fade_ = platform::tween::create(nullptr, in_duration, platform::transition::linear);
  fade_->animate(
      "volumn", clamp(in_target), [this] { return volumn_; }, alive_.guard([this](double in_v) {
        volumn_ = in_v;
        apply_volumn();
      }));
  fade_->on_complete(alive_.guard([this, cb = std::move(in_callback)] {
    fade_.reset();
    if (cb) cb();
  }));
  platform::juggler::real_time().add(fade_);
  return true;
}

bool sound_item::fade_out(double in_duration, std::function<void()> in_callback) {
  cancel_fade();
  fade_ = platform::tween::create(nullptr, in_duration, platform::transition::linear);
  // The fade starts from the present level, so a track caught at 0.4 during its fade-in goes down
  // from 0.4.
  fade_->animate(
      "volumn", 0, [this] { return volumn_; }, alive_.guard([this](double in_v) {
        volumn_ = in_v;
        apply_volumn();
      }));
  fade_->on_complete(alive_.guard([this, cb = std::move(in_callback)] {
    fade_.reset();
    // Channels stop before the callback runs, so the callback can start a sound on this item
    // without having it cut off.
    stop();
    if (cb) cb();
  }));
  platform::juggler::real_time().add(fade_);
  return true;
}

bool sound_item::clear() {
  cancel_fade();
  stop();
  if (sound_) output_->unload(sound_);
  sound_ = 0;
  alive_.renew();
  // Playing is refused after this, since the sound has been unloaded.
  state_ = STATE_NOT_LOADED;
  is_play_reserved_ = false;
  volumn_ = 1;
  tween_target_volumn_ = 1;
  loop_count_ = 1;
  return true;
}

}  // namespace vesk::sound
