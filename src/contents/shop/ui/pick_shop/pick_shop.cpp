#include "contents/shop/ui/pick_shop/pick_shop.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/shop/ui/pick_shop/equipment/pick_shop_equipment.h"
#include "contents/shop/ui/pick_shop/pet/pick_shop_pet.h"
#include "contents/shop/ui/pick_shop/ring_pet/pick_shop_ring_pet.h"
#include "contents/shop/ui/pick_shop/tab_list.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/tutorial_service.h"
#include "logic/util/rect.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/part_abstract.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::shop::ui::pick_shop {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using part = ::vesk::ui::common::part_abstract;

namespace {
constexpr const char* EVENT_CHANGE_TUTO_STATE = "event_change_tuto_state";
constexpr int TUTORIAL_PET_TAKE_1 = 4;
constexpr int TUTORIAL_PET_TAKE_2 = 5;
constexpr int TUTORIAL_EQUIPMENT = 13;
constexpr double PAGE_X = 24;
constexpr double PAGE_Y = 124;

// The page of a tab; none for a tab without page.
std::shared_ptr<part> make_page(int in_tab, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  switch (in_tab) {
    case tab_list::TAB_EQUIPMENT:
      return equipment::pick_shop_equipment::create(in_tab, in_atlas);
    case tab_list::TAB_PET:
      return pet::pick_shop_pet::create(in_tab, in_atlas);
    case tab_list::TAB_EQUIPMENT_RING_PET:
      return ring_pet::pick_shop_ring_pet::create(in_tab, in_atlas);
    default:
      return nullptr;
  }
}
}  // namespace

pick_shop::pick_shop(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true, 0.8, 0) {}

void pick_shop::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("pick_shop", "contents/pick_shop/");
}

void pick_shop::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  img_line_ = texts::init_fitted(g, atlas_, "line", PAGE_X, 116, WIDTH - 2 * PAGE_X, 4);
  txt_title_ = kit::init_text(g, 24, 8, 500, 48, 28, 0xFFFFFF, texts::font(), "left", "center");
  kit::set_text(txt_title_.get(), vesk::logic::lang::lang_manager::getInstance().get_text_using_str("GACHA"));
  // Made in the order pet, equipment, ring pet.
  for (int tab : {tab_list::TAB_PET, tab_list::TAB_EQUIPMENT, tab_list::TAB_EQUIPMENT_RING_PET}) {
    auto p = make_page(tab, atlas_);
    if (!p) continue;
    p->set_position(static_cast<float>(PAGE_X), static_cast<float>(PAGE_Y));
    p->set_visible(false);
    g->add_child(p);
    part_items_[tab] = p;
  }
  std::weak_ptr<pick_shop> weak = self<pick_shop>();
  tab_ = tab_list::create(atlas_);
  tab_->set_position(24, 64);
  g->add_child(tab_);
  tab_listener_ = platform::listen(
      *tab_, tab_list::EVENT_SELECT,
      platform::weak_call(weak,
                          [](pick_shop& in_self, const platform::common_event& in_e) { in_self.on_select(in_e); }));
  if (auto tex = texts::common_texture("btn/btn_close6_24")) {
    btn_close_ = kit::init_text_btn(
        g, tex, nullptr, true,
        platform::weak_call(weak, [](pick_shop& in_self, const platform::common_event&) { in_self.on_close(); }), "",
        WIDTH - 70, 8, 0, 0, 0, 0, 1, 0xFFFFFF);
    texts::fit_placeholder(btn_close_->btn().get(), atlas_, 56, 56);
  }
  complete_init();
}

void pick_shop::complete_init() {
  popup::complete_init();
  refresh_pos_except_stat();
  for (auto& [tab, p] : part_items_) p->init_etc();
}

std::shared_ptr<part> pick_shop::page(int in_tab) const {
  auto it = part_items_.find(in_tab);
  return it == part_items_.end() ? nullptr : it->second;
}

bool pick_shop::show(const std::any& in_arg) {
  // Kept also when the show is refused: the framework's later show carries no argument.
  if (const auto* tab = std::any_cast<int>(&in_arg)) temp_tab_ = *tab;
  if (!popup::show(in_arg)) return false;
  if (!tutorial_listener_.active()) {
    std::weak_ptr<pick_shop> weak = self<pick_shop>();
    tutorial_listener_ =
        platform::listen(vesk::logic::services::tutorial().events(), EVENT_CHANGE_TUTO_STATE,
                         platform::weak_call(weak, [](pick_shop& in_self, const platform::common_event& in_event) {
                           in_self.on_tutorial_state(in_event);
                         }));
  }
  remove_click_event();
  if (tab_) (void)tab_->reset(temp_tab_ < 0 ? tab_list::TAB_EQUIPMENT : temp_tab_);
  (void)common_lib::stage::stage_manager::getInstance().hide_current_stage();
  // After the page is shown, so that it hears the request of the new step.
  (void)vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_EQUIPMENT, TUTORIAL_EQUIPMENT);
  return true;
}

bool pick_shop::hide(bool in_use_tween) {
  if (!popup::hide(in_use_tween)) return false;
  (void)common_lib::stage::stage_manager::getInstance().show_current_stage();
  return true;
}

void pick_shop::onShow() {
  popup::onShow();
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().hide(common_lib::popup::popup_enums::POPUP_PICK_SHOP_HOME);
}

void pick_shop::on_select(const platform::common_event& in_event) {
  const auto* tab = in_event.get<int>();
  if (!tab || *tab < 0 || is_disposed()) return;
  auto next = page(*tab);
  if (!next) return;
  if (current_part_) current_part_->hide();
  next->show();
  next->set_info(std::any());
  current_part_ = next;
}

void pick_shop::on_close() {
  if (did_click_ || is_disposed()) return;
  did_click_ = true;
  texts::play_click();
  hide(true);
  auto& tutorial = vesk::logic::services::tutorial();
  if (!tutorial.next_step_if_playing(TUTORIAL_PET_TAKE_1, TUTORIAL_PET_TAKE_2))
    (void)tutorial.next_step_if_playing(TUTORIAL_EQUIPMENT, TUTORIAL_EQUIPMENT);
}

void pick_shop::on_tutorial_state(const platform::common_event& in_event) {
  if (is_disposed()) return;
  const auto* record = common_lib::event::event_data_as<nlohmann::json>(in_event);
  if (!record || !record->is_object()) return;
  const auto it = record->find("type");
  if (it == record->end() || !it->is_number_integer() || it->get<int>() != STATE_FIND_PICK_SHOP_CLOSE_BTN) return;
  auto& tutorial = vesk::logic::services::tutorial();
  // The close button's box with its left and top edges moved 10 px inwards.
  if (!btn_close_ || !tutorial.next_step_using_obj(btn_close_->btn().get())) tutorial.end();
}

void pick_shop::dispose() {
  if (is_disposed()) return;
  tutorial_listener_.reset();
  tab_listener_.reset();
  txt_title_ = kit::clear_text(txt_title_);
  img_line_ = kit::clear_img(img_line_, false);
  btn_close_ = kit::clear_text_btn(btn_close_);
  tab_ = kit::clear_sprite(tab_);
  for (auto& [tab, p] : part_items_) kit::clear_sprite(p);
  part_items_.clear();
  current_part_.reset();
  temp_tab_ = -1;
  popup::dispose();
}

}  // namespace vesk::contents::shop::ui::pick_shop
