/*
 * Builds a price tag from a textured button with a caption, a picture and a number laid over it.
 * The button's tap is sent on as EVENT_CLICK from the container, so an owner listens to the
 * container and not to the inner button. Caption and price are filled separately, by set_text and
 * set_info, in either order.
 */
#include "contents/equipment/ui/equipment_manage/deck_detail/btn_make.h"

#include <cmath>
#include <initializer_list>

#include "logic/services/shop_service.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::equipment_manage::deck_detail {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
constexpr double ICON = 26;
}

std::shared_ptr<btn_make> btn_make::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                           const std::string& in_texture) {
  auto out = platform::make_node<btn_make>();
  // The button belongs to this node, so its callback holds the node weakly; a shared pointer here
  // would be a cycle that keeps both alive.
  std::weak_ptr<btn_make> weak = out;
  out->btn_ = kit::init_btn(out.get(), in_atlas, in_texture, "", [weak](const platform::common_event&) {
    if (auto self = weak.lock(); self && !self->is_disposed()) (void)self->dispatch_event_with(EVENT_CLICK);
  });
  texts::fit_placeholder(out->btn_.get(), in_atlas, WIDTH, HEIGHT);
  out->txt_caption_ = kit::init_text(out.get(), 0, 4, WIDTH, 28, 17, 0xFFFFFF, texts::font(), "center", "center");
  out->img_goods_ = platform::image::create(nullptr);
  out->img_goods_->set_position(40, 34);
  out->img_goods_->set_visible(false);
  out->add_child(out->img_goods_);
  // The price starts at 40 + 26 + 4 = 70, just right of the picture, and is 90 wide, so it ends 10
  // short of the right edge.
  out->txt_value_ =
      kit::init_text(out.get(), 40 + ICON + 4, 32, WIDTH - 80, 28, 17, 0xFFFFFF, texts::font(), "left", "center");
  // These parts lie over the button; left touchable, they could take the taps meant for it.
  for (auto* part : std::initializer_list<platform::display_object*>{out->txt_caption_.get(), out->txt_value_.get(),
                                                                     out->img_goods_.get()})
    if (part) part->set_touchable(false);
  return out;
}

void btn_make::set_info(int32_t in_pay_type, double in_value) {
  pay_type_ = in_pay_type;
  if (img_goods_) {
    // A pay type without a texture hides the picture, so that the currency of an earlier call does
    // not stay beside the new price.
    auto tex = ::vesk::logic::services::shop().get_goods_tex(in_pay_type);
    img_goods_->set_texture(tex);
    img_goods_->set_visible(tex != nullptr);
    if (tex) {
      img_goods_->set_width(static_cast<float>(ICON));
      img_goods_->set_height(static_cast<float>(ICON));
    }
  }
  // Rounds to the nearest whole number, halves away from zero: 1234.5 shows as 1235.
  kit::set_text(txt_value_.get(), std::to_string(static_cast<long long>(std::llround(in_value))));
}

void btn_make::set_text(const std::string& in_caption) { kit::set_text(txt_caption_.get(), in_caption); }

void btn_make::dispose() {
  if (is_disposed()) return;
  btn_ = kit::clear_btn(btn_);
  img_goods_ = kit::clear_img(img_goods_);
  txt_caption_ = kit::clear_text(txt_caption_);
  txt_value_ = kit::clear_text(txt_value_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::equipment_manage::deck_detail
