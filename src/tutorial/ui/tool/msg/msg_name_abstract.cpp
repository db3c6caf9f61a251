/*
 * Builds a name plate in a fixed order: create() makes the node, build() adds the picture and then
 * calls the kind's make_text(), so the name is drawn over the plate. The picture and the text
 * field may each be absent, and the code that uses them checks for that.
 */
#include "tutorial/ui/tool/msg/msg_name_abstract.h"

#include "common_lib/font/font_finder.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "ui/util/gpu/util.h"

namespace vesk::tutorial::ui::tool::msg {

using kit = vesk::ui::util::gpu::util;

namespace {
constexpr double NAME_SIZE = 20;
constexpr uint32_t NAME_COLOR = 0xFFFFFF;
}  // namespace

void msg_name_abstract::build(const std::shared_ptr<platform::texture>& in_texture) {
  set_touchable(false);
  if (in_texture) {
    img_bg_ = kit::init_img_using_texture(this, in_texture);
    if (img_bg_) {
      img_bg_->set_touchable(false);
      if (in_texture->is_placeholder()) {
        img_bg_->set_width(static_cast<float>(PLATE_WIDTH));
        img_bg_->set_height(static_cast<float>(PLATE_HEIGHT));
      }
    }
  }
  // This virtual call needs a finished object: build() runs after construction, while a call from
  // the base constructor could not reach the derived version.
  make_text();
  if (txt_) txt_->set_touchable(false);
}

void msg_name_abstract::set_text(const std::string& in_name) {
  if (txt_) kit::set_text(txt_.get(), in_name);
}

std::string msg_name_abstract::text() const { return txt_ ? txt_->text() : std::string(); }

void msg_name_abstract::dispose() {
  img_bg_ = kit::clear_img(img_bg_, false);
  txt_ = kit::clear_text(txt_);
  display_object_container::dispose();
}

std::shared_ptr<msg_name_left> msg_name_left::create(const std::shared_ptr<platform::texture>& in_texture) {
  auto p = platform::make_node<msg_name_left>();
  p->build(in_texture);
  return p;
}

void msg_name_left::make_text() {
  txt_ = kit::init_text(this, 95, 5, 127, 34, NAME_SIZE, NAME_COLOR,
                        common_lib::font::font_finder::getInstance().normal_font(), "left", "center");
}

std::shared_ptr<msg_name_right> msg_name_right::create(const std::shared_ptr<platform::texture>& in_texture) {
  auto p = platform::make_node<msg_name_right>();
  p->build(in_texture);
  if (p->img_bg_) {
    // Mirrored in place: flipped, then moved right by its own width.
    const float w = p->img_bg_->width();
    // Only the picture is flipped, so the name stays readable. A plate 230 wide at x 0 would cover
    // -230 to 0 after the flip; moving it by 230 brings it back to 0 to 230.
    p->img_bg_->set_scale_x(-p->img_bg_->scale_x());
    p->img_bg_->set_x(p->img_bg_->x() + w);
  }
  return p;
}

void msg_name_right::make_text() {
  // Right-aligned, so names end at x 111 whatever their length.
  txt_ = kit::init_text(this, 0, 5, 111, 34, NAME_SIZE, NAME_COLOR,
                        common_lib::font::font_finder::getInstance().normal_font(), "right", "center");
}

}  // namespace vesk::tutorial::ui::tool::msg
