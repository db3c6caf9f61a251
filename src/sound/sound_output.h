#pragma once
// What the sound classes need of the machine's sound: a load by path that completes
// later, plays from the start at a level that give a channel (or none), channels that
// take a new level, can be stopped and report their end. The default output is the
// platform's mixer (silent without an audio device); tests install a recording one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vesk::sound {

class sound_output {
 public:
  using sound_id = uint64_t;
  using channel_id = uint64_t;  // 0: no channel

  virtual ~sound_output() = default;

  // Starts loading in_path; in_done(ok, error) runs later on the loop.
  virtual sound_id load(const std::string& in_path,
                        std::function<void(bool in_ok, const std::string& in_error)> in_done) = 0;
  virtual void unload(sound_id in_sound) = 0;
  // Plays once from the start; in_on_end runs when it ends by itself (not after stop).
  virtual channel_id play(sound_id in_sound, double in_level, std::function<void()> in_on_end) = 0;
  virtual void set_level(channel_id in_channel, double in_level) = 0;
  virtual void stop(channel_id in_channel) = 0;

  static sound_output& current();
  // The same, shared: a holder keeps it alive after it stops being the current one.
  static std::shared_ptr<sound_output> current_ptr();
  // Null restores the platform output.
  static void set_current(std::shared_ptr<sound_output> in_output);
};

}  // namespace vesk::sound
