#pragma once
// One built armature: the runtime's armature (also its animation controller) and the
// display node that draws it.
#include <memory>

namespace vesk::platform {
class armature;
class armature_display;
}  // namespace vesk::platform

namespace vesk::ui::util::skeleton {

struct armature_data {
  std::shared_ptr<platform::armature> armature;
  std::shared_ptr<platform::armature_display> armature_clip;
};

}  // namespace vesk::ui::util::skeleton
