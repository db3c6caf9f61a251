/*
 * Sets the card part and the shop part under one tab bar and a shared counter. show turns its
 * argument into temp_tab_, and refresh resets the tab bar to that tab and updates the counter.
 * on_select switches the part and writes the tab's name into the title, which init_contents leaves
 * blank.
 */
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
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::animal::animal_home {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;

namespace {
constexpr int TUTORIAL_REINFORCE = 50;

// The tab a show argument asks for: a number, or {"tab": n} as the animal logic's piece
// shortage asks for the shop; -1 for anything else.
int animal_tab_of(const std::any& in_arg) {
  // The order of the tests matters: reading a missing key through a const json is undefined, so
  // contains comes before the lookup, and is_number keeps get from throwing on text. An object
  // with tab 1 gives 1; one whose tab is the string "1" falls through to tab_of.
  if (const auto* j = std::any_cast<nlohmann::json>(&in_arg);
      j && j->is_object() && j->contains("tab") && (*j)["tab"].is_number())
    return (*j)["tab"].get<int>();
  return ::vesk::ui::common::tab::tab_popup_base::tab_of(in_arg);
}
}  // namespace

animal_home::animal_home(int in_type, bool in_is_auto_remove) : tab_popup(in_type, in_is_auto_remove) {}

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
  img_tab_bg_ = texts::init_fitted(g, atlas_, "tab_bg", 20, 60, WIDTH - 40, 50);
  add_title(WIDTH, "");
  // Without the atlas or this texture the window has no counter, which is why refresh and dispose
  // test soul_stone_ first.
  if (auto bg = atlas_ ? atlas_->get_texture("goods_bg") : nullptr) {
    soul_stone_ = obj::soul_stone_count::create(bg);
    soul_stone_->set_position(static_cast<float>(WIDTH - 240), 66);
    g->add_child(soul_stone_);
    join_opener(obj::soul_stone_count::JOIN, soul_stone_, obj::soul_stone_count::OPENS);
  }
  add_tabs(30, 60);
  add_part(card::card::TYPE, card::card::create(atlas_), 20, 116);
  add_part(shop::shop::TYPE, shop::shop::create(atlas_), 33, 114);
  add_close(WIDTH - 60, 10);
  complete_init();
}

void animal_home::complete_init() {
  popup::complete_init();
  (void)refresh_pos_except_stat();
  // Gives each part its second building stage, so both parts must have been added before
  // complete_init is called; the card uses it to finish its inven.
  for (const auto& [type, p] : parts_.all()) p->init_etc();
}

bool animal_home::show(const std::any& in_arg) {
  // Stored first because refresh reads it. An empty argument keeps the earlier tab, while one that
  // names no tab stores -1, which refresh turns into the card tab.
  if (in_arg.has_value()) temp_tab_ = animal_tab_of(in_arg);
  if (!popup::show(in_arg)) return false;
  return refresh();
}

bool animal_home::refresh() {
  // There is no tab bar before the contents are built; show then returns false as well.
  if (!tab_list_) return false;
  (void)tab_list_->reset(temp_tab_ < 0 ? tab::tab_list::TAB_CARD : temp_tab_);
  if (soul_stone_) (void)soul_stone_->refresh();
  return true;
}

void animal_home::on_select(int in_type) {
  // If no part was switched to, the title keeps the name of the earlier tab.
  if (!select_part(in_type)) return;
  kit::set_text(txt_title_.get(), tab_list_->get_name(in_type));
}

bool animal_home::on_close() {
  // The tutorial moves on only for a close that the base accepts, so a refused one does not count
  // as a step.
  if (!tab_popup::on_close()) return false;
  (void)vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_REINFORCE, TUTORIAL_REINFORCE);
  return true;
}

void animal_home::dispose() {
  if (is_disposed()) return;
  if (soul_stone_) soul_stone_->dispose();
  soul_stone_.reset();
  img_tab_bg_ = kit::clear_img(img_tab_bg_);
  // Clears the wanted tab, so a later show without an argument starts from the card tab.
  temp_tab_ = -1;
  tab_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_ANIMAL_HOME, .make = make_window<animal_home>, .atlas_file = "animal_card",
                  .atlas_folder = "contents/animal_card/")

}  // namespace vesk::contents::animal::animal_home
