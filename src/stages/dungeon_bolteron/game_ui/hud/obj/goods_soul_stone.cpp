/*
 * Shows the number of reserved soul stones on a button that opens their detail popup. create()
 * makes the node and then its parts; after that the number changes only through refresh(), which
 * runs once at the end of init() and again on each refresh event of the bolteron record. The count
 * itself is not stored here but read from that record each time.
 */
#include "stages/dungeon_bolteron/game_ui/hud/obj/goods_soul_stone.h"

#include <string>

#include "common_lib/image/image_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/dungeon/logic/dungeon_bolteron/dungeon_bolteron_info_manager.h"
#include "contents/soul_stone/api/soul_stone_wallet.h"
#include "logic/game/UserCurrency.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::stages::dungeon_bolteron::game_ui::hud::obj {

namespace {
using kit = ::vesk::ui::util::gpu::util;
using bolteron_record = ::vesk::contents::dungeon::logic::dungeon_bolteron_info_manager;
constexpr int COUNTER_BG_WIDTH = 140;
constexpr int COUNTER_BG_HEIGHT = 36;
}  // namespace

std::shared_ptr<goods_soul_stone> goods_soul_stone::create() {
  auto out = platform::make_node<goods_soul_stone>();
  // init() calls shared_from_this(), which works only once a shared pointer owns the object, so it
  // cannot run from the constructor.
  out->init();
  return out;
}

void goods_soul_stone::init() {
  auto tex = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_INGAME, "soul_stone/bg");
  // A null texture and a placeholder are both replaced, so the button gets a 140 by 36 background
  // in either case.
  if (!tex || tex->is_placeholder())
    tex = platform::placeholder::make_texture("soul_stone/bg", COUNTER_BG_WIDTH, COUNTER_BG_HEIGHT);
  btn_bg_ = kit::init_btn_using_texture(
      this, tex, nullptr,
      [](const platform::common_event&) {
        (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show(
            common_lib::popup::popup_enums::POPUP_SOUL_STONE_DETAIL);
      },
      0, 0);
  // Without an icon texture img_icon_ stays null and the counter shows the number alone.
  if (auto icon = ::vesk::contents::soul_stone::api::wallet().texture()) {
    img_icon_ = kit::init_img_using_texture(this, icon, -8, -11);
    img_icon_->set_width(57);
    img_icon_->set_height(57);
    // The icon lies over the button; with touch off it does not take the button's taps.
    img_icon_->set_touchable(false);
  }
  txt_value_ =
      kit::init_text(this, 33, 3, 95, 31, 18, 0xFFFFFF, ::vesk::ui::popups::popups_util::font(), "right", "center");
  txt_value_->set_touchable(false);
  // The listener is a member of this object, so a strong pointer in its callback would make the
  // counter keep itself alive. The weak one lets it go, and a late event then does nothing.
  std::weak_ptr<goods_soul_stone> weak = std::static_pointer_cast<goods_soul_stone>(shared_from_this());
  refresh_listener_ = platform::listen(bolteron_record::getInstance(), bolteron_record::EVENT_REFRESH_SOUL_STONE,
                                       [weak](const platform::common_event&) {
                                         if (auto self = weak.lock()) (void)self->refresh();
                                       });
  (void)refresh();
}

bool goods_soul_stone::refresh() {
  if (!txt_value_) return false;
  const int value = bolteron_record::getInstance().reserved_soul_stone();
  // A negative count leaves the old text in place and returns false; zero is shown like other
  // values.
  if (value < 0) return false;
  kit::set_text(txt_value_.get(), ::vesk::logic::game::UserCurrency::thousandsSeperate(value));
  return true;
}

void goods_soul_stone::dispose() {
  // Listening ends first, so a refresh event cannot reach the counter while its parts are being
  // cleared.
  refresh_listener_.reset();
  btn_bg_ = kit::clear_btn(btn_bg_);
  img_icon_ = kit::clear_img(img_icon_, false);
  txt_value_ = kit::clear_text(txt_value_);
  display_object_container::dispose();
}

}  // namespace vesk::stages::dungeon_bolteron::game_ui::hud::obj
