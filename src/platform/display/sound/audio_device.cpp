#include "platform/display/sound/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/event_loop.h"
#include "platform/core/trace.h"

namespace vesk::platform {

namespace {
constexpr int kChannels = 16;
}

audio_device& audio_device::getInstance() {
  // Never destroyed: sounds owned by other process-wide objects are released while the
  // process exits, in no fixed order, and still ask the device about their channels.
  // close() is the shutdown; what the device holds after it is left to the exit.
  union holder {
    holder() : device() {}
    ~holder() {}
    audio_device device;
  };
  static holder instance;
  return instance.device;
}

bool audio_device::has_sound_output(const std::filesystem::path& in_dev_snd,
                                    const std::filesystem::path& in_runtime_dir, const char* in_pulse_server) {
  if (in_pulse_server && *in_pulse_server) return true;
  std::error_code ec;
  if (!in_runtime_dir.empty()) {
    for (const char* socket : {"pulse/native", "pipewire-0"})
      if (std::filesystem::exists(in_runtime_dir / socket, ec)) return true;
  }
  // ALSA playback devices are named pcmC<card>D<device>p.
  for (std::filesystem::directory_iterator it(in_dev_snd, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with("pcm") && name.ends_with("p")) return true;
  }
  return false;
}

bool audio_device::open() {
  if (open_) return true;
  // The dummy driver plays into nothing on a thread of its own; treat it as no device so
  // headless runs stay silent and deterministic.
  const char* driver = SDL_getenv("SDL_AUDIODRIVER");
  if (driver && std::strcmp(driver, "dummy") == 0) {
    trace("sound", "no audio device (dummy driver): silent");
    return false;
  }
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!driver && !has_sound_output("/dev/snd", runtime ? runtime : "", std::getenv("PULSE_SERVER"))) {
    trace("sound", "no sound card or sound server: silent");
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    trace("sound", std::string("no audio device: ") + SDL_GetError());
    return false;
  }
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    trace("sound", std::string("audio open failed: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  channels_ = Mix_AllocateChannels(kChannels);
  serials_.assign(static_cast<size_t>(std::max(channels_, 0)), 0);
  Mix_ChannelFinished(&audio_device::channel_finished);
  open_ = true;
  frame_callback_ = event_loop::getInstance().add_frame_callback([this] { poll(); }, -100);
  return true;
}

void audio_device::close() {
  if (!open_) return;
  event_loop::getInstance().remove_frame_callback(frame_callback_);
  frame_callback_ = 0;
  Mix_ChannelFinished(nullptr);
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
  channels_ = 0;
  serials_.clear();
  std::lock_guard lock(finished_mutex_);
  finished_.clear();
}

void audio_device::clear() {
  close();
  on_finished_ = nullptr;
  next_serial_ = 1;
}

void audio_device::channel_finished(int in_index) {
  // The audio thread: only record it.
  auto& self = getInstance();
  std::lock_guard lock(self.finished_mutex_);
  self.finished_.push_back({in_index, 0});
}

sound_channel audio_device::register_play(int in_index) {
  if (in_index < 0 || in_index >= static_cast<int>(serials_.size())) return {};
  // An end reported before this play belongs to the previous one: deliver it first.
  poll();
  serials_[in_index] = next_serial_++;
  return {in_index, serials_[in_index]};
}

void audio_device::poll() {
  std::vector<sound_channel> ended;
  {
    std::lock_guard lock(finished_mutex_);
    ended.swap(finished_);
  }
  for (auto& c : ended) {
    if (c.index < 0 || c.index >= static_cast<int>(serials_.size()) || serials_[c.index] == 0) continue;
    c.serial = serials_[c.index];
    serials_[c.index] = 0;
    if (on_finished_) on_finished_(c);
  }
}

bool audio_device::owns(sound_channel in_channel) const {
  return open_ && in_channel.index >= 0 && in_channel.index < static_cast<int>(serials_.size()) &&
         serials_[in_channel.index] == in_channel.serial && in_channel.serial != 0;
}

void audio_device::set_channel_volume(sound_channel in_channel, double in_volume) {
  if (!owns(in_channel)) return;
  Mix_Volume(in_channel.index, static_cast<int>(std::clamp(in_volume, 0.0, 1.0) * MIX_MAX_VOLUME + 0.5));
}

void audio_device::stop_channel(sound_channel in_channel) {
  if (owns(in_channel)) Mix_HaltChannel(in_channel.index);
}

bool audio_device::is_playing(sound_channel in_channel) const {
  return owns(in_channel) && Mix_Playing(in_channel.index) != 0;
}

void set_channel_volume(sound_channel in_channel, double in_volume) {
  audio_device::getInstance().set_channel_volume(in_channel, in_volume);
}

}  // namespace vesk::platform
