#pragma once
// Loads an atlas of the image folders for a display node that may go before the answer
// comes: the answer reaches in_on_atlas only while the node lives and is not disposed;
// an answer for a node that is gone releases the atlas at once. The node keeps the
// callback in io_callback for as long as it waits.
#include <functional>
#include <memory>
#include <string>

#include "common_lib/file_loader/texture_atlas/texture_atlas_loading_data.h"

namespace vesk::platform {
class display_object;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::stages::ingame_abstract::util::util_atlas_load {

// in_folder is below the image base path; the packed textures come from its "ctex/".
// The loader's answer: false when it will not load (then no answer comes).
bool load(platform::display_object& in_node, common_lib::file_loader::texture_atlas::atlas_callback& io_callback,
          const std::string& in_name, const std::string& in_folder,
          std::function<void(const std::shared_ptr<platform::texture_atlas>&)> in_on_atlas);

}  // namespace vesk::stages::ingame_abstract::util::util_atlas_load
