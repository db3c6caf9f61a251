/*
 * Carries an atlas request through its load: the name that groups requests, the paths that match
 * file answers to it, the description text once read, and the receiver. The loader moves these
 * records between its lists, and the queue uses them as plain list entries with a null callback.
 */
#pragma once
// One atlas request: a load in flight, or a request waiting for one of the same name.
#include <memory>
#include <string>

#include "common_lib/file_loader/loader_callback.h"

namespace vesk::platform {
class texture_atlas;
}

namespace vesk::common_lib::file_loader::texture_atlas {

using atlas_callback =
    loader_callback<void(const std::string& in_filename, const std::shared_ptr<platform::texture_atlas>& in_atlas)>;

class texture_atlas_loading_data {
 public:
  texture_atlas_loading_data(std::string in_filename, std::string in_path_xml, std::string in_path_png,
                             std::string in_path_ctex, atlas_callback in_callback, bool in_is_save)
      : filename_(std::move(in_filename)),
        path_xml_(std::move(in_path_xml)),
        path_png_(std::move(in_path_png)),
        path_ctex_(std::move(in_path_ctex)),
        callback_(std::move(in_callback)),
        is_save_(in_is_save) {}

  const std::string& filename() const { return filename_; }
  const std::string& path_xml() const { return path_xml_; }
  const std::string& path_png() const { return path_png_; }
  const std::string& path_ctex() const { return path_ctex_; }
  // Null until the description has been read; an empty file gives a non-null pointer to an empty
  // string.
  const std::shared_ptr<std::string>& xml_data() const { return xml_data_; }
  void set_xml_data(std::shared_ptr<std::string> in_data) { xml_data_ = std::move(in_data); }
  // Null means nobody is to be called for this record, so test it before calling through it.
  const atlas_callback& callback() const { return callback_; }
  bool is_save() const { return is_save_; }

  // The name and paths stay, so the record can still be found by its URL or name.
  void reset_callback() { callback_.reset(); }
  // Clears the name as well, so callers copy it first if they need it later.
  void dispose() {
    filename_.clear();
    path_xml_.clear();
    path_png_.clear();
    path_ctex_.clear();
    xml_data_.reset();
    callback_.reset();
  }

 private:
  std::string filename_;
  std::string path_xml_;
  std::string path_png_;
  std::string path_ctex_;
  std::shared_ptr<std::string> xml_data_;
  atlas_callback callback_;
  // Read only from the request that started the load; the loader stores false for those that wait.
  bool is_save_;
};

}  // namespace vesk::common_lib::file_loader::texture_atlas
