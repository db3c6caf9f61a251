#pragma once
// Names of the pictures compiled into the program (made by platform::texture::from_embedded).
namespace vesk::common_lib::image {

class embed_image_name {
 public:
  // A plain white picture that screens stretch and tint.
  static constexpr const char* bg_white = "bg_white";
};

}  // namespace vesk::common_lib::image
