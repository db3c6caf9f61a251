/*
 * Shows how many recipes are owned, offers a compose button and lists the recipes, redrawing one
 * row and the count after a purchase. create runs build for the fixed controls, and init_etc adds
 * the list in a second step, so the methods in between check whether the list exists. show and
 * hide switch visibility together with the listeners, and did_add_event_ keeps the two balanced.
 * dispose goes through hide before it lets go of the children.
 */
#include "contents/equipment/ui/equipment_manage/deck_inventory/deck_inventory.h"

#include <any>
#include <string>

#include "contents/equipment/logic/deck_data/local_data.h"
#include "contents/equipment/logic/equipment_deck/equipment_deck_info_manager.h"
#include "contents/equipment/logic/equipment_deck/equipment_deck_manager.h"
#include "contents/equipment/ui/equipment_manage/deck_inventory/deck_list.h"
#include "logic/lang/lang_enum.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::equipment_manage::deck_inventory {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;

namespace {
constexpr double COUNT_W = 150;
constexpr double COUNT_H = 30;
constexpr double BTN_W = 130;
constexpr double BTN_H = 34;
constexpr double LIST_Y = 46;
}  // namespace

std::shared_ptr<deck_inventory> deck_inventory::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<deck_inventory>();
  // Has to be set before build, which returns at once without an atlas and would leave the page
  // without controls.
  out->atlas_ = in_atlas;
  out->build();
  return out;
}

void deck_inventory::build() {
  if (!atlas_) return;
  img_count_bg_ = kit::init_img(this, atlas_, "equipment/count_bg", 0, 4);
  texts::fit_placeholder(img_count_bg_.get(), atlas_, COUNT_W, COUNT_H);
  txt_count_ = kit::init_text(this, 0, 4, COUNT_W, COUNT_H, 17, 0xFFFFFF, texts::font(), "center", "center");
  // The left edge is WIDTH - BTN_W = 600 - 130 = 470, so the button ends at the page's right edge.
  // The page owns the button, so a callback holding a shared_ptr to the page would keep both
  // alive.
  btn_compose_ = kit::init_text_btn(
      this, atlas_->get_texture("deck/btn_compose_10"), nullptr, true,
      platform::weak_call(std::static_pointer_cast<deck_inventory>(shared_from_this()),
                          [](deck_inventory& in_self, const platform::common_event&) {
                            if (in_self.btn_compose_ && in_self.btn_compose_->btn())
                              ::vesk::ui::popup::gpu::open_joined(*in_self.btn_compose_->btn(), COMPOSE_JOIN);
                          }),
      texts::text(lang_enum::INGREDIENT_COMPOSE), WIDTH - BTN_W, 2, 0, 0, BTN_W, BTN_H, 15, 0xFFFFFF);
  if (btn_compose_) texts::fit_placeholder(btn_compose_->btn().get(), atlas_, BTN_W, BTN_H);
  // The tap handler opens by this same name, so the two uses of COMPOSE_JOIN must stay equal.
  if (btn_compose_) ::vesk::ui::popup::gpu::declare_join(*btn_compose_, COMPOSE_JOIN);
}

bool deck_inventory::init_etc() {
  // A second call keeps the existing list. The result is true without an atlas as well, so it does
  // not tell whether a list was made.
  if (!atlas_ || list_obj_) return true;
  list_obj_ = ::vesk::ui::common::list_obj::create();
  add_child(list_obj_);
  // The viewport takes what is left under the count row: 270 - 46 = 224 high.
  auto viewport = kit::make_list_bg(list_obj_.get(), 0, LIST_Y, deck_row::WIDTH, HEIGHT - LIST_Y);
  auto recipes = std::make_shared<deck_list>(list_obj_.get(), viewport);
  list_obj_->set_list(recipes);
  list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollv_decorator>(recipes));
  return true;
}

std::shared_ptr<deck_list> deck_inventory::list() const {
  // Null until init_etc has run and again after dispose.
  return list_obj_ ? std::dynamic_pointer_cast<deck_list>(list_obj_->get_list()) : nullptr;
}

void deck_inventory::refresh_count() {
  // Reads like "3/40" for 3 owned records and 40 table items. The second number is the table's
  // size, not the row count, as deck_list::make skips negative indices.
  kit::set_text(txt_count_.get(),
                std::to_string(logic::equipment_deck::equipment_deck_info_manager::getInstance().size()) + "/" +
                    std::to_string(logic::deck_data::local_data::getInstance().item_size()));
}

bool deck_inventory::refresh() {
  if (list_obj_) {
    (void)list_obj_->make_list(atlas_, std::any());
    list_obj_->refresh_scroll_rect();
  }
  refresh_count();
  return true;
}

bool deck_inventory::unselect_item() {
  if (auto l = list()) (void)l->unselect();
  return true;
}

void deck_inventory::show() {
  set_visible(true);
  // A repeated show only makes the page visible. init_etc has to come before the first show,
  // because the list's events are added just once per show and hide pair.
  if (did_add_event_) return;
  did_add_event_ = true;
  if (list_obj_) (void)list_obj_->add_event();
  std::weak_ptr<deck_inventory> weak = std::static_pointer_cast<deck_inventory>(shared_from_this());
  buy_listener_ =
      platform::listen(logic::equipment_deck::equipment_deck_manager::getInstance(),
                       logic::equipment_deck::equipment_deck_manager::EVENT_BUY,
                       platform::weak_call(weak, [](deck_inventory& in_self, const platform::common_event& in_e) {
                         // Without an int32_t in the event no row is redrawn, but the count still
                         // is.
                         if (const auto* index = in_e.get<int32_t>())
                           if (auto l = in_self.list()) (void)l->refresh_item_using_deck_index(*index);
                         in_self.refresh_count();
                       }));
}

void deck_inventory::hide() {
  set_visible(false);
  if (!did_add_event_) return;
  did_add_event_ = false;
  if (list_obj_) (void)list_obj_->remove_event();
  buy_listener_.reset();
}

void deck_inventory::dispose() {
  if (is_disposed()) return;
  // Runs while list_obj_ still exists, since hide removes the list's events through it.
  hide();
  if (list_obj_) list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  img_count_bg_ = kit::clear_img(img_count_bg_);
  txt_count_ = kit::clear_text(txt_count_);
  btn_compose_ = kit::clear_text_btn(btn_compose_);
  atlas_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::equipment_manage::deck_inventory
