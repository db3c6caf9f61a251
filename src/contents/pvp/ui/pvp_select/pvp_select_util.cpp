/*
 * Thin wrappers over the shared text and drawing helpers, so that the window's parts get their
 * wording, pictures and coloured titles in one way; nothing is kept between calls.
 */
#include "contents/pvp/ui/pvp_select/pvp_select_util.h"

#include "platform/display/image.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_select {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

const std::string& pvp_select_util::text(uint32_t in_key) { return texts::text(in_key); }

std::shared_ptr<platform::image> pvp_select_util::img(platform::display_object_container* in_parent,
                                                      const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                      const std::string& in_name, double in_x, double in_y,
                                                      double in_width, double in_height) {
  auto out = kit::init_img(in_parent, in_atlas, in_name, in_x, in_y);
  texts::fit_placeholder(out.get(), in_atlas, in_width, in_height);
  // A missing picture leaves the pointer null, and the caller then gets that null back.
  if (out) out->set_touchable(false);
  return out;
}

// in_rgb is the bare hex digits, as in "FF6644"; the '#' belongs to the markup, not to the
// argument.
std::string pvp_select_util::color(const std::string& in_text, const std::string& in_rgb) {
  return kit::str_html_text(in_text, in_rgb);
}

}  // namespace vesk::contents::pvp::ui::pvp_select
