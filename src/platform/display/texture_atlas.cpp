/*
 * Builds a set of named sub-textures over one shared texture, usually from an XML description.
 * Parsing feeds each usable entry through add_region, which cuts the region from the texture and
 * files it in an ordered map, and the lookups read that map by exact name or by prefix. Everything
 * depends on the texture still being held: without one, or after dispose, no region can be added.
 */
#include "platform/display/texture_atlas.h"

#include <pugixml.hpp>

#include "platform/core/trace.h"
#include "platform/display/placeholder.h"
#include "platform/display/texture.h"

namespace vesk::platform {

std::shared_ptr<texture_atlas> texture_atlas::create(std::shared_ptr<texture> in_texture) {
  // make_shared needs a public constructor; the private tag type steers callers to this factory.
  std::shared_ptr<texture_atlas> a(std::make_shared<texture_atlas>(tag{}));
  a->texture_ = std::move(in_texture);
  return a;
}

std::shared_ptr<texture_atlas> texture_atlas::from_xml(std::shared_ptr<texture> in_texture, std::string_view in_xml) {
  auto a = create(std::move(in_texture));
  pugi::xml_document doc;
  pugi::xml_parse_result res = doc.load_buffer(in_xml.data(), in_xml.size());
  pugi::xml_node root = doc.child("TextureAtlas");
  // Both checks are needed, since well-formed XML may have another root element. Either failure
  // returns an atlas that still holds the texture, so callers get an object and not null.
  if (!res || !root) {
    trace("texture_atlas",
          std::string("not an atlas description: ") + (res ? "no TextureAtlas element" : res.description()));
    return a;
  }
  a->image_path_ = root.attribute("imagePath").as_string();
  for (pugi::xml_node st : root.children("SubTexture")) {
    std::string name = st.attribute("name").as_string();
    // A missing width or height reads as -1, which the check below rejects.
    float w = st.attribute("width").as_float(-1), h = st.attribute("height").as_float(-1);
    if (name.empty() || w < 0 || h < 0) {
      trace("texture_atlas", "skipping a SubTexture without name or size");
      continue;
    }
    rectangle r{st.attribute("x").as_float(0), st.attribute("y").as_float(0), w, h};
    std::optional<rectangle> frame;
    pugi::xml_attribute fw = st.attribute("frameWidth"), fh = st.attribute("frameHeight");
    // A frame counts only when both its sizes are present and above 0; a missing frameX or frameY
    // is taken as 0.
    if (fw && fh && fw.as_float(0) > 0 && fh.as_float(0) > 0)
      frame = rectangle{st.attribute("frameX").as_float(0), st.attribute("frameY").as_float(0), fw.as_float(),
                        fh.as_float()};
    a->add_region(name, r, frame);
  }
  return a;
}

std::shared_ptr<texture> texture_atlas::get_texture(const std::string& in_name) const {
  auto it = regions_.find(in_name);
  if (it != regions_.end()) return it->second;
  // The result is not stored in the map, so each further miss builds another one and num_regions()
  // stays the same.
  if (placeholder_) return placeholder::make_texture(in_name);
  return nullptr;
}

// Names compare as plain strings, so walk_10 comes before walk_2. An empty prefix matches every
// region.
std::vector<std::shared_ptr<texture>> texture_atlas::get_textures(const std::string& in_prefix) const {
  std::vector<std::shared_ptr<texture>> out;
  // The map is ordered by name, so the prefix range comes out in name order.
  for (auto it = regions_.lower_bound(in_prefix); it != regions_.end() && it->first.starts_with(in_prefix); ++it)
    out.push_back(it->second);
  return out;
}

std::vector<std::string> texture_atlas::get_names(const std::string& in_prefix) const {
  std::vector<std::string> out;
  for (auto it = regions_.lower_bound(in_prefix); it != regions_.end() && it->first.starts_with(in_prefix); ++it)
    out.push_back(it->first);
  return out;
}

void texture_atlas::add_region(const std::string& in_name, rectangle in_region, std::optional<rectangle> in_frame) {
  if (!texture_) return;
  auto t = texture::from_region(texture_, in_region, in_frame);
  if (!t) return;
  t->set_name(in_name);
  // A repeated name replaces the earlier region, so the last SubTexture wins.
  regions_[in_name] = std::move(t);
}

void texture_atlas::remove_region(const std::string& in_name) { regions_.erase(in_name); }

void texture_atlas::dispose() {
  if (disposed_) return;
  disposed_ = true;
  regions_.clear();
  // Disposed explicitly because other holders of the pointer may keep the object alive after the
  // reset below.
  if (texture_) texture_->dispose();
  texture_.reset();
}

}  // namespace vesk::platform
