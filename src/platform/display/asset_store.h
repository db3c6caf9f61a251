#pragma once
// Textures and atlases kept by name; the game's asset manager sits on it. Lookups of a
// missing name answer a placeholder (and trace once); the has_ forms answer plainly.
// The store owns what it holds: removing an entry disposes it unless asked not to.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vesk::platform {

class texture;
class texture_atlas;

class asset_store {
 public:
  asset_store() = default;
  ~asset_store();
  asset_store(const asset_store&) = delete;
  asset_store& operator=(const asset_store&) = delete;

  // Base folder of relative paths handed to the load_ operations ("" = as given).
  void set_content_folder(const std::string& in_folder) { content_folder_ = in_folder; }
  const std::string& content_folder() const { return content_folder_; }

  void add_texture(const std::string& in_name, std::shared_ptr<texture> in_texture);
  void add_atlas(const std::string& in_name, std::shared_ptr<texture_atlas> in_atlas);
  bool has_texture(const std::string& in_name) const;
  bool has_atlas(const std::string& in_name) const;
  // A texture of that name, else an atlas region of that name, else a placeholder.
  std::shared_ptr<texture> get_texture(const std::string& in_name) const;
  // Regions of every atlas (and textures) whose names start with in_prefix, in name order.
  std::vector<std::shared_ptr<texture>> get_textures(const std::string& in_prefix) const;
  // The atlas, or a placeholder atlas.
  std::shared_ptr<texture_atlas> get_atlas(const std::string& in_name) const;
  void remove_texture(const std::string& in_name, bool in_dispose = true);
  void remove_atlas(const std::string& in_name, bool in_dispose = true);
  std::vector<std::string> atlas_names() const;

  // Loads a picture file (relative to the content folder) under in_name; a missing or
  // broken file stores nothing, traces once and answers a placeholder.
  std::shared_ptr<texture> load_texture(const std::string& in_name, const std::string& in_path);
  // Loads in_xml_path and its picture (in_png_path, or imagePath beside the XML).
  std::shared_ptr<texture_atlas> load_atlas(const std::string& in_name, const std::string& in_xml_path,
                                            const std::string& in_png_path = {});

  // Disposes and forgets everything.
  void clear();

 private:
  std::string full_path(const std::string& in_path) const;
  std::string content_folder_;
  std::map<std::string, std::shared_ptr<texture>> textures_;
  std::map<std::string, std::shared_ptr<texture_atlas>> atlases_;
};

}  // namespace vesk::platform
