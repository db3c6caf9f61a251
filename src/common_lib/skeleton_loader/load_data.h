#pragma once
// A request of the skeleton factory: the name and the requester's callback.
#include <memory>
#include <string>

#include "common_lib/file_loader/loader_callback.h"

namespace vesk::platform {
class armature;
}

namespace vesk::common_lib::skeleton_loader {

// Receives a freshly built armature (its animation stopped), owned by the receiver.
using armature_callback = file_loader::loader_callback<void(const std::shared_ptr<platform::armature>& in_armature)>;

struct load_data {
  std::string name;
  armature_callback callback;
};

}  // namespace vesk::common_lib::skeleton_loader
