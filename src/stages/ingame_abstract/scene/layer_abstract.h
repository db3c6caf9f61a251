#pragma once
// The base of the dungeon's scene layers: a container that builds its children the
// first time it enters the display tree (not when it is made) and releases them on
// dispose. Until it is built its getters answer null and its reset does nothing.
#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::stages::ingame_abstract::scene {

class layer_abstract : public platform::display_object_container {
 public:
  ~layer_abstract() override;
  bool is_built() const { return built_; }
  void dispose() override;

 protected:
  layer_abstract();
  // The children of the layer; called once, on the first entry into the tree.
  virtual void build() = 0;

 private:
  void on_added();

  bool built_ = false;
  platform::listener_handle added_handle_;
};

}  // namespace vesk::stages::ingame_abstract::scene
