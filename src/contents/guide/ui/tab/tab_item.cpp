/*
 * Builds one guide tab as three layers: a stretched transparent button that takes the touches, a
 * caption across the full width and a small check mark at the left. The factory sizes the button
 * after construct, while the two init overrides place the caption and the mark.
 */
#include "contents/guide/ui/tab/tab_item.h"

#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::guide::ui::tab {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<tab_item> tab_item::create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                           const std::string& in_caption, double in_width) {
  // The width goes in through the constructor because init_text needs width_ to centre the
  // caption.
  auto out = platform::make_node<tab_item>(in_type, in_width);
  auto tex = in_atlas ? in_atlas->get_texture("tab/btn_tab_20") : nullptr;
  // Both texture arguments are the same picture, null without an atlas.
  out->construct(in_atlas, tex, tex, in_caption);
  if (out->btn_) {
    // Stretched over the tab and drawn by its caption only.
    out->btn_->set_width(static_cast<float>(in_width));
    out->btn_->set_height(static_cast<float>(HEIGHT));
    out->btn_->set_alpha(0);
  }
  return out;
}

void tab_item::init_text(const std::string& in_caption) {
  txt_ = kit::init_text(this, 0, 0, width_, HEIGHT, 20, txt_color_normal_, texts::font(), "center", "center");
  // The caption covers the whole tab, so it must let touches through to the button.
  txt_->set_touchable(false);
  kit::set_text(txt_.get(), in_caption);
}

void tab_item::init_img_check(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // (50 - 20) / 2 = 15 centres the 20 high mark vertically.
  img_check_ = texts::init_fitted(this, in_atlas, "tab/check", 4, (HEIGHT - 20) / 2, 20, 20);
  if (img_check_) img_check_->set_touchable(false);
}

}  // namespace vesk::contents::guide::ui::tab
