/*
 * Builds a tab from its two textures and a caption, and gives type 0 alone a badge. refresh reads
 * the event manager anew and then updates the badge, so create calls it once as soon as the badge
 * exists.
 */
#include "contents/event/ui/event_home/tab/tab_item.h"

#include "contents/event/logic/event_manager.h"
#include "platform/display/button.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/alarm.h"
#include "ui/popups/popups_util.h"

namespace vesk::contents::event::ui::event_home::tab {

std::shared_ptr<tab_item> tab_item::create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                           const std::string& in_caption) {
  auto out = platform::make_node<tab_item>(in_type);
  auto tex = in_atlas ? in_atlas->get_texture("tab/tab") : nullptr;
  auto tex_on = in_atlas ? in_atlas->get_texture("tab/tab_on") : nullptr;
  out->construct(in_atlas, tex, tex_on, in_caption);
  ::vesk::ui::popups::popups_util::fit_placeholder(out->btn_.get(), in_atlas, WIDTH, HEIGHT);
  if (in_type == 0) {
    // The badge starts at x 164 of the 200 wide tab and 10 above its top. One wider than 32 is
    // scaled down: a width of 64 gives 0.5.
    out->init_alarm(WIDTH - 36, -10);
    // Without the art the badge's stand-in box is drawn at the badge's own size.
    if (const auto& badge = out->badge(); badge && badge->width() > BADGE_SIZE)
      badge->set_scale(static_cast<float>(BADGE_SIZE / badge->width()));
    out->refresh();
  }
  return out;
}

void tab_item::init_text(const std::string& in_caption) {
  init_centred_caption(in_caption, WIDTH, HEIGHT, 22, ::vesk::ui::popups::popups_util::font());
}

bool tab_item::refresh() {
  // False tells the caller that this tab has no badge to update.
  if (type() != 0 || !alarm_) return false;
  is_alarm_enable_ = logic::event_manager::getInstance().has_event();
  check_show_alarm();
  return true;
}

}  // namespace vesk::contents::event::ui::event_home::tab
