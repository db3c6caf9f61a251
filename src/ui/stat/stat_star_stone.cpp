#include "ui/stat/stat_star_stone.h"

#include <any>

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/user/user_data.h"
#include "platform/display/image.h"
#include "sound/sound_manager.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/shake.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::stat {

std::shared_ptr<stat_star_stone> stat_star_stone::create() {
  auto s = platform::make_node<stat_star_stone>();
  s->construct();
  return s;
}

void stat_star_stone::init() {
  init_bg();
  init_img_icon("goods/star_stone", 0.6);
  init_text();
  init_btn();
  if (img_icon_) {
    shake_ = util::gpu::shake::create(img_icon_, 5, 0.2);
    add_child(shake_);
    shake_listener_ =
        platform::listen(logic::game::game_manager::getInstance(), logic::game::game_enum::EVENT_STAT_STAR_STONE_SHAKE,
                         [this](const platform::common_event&) {
                           if (shake_) shake_->play();
                         });
  }
}

bool stat_star_stone::refresh() {
  set_text(logic::user::user_data::getInstance().star_stone());
  return true;
}

void stat_star_stone::onClickPlus() {
  sound::sound_manager::getInstance().play_effect(0);
  // TODO: shop_manager.show_shop(1) once the shop exists; the shop kind with its tab meanwhile.
  popup::gpu::popup_manager::getInstance().show(popup::gpu::popup_enums::POPUP_SHOP, std::any(int{1}));
}

void stat_star_stone::dispose() {
  if (is_disposed()) return;
  shake_listener_.reset();
  shake_ = util::gpu::util::clear_sprite(shake_);
  stat_abstract::dispose();
}

}  // namespace vesk::ui::stat
