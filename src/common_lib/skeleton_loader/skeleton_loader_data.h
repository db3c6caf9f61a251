#pragma once
// A file of a skeleton batch: its full location and its armature name.
#include <string>

namespace vesk::common_lib::skeleton_loader {

struct skeleton_loader_data {
  std::string path;
  std::string armature_name;
};

}  // namespace vesk::common_lib::skeleton_loader
