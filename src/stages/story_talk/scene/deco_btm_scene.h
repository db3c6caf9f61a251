#pragma once
// The bottom decoration layer of the story talk stage: the container of the back
// weather particles and, in the prologue, the two chains hanging from the top edge.
// It builds itself when it is added to the display tree and then sends
// "event_loaded" on itself (the holder listens before adding it). Starts hidden, takes
// no touches; owned by the stage.
#include <memory>

#include "common_lib/file_loader/texture_atlas/texture_atlas_loading_data.h"
#include "platform/core/event_dispatcher.h"
#include "ui/common/ui_sprite.h"

namespace vesk::platform {
class image;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::stages::story_talk::scene {

class deco_btm_scene : public ui::common::ui_sprite {
 public:
  static constexpr const char* EVENT_LOADED = "event_loaded";
  static constexpr const char* ATLAS_NAME = "stage_talk_intro_remembrance";
  static constexpr const char* ATLAS_FOLDER = "stage_talk/intro_remembrance/";
  // chain_r hangs this far left of the right screen edge.
  static constexpr double CHAIN_R_FROM_RIGHT = 249;

  static std::shared_ptr<deco_btm_scene> create() { return platform::make_node<deco_btm_scene>(); }
  ~deco_btm_scene() override;

  // Asks for the back weather particles in its container.
  bool reset();
  const std::shared_ptr<platform::display_object_container>& particle_scene() const { return particle_scene_; }
  const std::shared_ptr<platform::image>& chain_l() const { return chain_l_; }
  const std::shared_ptr<platform::image>& chain_r() const { return chain_r_; }
  bool is_loaded() const { return is_loaded_; }
  void dispose() override;

 protected:
  deco_btm_scene();

 private:
  void init();
  void on_atlas(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void complete_load();

  std::shared_ptr<platform::display_object_container> particle_scene_;
  std::shared_ptr<platform::image> chain_l_;
  std::shared_ptr<platform::image> chain_r_;
  std::shared_ptr<platform::texture_atlas> atlas_;
  common_lib::file_loader::texture_atlas::atlas_callback on_atlas_;
  platform::listener_handle added_handle_;
  bool is_init_ = false;
  bool is_loaded_ = false;
};

}  // namespace vesk::stages::story_talk::scene
