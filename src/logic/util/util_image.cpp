/*
 * Builds a new colour matrix filter from GRAY_MATRIX on each call and sets it on the given display
 * object, so pictures greyed here do not share one.
 */
#include "logic/util/util_image.h"

#include "platform/display/color_matrix_filter.h"
#include "platform/display/display_object.h"

namespace vesk::logic::util {

std::shared_ptr<platform::color_matrix_filter> util_image::make_gray_filter_gpu() {
  auto f = std::make_shared<platform::color_matrix_filter>();
  f->set_matrix(GRAY_MATRIX);
  return f;
}

bool util_image::set_gray_filter(platform::display_object* in_bitmap) {
  if (!in_bitmap) return false;
  in_bitmap->set_filter(make_gray_filter_gpu());
  return true;
}

}  // namespace vesk::logic::util
