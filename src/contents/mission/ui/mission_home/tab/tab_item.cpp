#include "contents/mission/ui/mission_home/tab/tab_item.h"

#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::mission::ui::mission_home::tab {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<tab_item> tab_item::create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                           const std::string& in_caption, badge_reader in_badge) {
  auto out = platform::make_node<tab_item>(in_type, in_badge);
  out->build(in_atlas, in_caption);
  if (in_badge) {
    out->init_alarm(WIDTH - 24, -8);
    (void)out->refresh();
  }
  return out;
}

bool tab_item::refresh() {
  if (!badge_) return tab_btn_abstract::refresh();
  is_alarm_enable_ = badge_();
  return check_show_alarm();
}

void tab_item::build(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_caption) {
  auto tex = in_atlas ? in_atlas->get_texture("tab/btn_tab_20") : nullptr;
  construct(in_atlas, tex, tex, in_caption);
  texts::fit_placeholder(btn_.get(), in_atlas, WIDTH, HEIGHT);
  if (btn_) {
    // Drawn by its caption alone; the touch area stands 20 units above the caption.
    btn_->set_alpha(0);
    btn_->set_y(-20);
    if (btn_->height() < HEIGHT + 20) btn_->set_height(static_cast<float>(HEIGHT + 20));
  }
}

void tab_item::init_text(const std::string& in_caption) {
  txt_ = kit::init_text(this, 0, 0, WIDTH, HEIGHT, 20, txt_color_normal_, texts::font(), "center", "center");
  txt_->set_touchable(false);
  kit::set_text(txt_.get(), in_caption);
  place_check_beside_caption();
}

void tab_item::place_check_beside_caption() {
  if (!img_check_ || !txt_ || txt_->text().empty()) return;
  // The mark stands just left of the caption's letters; a caption too wide to leave it
  // room moves right by what is missing, so the mark never covers a letter.
  constexpr double GAP = 1;
  const double letters_x = txt_->x() + txt_->text_bounds().x;
  double x = letters_x - img_check_->width() - GAP;
  if (x < 0) {
    txt_->set_x(static_cast<float>(txt_->x() - x));
    x = 0;
  }
  img_check_->set_x(static_cast<float>(x));
}

void tab_item::init_img_check(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // The stand-in mark is a dot of its own size, so that it fits beside the widest caption.
  constexpr double STAND_IN_CHECK = 12;
  img_check_ =
      texts::init_fitted(this, in_atlas, "tab/check", 6, (HEIGHT - STAND_IN_CHECK) / 2, STAND_IN_CHECK, STAND_IN_CHECK);
  if (img_check_) img_check_->set_touchable(false);
}

void tab_item::onClick() {
  constexpr int TUTORIAL_MISSION = 8;
  // The new page is showing (and listening) before the tutorial asks for its control.
  tab_btn_abstract::onClick();
  (void)::vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_MISSION, TUTORIAL_MISSION);
}

}  // namespace vesk::contents::mission::ui::mission_home::tab
