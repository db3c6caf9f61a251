/*
 * Stacks a title, a picture and a cost text on one inner button and passes its click on as
 * EVENT_CLICK from the container, so listeners attach to the container instead of the button. The
 * static create() makes the node and then runs init(), which builds the children once. After that
 * set_info() changes only the picture and the cost, and it relies on init() having filled both
 * members. dispose() releases the children before the base container.
 */
#include "contents/animal/animal_home/card/levelup/obj/btn_level_up.h"

#include "logic/lang/lang_enum.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/common/pic/pic.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::animal::animal_home::card::levelup::obj {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;

namespace {
constexpr double LEVEL_UP_BTN_WIDTH = 200;
constexpr double LEVEL_UP_BTN_HEIGHT = 80;
constexpr double ICON = 30;
}  // namespace

std::shared_ptr<btn_level_up> btn_level_up::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<btn_level_up>();
  out->init(in_atlas);
  return out;
}

void btn_level_up::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // shared_from_this() needs a shared owner to exist already, which is why this work sits in
  // init(), called after make_node, and not in the constructor.
  auto self = std::static_pointer_cast<btn_level_up>(shared_from_this());
  btn_ = kit::init_btn(
      this, in_atlas, "card/btn_levelup", "",
      platform::weak_call(self, [](btn_level_up& in_self,
                                   const platform::common_event&) { (void)in_self.dispatch_event_with(EVENT_CLICK); }),
      0, 0, true);
  texts::fit_placeholder(btn_.get(), in_atlas, LEVEL_UP_BTN_WIDTH, LEVEL_UP_BTN_HEIGHT);
  txt_title_ = kit::init_text(this, 0, 4, LEVEL_UP_BTN_WIDTH, 30, 20, 0xFFFFFF, texts::font(), "center", "center");
  kit::set_text(txt_title_.get(), texts::text(vesk::logic::lang::lang_enum::LEVELUP));
  pic_ = vesk::ui::common::pic::pic::create();
  pic_->set_pic_width(ICON);
  pic_->set_pic_height(ICON);
  pic_->set_position(50, 40);
  add_child(pic_);
  // The text starts 6 px right of the icon, at 50 + 30 + 6 = 86, and is 200 - 96 = 104 wide, so it
  // ends at 190, 10 px inside the button's right edge.
  txt_cost_ = kit::init_text(this, 50 + ICON + 6, 40, LEVEL_UP_BTN_WIDTH - 96, ICON, 20, 0xFFFFFF, texts::font(),
                             "left", "center");
  // These parts lie over the button, so they give up touches to let a tap on the caption, picture
  // or cost reach it.
  for (auto* part :
       {static_cast<platform::display_object*>(txt_title_.get()), static_cast<platform::display_object*>(pic_.get()),
        static_cast<platform::display_object*>(txt_cost_.get())})
    if (part) part->set_touchable(false);
}

// The result is that of the cost text alone; the picture's result is dropped.
bool btn_level_up::set_info(const std::string& in_pic_path, int in_cost) {
  (void)pic_->set_pic_using_url("", in_pic_path);
  return kit::set_text(txt_cost_.get(), texts::thousands(in_cost));
}

void btn_level_up::dispose() {
  if (is_disposed()) return;
  btn_ = kit::clear_btn(btn_);
  txt_title_ = kit::clear_text(txt_title_);
  if (pic_) pic_->dispose();
  pic_.reset();
  txt_cost_ = kit::clear_text(txt_cost_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::animal::animal_home::card::levelup::obj
