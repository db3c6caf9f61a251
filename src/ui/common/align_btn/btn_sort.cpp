#include "ui/common/align_btn/btn_sort.h"

#include "logic/align/align_enum.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/placeholder.h"
#include "platform/display/texture.h"
#include "ui/common/stand_in_caption.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common::align_btn {

using kit = util::gpu::util;

std::shared_ptr<btn_sort> btn_sort::create(const std::shared_ptr<platform::texture>& in_texture) {
  auto b = platform::make_node<btn_sort>();
  b->build(in_texture);
  return b;
}

void btn_sort::build(const std::shared_ptr<platform::texture>& in_texture) {
  std::weak_ptr<display_object> weak = weak_from_this();
  auto face = in_texture;
  const bool stand_in = face && face->is_placeholder();
  // A stand-in takes the art's size, as high as the sort kind's button beside it.
  if (stand_in) face = platform::placeholder::make_texture(face->name(), STAND_IN_W, STAND_IN_H);
  btn_ = kit::init_btn_using_texture(
      this, face, nullptr, platform::weak_call(weak, [this](auto&, const platform::common_event&) { toggle(); }), 0, 0,
      true);
  if (btn_) btn_->set_scale_when_down(1);
  // The arrow of the art; it turns over with the button for the ascending order.
  if (stand_in) ui::common::stand_in_caption::add(btn_.get(), "\u25BC", 22);
}

void btn_sort::set_type(int in_type) {
  type_ = in_type;
  if (!btn_) return;
  if (type_ == static_cast<int>(logic::align::align_enum::TYPE_ASC)) {
    // Upside down, moved down by its own height so it keeps its place.
    btn_->set_scale_y(-1);
    btn_->set_y(btn_->height());
  } else {
    btn_->set_scale_y(1);
    btn_->set_y(0);
  }
}

void btn_sort::toggle() {
  set_type(type_ == static_cast<int>(logic::align::align_enum::TYPE_DESC)
               ? static_cast<int>(logic::align::align_enum::TYPE_ASC)
               : static_cast<int>(logic::align::align_enum::TYPE_DESC));
  dispatch_event_with(EVENT_REFRESH, type_);
}

void btn_sort::dispose() {
  if (is_disposed()) return;
  btn_ = kit::clear_btn(btn_);
  display_object_container::dispose();
}

}  // namespace vesk::ui::common::align_btn
