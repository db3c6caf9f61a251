#include "stages/dungeon_bolteron/stage_dungeon_bolteron.h"

#include "common_lib/image/image_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "logic/enums.h"
#include "logic/lang/lang_enum.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "stages/dungeon_bolteron/brain.h"
#include "stages/dungeon_bolteron/controller.h"
#include "stages/dungeon_bolteron/game_data.h"
#include "stages/dungeon_bolteron/game_ui/hud/obj/goods_soul_stone.h"
#include "stages/ingame_abstract/scene/ui_scene.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::stages::dungeon_bolteron {

dungeon_bolteron::brain* stage_dungeon_bolteron::brain() const {
  return dynamic_cast<dungeon_bolteron::brain*>(brain_abstract());
}

dungeon_bolteron::game_data* stage_dungeon_bolteron::game_data() const {
  return dynamic_cast<dungeon_bolteron::game_data*>(game_data_abstract());
}

bool stage_dungeon_bolteron::init_brain() {
  set_brain(std::make_shared<dungeon_bolteron::brain>(this));
  return true;
}

bool stage_dungeon_bolteron::init_controller() {
  set_controller(std::make_shared<dungeon_bolteron::controller>(this));
  return true;
}

bool stage_dungeon_bolteron::init_contents() {
  if (!stage_dungeon_normal_abstract::init_contents()) return false;
  auto* ui = ui_scene();
  if (!ui) return true;
  using kit = ::vesk::ui::util::gpu::util;
  goods_soul_stone_ = game_ui::hud::obj::goods_soul_stone::create();
  goods_soul_stone_->set_position(303, 59);
  ui->add_child(goods_soul_stone_);
  auto tex = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_INGAME, "hud/btn_return");
  if (tex && tex->is_placeholder()) tex = platform::placeholder::make_texture("hud/btn_return", 74, 74);
  if (tex) {
    btn_return_ = kit::init_text_btn(
        ui, tex, nullptr, true,
        [](const platform::common_event&) {
          (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show(
              common_lib::popup::popup_enums::POPUP_DUNGEON_BOLTERON_RETURN);
        },
        ::vesk::ui::popups::popups_util::text(logic::lang::lang_enum::DUNGEON_BOLTERON_RETURN),
        logic::enums::WIDTH - 160, 107, -11, 69, 96, 28, 16, 0xFFFFFF);
    btn_return_->set_text_halign("center");
  }
  return true;
}

void stage_dungeon_bolteron::dispose() {
  goods_soul_stone_.reset();
  btn_return_.reset();
  stage_dungeon_normal_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_bolteron
