/*
 * Makes one tab from its style: the folder selects the pictures, the sizes fit both the button and
 * the caption, and the tutorial pair is used on each tap. Creation has two steps, because the
 * style must be stored before build reads it.
 */
#include "ui/common/tab/manage_tab.h"

#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "platform/display/button.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"

namespace vesk::ui::common::tab {

std::shared_ptr<manage_tab> manage_tab::create(unsigned in_type, style in_style,
                                               const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                               const std::string& in_caption) {
  auto out = platform::make_node<manage_tab>(in_type, std::move(in_style));
  out->build(in_atlas, in_caption);
  return out;
}

void manage_tab::build(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_caption) {
  auto tex = in_atlas ? in_atlas->get_texture(style_.folder + "tab") : nullptr;
  auto on = in_atlas ? in_atlas->get_texture(style_.folder + "tab_on") : nullptr;
  // Without a selected picture the normal one serves both states.
  construct(in_atlas, tex, on ? on : tex, in_caption);
  // Must follow construct, since it works on the finished button.
  popups::popups_util::fit_placeholder(btn_.get(), in_atlas, style_.width, style_.height);
}

void manage_tab::init_text(const std::string& in_caption) {
  init_centred_caption(in_caption, style_.width, style_.height, style_.caption_size, popups::popups_util::font());
}

// The base handles the tap before the tutorial moves on, and click() takes this same path.
void manage_tab::onClick() {
  tab_btn_abstract::onClick();
  (void)logic::services::tutorial().next_step_if_playing(style_.tutorial_from, style_.tutorial_to);
}

}  // namespace vesk::ui::common::tab
