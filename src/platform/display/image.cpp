/*
 * Draws a texture over the node's local box, which follows the texture's size whenever one is set;
 * placeholder textures go to a separate painter.
 */
#include "platform/display/image.h"

#include "platform/display/placeholder_painter.h"
#include "platform/display/render_support.h"
#include "platform/display/texture.h"

namespace vesk::platform {

// The quad base is initialised before texture_, so the size is read from in_texture before the
// move empties it.
image::image(std::shared_ptr<platform::texture> in_texture)
    : quad(in_texture ? in_texture->width() : 0, in_texture ? in_texture->height() : 0, 0xFFFFFF),
      texture_(std::move(in_texture)) {}

std::shared_ptr<image> image::create(std::shared_ptr<platform::texture> in_texture) {
  return make_node<image>(std::move(in_texture));
}

void image::set_texture(std::shared_ptr<platform::texture> in_texture) {
  texture_ = std::move(in_texture);
  // Reads the member because in_texture was moved from. Null gives 0 x 0.
  set_local_size(texture_ ? texture_->width() : 0, texture_ ? texture_->height() : 0);
}

void image::render(render_support& in_support) {
  if (!texture_) return;
  if (texture_->is_placeholder()) {
    placeholder_painter::paint(in_support, *texture_, {0, 0, local_width_, local_height_}, color_);
    return;
  }
  // Source is the whole texture, destination the local box; they differ once a subclass sizes the
  // box itself.
  rectangle full{0, 0, texture_->width(), texture_->height()};
  in_support.draw_quad(texture_.get(), {0, 0, local_width_, local_height_}, full, color_, smoothing_);
}

}  // namespace vesk::platform
