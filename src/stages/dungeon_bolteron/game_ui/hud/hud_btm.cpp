/*
 * Builds the bar by running the base's button builders and two of its own in a fixed order, then
 * gives the soul stone wallet the counter's position. Both added buttons are also passed to
 * join_button() together with the popup they open. The return button can be absent, so code that
 * calls btn_return() must allow for null.
 */
#include "stages/dungeon_bolteron/game_ui/hud/hud_btm.h"

#include "common_lib/image/image_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/soul_stone/api/soul_stone_wallet.h"
#include "logic/enums.h"
#include "logic/lang/lang_enum.h"
#include "platform/display/button.h"
#include "platform/display/placeholder.h"
#include "platform/display/texture.h"
#include "stages/dungeon_bolteron/game_ui/hud/obj/goods_soul_stone.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::stages::dungeon_bolteron::game_ui::hud {

namespace {
constexpr int RETURN_BTN_SIZE = 74;
}  // namespace

void hud_btm::init() {
  init_profile();
  init_btn_soul_stone();
  init_btn_option();
  init_btn_back();
  init_btn_sleep();
  init_btn_control();
  init_btn_convert_skill_and_levelup();
  init_btn_reward_box();
  init_btn_return();
  ::vesk::contents::soul_stone::api::wallet().set_ui_pos(COUNTER_X, COUNTER_Y);
}

void hud_btm::init_btn_soul_stone() {
  goods_soul_stone_ = obj::goods_soul_stone::create();
  goods_soul_stone_->set_position(static_cast<float>(COUNTER_X), static_cast<float>(COUNTER_Y));
  add_child(goods_soul_stone_);
  // create() has already run the counter's init(), so btn_bg() is set by the time it is joined.
  join_button({.name = "soul_stone",
               .node = goods_soul_stone_->btn_bg(),
               .opens = common_lib::popup::popup_enums::POPUP_SOUL_STONE_DETAIL});
}

void hud_btm::init_btn_return() {
  auto tex = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_INGAME, "hud/btn_return");
  // An atlas placeholder is exchanged for one of 74 by 74, which gives the button its intended
  // size while the picture is not there.
  if (tex && tex->is_placeholder())
    tex = platform::placeholder::make_texture("hud/btn_return", RETURN_BTN_SIZE, RETURN_BTN_SIZE);
  // Without a texture, btn_return_ stays null and no "return" entry is joined.
  if (!tex) return;
  using kit = ::vesk::ui::util::gpu::util;
  // The tap handler captures nothing, so it does not depend on the bar's lifetime.
  btn_return_ = kit::init_text_btn(
      this, tex, nullptr, true,
      [](const platform::common_event&) {
        (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show(
            common_lib::popup::popup_enums::POPUP_DUNGEON_BOLTERON_RETURN);
      },
      ::vesk::ui::popups::popups_util::text(logic::lang::lang_enum::DUNGEON_BOLTERON_RETURN), logic::enums::WIDTH - 160,
      107, -11, 69, 96, 28, 16, 0xFFFFFF);
  btn_return_->set_text_halign("center");
  join_button({.name = "return",
               .node = btn_return_->btn(),
               .opens = common_lib::popup::popup_enums::POPUP_DUNGEON_BOLTERON_RETURN});
}

void hud_btm::dispose() {
  // The bar's own parts are let go before the base disposes the rest.
  goods_soul_stone_ = platform::dispose(goods_soul_stone_);
  btn_return_.reset();
  hud_btm_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_bolteron::game_ui::hud
