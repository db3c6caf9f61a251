/*
 * Frees a held atlas even while others share the pointer, then empties the record, so a repeat
 * does nothing.
 */
#include "common_lib/file_loader/texture_atlas/texture_atlas_loaded_data.h"

#include "platform/display/texture_atlas.h"

namespace vesk::common_lib::file_loader::texture_atlas {

void texture_atlas_loaded_data::dispose() {
  if (atlas_) atlas_->dispose();
  atlas_.reset();
  filename_.clear();
  use_count_ = 0;
}

}  // namespace vesk::common_lib::file_loader::texture_atlas
