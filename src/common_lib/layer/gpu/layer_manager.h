#pragma once
// The GPU layer stack: twenty layer containers in fixed drawing order, the only child
// of the display root. Scales its whole content from logical to device pixels by the
// resolution ratio, which must be final before the first getInstance().
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::common_lib::layer::gpu {

class layer_manager : public platform::display_object_container {
 public:
  static layer_manager& getInstance();
  static std::shared_ptr<layer_manager> instance_ptr();

  bool init_layer();
  // Appends (in_index -1) or inserts the object into the layer; false for a null
  // object or a layer number from MAX_LAYER up.
  bool add_obj(unsigned in_layer, std::shared_ptr<platform::display_object> in_obj, int in_index = -1);
  bool remove_obj(unsigned in_layer, platform::display_object* in_obj);
  std::shared_ptr<platform::display_object_container> get_layer(unsigned in_layer) const;

  // A fresh stack (tests); the old one is taken off its parent.
  static void clear();

 protected:
  layer_manager();

 private:
  std::vector<std::shared_ptr<platform::display_object_container>> layers_;
};

}  // namespace vesk::common_lib::layer::gpu
