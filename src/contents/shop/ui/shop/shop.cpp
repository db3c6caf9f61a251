#include "contents/shop/ui/shop/shop.h"

#include "common_lib/stage/stage_manager.h"
#include "contents/shop/logic/shop_manager.h"
#include "contents/shop/ui/shop/tab_list.h"
#include "contents/shop/ui/shop_page.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::shop::ui::shop {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
constexpr double PAGE_X = 24;
constexpr double PAGE_Y = 124;
// The order in which the pages are made.
constexpr int PAGE_ORDER[] = {
    tab_list::TAB_PACKAGE, tab_list::TAB_STAR_STONE, tab_list::TAB_BLOOD_TEAR, tab_list::TAB_SPECIAL_EQUIPMENT,
    tab_list::TAB_ITEM,    tab_list::TAB_BUFF_DOLL,  tab_list::TAB_FREE};
}  // namespace

shop::shop(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true, 0.8, 0) {}

void shop::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("shop", "contents/shop/");
}

void shop::init_contents() {
  init_group();
  auto* g = group_.get();
  const std::string font = texts::font();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  tab_list_ = tab_list::create(atlas_);
  tab_list_->set_position(24, 64);
  g->add_child(tab_list_);
  std::weak_ptr<shop> weak = self<shop>();
  tab_listener_ = platform::listen(
      *tab_list_, tab_list::EVENT_SELECT,
      platform::weak_call(weak, [](shop& in_self, const platform::common_event& in_e) { in_self.on_select(in_e); }));
  img_desc_bg_ = texts::init_fitted(g, atlas_, "desc_bg", PAGE_X, PAGE_Y, WIDTH - 2 * PAGE_X, 60);
  img_line_ = texts::init_fitted(g, atlas_, "line", PAGE_X, 116, WIDTH - 2 * PAGE_X, 4);
  txt_title_ = kit::init_text(g, 24, 8, 500, 48, 28, 0xFFFFFF, font, "left", "center");
  kit::set_text(txt_title_.get(), vesk::logic::lang::lang_manager::getInstance().get_text_using_str("SHOP"));
  for (int tab : PAGE_ORDER) {
    auto p = ui::shop_page::create(tab, atlas_);
    p->set_position(static_cast<float>(PAGE_X), static_cast<float>(PAGE_Y));
    p->set_visible(false);
    g->add_child(p);
    part_items_[tab] = p;
  }
  if (auto tex = texts::common_texture("btn/btn_close6_24")) {
    btn_close_ = kit::init_text_btn(
        g, tex, nullptr, true,
        platform::weak_call(weak, [](shop& in_self, const platform::common_event&) { in_self.on_close(); }), "",
        WIDTH - 70, 8, 0, 0, 0, 0, 1, 0xFFFFFF);
    texts::fit_placeholder(btn_close_->btn().get(), atlas_, 56, 56);
  }
  complete_init();
}

void shop::complete_init() {
  popup::complete_init();
  // Clear of the currency bar's band: the bar stays bright above the shop.
  refresh_pos_except_stat();
  for (auto& [tab, p] : part_items_) p->init_etc();
}

std::shared_ptr<ui::shop_page> shop::page(int in_tab) const {
  auto it = part_items_.find(in_tab);
  return it == part_items_.end() ? nullptr : it->second;
}

bool shop::show(const std::any& in_arg) {
  if (const auto* tab = std::any_cast<int>(&in_arg)) temp_tab_ = *tab;
  if (!popup::show(in_arg)) return false;
  add_event();
  // The shop closes only by its close button or the back key.
  remove_click_event();
  if (tab_list_) (void)tab_list_->reset(temp_tab_ < 0 ? tab_list::TAB_PACKAGE : temp_tab_);
  (void)common_lib::stage::stage_manager::getInstance().hide_current_stage();
  return true;
}

bool shop::hide(bool in_use_tween) {
  if (!popup::hide(in_use_tween)) return false;
  (void)common_lib::stage::stage_manager::getInstance().show_current_stage();
  return true;
}

void shop::on_select(const platform::common_event& in_event) {
  const auto* tab = in_event.get<int>();
  if (!tab || *tab < 0 || is_disposed()) return;
  auto next = page(*tab);
  if (!next) return;
  if (current_part_) current_part_->hide();
  next->show();
  next->set_info(std::any());
  current_part_ = next;
  logic::shop_manager::getInstance().set_reserved_tab(*tab);
}

void shop::on_close() {
  if (did_click_ || is_disposed()) return;
  did_click_ = true;
  texts::play_click();
  hide(true);
}

void shop::dispose() {
  if (is_disposed()) return;
  tab_listener_.reset();
  tab_list_ = kit::clear_sprite(tab_list_);
  img_desc_bg_ = kit::clear_img(img_desc_bg_, false);
  img_line_ = kit::clear_img(img_line_, false);
  txt_title_ = kit::clear_text(txt_title_);
  btn_close_ = kit::clear_text_btn(btn_close_);
  for (auto& [tab, p] : part_items_) kit::clear_sprite(p);
  part_items_.clear();
  current_part_.reset();
  temp_tab_ = -1;
  popup::dispose();
}

}  // namespace vesk::contents::shop::ui::shop
