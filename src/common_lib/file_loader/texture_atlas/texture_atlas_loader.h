#pragma once
// Turns an atlas file name and its folders into an atlas of the display tree: the XML
// description plus a picture (desktop) or a compressed texture (mobile), all through
// the file loader. Held atlases (is_save) are kept under their name with a use count;
// concurrent requests of one name share one load and one atlas object. A description or
// texture that cannot be loaded answers every requester with a placeholder atlas, so no
// request waits for ever. Not-held atlases handed to several requesters carry a use
// count of their own: each requester gives its atlas back through release_atlas, and
// the last one frees it. A placeholder that stands for files which exist but could not
// be loaded (a broken picture, an address that did not answer), rather than for art that
// is simply not shipped, is marked as a failure (is_load_failure), so that a requester
// can tell the player. Process-wide; clear() for tests.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/file_loader/file_loader_data.h"
#include "common_lib/file_loader/texture_atlas/texture_atlas_loaded_data.h"
#include "common_lib/file_loader/texture_atlas/texture_atlas_loading_data.h"

namespace vesk::common_lib::file_loader::texture_atlas {

class texture_atlas_loader {
 public:
  static constexpr const char* TAG = "texture_atlas_loader";

  static texture_atlas_loader& getInstance();

  bool load(const std::string& in_filename, const std::string& in_path, const std::string& in_ctex_path,
            atlas_callback in_callback, bool in_is_save);
  bool load_using_full_path(const std::string& in_filename, const std::string& in_path_xml,
                            const std::string& in_path_png, const std::string& in_path_ctex, atlas_callback in_callback,
                            bool in_is_save);
  bool sub_use_count(const std::string& in_filename, bool in_is_auto_remove);
  bool remove_item(const std::string& in_filename);
  bool reset_callback(const atlas_callback& in_callback);
  bool clear_unused_items();
  bool dispose();

  // A requester of a not-held atlas gives it back; the atlas is freed when the last of
  // the requesters it was handed to has done so. False for null or an atlas the loader
  // holds (those go back through sub_use_count).
  bool release_atlas(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  // The atlas is the placeholder of a load that failed (not of art that is absent).
  bool is_load_failure(const std::shared_ptr<platform::texture_atlas>& in_atlas) const;

  bool is_held(const std::string& in_filename) const;
  int get_use_count(const std::string& in_filename) const;
  bool is_loading(const std::string& in_filename) const { return loading_items_.count(in_filename) > 0; }
  std::size_t ready_count() const { return ready_items_.size(); }

  void clear() { dispose(); }

 private:
  texture_atlas_loader();
  void on_xml_loaded(const std::string& in_url, const std::string& in_bytes);
  void on_texture_loaded(const std::string& in_url, std::shared_ptr<platform::texture> in_texture);
  void on_file_failed(const std::string& in_url);
  // Hands the atlas to the request and to every waiting request of its name.
  void deliver(texture_atlas_loading_data in_request, const std::shared_ptr<platform::texture_atlas>& in_atlas,
               bool in_hold);
  std::map<std::string, texture_atlas_loading_data>::iterator find_loading(const std::string& in_url, int in_which);

  std::map<std::string, texture_atlas_loaded_data> items_;
  std::map<std::string, texture_atlas_loading_data> loading_items_;
  std::vector<texture_atlas_loading_data> ready_items_;
  std::vector<std::weak_ptr<platform::texture_atlas>> failed_atlases_;
  data_callback on_xml_;
  data_callback on_ctex_;
  img_callback on_png_;
  fail_callback on_fail_;
};

}  // namespace vesk::common_lib::file_loader::texture_atlas
