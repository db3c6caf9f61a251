/*
 * Turns package bytes into kept skeleton data and textures, and builds armatures from what is
 * kept. Parsing fills two maps under the same name, one for the data and one for the atlas; a
 * package without a picture leaves no entry in the second. Building finds an armature in the data
 * map, resolves a picture for each of its displays through the package's atlas and then the asset
 * store, and hands data and pictures to the armature together. The deferred variants run the same
 * work from the event loop and finish with on_parse_complete.
 */
#include "platform/display/skeleton/skeleton_factory.h"

#include <algorithm>
#include <vector>

#include "platform/core/event_loop.h"
#include "platform/core/trace.h"
#include "platform/display/asset_store.h"
#include "platform/display/placeholder.h"
#include "platform/display/skeleton/armature.h"
#include "platform/display/skeleton/skpk_format.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"

namespace vesk::platform {

namespace {
// The package's atlas picture is a PNG. Anything else is refused before a decoder sees
// it: the picture library would otherwise guess among all its formats, and some of
// those decoders do not release what they allocated on damaged data.
bool is_png(const std::vector<uint8_t>& in_bytes) {
  static constexpr uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The size test comes first, so that std::equal does not read past the end of a shorter vector.
  return in_bytes.size() >= sizeof signature && std::equal(signature, signature + sizeof signature, in_bytes.begin());
}
}  // namespace

skeleton_factory::~skeleton_factory() { clear(); }

// What can be refused is worked out on locals first. The maps change only once the package has
// parsed and its picture, if it has one, has decoded, so a refused package leaves the earlier data
// and atlas of in_name in place.
bool skeleton_factory::parse_data(const std::string& in_name, std::span<const uint8_t> in_bytes,
                                  std::string* out_error) {
  std::string error;
  auto package = skpk_format::read(in_bytes, &error);
  std::shared_ptr<texture_atlas> atlas;
  if (package && !package->atlas_png.empty()) {
    auto tex = is_png(package->atlas_png) ? texture::from_bytes(package->atlas_png) : nullptr;
    if (!tex) {
      error = "atlas picture is not a PNG that decodes";
      package.reset();
    } else {
      atlas = texture_atlas::from_xml(tex, package->atlas_xml);
      // The picture bytes are in the texture now; the kept data need not hold them twice.
      package->atlas_png.clear();
      package->atlas_png.shrink_to_fit();
    }
  }
  if (!package) {
    trace("skeleton", "parse error of " + in_name + ": " + error);
    if (out_error) *out_error = error;
    return false;
  }
  // Both old entries go, even when the new package has no atlas: an old atlas left under the name
  // would still serve its pictures to get_texture. The calls are virtual, so a derived factory's
  // removals run here too.
  remove_skeleton_data(in_name);
  remove_texture_atlas(in_name);
  data_[in_name] = entry{std::make_shared<const skeleton_package>(std::move(*package)), false};
  if (atlas) atlases_[in_name] = std::move(atlas);
  return true;
}

// The callback owns the bytes, since the caller's buffer may be gone when it runs. A failed parse
// also reaches on_parse_complete, with false and the reason, so a waiting request gets an answer
// either way.
void skeleton_factory::parse_data_later(const std::string& in_name, std::vector<uint8_t> in_bytes) {
  event_loop::getInstance().set_timeout(alive_.guard([this, in_name, bytes = std::move(in_bytes)]() {
    std::string error;
    bool ok = parse_data(in_name, bytes, &error);
    on_parse_complete(in_name, ok, error);
  }),
                                        0);
}

void skeleton_factory::on_parse_complete(const std::string&, bool, const std::string&) {}

void skeleton_factory::add_missing_data_later(const std::string& in_name, const std::string& in_path) {
  event_loop::getInstance().set_timeout(alive_.guard([this, in_name, in_path]() {
    add_placeholder_data(in_name, in_path);
    // Reported as a success with an empty error: armatures can be built from the name from now on,
    // though they are placeholders.
    on_parse_complete(in_name, true, {});
  }),
                                        0);
}

void skeleton_factory::add_placeholder_data(const std::string& in_name, const std::string& in_missing) {
  placeholder::report_missing("skeleton", in_missing.empty() ? in_name : in_missing);
  remove_skeleton_data(in_name);
  // The empty package keeps the pointer non-null, so get_skeleton_data gives an object without
  // armatures here, not null, and has_skeleton_data answers true.
  data_[in_name] = entry{std::make_shared<const skeleton_package>(), true};
}

bool skeleton_factory::has_skeleton_data(const std::string& in_name) const { return data_.count(in_name) > 0; }
bool skeleton_factory::has_texture_atlas(const std::string& in_name) const { return atlases_.count(in_name) > 0; }

// The pointer is borrowed from the kept entry. Do not hold it across a parse, removal or clear
// that touches the name, which may free the package.
const skeleton_package* skeleton_factory::get_skeleton_data(const std::string& in_name) const {
  auto it = data_.find(in_name);
  return it == data_.end() ? nullptr : it->second.package.get();
}

std::shared_ptr<texture_atlas> skeleton_factory::get_texture_atlas(const std::string& in_name) const {
  auto it = atlases_.find(in_name);
  return it == atlases_.end() ? nullptr : it->second;
}

// The first hit wins, in this order: the package's own atlas, a single texture of the store, then
// the store's atlases in the order atlas_names gives them. A package can thus override a store
// picture of the same name.
std::shared_ptr<texture> skeleton_factory::get_texture(const std::string& in_data_name,
                                                       const std::string& in_texture_name) const {
  if (in_texture_name.empty()) return nullptr;
  // Atlases are handed out as shared pointers, so one may have been disposed elsewhere while it is
  // still kept here; it then counts as missing.
  if (auto atlas = get_texture_atlas(in_data_name); atlas && !atlas->is_disposed())
    if (auto t = atlas->get_texture(in_texture_name)) return t;
  if (store_ && store_->has_texture(in_texture_name)) return store_->get_texture(in_texture_name);
  if (store_)
    for (const auto& name : store_->atlas_names()) {
      auto atlas = store_->get_atlas(name);
      if (auto t = atlas ? atlas->get_texture(in_texture_name) : nullptr) return t;
    }
  return nullptr;
}

std::shared_ptr<texture> skeleton_factory::get_texture_or_placeholder(const std::string& in_data_name,
                                                                      const std::string& in_texture_name) const {
  if (auto t = get_texture(in_data_name, in_texture_name)) return t;
  // The trace names both parts: picture "arm" of data "hero" is reported as "hero:arm".
  placeholder::report_missing("skeleton picture", in_data_name + ":" + in_texture_name);
  return placeholder::make_texture(in_texture_name.empty() ? std::string("picture") : in_texture_name, 32, 32);
}

std::shared_ptr<armature> skeleton_factory::build_from(const std::string& in_data_name, const entry& in_entry,
                                                       const std::string& in_armature) const {
  // A placeholder entry answers to whatever armature name is asked for.
  if (in_entry.placeholder) return armature::create_placeholder(in_armature);
  for (const auto& a : in_entry.package->armatures) {
    if (a.name != in_armature) continue;
    armature::slot_textures textures(a.slots.size());
    // textures[s][d] has to match displays[d] of slot s. A missing picture still takes its place
    // as a placeholder; skipping it would shift the later ones, so that of displays "a" and "b"
    // with "a" missing, index 0 would show "b".
    for (size_t s = 0; s < a.slots.size(); ++s)
      for (const auto& d : a.slots[s].displays)
        textures[s].push_back(get_texture_or_placeholder(in_data_name, d.texture_name));
    // The armature shares the package: its data stays valid after the factory drops it.
    std::shared_ptr<const skeleton_armature_data> data(in_entry.package, &a);
    return armature::create(std::move(data), std::move(textures));
  }
  return nullptr;
}

// With a data name given, the search ends at that data. Without one, "hero" is looked for in the
// data kept as "hero" first, then in the other data in name order, and the first that holds such
// an armature wins.
std::shared_ptr<armature> skeleton_factory::build_armature(const std::string& in_armature,
                                                           const std::string& in_data_name) const {
  if (in_armature.empty()) return nullptr;
  const std::string& key = in_data_name.empty() ? in_armature : in_data_name;
  if (auto it = data_.find(key); it != data_.end())
    if (auto a = build_from(it->first, it->second, in_armature)) return a;
  if (!in_data_name.empty()) return nullptr;
  for (const auto& [name, e] : data_) {
    // Since a placeholder entry accepts any name, letting it take part would hide a real armature
    // in an entry that sorts after it.
    if (e.placeholder) continue;
    if (auto a = build_from(name, e, in_armature)) return a;
  }
  return nullptr;
}

std::shared_ptr<armature> skeleton_factory::build_armature_or_placeholder(const std::string& in_armature,
                                                                          const std::string& in_data_name) const {
  if (auto a = build_armature(in_armature, in_data_name)) return a;
  placeholder::report_missing("skeleton", in_armature);
  return armature::create_placeholder(in_armature);
}

bool skeleton_factory::replace_texture(armature& in_armature, const std::string& in_slot_or_bone,
                                       const std::string& in_texture_name, const std::string& in_data_name) const {
  // Tested before the picture is looked up, so a wrong slot or bone name does not report a missing
  // picture or make a placeholder for nothing.
  if (!in_armature.get_bone(in_slot_or_bone) && !in_armature.has_slot(in_slot_or_bone)) return false;
  // The default takes the armature's name as the data name. An armature whose data is kept under
  // another name needs in_data_name for its package atlas to be searched.
  const std::string& key = in_data_name.empty() ? in_armature.name() : in_data_name;
  return in_armature.set_texture(in_slot_or_bone, get_texture_or_placeholder(key, in_texture_name));
}

void skeleton_factory::remove_skeleton_data(const std::string& in_name) { data_.erase(in_name); }

void skeleton_factory::remove_texture_atlas(const std::string& in_name) {
  auto it = atlases_.find(in_name);
  if (it == atlases_.end()) return;
  // Taken out of the map before it is disposed, so a lookup made meanwhile does not find it.
  // Others still holding the atlas keep the object, but disposed.
  auto atlas = std::move(it->second);
  atlases_.erase(it);
  if (atlas) atlas->dispose();
}

void skeleton_factory::clear() {
  // Directly, not through the overridable removals: this also runs from the destructor.
  data_.clear();
  // A moved-from map has no promised content, hence the explicit clear before the disposals.
  auto atlases = std::move(atlases_);
  atlases_.clear();
  for (auto& [name, atlas] : atlases)
    if (atlas) atlas->dispose();
}

}  // namespace vesk::platform
