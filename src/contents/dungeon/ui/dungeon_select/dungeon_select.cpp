#include "contents/dungeon/ui/dungeon_select/dungeon_select.h"

#include "contents/dungeon/ui/dungeon_select/dungeon_normal/dungeon_select_dungeon_normal.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/dungeon_select_dungeon_special.h"
#include "contents/dungeon/ui/dungeon_select/expedition/dungeon_select_expedition.h"
#include "contents/dungeon/ui/dungeon_select/infinity_tower/dungeon_select_infinity_tower.h"
#include "contents/dungeon/ui/dungeon_select/tab_list.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/part_abstract.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_select {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;

namespace {
constexpr double PAGE_X = 15;
constexpr double PAGE_Y = 128;
}  // namespace

dungeon_select::dungeon_select(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

void dungeon_select::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("dungeon_select", "contents/dungeon_select/");
}

void dungeon_select::init_contents() {
  init_group();
  auto* g = group_.get();
  const std::string font = texts::font();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  tab_list_ = tab_list::create(atlas_);
  tab_list_->set_position(25, 70);
  g->add_child(tab_list_);
  std::weak_ptr<dungeon_select> weak = self<dungeon_select>();
  tab_listener_ = platform::listen(
      *tab_list_, tab_list::EVENT_SELECT,
      platform::weak_call(
          weak, [](dungeon_select& in_self, const platform::common_event& in_e) { in_self.on_select(in_e); }));
  img_tab_line_ = dungeon_select_util::img(g, atlas_, "tab/tab_line", 15, 120, WIDTH - 30, 4);
  txt_title_ = kit::init_text(g, 25, 12, 500, 44, 28, 0xFFFFFF, font, "left", "center");
  kit::set_text(txt_title_.get(), dungeon_select_util::text(lang_enum::DUNGEON));
  txt_note_ = kit::init_text(g, WIDTH - 625, 78, 600, 30, 16, 0xCCCCCC, font, "right", "center");
  kit::set_text(txt_note_.get(), dungeon_select_util::text(lang_enum::DUNGEON_UNIT_LV));
  pages_[tab_list::TAB_INFINITY_TOWER] = infinity_tower::dungeon_select_infinity_tower::create(0, atlas_);
  pages_[tab_list::TAB_NORMAL_DUNGEON] = dungeon_normal::dungeon_select_dungeon_normal::create(1, atlas_);
  pages_[tab_list::TAB_SPECIAL_DUNGEON] = dungeon_special::dungeon_select_dungeon_special::create(2, atlas_);
  pages_[tab_list::TAB_EXPEDITION] = expedition::dungeon_select_expedition::create(3, atlas_);
  for (auto& [type, p] : pages_) {
    p->set_position(static_cast<float>(PAGE_X), static_cast<float>(PAGE_Y));
    p->set_visible(false);
    g->add_child(p);
  }
  if (auto tex = texts::common_texture("btn/btn_close6_24")) {
    btn_close_ = kit::init_text_btn(
        g, tex, nullptr, true,
        platform::weak_call(weak, [](dungeon_select& in_self, const platform::common_event&) { in_self.on_close(); }),
        "", WIDTH - 70, 14, 0, 0, 0, 0, 1, 0xFFFFFF);
    texts::fit_placeholder(btn_close_->btn().get(), atlas_, 56, 56);
  }
  complete_init();
}

void dungeon_select::complete_init() {
  popup::complete_init();
  for (auto& [type, p] : pages_) p->init_etc();
}

std::shared_ptr<::vesk::ui::common::part_abstract> dungeon_select::page(int in_type) const {
  auto it = pages_.find(in_type);
  return it == pages_.end() ? nullptr : it->second;
}

bool dungeon_select::show(const std::any& in_arg) {
  if (const auto* tab = std::any_cast<int>(&in_arg)) requested_tab_ = *tab;
  if (!popup::show(in_arg)) return false;
  if (tab_list_) tab_list_->reset(requested_tab_ < 0 ? tab_list::TAB_INFINITY_TOWER : requested_tab_);
  return true;
}

void dungeon_select::on_select(const platform::common_event& in_event) {
  const auto* type = in_event.get<int>();
  if (!type || *type < 0 || is_disposed()) return;
  auto next = page(*type);
  if (!next) return;
  if (current_page_) current_page_->hide();
  next->show();
  next->set_info(std::any());
  current_page_ = next;
}

void dungeon_select::on_close() {
  if (did_click_ || is_disposed()) return;
  did_click_ = true;
  texts::play_click();
  hide(true);
}

void dungeon_select::dispose() {
  if (is_disposed()) return;
  tab_listener_.reset();
  tab_list_ = kit::clear_sprite(tab_list_);
  img_tab_line_ = kit::clear_img(img_tab_line_, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_note_ = kit::clear_text(txt_note_);
  btn_close_ = kit::clear_text_btn(btn_close_);
  for (auto& [type, p] : pages_) kit::clear_sprite(p);
  pages_.clear();
  current_page_.reset();
  requested_tab_ = -1;
  popup::dispose();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select
