#pragma once
// The base of the dungeons' scene layer 1: the kind's sky decoration list, what the kind
// lays above it (lights), and the container the back weather is drawn in. The whole
// layer refuses touches. Owned by its stage.
#include <memory>

#include "stages/ingame_abstract/scene/layer_abstract.h"

namespace vesk::stages::ingame_abstract::bg_deco {
class bg_deco_list_abstract;
}

namespace vesk::stages::ingame_abstract::scene {

class bg_deco_scene_abstract : public layer_abstract {
 public:
  ~bg_deco_scene_abstract() override;

  ingame_abstract::bg_deco::bg_deco_list_abstract* bg_deco() const { return bg_deco_.get(); }
  const std::shared_ptr<platform::display_object_container>& particle() const { return particle_; }
  // False before the build; else the decoration list reset, the kind's own reset, then
  // the back weather asked for.
  bool reset();
  void dispose() override;

 protected:
  bg_deco_scene_abstract();
  void build() override;
  // The kind's decoration list; the main dungeon's list in the base.
  virtual std::shared_ptr<ingame_abstract::bg_deco::bg_deco_list_abstract> make_bg_deco();
  // Called in the build between the decoration list and the weather container.
  virtual void build_over_deco() {}
  // Called in the reset between the decoration list and the weather request.
  virtual void reset_over_deco() {}

 private:
  std::shared_ptr<ingame_abstract::bg_deco::bg_deco_list_abstract> bg_deco_;
  std::shared_ptr<platform::display_object_container> particle_;
};

}  // namespace vesk::stages::ingame_abstract::scene
