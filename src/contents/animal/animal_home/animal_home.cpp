#include "contents/animal/animal_home/animal_home.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "contents/animal/animal_home/card/card.h"
#include "contents/animal/animal_home/obj/soul_stone_count.h"
#include "contents/animal/animal_home/shop/shop.h"
#include "contents/animal/animal_home/tab/tab_list.h"
#include "loading/loading_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/close_once.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::animal::animal_home {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;

namespace {
constexpr int TUTORIAL_REINFORCE = 50;

int tab_of(const std::any& in_arg) {
  if (const int* i = std::any_cast<int>(&in_arg)) return *i;
  if (const unsigned* u = std::any_cast<unsigned>(&in_arg)) return static_cast<int>(*u);
  if (const double* d = std::any_cast<double>(&in_arg)) return std::isfinite(*d) ? static_cast<int>(*d) : -1;
  // The animal logic's piece shortage asks for the shop as {"tab": 1}.
  if (const auto* j = std::any_cast<nlohmann::json>(&in_arg)) {
    if (j->is_number()) return j->get<int>();
    if (j->is_object() && j->contains("tab") && (*j)["tab"].is_number()) return (*j)["tab"].get<int>();
  }
  return -1;
}
}  // namespace

animal_home::animal_home(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

animal_home::~animal_home() = default;

void animal_home::init() {
  vesk::loading::loading_manager::getInstance().show_circle();
  kit::set_origin_scale3(this);
  make_atlas("animal_card", "contents/animal_card/");
}

void animal_home::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  img_tab_bg_ = kit::init_img(g, atlas_, "tab_bg", 20, 60);
  texts::fit_placeholder(img_tab_bg_.get(), atlas_, WIDTH - 40, 50);
  txt_title_ = kit::init_text(g, 20, 12, WIDTH - 40, 40, 26, 0xFFFFFF, texts::font(), "center", "center");
  if (txt_title_) txt_title_->set_outline(2, 0x000000);
  if (auto bg = atlas_ ? atlas_->get_texture("goods_bg") : nullptr) {
    soul_stone_ = obj::soul_stone_count::create(bg);
    soul_stone_->set_position(static_cast<float>(WIDTH - 240), 66);
    g->add_child(soul_stone_);
  }
  tab_list_ = tab::tab_list::create(atlas_);
  tab_list_->set_position(30, 60);
  g->add_child(tab_list_);
  std::weak_ptr<animal_home> weak = self<animal_home>();
  tab_listener_ =
      platform::listen(*tab_list_, tab::tab_list::EVENT_SELECT,
                       platform::weak_call(weak, [](animal_home& in_self, const platform::common_event& in_e) {
                         if (const int* t = in_e.get<int>()) in_self.on_select(*t);
                       }));
  auto card_part = card::card::create(atlas_);
  card_part->set_position(20, 116);
  parts_.add(card::card::TYPE, card_part);
  auto shop_part = shop::shop::create(atlas_);
  shop_part->set_position(33, 114);
  parts_.add(shop::shop::TYPE, shop_part);
  for (const auto& [type, p] : parts_.all()) {
    g->add_child(p);
    p->hide();
  }
  btn_close_ = kit::init_btn_using_texture(
      g, texts::common_texture("btn/btn_close6_24"), nullptr,
      platform::weak_call(weak, [](animal_home& in_self, const platform::common_event&) { in_self.on_close(); }),
      WIDTH - 60, 10, true);
  if (btn_close_ && btn_close_->width() < 1) {
    btn_close_->set_width(40);
    btn_close_->set_height(40);
  }
  complete_init();
}

void animal_home::complete_init() {
  popup::complete_init();
  (void)refresh_pos_except_stat();
  for (const auto& [type, p] : parts_.all()) p->init_etc();
}

bool animal_home::show(const std::any& in_arg) {
  if (in_arg.has_value()) temp_tab_ = tab_of(in_arg);
  if (!popup::show(in_arg)) return false;
  return refresh();
}

bool animal_home::refresh() {
  if (!tab_list_) return false;
  (void)tab_list_->reset(temp_tab_ < 0 ? tab::tab_list::TAB_CARD : temp_tab_);
  if (soul_stone_) (void)soul_stone_->refresh();
  return true;
}

std::shared_ptr<::vesk::ui::common::part_abstract> animal_home::part(int in_type) const { return parts_.part(in_type); }

void animal_home::on_select(int in_type) {
  if (!parts_.select(in_type)) return;
  kit::set_text(txt_title_.get(), tab_list_->get_name(in_type));
}

void animal_home::on_close() {
  if (::vesk::ui::common::close_once(*this, did_click_))
    (void)vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_REINFORCE, TUTORIAL_REINFORCE);
}

void animal_home::dispose() {
  if (is_disposed()) return;
  tab_listener_.reset();
  parts_.clear();
  tab_list_ = kit::clear_sprite(tab_list_);
  if (soul_stone_) soul_stone_->dispose();
  soul_stone_.reset();
  img_tab_bg_ = kit::clear_img(img_tab_bg_);
  txt_title_ = kit::clear_text(txt_title_);
  btn_close_ = kit::clear_btn(btn_close_);
  temp_tab_ = -1;
  popup::dispose();
}

}  // namespace vesk::contents::animal::animal_home
