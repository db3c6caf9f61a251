/*
 * Adds separator pictures to a tab bar and remembers them in lines_, so that dispose can clear
 * them along with the bar.
 */
#include "contents/pet/contents/tab/pet_tab_bar.h"

#include "platform/display/image.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::tab {

using kit = ::vesk::ui::util::gpu::util;

std::shared_ptr<platform::image> pet_tab_bar::add_line(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                       const char* in_name, double in_x, double in_y,
                                                       double in_height) {
  auto line = kit::init_img(this, in_atlas, in_name, in_x, in_y);
  ::vesk::ui::popups::popups_util::fit_placeholder(line.get(), in_atlas, 2, in_height);
  lines_.push_back(line);
  return line;
}

void pet_tab_bar::dispose() {
  // A second call returns here. The separators are cleared and the list emptied before the base
  // takes the rest of the bar down.
  if (is_disposed()) return;
  for (auto& line : lines_) line = kit::clear_img(line, false);
  lines_.clear();
  tab_list_abstract::dispose();
}

}  // namespace vesk::contents::pet::contents::tab
