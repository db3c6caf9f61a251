#pragma once
// A stack of layer containers in fixed drawing order, scaled from logical to device
// pixels by the resolution ratio. Both layer managers (the GPU one and its display-list
// twin) are layer_manager_of such a stack, each of its own kind.
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::common_lib::layer {

class layer_stack : public platform::display_object_container {
 public:
  bool init_layer();
  // Appends (in_index -1) or inserts the object into the layer; false for a null
  // object or a layer number from MAX_LAYER up.
  bool add_obj(unsigned in_layer, std::shared_ptr<platform::display_object> in_obj, int in_index = -1);
  bool remove_obj(unsigned in_layer, platform::display_object* in_obj);
  std::shared_ptr<platform::display_object_container> get_layer(unsigned in_layer) const;

 protected:
  // The resolution ratio must be final before the first stack is made.
  layer_stack();

 private:
  std::vector<std::shared_ptr<platform::display_object_container>> layers_;
};

}  // namespace vesk::common_lib::layer
