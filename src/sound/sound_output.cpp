#include "sound/sound_output.h"

#include <map>

#include "platform/core/event_loop.h"
#include "platform/core/owner_token.h"
#include "platform/display/sound/audio_device.h"
#include "platform/display/sound/sound_effect.h"

namespace vesk::sound {

namespace {

// The platform's mixer: every sound is decoded whole; channel ends come from the audio
// device on the loop thread.
class platform_output final : public sound_output {
 public:
  sound_id load(const std::string& in_path, std::function<void(bool, const std::string&)> in_done) override {
    sound_id id = next_id_++;
    sounds_[id] = platform::sound_effect::load(in_path);
    bool ok = sounds_[id] && sounds_[id]->loaded();
    // A silent machine is not an error: the sound is ready and plays nothing.
    bool silent = !platform::audio_device::getInstance().available();
    platform::event_loop::getInstance().set_timeout(
        [in_done, ok, silent, in_path] {
          if (ok || silent)
            in_done(true, {});
          else
            in_done(false, "cannot load " + in_path);
        },
        0);
    return id;
  }
  void unload(sound_id in_sound) override { sounds_.erase(in_sound); }
  channel_id play(sound_id in_sound, double in_level, std::function<void()> in_on_end) override {
    auto it = sounds_.find(in_sound);
    if (it == sounds_.end() || !it->second) return 0;
    hook();
    platform::sound_channel ch = it->second->play(to_volume(in_level), 1);
    if (!ch) return 0;
    channel_id id = next_id_++;
    channels_[id] = {ch, std::move(in_on_end)};
    return id;
  }
  void set_level(channel_id in_channel, double in_level) override {
    auto it = channels_.find(in_channel);
    if (it != channels_.end())
      platform::audio_device::getInstance().set_channel_volume(it->second.ch, to_volume(in_level));
  }
  void stop(channel_id in_channel) override {
    auto it = channels_.find(in_channel);
    if (it == channels_.end()) return;
    auto ch = it->second.ch;
    channels_.erase(it);
    platform::audio_device::getInstance().stop_channel(ch);
  }

 private:
  struct channel_entry {
    platform::sound_channel ch;
    std::function<void()> on_end;
  };
  // The mixer plays at most as recorded; levels above 1 play at full volume.
  static double to_volume(double in_level) { return in_level > 1 ? 1 : in_level; }
  void hook() {
    if (hooked_) return;
    hooked_ = true;
    // The device outlives this output (a test may replace it): a report that comes
    // after it is gone is dropped.
    platform::audio_device::getInstance().set_on_channel_finished(alive_.guard([this](platform::sound_channel in_ch) {
      for (auto it = channels_.begin(); it != channels_.end(); ++it) {
        if (it->second.ch != in_ch) continue;
        auto fn = std::move(it->second.on_end);
        channels_.erase(it);
        if (fn) fn();
        return;
      }
    }));
  }
  std::map<sound_id, std::shared_ptr<platform::sound_effect>> sounds_;
  std::map<channel_id, channel_entry> channels_;
  uint64_t next_id_ = 1;
  bool hooked_ = false;
  platform::owner_token alive_;
};

std::shared_ptr<sound_output>& slot() {
  static std::shared_ptr<sound_output> s = std::make_shared<platform_output>();
  return s;
}

}  // namespace

sound_output& sound_output::current() { return *slot(); }
std::shared_ptr<sound_output> sound_output::current_ptr() { return slot(); }

void sound_output::set_current(std::shared_ptr<sound_output> in_output) {
  slot() = in_output ? std::move(in_output) : std::make_shared<platform_output>();
}

}  // namespace vesk::sound
