/*
 * Ties an atlas request to a display node that may be gone when the answer comes. The callback
 * holds the node only weakly and decides at answer time whether to hand the atlas on or give it
 * back.
 */
#include "stages/ingame_abstract/util/util_atlas_load.h"

#include <utility>

#include "common_lib/file_loader/texture_atlas/texture_atlas_loader.h"
#include "conf.h"
#include "logic/enums.h"
#include "platform/display/display_object.h"

namespace vesk::stages::ingame_abstract::util::util_atlas_load {

bool load(platform::display_object& in_node, common_lib::file_loader::texture_atlas::atlas_callback& io_callback,
          const std::string& in_name, const std::string& in_folder,
          std::function<void(const std::shared_ptr<platform::texture_atlas>&)> in_on_atlas) {
  namespace atlas_ns = common_lib::file_loader::texture_atlas;
  // A strong pointer here would keep the node alive for as long as the request is pending.
  std::weak_ptr<platform::display_object> weak = in_node.weak_from_this();
  io_callback =
      common_lib::file_loader::make_callback<void(const std::string&, const std::shared_ptr<platform::texture_atlas>&)>(
          [weak, on_atlas = std::move(in_on_atlas)](const std::string&,
                                                    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
            auto self = weak.lock();
            if (!self || self->is_disposed()) {
              // on_atlas will not run for this answer, so the atlas has to be given back here.
              if (in_atlas) atlas_ns::texture_atlas_loader::getInstance().release_atlas(in_atlas);
              return;
            }
            // A null atlas is passed on as well, so in_on_atlas has to cope with it.
            on_atlas(in_atlas);
          });
  const std::string base = conf::cdnurl() + logic::enums::IMG_BASE_PATH;
  return atlas_ns::texture_atlas_loader::getInstance().load(in_name, base + in_folder, base + "ctex/", io_callback,
                                                            false);
}

}  // namespace vesk::stages::ingame_abstract::util::util_atlas_load
