#pragma once
// The sound output (SDL2_mixer). open() starts it when the machine has an audio device;
// without one (no device, SDL_AUDIODRIVER=dummy, any failure) the game stays silent and
// every sound call quietly does nothing. Channel ends happen on the audio thread and are
// handed to the loop's thread by poll(), which open() registers as a frame callback.
// One per process, never destroyed (sounds may be released after it during exit);
// close() shuts the output down, clear() also forgets the callback (tests).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <vector>

namespace vesk::platform {

// A channel as one play got it: the mixer reuses channel numbers, the serial tells two
// plays on one channel apart. An empty channel (index -1) is a play that did not happen.
struct sound_channel {
  int index = -1;
  uint64_t serial = 0;
  explicit operator bool() const { return index >= 0; }
  bool operator==(const sound_channel&) const = default;
};

class audio_device {
 public:
  static audio_device& getInstance();

  // True when sound is audible from now on; false means silence (never an error).
  bool open();
  // Whether the machine has anything to play into: a sound server (PULSE_SERVER set, or
  // a PulseAudio or PipeWire socket in the runtime folder) or an ALSA playback device in
  // the device folder. Without one the audio libraries only print errors, so open()
  // stays silent at once unless a driver was chosen explicitly.
  static bool has_sound_output(const std::filesystem::path& in_dev_snd, const std::filesystem::path& in_runtime_dir,
                               const char* in_pulse_server);
  void close();
  bool available() const { return open_; }
  int num_channels() const { return channels_; }

  // Called on the loop's thread with each play whose channel ended (also when stopped).
  void set_on_channel_finished(std::function<void(sound_channel)> in_fn) { on_finished_ = std::move(in_fn); }
  // Delivers the channel ends reported since the last call.
  void poll();

  // Sets the level (0..1) of a channel; nothing for a play that no longer owns it.
  void set_channel_volume(sound_channel in_channel, double in_volume);
  // Stops a channel; nothing for a play that no longer owns it.
  void stop_channel(sound_channel in_channel);
  bool is_playing(sound_channel in_channel) const;

  void clear();

  // The play now on a mixer channel (internal: used by sound_effect).
  sound_channel register_play(int in_index);

 private:
  audio_device() = default;
  static void channel_finished(int in_index);
  bool owns(sound_channel in_channel) const;

  bool open_ = false;
  int channels_ = 0;
  uint64_t next_serial_ = 1;
  std::vector<uint64_t> serials_;  // per mixer channel, the serial of its current play
  std::function<void(sound_channel)> on_finished_;
  uint64_t frame_callback_ = 0;
  mutable std::mutex finished_mutex_;
  std::vector<sound_channel> finished_;
};

// Level of a channel (free function form used by callers that hold only the channel).
void set_channel_volume(sound_channel in_channel, double in_volume);

}  // namespace vesk::platform
