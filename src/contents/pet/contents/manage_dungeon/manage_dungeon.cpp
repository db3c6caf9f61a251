/*
 * Assembles the dungeon party list panel and switches between its three pages. A tab selection
 * arrives as an event and goes to on_select, which swaps the visible page and gives it the stored
 * dungeon index. refresh stores that index first and then either selects the first tab or updates
 * the page already shown. Pages sit in an array indexed by tab type, so tab numbers and the pages'
 * TYPE values must agree. init_etc is a separate step, passed on to the pages once they are built.
 */
#include "contents/pet/contents/manage_dungeon/manage_dungeon.h"

#include "common_lib/stage/stage_manager.h"
#include "contents/pet/contents/manage/pet_deck/pet_deck.h"
#include "contents/pet/contents/manage_dungeon/pet_all/pet_all.h"
#include "contents/pet/contents/manage_dungeon/pet_have/pet_have.h"
#include "contents/pet/contents/manage_dungeon/tab/tab_list.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::manage_dungeon {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
constexpr double PAGE_X = 20;
constexpr double PAGE_Y = 140;
}  // namespace

std::shared_ptr<manage_dungeon> manage_dungeon::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<manage_dungeon>();
  // Building waits until the node is held by a shared_ptr, since build calls weak_from_this and
  // shared_from_this.
  out->build(in_atlas);
  return out;
}

void manage_dungeon::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
  img_bg_ = texts::init_bg(this, in_atlas, WIDTH, HEIGHT, "card/bg");
  txt_title_ = kit::init_text(this, 20, 14, WIDTH - 100, 40, 24, 0xFFFFFF, texts::font(), "left", "center");
  kit::set_text(txt_title_.get(), lang.get_text_using_str("PET"));
  txt_desc_ = kit::init_text(this, 20, 54, WIDTH - 40, 24, 15, 0xCCCCCC, texts::font(), "left", "center");
  kit::set_text(txt_desc_.get(), lang.get_text_using_str("MANAGE_DUNGEON_DESC"));
  // The button belongs to the panel and keeps this callback, so a strong pointer here would form a
  // cycle that keeps both alive.
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_close_ = kit::init_btn_using_texture(
      this, texts::common_texture("btn/btn_close6_24"), nullptr,
      [weak](const platform::common_event&) {
        if (auto self = std::static_pointer_cast<manage_dungeon>(weak.lock())) self->close();
      },
      WIDTH - 56, 8, true);
  texts::fit_placeholder(btn_close_.get(), nullptr, 48, 48);
  tab_list_ = tab::tab_list::create(in_atlas);
  tab_list_->set_position(20, 84);
  add_child(tab_list_);
  pages_[pet_have::pet_have::TYPE] = pet_have::pet_have::create(in_atlas);
  pages_[pet_all::pet_all::TYPE] = pet_all::pet_all::create(in_atlas);
  pages_[tab::tab_list::TAB_DECK] = manage::pet_deck::pet_deck::create(tab::tab_list::TAB_DECK, in_atlas);
  // The pages share one spot and start hidden; on_select shows one at a time. The loop relies on
  // slots 0, 1 and 2 having been filled above.
  for (auto& page : pages_) {
    page->set_position(static_cast<float>(PAGE_X), static_cast<float>(PAGE_Y));
    page->set_visible(false);
    add_child(page);
  }
  auto self = std::static_pointer_cast<manage_dungeon>(shared_from_this());
  select_listener_ =
      platform::listen(*tab_list_, ::vesk::ui::common::tab::tab_list_abstract::EVENT_SELECT,
                       platform::weak_call(self, [](manage_dungeon& in_self, const platform::common_event& in_e) {
                         if (const auto* t = in_e.get<int>()) in_self.on_select(*t);
                       }));
}

void manage_dungeon::init_etc() {
  for (auto& page : pages_) page->init_etc();
}

bool manage_dungeon::refresh(int32_t in_dungeon_index) {
  if (in_dungeon_index < 0) return false;
  // Stored before any tab is selected, because on_select reads it to fill the page.
  dungeon_index_ = in_dungeon_index;
  if (common_lib::stage::stage_manager::is_dungeon_expedition(in_dungeon_index)) (void)tab_list_->hide_deck();
  // A negative type means that no tab is selected yet; the selection made here fills the page
  // through on_select, hence the early return.
  if (tab_list_->select_type() < 0) {
    (void)tab_list_->reset(tab::tab_list::TAB_HAVE);
    return true;
  }
  if (page_shown_) (void)page_shown_->set_info(static_cast<int>(dungeon_index_));
  return true;
}

void manage_dungeon::on_select(int in_type) {
  if (in_type < 0 || in_type >= PAGE_COUNT || !pages_[in_type]) return;
  // The old page is hidden first, so picking the tab of the page already shown hides it, shows it
  // again and refills it.
  if (page_shown_) page_shown_->hide();
  page_shown_ = pages_[in_type];
  page_shown_->show();
  (void)page_shown_->set_info(static_cast<int>(dungeon_index_));
}

void manage_dungeon::close() {
  texts::play_click();
  dispatch_event(platform::common_event(EVENT_HIDE));
}

void manage_dungeon::dispose() {
  if (is_disposed()) return;
  // The listener goes first so that no selection can reach on_select while the pages are being
  // cleared.
  select_listener_ = {};
  // This is a second reference to one of the pages, dropped so that it does not keep that page
  // alive past the loop.
  page_shown_.reset();
  for (auto& page : pages_) {
    if (page) page->dispose();
    page = kit::clear_sprite(page);
  }
  if (tab_list_) tab_list_->dispose();
  tab_list_ = kit::clear_sprite(tab_list_);
  btn_close_ = kit::clear_btn(btn_close_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  img_bg_ = kit::clear_img(img_bg_, false);
  dungeon_index_ = -1;
  display_object_container::dispose();
}

}  // namespace vesk::contents::pet::contents::manage_dungeon
