#include "contents/guide/ui/guide.h"

#include "contents/guide/ui/guide_part.h"
#include "contents/guide/ui/tab/tab_list.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/close_once.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::guide::ui {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;
using vesk::logic::lang::lang_enum;

guide::guide(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

guide::~guide() = default;

void guide::init() {
  vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("guide", "contents/guide/");
}

void guide::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  img_tab_bg_ = kit::init_img(g, atlas_, "tab/tab_bg", 20, 96);
  texts::fit_placeholder(img_tab_bg_.get(), atlas_, WIDTH - 40, 50);
  const std::string font = texts::font();
  txt_title_ = kit::init_text(g, 20, 12, WIDTH - 40, 40, 26, 0xFFFFFF, font, "center", "center");
  kit::set_text(txt_title_.get(), texts::text(lang_enum::GUIDE_TITLE));
  if (txt_title_) txt_title_->set_outline(2, 0x000000);
  txt_desc_ = kit::init_text(g, 30, 56, WIDTH - 60, 34, 18, 0xCCCCCC, font, "left", "center");
  kit::set_text(txt_desc_.get(), texts::text(lang_enum::GUIDE_DESC));
  tab_list_ = tab::tab_list::create(atlas_);
  tab_list_->set_position(30, 96);
  g->add_child(tab_list_);
  for (int type = tab::tab_list::TAB_HERO; type <= tab::tab_list::TAB_ETC; ++type) {
    auto p = guide_part::create(type, atlas_);
    p->set_position(20, 160);
    p->hide();
    g->add_child(p);
    parts_.add(type, p);
  }
  std::weak_ptr<guide> weak = self<guide>();
  btn_close_ = kit::init_btn_using_texture(
      g, texts::common_texture("btn/btn_close6_24"), nullptr,
      platform::weak_call(weak, [](guide& in_self, const platform::common_event&) { in_self.on_close(); }), WIDTH - 60,
      10, true);
  if (btn_close_ && btn_close_->width() < 1) {
    btn_close_->set_width(40);
    btn_close_->set_height(40);
  }
  complete_init();
}

bool guide::show(const std::any& in_arg) {
  if (!popup::show(in_arg)) return false;
  std::weak_ptr<guide> weak = self<guide>();
  tab_listener_ = platform::listen(*tab_list_, tab::tab_list::EVENT_SELECT,
                                   platform::weak_call(weak, [](guide& in_self, const platform::common_event& in_e) {
                                     if (const int* t = in_e.get<int>()) in_self.on_select(*t);
                                   }));
  return tab_list_->reset(tab::tab_list::TAB_HERO);
}

bool guide::hide(bool in_use_tween) {
  if (!popup::hide(in_use_tween)) return false;
  tab_listener_.reset();
  return true;
}

std::shared_ptr<guide_part> guide::part(int in_type) const { return parts_.part(in_type); }

void guide::on_select(int in_type) { (void)parts_.select(in_type); }

void guide::on_close() { (void)::vesk::ui::common::close_once(*this, did_click_); }

void guide::dispose() {
  if (is_disposed()) return;
  tab_listener_.reset();
  parts_.clear();
  tab_list_ = kit::clear_sprite(tab_list_);
  img_tab_bg_ = kit::clear_img(img_tab_bg_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  btn_close_ = kit::clear_btn(btn_close_);
  popup::dispose();
}

}  // namespace vesk::contents::guide::ui
