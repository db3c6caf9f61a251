/*
 * Draws the layer with the particle container and, for the intro remembrance tutorial, two hanging
 * chains. Joining the stage triggers init, which makes the container and either finishes at once
 * or requests the chain atlas. Both paths end in complete_load, which sends EVENT_LOADED a single
 * time. That event can go out while the layer is still being added, so its listener has to be
 * attached beforehand.
 */
#include "stages/story_talk/scene/deco_btm_scene.h"

#include "common_lib/file_loader/texture_atlas/texture_atlas_loader.h"
#include "logic/enums.h"
#include "logic/game/game_etc_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/texture_atlas.h"
#include "stages/ingame_abstract/util/util_atlas_load.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::stages::story_talk::scene {

namespace atlas_ns = common_lib::file_loader::texture_atlas;

namespace {
// Size of a chain when no art ships.
constexpr int CHAIN_PLACEHOLDER_W = 249;
constexpr int CHAIN_PLACEHOLDER_H = 320;
}  // namespace

deco_btm_scene::deco_btm_scene() {
  set_touchable(false);
  // Building waits for the stage; init drops this listener again, and is_init_ keeps a second call
  // from adding another container.
  added_handle_ = platform::listen(*this, platform::display_events::ADDED_TO_STAGE, [this](const auto&) { init(); });
}

deco_btm_scene::~deco_btm_scene() = default;

void deco_btm_scene::init() {
  if (is_init_) return;
  is_init_ = true;
  added_handle_.reset();
  particle_scene_ = platform::display_object_container::create();
  add_child(particle_scene_);
  // Other tutorials show no chains, so there is no atlas to wait for.
  if (logic::services::tutorial().current_type() != tutorial::tutorial_enum::TYPE_INTRO_REMEMBRANCE) {
    complete_load();
    return;
  }
  // An atlas that cannot be had still answers (with a placeholder), so the stage is
  // never left waiting for this layer.
  if (!ingame_abstract::util::util_atlas_load::load(*this, on_atlas_, ATLAS_NAME, ATLAS_FOLDER,
                                                    [this](const auto& in_atlas) { on_atlas(in_atlas); }))
    complete_load();
}

void deco_btm_scene::on_atlas(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // The answer has arrived, so the pending request is let go before the atlas is kept.
  on_atlas_.reset();
  atlas_ = in_atlas;
  auto picture = [this](const char* in_name) -> std::shared_ptr<platform::image> {
    if (!atlas_) return nullptr;
    // A placeholder atlas has no real chain pictures, so a stand-alone 249 by 320 texture named
    // after the atlas and the picture takes their place.
    auto tex = atlas_->is_placeholder() ? platform::placeholder::make_texture(std::string(ATLAS_NAME) + "/" + in_name,
                                                                              CHAIN_PLACEHOLDER_W, CHAIN_PLACEHOLDER_H)
                                        : atlas_->get_texture(in_name);
    // A missing picture yields null and adds nothing; the other chain and the loaded event still
    // follow.
    if (!tex) return nullptr;
    auto img = platform::image::create(tex);
    img->set_touchable(false);
    add_child(img);
    return img;
  };
  chain_l_ = picture("chain_l");
  if (chain_l_) chain_l_->set_position(0, 0);
  chain_r_ = picture("chain_r");
  if (chain_r_) chain_r_->set_position(static_cast<float>(logic::enums::WIDTH - CHAIN_R_FROM_RIGHT), 0);
  complete_load();
}

void deco_btm_scene::complete_load() {
  // Keeps the event to one, even when several paths report the load.
  if (is_loaded_) return;
  is_loaded_ = true;
  dispatch_event_with(EVENT_LOADED);
}

bool deco_btm_scene::reset() {
  // The container is made in init, so this call belongs after the layer has joined the stage.
  logic::game::game_etc_manager::getInstance().dispatch_bg_particle_reset(particle_scene_, false);
  return true;
}

void deco_btm_scene::dispose() {
  // Dropped first, so a late atlas answer does not reach a layer being taken apart.
  on_atlas_.reset();
  added_handle_.reset();
  if (atlas_) {
    // The atlas came from the shared loader, so it is handed back there before the pointer is
    // cleared; without chains there is none to return.
    atlas_ns::texture_atlas_loader::getInstance().release_atlas(atlas_);
    atlas_.reset();
  }
  if (particle_scene_) particle_scene_->dispose();
  particle_scene_.reset();
  chain_l_.reset();
  chain_r_.reset();
  ui_sprite::dispose();
}

}  // namespace vesk::stages::story_talk::scene
