#pragma once
// One texture holding many named regions, described by the XML form
// <TextureAtlas imagePath=…><SubTexture name x y width height [frameX frameY frameWidth frameHeight]/>.
// Regions are looked up by name or by name prefix (in name order). The atlas owns its
// texture; dispose() frees it. The use count is for owners that share one atlas.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/geometry.h"

namespace vesk::platform {

class texture;

class texture_atlas {
 public:
  // Regions from in_xml over in_texture. Malformed XML gives an atlas with no regions
  // (and a trace); a SubTexture without a name or with bad numbers is skipped.
  static std::shared_ptr<texture_atlas> from_xml(std::shared_ptr<texture> in_texture, std::string_view in_xml);
  static std::shared_ptr<texture_atlas> create(std::shared_ptr<texture> in_texture);

  // Null when there is no region of that name.
  std::shared_ptr<texture> get_texture(const std::string& in_name) const;
  // Every region whose name starts with in_prefix, in name order.
  std::vector<std::shared_ptr<texture>> get_textures(const std::string& in_prefix = {}) const;
  std::vector<std::string> get_names(const std::string& in_prefix = {}) const;
  void add_region(const std::string& in_name, rectangle in_region, std::optional<rectangle> in_frame = std::nullopt);
  void remove_region(const std::string& in_name);
  int num_regions() const { return static_cast<int>(regions_.size()); }

  const std::shared_ptr<texture>& atlas_texture() const { return texture_; }
  const std::string& image_path() const { return image_path_; }

  int use_count() const { return use_count_; }
  void add_use_count() { ++use_count_; }
  // Never below 0.
  void sub_use_count() { use_count_ = use_count_ > 0 ? use_count_ - 1 : 0; }

  // Frees the texture and every region.
  void dispose();
  bool is_disposed() const { return disposed_; }

  bool is_placeholder() const { return placeholder_; }
  void set_placeholder(bool in_v) { placeholder_ = in_v; }

 private:
  struct tag {};

 public:
  explicit texture_atlas(tag) {}

 private:
  std::shared_ptr<texture> texture_;
  std::string image_path_;
  std::map<std::string, std::shared_ptr<texture>> regions_;
  int use_count_ = 0;
  bool disposed_ = false;
  bool placeholder_ = false;
};

}  // namespace vesk::platform
