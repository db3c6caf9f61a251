#include "contents/pvp/ui/pvp_select/pvp_tower/pvp_select_pvp_tower.h"

#include <string>

#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "contents/dungeon/api/party_screens.h"
#include "contents/equipment/api/equipment_battle_stats.h"
#include "contents/pvp/logic/cooltime/pvp_cooltime_manager.h"
#include "contents/pvp/logic/pvp_manager.h"
#include "contents/pvp/logic/pvp_tower_connect_manager.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/pvp_select_pvp_normal.h"
#include "contents/pvp/ui/pvp_select/pvp_select_util.h"
#include "contents/pvp/ui/pvp_select/pvp_tower/tab/tab_list.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/ring_pet_service.h"
#include "logic/services/shop_service.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/pic/pic.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_tower {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::contents::pvp::logic::pvp_manager;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;
using tower = ::vesk::contents::pvp::logic::pvp_tower_connect_manager;
using arena = ::vesk::contents::pvp::ui::pvp_select::pvp_normal::pvp_select_pvp_normal;

std::shared_ptr<pvp_select_pvp_tower> pvp_select_pvp_tower::create(
    int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<pvp_select_pvp_tower>(in_type, in_atlas);
  out->construct();
  return out;
}

void pvp_select_pvp_tower::init() {
  if (!atlas_) return;
  const std::string font = texts::font();
  std::weak_ptr<pvp_select_pvp_tower> weak = std::static_pointer_cast<pvp_select_pvp_tower>(shared_from_this());
  img_bg_ = pvp_select_util::img(this, atlas_, "type1/bg_dungeon", 0, 0, 715, arena::HEIGHT);
  tab_ = tab::tab_list::create(atlas_);
  tab_->set_position(static_cast<float>(arena::SUB_X), 0);
  add_child(tab_);
  tab_listener_ =
      platform::listen(*tab_, tab::tab_list::EVENT_SELECT,
                       platform::weak_call(weak, [](pvp_select_pvp_tower& in_self, const platform::common_event& in_e) {
                         if (const int* t = in_e.get<int>()) in_self.on_select(*t);
                       }));
  img_line1_ = pvp_select_util::img(this, atlas_, "type1/line_dungeon", 10, 312, 695, 2);
  img_line2_ = pvp_select_util::img(this, atlas_, "type1/line_dungeon", 10, 428, 695, 2);
  img_tab_line_ = pvp_select_util::img(this, atlas_, "tab2/line", arena::SUB_X, 50, 415, 2);
  pic_ = ::vesk::ui::common::pic::pic::create();
  pic_->set_pic_width(695);
  pic_->set_pic_height(196);
  pic_->set_position(10, 10);
  add_child(pic_);
  (void)pic_->set_pic_using_url(
      "dungeon", ::vesk::conf::cdnurl() + "images/full_img/dungeon/" + std::to_string(DUNGEON_INDEX) + ".jpg");
  txt_title_ = kit::init_text(this, 20, 212, 560, 36, 24, 0xFFFFFF, font, "left", "center", true);
  if (txt_title_) txt_title_->set_outline(2, 0x000000);
  txt_desc_ = kit::init_text(this, 20, 250, 680, 50, 16, 0xCCCCCC, font, "left", "top", true);
  // Made with the window: a record never given a party takes the main party now.
  party_ = ::vesk::contents::dungeon::api::parties().make_party_overview(DUNGEON_INDEX, atlas_, "btn_party_20");
  if (party_) {
    party_->set_position(0, 320);
    add_child(party_);
  }
  auto tex = atlas_->get_texture("type1/btn_enter");
  if (!tex) tex = kit::solid_texture(240, 80, 0x2F6FB0);
  btn_enter_ = kit::init_text_btn(this, tex, nullptr, true,
                                  platform::weak_call(weak, [](pvp_select_pvp_tower& in_self,
                                                               const platform::common_event&) { in_self.on_enter(); }),
                                  "", 470, 440, 0, 22, 240, 36, 22, 0xFFFFFF);
  texts::fit_placeholder(btn_enter_->btn().get(), atlas_, 240, 80);
  auto help_tex = texts::common_texture("alarm/btn_question_big_20");
  if (!help_tex) help_tex = kit::solid_texture(150, 44, 0x555A70);
  btn_help_ = kit::init_text_btn(
      this, help_tex, nullptr, true,
      [](const platform::common_event&) {
        texts::play_click();
        (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show(
            ::vesk::common_lib::popup::popup_enums::POPUP_PVP_HELP);
      },
      pvp_select_util::text(lang_enum::PVP_HELP), 560, 212, 0, 0, 150, 36, 18, 0xFFFFFF);
  if (btn_help_) btn_help_->set_text_halign("right");
}

void pvp_select_pvp_tower::init_etc() {
  for (auto& [type, p] : part_items_) p->init_etc();
}

bool pvp_select_pvp_tower::add_event() {
  if (!part_abstract::add_event()) return false;
  std::weak_ptr<pvp_select_pvp_tower> weak = std::static_pointer_cast<pvp_select_pvp_tower>(shared_from_this());
  not_enable_listener_ = platform::listen(
      ::vesk::logic::game::game_manager::getInstance(), ::vesk::logic::game::game_enum::EVENT_PVP_NOT_ENABLE,
      platform::weak_call(
          weak, [](pvp_select_pvp_tower& in_self, const platform::common_event&) { in_self.did_click_ = false; }));
  return true;
}

bool pvp_select_pvp_tower::remove_event() {
  if (!part_abstract::remove_event()) return false;
  not_enable_listener_.reset();
  return true;
}

void pvp_select_pvp_tower::show() {
  part_abstract::show();
  (void)tower::getInstance().pvp_end("-1", ::vesk::logic::game::save_data::getInstance().pvp_result_reserved());
}

bool pvp_select_pvp_tower::refresh() {
  (void)::vesk::contents::equipment::api::battle_stats().refresh_global_buff(false, DUNGEON_INDEX, false);
  (void)::vesk::logic::services::ring_pets().refresh_global_buff(false, DUNGEON_INDEX, false);
  (void)::vesk::obj::pet::logic::pet_manager::getInstance().refresh_global_buff(false, DUNGEON_INDEX, false);
  if (current_part_) (void)current_part_->refresh();
  return true;
}

bool pvp_select_pvp_tower::set_info(const std::any&) {
  kit::set_text(txt_title_.get(), arena::title_text());
  if (party_) (void)party_->refresh();
  if (btn_enter_) {
    const bool open = ::vesk::contents::dungeon::api::parties().is_enable_enter(DUNGEON_INDEX);
    btn_enter_->set_text(pvp_select_util::text(open ? lang_enum::ENTER_GAME : lang_enum::ENTER_NOT_ENABLE));
    btn_enter_->set_alpha(open ? 1.0F : 0.5F);
  }
  if (!current_part_ && tab_) (void)tab_->reset(tab::tab_list::TAB_RANKING);
  return true;
}

void pvp_select_pvp_tower::on_select(int in_type) {
  if (in_type < 0 || is_disposed()) return;
  auto it = part_items_.find(in_type);
  if (it == part_items_.end()) return;
  if (current_part_) current_part_->hide();
  it->second->show();
  (void)it->second->set_info(std::any());
  current_part_ = it->second;
}

void pvp_select_pvp_tower::on_enter() {
  if (did_click_ || is_disposed()) return;
  texts::play_click();
  if (::vesk::contents::pvp::logic::cooltime::pvp_cooltime_manager::getInstance().is_enable_use() &&
      pvp_manager::getInstance().use_admission_fee(false)) {
    start();
    return;
  }
  const auto cost = ::vesk::logic::services::shop().calc_product_cost_info(pvp_manager::ADMISSION_PRODUCT);
  if (!cost) return;
  const std::string price = ::vesk::logic::services::shop().str_cost(cost->first, cost->second, true);
  std::weak_ptr<pvp_select_pvp_tower> weak = std::static_pointer_cast<pvp_select_pvp_tower>(shared_from_this());
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      pvp_select_util::text(lang_enum::CONFIRM),
      lang_manager::fill(pvp_select_util::text(lang_enum::DUNGEON_ENTER_CONFIRM), {price}),
      platform::weak_call(weak,
                          [](pvp_select_pvp_tower& in_self) {
                            if (!in_self.is_disposed() && !in_self.did_click_) in_self.start();
                          }),
      true, pvp_select_util::text(lang_enum::PVP_NORMAL));
}

void pvp_select_pvp_tower::start() {
  did_click_ = true;
  (void)tower::getInstance().enable_get();
}

void pvp_select_pvp_tower::dispose() {
  if (is_disposed()) return;
  tab_listener_.reset();
  not_enable_listener_.reset();
  current_part_.reset();
  part_items_.clear();
  img_bg_ = kit::clear_img(img_bg_);
  img_line1_ = kit::clear_img(img_line1_);
  img_line2_ = kit::clear_img(img_line2_);
  img_tab_line_ = kit::clear_img(img_tab_line_);
  pic_ = kit::clear_sprite(pic_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  btn_enter_ = kit::clear_text_btn(btn_enter_);
  btn_help_ = kit::clear_text_btn(btn_help_);
  party_ = kit::clear_sprite(party_);
  tab_ = kit::clear_sprite(tab_);
  did_click_ = false;
  part_abstract::dispose();
}

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_tower
