/*
 * Builds the two halves of a picker panel: buttons that turn a tap into an event on the panel
 * itself, and a list column whose concrete list comes from a maker supplied by the subclass. The
 * stage listens on the panel for the buttons, while list picks bypass it because rows send theirs
 * on the game hub. The list is built on the first init_list call and let go in dispose.
 */
#include "stages/test/controller/controller_abstract.h"

#include <functional>
#include <nlohmann/json.hpp>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/enums.h"
#include "platform/core/weak_call.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/gpu/list/list.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::stages::test::controller {

using kit = ui::util::gpu::util;

controller_abstract::~controller_abstract() = default;

// Static because the picker rows and the stage's battle button use the same picture without having
// a panel at hand.
std::shared_ptr<platform::texture> controller_abstract::btn_texture() {
  auto tex = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_COMMON, "btn/btn_buy");
  return tex ? tex
             : platform::placeholder::make_texture("btn/btn_buy", static_cast<int>(BTN_WIDTH),
                                                   static_cast<int>(BTN_HEIGHT));
}

bool controller_abstract::init_btn(const char* in_caption, const char* in_event, double in_x, double in_y) {
  // shared_from_this needs an owner, so buttons cannot be made in the constructor. The weak
  // pointer keeps a child's handler from holding its own panel alive.
  std::weak_ptr<controller_abstract> weak = std::static_pointer_cast<controller_abstract>(shared_from_this());
  const std::string event = in_event;
  auto btn =
      kit::init_text_btn(this, btn_texture(), nullptr, true,
                         platform::weak_call(weak,
                                             [event](controller_abstract& in_self, const platform::common_event&) {
                                               in_self.dispatch_event_with(event, nlohmann::json::object());
                                             }),
                         in_caption, in_x, in_y, 0, 0, BTN_WIDTH, BTN_HEIGHT, 20, 0xFFFFFF);
  if (!btn) return false;
  if (const auto& caption = btn->caption()) caption->set_outline(1, 0x000000);
  return true;
}

bool controller_abstract::init_btn_idle(double in_x, double in_y) { return init_btn("대기", EVENT_IDLE, in_x, in_y); }
bool controller_abstract::init_btn_attack(double in_x, double in_y) {
  return init_btn("공격", EVENT_ATTACK, in_x, in_y);
}
bool controller_abstract::init_btn_skill(double in_x, double in_y) { return init_btn("스킬", EVENT_SKILL, in_x, in_y); }
bool controller_abstract::init_btn_hurt(double in_x, double in_y) { return init_btn("맞음", EVENT_HURT, in_x, in_y); }

void controller_abstract::init_btns(double in_x) {
  // From x 10 the buttons land at 10, 85, 160 and 235; at 70 wide they leave 5 px between
  // neighbours.
  const double y = logic::enums::HEIGHT - BTN_FROM_BOTTOM;
  init_btn_idle(in_x, y);
  init_btn_attack(in_x + BTN_GAP, y);
  init_btn_skill(in_x + BTN_GAP * 2, y);
  init_btn_hurt(in_x + BTN_GAP * 3, y);
}

bool controller_abstract::init_list_with(
    const std::function<std::shared_ptr<ui::gpu::list::list>(
        ui::common::list_obj*, std::shared_ptr<platform::display_object_container>)>& in_make) {
  if (!list_obj_) {
    list_obj_ = ui::common::list_obj::create();
    list_obj_->set_position(0, 0);
    add_child(list_obj_);
    auto viewport = kit::make_list_bg(list_obj_.get(), 0, 0, LIST_WIDTH, logic::enums::HEIGHT - LIST_FROM_BOTTOM);
    // The maker needs the owner and viewport made above, and the scroll decorator below wraps the
    // list returned here.
    auto made = in_make(list_obj_.get(), viewport);
    list_obj_->set_list(made);
    list_obj_->set_scroll(std::make_shared<ui::gpu::decorator::scrollv_decorator>(made));
    list_obj_->make_list(nullptr);
    if (made) made->refresh();
  }
  // Guarded apart from the build, so a repeated init_list call does not register touches twice.
  if (!did_add_list_event_) {
    did_add_list_event_ = true;
    list_obj_->add_event();
  }
  return true;
}

void controller_abstract::dispose() {
  if (list_obj_) list_obj_->dispose();
  list_obj_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::stages::test::controller
