#pragma once
// The trial's sky: its own atlas "deco_devildom" (loaded on entry, freed with the
// decoration) with the planet centred at the top and the onlooker crowd before it. It
// reports loaded as soon as the atlas has come, without waiting for the crowd's
// skeleton; the crowd fades in over 1 s once that is in. An atlas that fails (or never
// answers within 5 s of real time) leaves the planet out but still reports loaded, so
// that a missing picture never keeps the run from starting. It never scrolls.
#include <memory>

#include "common_lib/file_loader/texture_atlas/texture_atlas_loader.h"
#include "platform/core/event_dispatcher.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_abstract.h"
#include "stages/ingame_abstract/game_ui/deco/figure_abstract.h"

namespace vesk::platform {
class texture_atlas;
class image;
}  // namespace vesk::platform
namespace vesk::logic::util {
class timeout_obj;
}

namespace vesk::stages::dungeon_trial::bg_deco {

// The onlooker crowd; its holder centres it by a fixed width of 1330.
class trial_onlooker : public ingame_abstract::game_ui::deco::figure_abstract {
 public:
  static constexpr double WIDTH = 1330;
  static std::shared_ptr<trial_onlooker> create();

 protected:
  trial_onlooker();
};

class bg_deco_trial : public ingame_abstract::bg_deco::bg_deco_abstract {
 public:
  static constexpr const char* ATLAS_NAME = "deco_devildom";
  static constexpr double PLANET_Y = 70;
  static constexpr double FADE_S = 1;
  static constexpr double ATLAS_WAIT_MS = 5000;
  static constexpr double STAND_IN_FEET_Y = 260;

  static std::shared_ptr<bg_deco_trial> create() { return platform::make_node<bg_deco_trial>(); }
  bg_deco_trial();
  ~bg_deco_trial() override;
  bool reset() override { return true; }
  // The crowd fades in over 1 s / out over 1 s from now; false before it exists.
  bool show_onlooker();
  bool hide_onlooker();
  void dispose() override;

  const std::shared_ptr<trial_onlooker>& onlooker() const { return onlooker_; }
  const std::shared_ptr<platform::image>& img_planet() const { return img_planet_; }

 protected:
  void init() override;

 private:
  void on_atlas(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  std::shared_ptr<platform::texture_atlas> atlas_;
  std::shared_ptr<platform::image> img_planet_;
  std::shared_ptr<trial_onlooker> onlooker_;
  common_lib::file_loader::texture_atlas::atlas_callback on_atlas_;
  platform::listener_handle onlooker_loaded_;
  std::unique_ptr<logic::util::timeout_obj> wait_timer_;
  bool did_build_ = false;
};

}  // namespace vesk::stages::dungeon_trial::bg_deco
