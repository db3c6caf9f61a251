#include "ui/stat/stat_ruby.h"

#include <any>

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/user/user_data.h"
#include "sound/sound_manager.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/shake.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::stat {

std::shared_ptr<stat_ruby> stat_ruby::create() {
  auto s = platform::make_node<stat_ruby>();
  s->construct();
  return s;
}

void stat_ruby::init() {
  init_bg();
  init_img_icon("goods/ruby", 0.6);
  init_text();
  init_btn();
}

bool stat_ruby::refresh() {
  set_text(logic::user::user_data::getInstance().ruby());
  return true;
}

void stat_ruby::onClickPlus() {
  sound::sound_manager::getInstance().play_effect(0);
  // TODO: shop_manager.show_shop(0) once the shop exists; the shop kind with its tab meanwhile.
  popup::gpu::popup_manager::getInstance().show(popup::gpu::popup_enums::POPUP_SHOP, std::any(int{0}));
}

}  // namespace vesk::ui::stat
