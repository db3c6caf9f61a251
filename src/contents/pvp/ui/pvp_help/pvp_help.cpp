#include "contents/pvp/ui/pvp_help/pvp_help.h"

#include "contents/pvp/ui/pvp_help/reward/pvp_help_reward.h"
#include "contents/pvp/ui/pvp_help/rule/pvp_help_rule.h"
#include "contents/pvp/ui/pvp_help/tab/tab_list.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/close_once.h"
#include "ui/common/part_abstract.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_help {

namespace {
using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<::vesk::ui::common::part_abstract> make_help_part(
    int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  if (in_type == tab::tab_list::TAB_RULE) return rule::pvp_help_rule::create(in_type, in_atlas);
  if (in_type == tab::tab_list::TAB_REWARD) return reward::pvp_help_reward::create(in_type, in_atlas);
  return nullptr;
}
}  // namespace

pvp_help::pvp_help(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

pvp_help::~pvp_help() = default;

void pvp_help::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  kit::set_origin_scale3(this);
  make_atlas("rebirth", "contents/rebirth/");
}

void pvp_help::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  tab_list_ = tab::tab_list::create(atlas_);
  tab_list_->set_position(static_cast<float>(PART_X), 74);
  g->add_child(tab_list_);
  std::weak_ptr<pvp_help> weak = self<pvp_help>();
  tab_listener_ = platform::listen(*tab_list_, tab::tab_list::EVENT_SELECT,
                                   platform::weak_call(weak, [](pvp_help& in_self, const platform::common_event& in_e) {
                                     if (const int* t = in_e.get<int>()) in_self.on_select(*t);
                                   }));
  img_pvp_ = kit::init_img(g, atlas_, "img_pvp", 24, 10);
  texts::fit_placeholder(img_pvp_.get(), atlas_, 56, 56);
  img_line_ = kit::init_img(g, atlas_, "line", 20, PART_Y - 12);
  texts::fit_placeholder(img_line_.get(), atlas_, WIDTH - 40, 2);
  txt_title_ = kit::init_text(g, 20, 12, WIDTH - 40, 50, 26, 0xFFFFFF, texts::font(), "center", "center");
  if (txt_title_) txt_title_->set_outline(2, 0x000000);
  kit::set_text(txt_title_.get(), texts::text(::vesk::logic::lang::lang_enum::PVP_HELP));
  for (int type : {tab::tab_list::TAB_RULE, tab::tab_list::TAB_REWARD}) {
    auto p = make_help_part(type, atlas_);
    if (!p) continue;
    p->set_position(static_cast<float>(PART_X), static_cast<float>(PART_Y));
    p->hide();
    g->add_child(p);
    parts_.add(type, p);
  }
  btn_close_ = kit::init_btn_using_texture(
      g, texts::common_texture("btn/btn_close6_24"), nullptr,
      platform::weak_call(weak, [](pvp_help& in_self, const platform::common_event&) { in_self.on_close(); }),
      WIDTH - 72, 8, true);
  if (btn_close_ && btn_close_->width() < 1) {
    btn_close_->set_width(40);
    btn_close_->set_height(40);
  }
  complete_init();
  (void)refresh_pos_except_stat();
}

bool pvp_help::show(const std::any& in_arg) {
  if (!popup::show(in_arg)) return false;
  (void)refresh();
  // Every opening starts on the rules.
  if (tab_list_) (void)tab_list_->reset(tab::tab_list::TAB_RULE);
  return true;
}

void pvp_help::on_select(int in_type) {
  auto p = parts_.select(in_type);
  if (p) (void)p->set_info({});
}

void pvp_help::on_close() { (void)::vesk::ui::common::close_once(*this, did_click_); }

void pvp_help::dispose() {
  if (is_disposed()) return;
  tab_listener_.reset();
  parts_.clear();
  tab_list_ = kit::clear_sprite(tab_list_);
  img_pvp_ = kit::clear_img(img_pvp_);
  img_line_ = kit::clear_img(img_line_);
  txt_title_ = kit::clear_text(txt_title_);
  btn_close_ = kit::clear_btn(btn_close_);
  popup::dispose();
}

}  // namespace vesk::contents::pvp::ui::pvp_help
