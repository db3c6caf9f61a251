/*
 * Builds one tab in two steps: create makes the node with its type, then construct takes the
 * atlas, one texture used twice and the caption. The two overrides supply what the player sees,
 * the caption and the check mark, laid out side by side.
 */
#include "contents/animal/animal_home/tab/tab_item.h"

#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::animal::animal_home::tab {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<tab_item> tab_item::create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                           const std::string& in_caption) {
  auto out = platform::make_node<tab_item>(in_type);
  auto tex = in_atlas ? in_atlas->get_texture("tab/btn_tab_20") : nullptr;
  out->construct(in_atlas, tex, tex, in_caption);
  texts::fit_placeholder(out->btn_.get(), in_atlas, WIDTH, HEIGHT);
  // Drawn by its caption and check mark only.
  if (out->btn_) out->btn_->set_alpha(0);
  return out;
}

void tab_item::init_text(const std::string& in_caption) {
  // The caption starts at x 26, past the 22 wide check mark and a gap of 4, and keeps the
  // remaining 125 - 26 = 99.
  txt_ = kit::init_text(this, 26, 0, WIDTH - 26, HEIGHT, 20, txt_color_normal_, texts::font(), "left", "center");
  txt_->set_touchable(false);
  kit::set_text(txt_.get(), in_caption);
}

void tab_item::init_img_check(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // Centred vertically: (50 - 22) / 2 puts the mark 14 below the top.
  img_check_ = texts::init_fitted(this, in_atlas, "tab/check", 0, (HEIGHT - 22) / 2, 22, 22);
  if (img_check_) img_check_->set_touchable(false);
}

}  // namespace vesk::contents::animal::animal_home::tab
