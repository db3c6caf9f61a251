/*
 * Builds textures from files, encoded bytes, raw pixels or parts of other textures, and answers
 * pixel queries on them. The decoding factories pass their surface through adopt, which brings it
 * to one pixel format, and from_data wraps the result as a root texture. Regions and placeholders
 * share the root's texture_data instead of copying it. Freeing the root's pixels therefore shows
 * in the others through is_disposed, while disposing a region marks only that region. Factories
 * report failure by returning null.
 */
#include "platform/display/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/core/trace.h"
#include "platform/display/texture_data.h"

namespace vesk::platform {

namespace {
// Takes over in_surface and frees it whether or not the conversion works, so callers must not
// touch it afterwards. RGBA8888 makes each pixel a 0xRRGGBBAA word.
std::shared_ptr<texture_data> adopt(SDL_Surface* in_surface) {
  if (!in_surface) return nullptr;
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(in_surface, SDL_PIXELFORMAT_RGBA8888, 0);
  SDL_FreeSurface(in_surface);
  if (!conv) return nullptr;
  return std::make_shared<texture_data>(conv);
}
}  // namespace

texture::~texture() = default;

std::shared_ptr<texture> texture::from_data(std::shared_ptr<texture_data> in_data, std::string in_name) {
  if (!in_data) return nullptr;
  auto t = std::make_shared<texture>(tag{});
  // Reads the size before in_data is moved from on the next line.
  t->region_ = {0, 0, static_cast<float>(in_data->width()), static_cast<float>(in_data->height())};
  t->data_ = std::move(in_data);
  t->name_ = std::move(in_name);
  return t;
}

std::shared_ptr<texture> texture::from_file(const std::string& in_path) {
  SDL_Surface* s = IMG_Load(in_path.c_str());
  if (!s) {
    trace("texture", "cannot load " + in_path + ": " + IMG_GetError());
    return nullptr;
  }
  return from_data(adopt(s), in_path);
}

std::shared_ptr<texture> texture::from_bytes(const void* in_data, std::size_t in_size) {
  // SDL takes the size as an int, hence the upper limit.
  if (!in_data || in_size == 0 || in_size > 0x7FFFFFFF) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(in_data, static_cast<int>(in_size));
  if (!rw) return nullptr;
  // Only the two formats the game ships reach a decoder: left to guess, the picture
  // library also tries its other decoders on outside bytes, and its SVG reader does not
  // release all it allocated on some of them.
  const bool png = IMG_isPNG(rw) != 0;
  // Both probes put the stream back where it was, so the chosen loader reads from the first byte.
  const bool jpeg = !png && IMG_isJPG(rw) != 0;
  SDL_Surface* s = png ? IMG_LoadPNG_RW(rw) : jpeg ? IMG_LoadJPG_RW(rw) : nullptr;
  // Closed before the checks so that every return below has released it. The caller's bytes are
  // not freed by this.
  SDL_RWclose(rw);
  if (!png && !jpeg) {
    trace("texture", "picture bytes are neither PNG nor JPEG");
    return nullptr;
  }
  if (!s) {
    trace("texture", std::string("cannot decode picture bytes: ") + IMG_GetError());
    return nullptr;
  }
  return from_data(adopt(s), "bytes");
}

std::shared_ptr<texture> texture::from_pixels(int in_width, int in_height, const std::vector<uint32_t>& in_rgba) {
  if (in_width <= 0 || in_height <= 0 || in_width > 16384 || in_height > 16384) return nullptr;
  // The product is computed as size_t, so it cannot overflow an int. Surplus pixels are ignored.
  if (in_rgba.size() < static_cast<std::size_t>(in_width) * in_height) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, in_width, in_height, 32, SDL_PIXELFORMAT_RGBA8888);
  if (!s) return nullptr;
  for (int y = 0; y < in_height; ++y) {
    // Rows are stepped by pitch, which is in bytes and may exceed width * 4, so one copy of the
    // whole block could shift the rows.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    std::copy_n(in_rgba.begin() + static_cast<std::ptrdiff_t>(y) * in_width, in_width, row);
  }
  return from_data(std::make_shared<texture_data>(s), "pixels");
}

std::shared_ptr<texture> texture::from_embedded(const std::string& in_name) {
  // Pictures simple enough to draw in code instead of carrying files.
  if (in_name == "bg_white") {
    auto t = from_pixels(32, 32, std::vector<uint32_t>(32 * 32, 0xFFFFFFFFu));
    if (t) t->name_ = in_name;
    return t;
  }
  return nullptr;
}

std::shared_ptr<texture> texture::from_region(const std::shared_ptr<texture>& in_parent, rectangle in_region,
                                              std::optional<rectangle> in_frame) {
  if (!in_parent) return nullptr;
  auto t = std::make_shared<texture>(tag{});
  t->data_ = in_parent->data_;
  // The region is given in the parent's pixels; keep it inside the parent's region.
  const rectangle& pr = in_parent->region_;
  // Adding the parent's origin gives root coordinates, so regions of regions work too. In a 64x64
  // parent at (100, 50), a request for (10, 10, 80, 20) becomes (110, 60, 80, 20) and is then
  // clipped to a width of 54.
  rectangle r{pr.x + in_region.x, pr.y + in_region.y, in_region.width, in_region.height};
  r = r.intersection(pr);
  // A request that misses the parent ends up empty instead of having a negative size.
  if (r.width < 0) r.width = 0;
  if (r.height < 0) r.height = 0;
  t->region_ = r;
  if (in_frame && in_frame->width > 0 && in_frame->height > 0) t->frame_ = in_frame;
  t->is_region_ = true;
  t->name_ = in_parent->name_;
  t->placeholder_ = in_parent->placeholder_;
  if (t->placeholder_) {
    uint8_t sides = 0;
    if (r.x <= pr.x) sides |= side_left;
    if (r.y <= pr.y) sides |= side_top;
    if (r.right() >= pr.right()) sides |= side_right;
    if (r.bottom() >= pr.bottom()) sides |= side_bottom;
    // A piece keeps a side only if its parent also had it. The left half of a whole has left, top
    // and bottom (11); the right half of that touches top, right and bottom (14), and 11 & 14
    // leaves top and bottom (10).
    t->placeholder_sides_ = sides & in_parent->placeholder_sides_;
    t->placeholder_pressed_ = in_parent->placeholder_pressed_;
  }
  return t;
}

std::shared_ptr<texture> texture::placeholder_of(const std::shared_ptr<texture>& in_sheet, float in_width,
                                                 float in_height, std::string in_name) {
  if (!in_sheet) return nullptr;
  auto t = std::make_shared<texture>(tag{});
  t->data_ = in_sheet->data_;
  // This is just the size to draw, not a place in the sheet, and it may be larger than the sheet.
  t->region_ = {0, 0, std::max(0.0f, in_width), std::max(0.0f, in_height)};
  t->is_region_ = true;
  t->placeholder_ = true;
  t->name_ = std::move(in_name);
  return t;
}

float texture::width() const { return frame_ ? frame_->width : region_.width; }
float texture::height() const { return frame_ ? frame_->height : region_.height; }
int texture::root_width() const { return data_ ? data_->width() : 0; }
int texture::root_height() const { return data_ ? data_->height() : 0; }

void texture::dispose() {
  // Other holders of the same missing name still draw it.
  if (disposed_ || placeholder_) return;
  // Set for regions too, which makes a second call do nothing.
  disposed_ = true;
  // Only a root texture frees the pixels; a region never frees its atlas.
  if (!is_region_ && data_) data_->free_pixels();
}

bool texture::is_disposed() const { return disposed_ || !data_ || data_->freed(); }

uint32_t texture::pixel_at(int in_x, int in_y) const {
  if (!data_) return 0;
  if (placeholder_) {
    // A stand-in has no pixels of its own: it reads as opaque over its whole box.
    bool inside = in_x >= 0 && in_y >= 0 && in_x < width() && in_y < height();
    return inside ? 0xFFFFFFFFu : 0;
  }
  float cx = static_cast<float>(in_x), cy = static_cast<float>(in_y);
  if (frame_) {
    // Frame offsets are negative, so this moves from the untrimmed picture into the region: with a
    // frame at (-4, -6), pixel (10, 10) is region pixel (6, 4).
    cx += frame_->x;
    cy += frame_->y;
  }
  // Catches the trimmed margin as well as points outside the picture, and keeps neighbouring atlas
  // pictures from being read.
  if (cx < 0 || cy < 0 || cx >= region_.width || cy >= region_.height) return 0;
  return data_->pixel(static_cast<int>(region_.x + cx), static_cast<int>(region_.y + cy));
}

}  // namespace vesk::platform
