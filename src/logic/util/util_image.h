#pragma once
// The grey filter that screens lay over locked or unavailable pictures.
#include <array>
#include <memory>

namespace vesk::platform {
class color_matrix_filter;
class display_object;
}  // namespace vesk::platform

namespace vesk::logic::util {

class util_image {
 public:
  // Each colour channel becomes the same weighted grey; alpha is kept.
  static constexpr std::array<float, 20> GRAY_MATRIX = {0.2225f, 0.7169f, 0.0606f, 0, 0,  //
                                                        0.2225f, 0.7169f, 0.0606f, 0, 0,  //
                                                        0.2225f, 0.7169f, 0.0606f, 0, 0,  //
                                                        0,       0,       0,       1, 0};
  static std::shared_ptr<platform::color_matrix_filter> make_gray_filter_gpu();
  // False without a picture; else replaces its filter with the grey one. The desktop
  // has one display tree, so this is the same filter on the same kind of node.
  static bool set_gray_filter(platform::display_object* in_bitmap);
};

}  // namespace vesk::logic::util
