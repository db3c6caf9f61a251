/*
 * Builds a tab button whose two states share one picture, so the picture itself does not tell them
 * apart. create hands the texture to construct and then fits the placeholder to the tab's size;
 * init_text lays the caption over the same area.
 */
#include "contents/pet/contents/manage/tab/tab_item.h"

#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::manage::tab {

using kit = ::vesk::ui::util::gpu::util;

std::shared_ptr<tab_item> tab_item::create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                           const std::string& in_caption) {
  auto out = platform::make_node<tab_item>(in_type);
  auto tex = in_atlas ? in_atlas->get_texture("manage/tab") : nullptr;
  out->construct(in_atlas, tex, tex, in_caption);
  ::vesk::ui::popups::popups_util::fit_placeholder(out->btn_.get(), in_atlas, WIDTH, HEIGHT);
  return out;
}

void tab_item::init_text(const std::string& in_caption) {
  txt_ = kit::init_text(this, 0, 0, WIDTH, HEIGHT, 18, txt_color_normal_, ::vesk::ui::popups::popups_util::font(),
                        "center", "center");
  // The caption spans the whole tab, so it is kept out of touch handling and cannot take a tap
  // meant for the button.
  txt_->set_touchable(false);
  kit::set_text(txt_.get(), in_caption);
}

}  // namespace vesk::contents::pet::contents::manage::tab
