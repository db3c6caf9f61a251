/*
 * Shows what a unit's next level costs, with a lock mark on the plate's corner. create() builds
 * the plate, the text and the mark in drawing order, so the mark lies on top. After that the cost
 * and the lock are set independently: neither setter touches the other's part, and both answer
 * false when their part is absent.
 */
#include "stages/ingame_abstract/game_ui/mode_level_up.h"

#include "common_lib/font/font_finder.h"
#include "logic/game/UserCurrency.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "stages/ingame_abstract/game_ui/ingame_texture.h"

namespace vesk::stages::ingame_abstract::game_ui {

namespace {
constexpr float PLATE_WIDTH = 96;
constexpr float PLATE_HEIGHT = 24;
constexpr int LEVEL_UP_FONT_SIZE = 14;
}  // namespace

std::shared_ptr<mode_level_up> mode_level_up::create() {
  auto panel = platform::make_node<mode_level_up>();
  panel->build();
  return panel;
}

void mode_level_up::build() {
  // The plate takes the touches (its slot listens); the cost and the lock mark do not.
  img_bg_ = platform::image::create(ingame_texture("character_info/gold_bg"));
  add_child(img_bg_);
  const float w = img_bg_->get_texture() ? img_bg_->width() : PLATE_WIDTH;
  const float h = img_bg_->get_texture() ? img_bg_->height() : PLATE_HEIGHT;
  txt_cost_ = platform::text_field::create(w, h, "", common_lib::font::font_finder::getInstance().noto_medium_stroke(),
                                           LEVEL_UP_FONT_SIZE, 0xFFE060);
  txt_cost_->set_halign(platform::h_align::center);
  txt_cost_->set_valign(platform::v_align::center);
  txt_cost_->set_outline(2, 0x000000);
  txt_cost_->set_touchable(false);
  add_child(txt_cost_);
  img_lock_ = platform::image::create(ingame_texture("hud/lv_up/lock"));
  // Centres the lock on the plate's top right corner: with a 96 wide plate and a 20 by 20 mark it
  // stands at 86, -10, which puts its middle at 96, 0.
  img_lock_->set_position(w - img_lock_->width() / 2, -img_lock_->height() / 2);
  // The panel starts unlocked; the mark appears only through set_visible_lock().
  img_lock_->set_visible(false);
  img_lock_->set_touchable(false);
  add_child(img_lock_);
}

bool mode_level_up::set_info(double in_cost) {
  if (!txt_cost_) return false;
  txt_cost_->set_text(logic::game::UserCurrency::thousandsSeperate(in_cost));
  return true;
}

bool mode_level_up::set_visible_lock(bool in_visible) {
  if (!img_lock_) return false;
  img_lock_->set_visible(in_visible);
  return true;
}

bool mode_level_up::is_lock_visible() const { return img_lock_ && img_lock_->visible(); }

void mode_level_up::dispose() {
  // Each member takes the result of its own disposal before the container itself is disposed.
  img_bg_ = platform::dispose(img_bg_);
  txt_cost_ = platform::dispose(txt_cost_);
  img_lock_ = platform::dispose(img_lock_);
  display_object_container::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui
