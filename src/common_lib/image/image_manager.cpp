/*
 * Keeps track of which shared atlases are in the asset store and requests those that are not. The
 * init methods check the store by name and send each absent atlas through load_atlas(), which
 * raises the shared count and starts the file loader. The loader answers through handler_, which
 * leads to on_atlas(): the atlas goes into the store, the count drops, and at zero the loading
 * circle is hidden and listeners are told. Lookups read the store and start no load.
 */
#include "common_lib/image/image_manager.h"

#include "common_lib/file_loader/texture_atlas/texture_atlas_loader.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/services/loading_service.h"
#include "logic/services/registry.h"
#include "platform/core/reset_registry.h"
#include "platform/display/asset_store.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"

namespace vesk::common_lib::image {

namespace {
// Compares by content. load_atlas() drops a name outside these six before it touches the count, so
// such a name brings no completion event.
bool is_group(const std::string& in_name) {
  return in_name == image_manager::TEXTURE_ATLAS_COMMON || in_name == image_manager::TEXTURE_ATLAS_PET ||
         in_name == image_manager::TEXTURE_ATLAS_EQUIPMENT || in_name == image_manager::TEXTURE_ATLAS_OUTGAME ||
         in_name == image_manager::TEXTURE_ATLAS_INGAME || in_name == image_manager::TEXTURE_ATLAS_EFFECT;
}
}  // namespace

image_manager& image_manager::getInstance() {
  static image_manager instance;
  // Joined once, after the instance is built; the lambda needs no capture because the instance is
  // static.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

image_manager::image_manager() : asset_mgr_(std::make_shared<platform::asset_store>()) {
  // The lambda holds no pointer to the manager and looks it up at delivery. One handler_ serves
  // each load, so clear() can pass the same object to reset_callback().
  handler_ = file_loader::make_callback<void(const std::string&, const std::shared_ptr<platform::texture_atlas>&)>(
      [](const std::string& in_name, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
        getInstance().on_atlas(in_name, in_atlas);
      });
}

void image_manager::set_asset_store(std::shared_ptr<platform::asset_store> in_store) {
  // A null store is ignored, which keeps asset_mgr_ fit to dereference. Atlases in the previous
  // store are not carried over.
  if (in_store) asset_mgr_ = std::move(in_store);
}

bool image_manager::is_loaded(const std::string& in_name) const { return asset_mgr_->has_atlas(in_name); }

std::shared_ptr<platform::texture_atlas> image_manager::get_atlas(const std::string& in_name) const {
  if (!is_loaded(in_name)) return nullptr;
  return asset_mgr_->get_atlas(in_name);
}

std::shared_ptr<platform::texture> image_manager::get_texture_from_atlas(const std::string& in_atlas,
                                                                         const std::string& in_texture) const {
  auto atlas = get_atlas(in_atlas);
  return atlas ? atlas->get_texture(in_texture) : nullptr;
}

std::shared_ptr<platform::texture> image_manager::get_texture(const std::string& in_name, bool in_reuse) {
  if (in_reuse && asset_mgr_->has_texture(in_name)) return asset_mgr_->get_texture(in_name);
  auto tex = platform::texture::from_embedded(in_name);
  // A name without a picture is not remembered, so the next call tries it again.
  if (!tex) return nullptr;
  if (in_reuse) asset_mgr_->add_texture(in_name, tex);
  return tex;
}

// True means all three were in the store at the time of the call. A call that starts a load
// answers false.
bool image_manager::init_common() {
  bool ok = true;
  for (const char* name : {TEXTURE_ATLAS_COMMON, TEXTURE_ATLAS_PET, TEXTURE_ATLAS_EQUIPMENT}) {
    if (is_loaded(name)) continue;
    ok = false;
    load_atlas(name);
  }
  return ok;
}

bool image_manager::init_outgame() {
  if (is_loaded(TEXTURE_ATLAS_OUTGAME)) return true;
  load_atlas(TEXTURE_ATLAS_OUTGAME);
  return false;
}

// If effect is already in the store, just ingame is requested and the count rises by 1.
bool image_manager::init_game() {
  bool ok = true;
  for (const char* name : {TEXTURE_ATLAS_INGAME, TEXTURE_ATLAS_EFFECT}) {
    if (is_loaded(name)) continue;
    ok = false;
    load_atlas(name);
  }
  return ok;
}

bool image_manager::init_atlas_effect() {
  if (is_loaded(TEXTURE_ATLAS_EFFECT)) return false;
  load_atlas(TEXTURE_ATLAS_EFFECT);
  return true;
}

void image_manager::load_atlas(const std::string& in_name) {
  if (!is_group(in_name)) return;
  // Raised before load(), so a delivery from inside that call would still find its own request
  // counted.
  ++loading_count_;
  logic::services::loading().show_circle();
  const std::string folder = conf::cdnurl() + logic::enums::IMG_BASE_PATH;
  // Not held: the store owns the group once it is delivered.
  file_loader::texture_atlas::texture_atlas_loader::getInstance().load(in_name, folder + "atlas/", folder + "ctex/",
                                                                       handler_, false);
}

void image_manager::on_atlas(const std::string& in_name, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  if (!in_atlas) return;
  // Stored before the event goes out, so a listener can fetch the atlas at once. With three
  // requested, the count goes 3, 2, 1, 0 and the event follows the third delivery.
  asset_mgr_->add_atlas(in_name, in_atlas);
  --loading_count_;
  if (loading_count_ > 0) return;
  // A delivery that finds the count at 0 takes it to -1; this puts it back for the next load.
  loading_count_ = 0;
  logic::services::loading().hide_circle();
  dispatch_event_with(EVENT_COMPLETE_LOAD, std::any{});
}

void image_manager::clear() {
  file_loader::texture_atlas::texture_atlas_loader::getInstance().reset_callback(handler_);
  loading_count_ = 0;
  // This also lets go of a store given through set_asset_store(); it must be handed in again.
  asset_mgr_ = std::make_shared<platform::asset_store>();
  remove_event_listeners();
}

}  // namespace vesk::common_lib::image
