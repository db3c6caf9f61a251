/*
 * Keeps textures and atlases in two name-keyed maps and answers requests from them, with
 * placeholders standing in for what is missing. The load functions resolve a path, read the files
 * and, on success, store the result through the add functions, which dispose whatever held the
 * name before. Texture lookups try the texture map first and then the regions of atlases that are
 * not placeholders. Callers share ownership of what they get, but the store decides on disposal,
 * so a held pointer can outlive the usable object.
 */
#include "platform/display/asset_store.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/trace.h"
#include "platform/display/placeholder.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"

namespace vesk::platform {

namespace {
namespace fs = std::filesystem;

bool read_text(const std::string& in_path, std::string& out) {
  std::ifstream in(in_path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}
}  // namespace

asset_store::~asset_store() { clear(); }

// An absolute path ignores the content folder; with folder "content", "a.png" names the file
// inside it.
std::string asset_store::full_path(const std::string& in_path) const {
  if (content_folder_.empty() || fs::path(in_path).is_absolute()) return in_path;
  return (fs::path(content_folder_) / in_path).string();
}

void asset_store::add_texture(const std::string& in_name, std::shared_ptr<texture> in_texture) {
  if (!in_texture) return;
  auto& slot = textures_[in_name];
  // The displaced texture is disposed even if callers still hold it. Adding the same object again
  // must skip this, or the texture being stored would be disposed.
  if (slot && slot != in_texture) slot->dispose();
  slot = std::move(in_texture);
}

void asset_store::add_atlas(const std::string& in_name, std::shared_ptr<texture_atlas> in_atlas) {
  if (!in_atlas) return;
  auto& slot = atlases_[in_name];
  if (slot && slot != in_atlas) slot->dispose();
  slot = std::move(in_atlas);
}

bool asset_store::has_texture(const std::string& in_name) const {
  if (textures_.count(in_name)) return true;
  for (auto& [n, a] : atlases_)
    if (!a->is_placeholder() && a->get_texture(in_name)) return true;
  return false;
}

bool asset_store::has_atlas(const std::string& in_name) const { return atlases_.count(in_name) > 0; }

std::shared_ptr<texture> asset_store::get_texture(const std::string& in_name) const {
  auto it = textures_.find(in_name);
  if (it != textures_.end()) return it->second;
  // When several atlases have the region, the first in atlas name order wins.
  for (auto& [n, a] : atlases_)
    if (!a->is_placeholder())
      if (auto t = a->get_texture(in_name)) return t;
  placeholder::report_missing("texture", in_name);
  return placeholder::make_texture(in_name);
}

std::vector<std::shared_ptr<texture>> asset_store::get_textures(const std::string& in_prefix) const {
  // Gather by name across every source, then hand out in name order.
  std::map<std::string, std::shared_ptr<texture>> found;
  // emplace keeps the first entry for a name, so textures go in before atlas regions to give the
  // same precedence as get_texture.
  for (auto& [n, t] : textures_)
    if (n.starts_with(in_prefix)) found.emplace(n, t);
  for (auto& [n, a] : atlases_) {
    if (a->is_placeholder()) continue;
    for (auto& name : a->get_names(in_prefix)) found.emplace(name, a->get_texture(name));
  }
  std::vector<std::shared_ptr<texture>> out;
  for (auto& [n, t] : found) out.push_back(t);
  return out;
}

std::shared_ptr<texture_atlas> asset_store::get_atlas(const std::string& in_name) const {
  auto it = atlases_.find(in_name);
  if (it != atlases_.end()) return it->second;
  placeholder::report_missing("atlas", in_name);
  return placeholder::make_atlas(in_name);
}

void asset_store::remove_texture(const std::string& in_name, bool in_dispose) {
  auto it = textures_.find(in_name);
  if (it == textures_.end()) return;
  // Without disposal the store only drops its own reference, and the texture stays usable for its
  // other holders.
  if (in_dispose) it->second->dispose();
  textures_.erase(it);
}

void asset_store::remove_atlas(const std::string& in_name, bool in_dispose) {
  auto it = atlases_.find(in_name);
  if (it == atlases_.end()) return;
  if (in_dispose) it->second->dispose();
  atlases_.erase(it);
}

std::vector<std::string> asset_store::atlas_names() const {
  std::vector<std::string> out;
  for (auto& [n, a] : atlases_) out.push_back(n);
  return out;
}

std::shared_ptr<texture> asset_store::load_texture(const std::string& in_name, const std::string& in_path) {
  auto t = texture::from_file(full_path(in_path));
  if (!t) {
    // The placeholder is returned but not stored, so an earlier entry under this name stays in
    // place and a later load can still succeed.
    placeholder::report_missing("texture", in_path);
    return placeholder::make_texture(in_name);
  }
  add_texture(in_name, t);
  return t;
}

std::shared_ptr<texture_atlas> asset_store::load_atlas(const std::string& in_name, const std::string& in_xml_path,
                                                       const std::string& in_png_path) {
  std::string xml;
  std::string xml_path = full_path(in_xml_path);
  if (!read_text(xml_path, xml)) {
    placeholder::report_missing("atlas", in_xml_path);
    return placeholder::make_atlas(in_name);
  }
  std::string png = in_png_path;
  if (png.empty()) {
    // imagePath is relative to the description; keep it from leaving that folder.
    auto probe = texture_atlas::from_xml(nullptr, xml);
    // Only the file name survives: an imagePath of "../other/a.png" becomes a.png beside the XML.
    fs::path rel = fs::path(probe->image_path()).filename();
    png = (fs::path(xml_path).parent_path() / rel).string();
  } else {
    // A picture path given by the caller is resolved against the content folder, not against the
    // folder of the XML.
    png = full_path(png);
  }
  auto tex = png.empty() ? nullptr : texture::from_file(png);
  if (!tex) {
    placeholder::report_missing("atlas", png);
    return placeholder::make_atlas(in_name);
  }
  // The description is parsed again because the probe was built without a texture and served only
  // to read the image path.
  auto atlas = texture_atlas::from_xml(tex, xml);
  add_atlas(in_name, atlas);
  return atlas;
}

// Disposes before forgetting, since the maps hold the store's only references. The emptied store
// can be filled again, and a second call finds nothing to do.
void asset_store::clear() {
  for (auto& [n, a] : atlases_) a->dispose();
  for (auto& [n, t] : textures_) t->dispose();
  atlases_.clear();
  textures_.clear();
}

}  // namespace vesk::platform
