#pragma once
// A decoded picture as the file loader hands it out. Copies share the decoded texture
// (no pixels are copied); the pixels live as long as any copy or texture made from it
// holds them, so freeing the loader's cache never pulls them from under a requester.
#include <memory>

namespace vesk::platform {
class texture;
}

namespace vesk::common_lib::file_loader {

class loaded_bitmap {
 public:
  explicit loaded_bitmap(std::shared_ptr<platform::texture> in_texture) : texture_(std::move(in_texture)) {}
  // The decoded picture, ready to draw (the renderer uploads it on first use).
  const std::shared_ptr<platform::texture>& texture() const { return texture_; }
  bool has_pixels() const;
  int width() const;
  int height() const;

 private:
  std::shared_ptr<platform::texture> texture_;
};

using bitmap_ptr = std::shared_ptr<loaded_bitmap>;

}  // namespace vesk::common_lib::file_loader
