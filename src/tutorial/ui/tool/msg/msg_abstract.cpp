#include "tutorial/ui/tool/msg/msg_abstract.h"

#include "common_lib/font/font_finder.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"
#include "tutorial/ui/tool/msg/msg_name_abstract.h"
#include "ui/common/pic/pic.h"
#include "ui/util/gpu/util.h"

namespace vesk::tutorial::ui::tool::msg {

using kit = vesk::ui::util::gpu::util;

namespace {
constexpr double PIC_Y = -13;
constexpr double NAME_Y = 83;
constexpr double TEXT_HEIGHT = 124;
// The left box's text keeps to the rows above its name plate, which runs out from under
// the picture towards the text.
constexpr double LEFT_TEXT_HEIGHT = NAME_Y - 2;
constexpr double TEXT_SIZE = 26;
constexpr float TEXT_LEADING = 6;
constexpr const char* PIC_CATEGORY = "tutorial";
}  // namespace

void msg_abstract::build(const std::shared_ptr<platform::texture_atlas>& in_atlas, const layout& in_layout) {
  set_touchable(false);
  set_visible(false);
  if (!in_atlas) return;
  if (in_atlas->get_texture("msg_bg")) {
    img_bg_ = kit::init_img(this, in_atlas, "msg_bg");
    if (img_bg_ && img_bg_->get_texture() && img_bg_->get_texture()->is_placeholder()) {
      img_bg_->set_width(static_cast<float>(BOX_WIDTH));
      img_bg_->set_height(static_cast<float>(BOX_HEIGHT));
    }
  }
  if (auto plate = in_atlas->get_texture("name_bg")) {
    if (in_layout.right)
      name_ = msg_name_right::create(plate);
    else
      name_ = msg_name_left::create(plate);
    name_->set_position(static_cast<float>(in_layout.name_x), static_cast<float>(NAME_Y));
    add_child(name_);
  }
  pic_ = vesk::ui::common::pic::pic::create();
  pic_->set_pic_width(PIC_WIDTH);
  pic_->set_pic_height(PIC_HEIGHT);
  pic_->set_touchable(false);
  pic_->set_position(static_cast<float>(in_layout.pic_x), static_cast<float>(PIC_Y));
  add_child(pic_);
  // The text stands beside the picture and never over its name plate: a second line would
  // otherwise cover the speaker's name.
  txt_ =
      kit::init_text(this, in_layout.text_x, in_layout.text_y, in_layout.text_width, in_layout.text_height, TEXT_SIZE,
                     0xFFFFFF, common_lib::font::font_finder::getInstance().normal_font(), "left", "center", true);
  if (txt_) {
    txt_->set_leading(TEXT_LEADING);
    txt_->set_touchable(false);
  }
  if (in_atlas->get_texture("tip")) {
    img_tip_ = kit::init_img(this, in_atlas, "tip");
    if (img_tip_) {
      img_tip_->set_position(static_cast<float>(in_layout.tip_x), static_cast<float>(in_layout.tip_y));
      img_tip_->set_touchable(false);
      img_tip_->set_visible(false);
    }
  }
}

bool msg_abstract::set_info(const std::string& in_text, const std::string& in_name, const std::string& in_pic_url,
                            bool in_is_tip) {
  if (txt_) kit::set_text(txt_.get(), in_text);
  if (name_) name_->set_text(in_name);
  if (pic_ && !in_pic_url.empty()) pic_->set_pic_using_url(PIC_CATEGORY, in_pic_url);
  if (img_tip_) img_tip_->set_visible(in_is_tip);
  return true;
}

void msg_abstract::show() {
  if (!visible()) set_visible(true);
}

void msg_abstract::hide() {
  if (visible()) set_visible(false);
}

void msg_abstract::dispose() {
  img_bg_ = kit::clear_img(img_bg_, false);
  name_ = kit::clear_sprite(name_);
  pic_ = kit::clear_sprite(pic_);
  txt_ = kit::clear_text(txt_);
  img_tip_ = kit::clear_img(img_tip_, false);
  display_object_container::dispose();
}

std::shared_ptr<msg_left> msg_left::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto box = platform::make_node<msg_left>();
  // Picture at the left end, text right of the picture and its name plate's start, 680 px
  // wide, and above the plate's end, tip mark at the upper right corner.
  box->build(in_atlas, {-31, 33, 251, 2, 680, LEFT_TEXT_HEIGHT, 891, -9, false});
  return box;
}

std::shared_ptr<msg_right> msg_right::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto box = platform::make_node<msg_right>();
  // Picture at the right end, text left of it and its name plate, tip mark at the upper
  // left corner.
  box->build(in_atlas, {845, 724, 70, 1, 628, TEXT_HEIGHT, 1, -14, true});
  return box;
}

}  // namespace vesk::tutorial::ui::tool::msg
