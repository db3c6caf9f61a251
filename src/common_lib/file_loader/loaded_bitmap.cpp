/*
 * Reads size and liveness from the shared texture; a bitmap without one reports 0 by 0 and no
 * pixels.
 */
#include "common_lib/file_loader/loaded_bitmap.h"

#include "platform/display/texture.h"

namespace vesk::common_lib::file_loader {

bool loaded_bitmap::has_pixels() const { return texture_ && !texture_->is_disposed(); }
int loaded_bitmap::width() const { return texture_ ? texture_->root_width() : 0; }
int loaded_bitmap::height() const { return texture_ ? texture_->root_height() : 0; }

}  // namespace vesk::common_lib::file_loader
