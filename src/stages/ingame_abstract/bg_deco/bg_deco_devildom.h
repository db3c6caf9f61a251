#pragma once
// The devildom sky: its own atlas "deco_devildom" (loaded on entry, freed with the
// decoration) with the planet at the right edge and three objects along the top. It
// reports loaded when the atlas has arrived; one that never arrives never reports.
#include <memory>

#include "common_lib/file_loader/texture_atlas/texture_atlas_loading_data.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_abstract.h"

namespace vesk::platform {
class texture_atlas;
}

namespace vesk::stages::ingame_abstract::bg_deco {

class bg_deco_devildom : public ingame_abstract::bg_deco::bg_deco_abstract {
 public:
  static constexpr const char* ATLAS_NAME = "deco_devildom";

  static std::shared_ptr<bg_deco_devildom> create() { return platform::make_node<bg_deco_devildom>(); }
  ~bg_deco_devildom() override;
  bool reset() override { return true; }
  void dispose() override;
  const std::shared_ptr<platform::texture_atlas>& atlas() const { return atlas_; }

 protected:
  bg_deco_devildom() = default;
  void init() override;
  // The planet-only kind leaves the three objects out.
  virtual bool with_objects() const { return true; }

 private:
  void on_atlas(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  std::shared_ptr<platform::texture_atlas> atlas_;
  common_lib::file_loader::texture_atlas::atlas_callback on_atlas_;
};

}  // namespace vesk::stages::ingame_abstract::bg_deco
