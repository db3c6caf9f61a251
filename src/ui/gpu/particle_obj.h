#pragma once
// The display object every particle effect plays through: on its first arrival on the
// stage it asks the particle loader for its definition (path + file + ".pex") and texture
// (".png"), keeps the emitter it is given as its child, and starts, stops and tunes it.
// Users wait for "event_loaded" before they place and show it. Its parent owns it.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "common_lib/file_loader/particle/particle_loading_data.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class particle_system;
}

namespace vesk::ui::gpu {

class particle_obj : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_LOADED = "event_loaded";
  static constexpr const char* EVENT_COMPLETE = "event_complete";

  // Width and height have no effect.
  static std::shared_ptr<particle_obj> create(const std::string& in_path, const std::string& in_file_name,
                                              double in_width = 0, double in_height = 0);
  ~particle_obj() override;

  // Starts emitting for in_duration seconds (endless by default) and shows the sprite.
  void show(double in_duration = std::numeric_limits<double>::max());
  void hide();
  bool stop(bool in_force);
  bool set_life_span(double in_factor);

  double emitter_x() const;
  void set_emitter_x(double in_v);
  double emitter_y() const;
  void set_emitter_y(double in_v);
  double emitter_x_variance() const;
  void set_emitter_x_variance(double in_v);
  double emitter_y_variance() const;
  void set_emitter_y_variance(double in_v);
  double start_size() const;
  void set_start_size(double in_v);
  double end_size() const;
  void set_end_size(double in_v);
  // 0xAARRGGBB.
  uint32_t start_color() const;
  void set_start_color(uint32_t in_argb);
  void set_speed(double in_v);
  void set_speed_variance(double in_v);

  bool is_loaded() const { return ps_ != nullptr; }
  bool is_playing() const { return is_playing_; }
  const std::shared_ptr<platform::particle_system>& particle_system() const { return ps_; }
  const std::string& full_path() const { return full_path_; }
  double life_span() const { return life_span_; }

  void dispose() override;

 protected:
  particle_obj(const std::string& in_path, const std::string& in_file_name);

 private:
  void on_added_to_stage();
  void on_loaded(const std::shared_ptr<platform::particle_system>& in_system);
  void on_complete();

  std::shared_ptr<platform::particle_system> ps_;
  bool is_playing_ = false;
  std::string full_path_;
  double life_span_ = -1;
  platform::listener_id added_listener_ = 0;
  platform::listener_handle complete_listener_;
  common_lib::file_loader::particle::particle_callback load_callback_;
};

}  // namespace vesk::ui::gpu
