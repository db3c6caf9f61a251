#pragma once
// Loads each particle effect (a .pex description and its .png texture, or the picture
// the description embeds; keyed by the png path) once, keeps it, and hands every requester its own new particle system.
// An effect whose files are missing or broken becomes a placeholder effect, so every request is answered. Stages empty
// it with dispose() when they are left. Process-wide.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/file_loader/file_loader_data.h"
#include "common_lib/file_loader/particle/particle_data.h"
#include "common_lib/file_loader/particle/particle_loading_data.h"

namespace vesk::common_lib::file_loader::particle {

class particle_loader {
 public:
  static constexpr const char* TAG = "particle_loader";

  static particle_loader& getInstance();

  bool load(const std::string& in_path_pex, const std::string& in_path_png, particle_callback in_callback);
  bool reset_callback(const particle_callback& in_callback);
  bool dispose();

  bool is_loaded(const std::string& in_path_png) const { return items_.count(in_path_png) > 0; }
  bool is_loading(const std::string& in_path_png) const { return loading_items_.count(in_path_png) > 0; }
  std::size_t ready_count() const { return ready_items_.size(); }

 private:
  particle_loader();
  void on_pex(const std::string& in_url, const std::string& in_bytes);
  void on_png(const std::string& in_url, const bitmap_ptr& in_bitmap);
  void on_pex_failed(const std::string& in_url);
  void on_png_failed(const std::string& in_url);
  // Ends the load of a png path with a placeholder effect.
  void fail(std::string in_path_png, const std::string& in_reason);
  void serve(std::string in_path_png);
  bool abandoned(const particle_loading_data& in_record) const;

  std::map<std::string, particle_data> items_;
  std::map<std::string, particle_loading_data> loading_items_;
  std::vector<particle_loading_data> ready_items_;
  data_callback on_pex_cb_;
  fail_callback on_pex_fail_cb_;
  img_callback on_png_cb_;
  fail_callback on_png_fail_cb_;
};

}  // namespace vesk::common_lib::file_loader::particle
