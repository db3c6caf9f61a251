/*
 * Draws the shared face of the goods counters, leaving the icon texture and the number to the
 * subclass through icon() and count(). A subclass calls build() once before the first refresh(),
 * since refresh() writes to the text that build() makes. Each refresh() asks for the count anew,
 * so nothing is cached here.
 */
#include "contents/animal/animal_home/obj/goods_count.h"

#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::animal::animal_home::obj {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;

void goods_count::build(const std::shared_ptr<platform::texture>& in_bg) {
  img_bg_ = kit::init_img_using_texture(this, in_bg, 0, 0, -1, true);
  img_bg_->set_width(static_cast<float>(WIDTH));
  img_bg_->set_height(static_cast<float>(HEIGHT));
  txt_count_ = kit::init_text(this, 44, 0, WIDTH - 54, HEIGHT, 20, 0xFFFFFF, texts::font(), "right", "center");
  txt_count_->set_touchable(false);
}

bool goods_count::refresh() {
  // A missing texture leaves the icon unset, so the next refresh tries again; once made, the icon
  // is kept.
  if (!img_icon_) {
    if (auto tex = icon()) {
      img_icon_ = kit::init_img_using_texture(this, tex, 6, 4);
      img_icon_->set_width(32);
      img_icon_->set_height(32);
      img_icon_->set_touchable(false);
    }
  }
  const long long n = count();
  // A negative count is shown as 0.
  return kit::set_text(txt_count_.get(), texts::thousands(n < 0 ? 0 : n));
}

void goods_count::dispose() {
  if (is_disposed()) return;
  img_bg_ = kit::clear_img(img_bg_);
  img_icon_ = kit::clear_img(img_icon_);
  txt_count_ = kit::clear_text(txt_count_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::animal::animal_home::obj
