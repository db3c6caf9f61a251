/*
 * Carries one request's two paths, its receiver and the parsed description from one step of a load
 * to the next. The constructor takes the paths and the receiver, while the description comes later
 * through set_xml_data(). Until then xml_data() is an empty optional, which tells "not parsed yet"
 * from a parsed config.
 */
#pragma once
// One particle request: the load in flight for a png path, or a request waiting for it.
#include <memory>
#include <optional>
#include <string>

#include "common_lib/file_loader/loader_callback.h"
#include "platform/display/particle/particle_config.h"

namespace vesk::platform {
class particle_system;
}

namespace vesk::common_lib::file_loader::particle {

using particle_callback =
    loader_callback<void(const std::string& in_path_png, const std::shared_ptr<platform::particle_system>& in_system)>;

class particle_loading_data {
 public:
  particle_loading_data(std::string in_path_pex, std::string in_path_png, particle_callback in_callback)
      : path_pex_(std::move(in_path_pex)), path_png_(std::move(in_path_png)), callback_(std::move(in_callback)) {}

  const std::string& path_pex() const { return path_pex_; }
  const std::string& path_png() const { return path_png_; }
  const std::optional<platform::particle_config>& xml_data() const { return xml_data_; }
  void set_xml_data(std::optional<platform::particle_config> in_data) { xml_data_ = std::move(in_data); }
  const particle_callback& callback() const { return callback_; }
  // Withdraws only the receiver; the paths and any parsed description stay, so the record can
  // still be matched by path.
  void reset_callback() { callback_.reset(); }
  // Empties every field, including the png path, so read whatever is still needed first.
  void dispose() {
    path_pex_.clear();
    path_png_.clear();
    xml_data_.reset();
    callback_.reset();
  }

 private:
  std::string path_pex_;
  std::string path_png_;
  std::optional<platform::particle_config> xml_data_;
  particle_callback callback_;
};

}  // namespace vesk::common_lib::file_loader::particle
