/*
 * Builds the tabbed pet panel and keeps at most one of its pages shown. A tab choice arrives as
 * the tab list's select event and runs on_select, which swaps the pages, hands the new one the
 * stored party, sets the title and description, and tells the game-wide dispatcher whether the
 * compose page is up. Callers bring a party in through refresh, which picks the owned tab the
 * first time and later passes the party to the page on show. The parts_ map owns the pages, and
 * current_ is a plain pointer to one of them, so it may not outlive the map's entries.
 */
#include "contents/pet/contents/manage/manage.h"

#include <string>

#include "common_lib/stage/stage_manager.h"
#include "contents/pet/contents/manage/pet_all/pet_all.h"
#include "contents/pet/contents/manage/pet_compose/pet_compose.h"
#include "contents/pet/contents/manage/pet_deck/pet_deck.h"
#include "contents/pet/contents/manage/pet_have/pet_have.h"
#include "contents/pet/contents/manage/tab/tab_list.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::manage {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_manager;

namespace {
const std::string& word(const char* in_key) { return lang_manager::getInstance().get_text_using_str(in_key); }
constexpr double CONTENT_X = 20;
// Below the tab row (98 + 44), far enough that the pet pages' sort controls, whose buttons
// stand 15 px above the control, stay out of it.
constexpr double CONTENT_Y = 158;
}  // namespace

// Two steps, because build calls shared_from_this, which works only once a shared_ptr owns the
// node.
std::shared_ptr<manage> manage::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<manage>();
  out->build(in_atlas);
  return out;
}

void manage::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  img_bg_ = texts::init_bg(this, in_atlas, WIDTH, HEIGHT, "manage/bg");
  img_name_bg_ = texts::init_fitted(this, in_atlas, "manage/name_bg", 20, 12, WIDTH - 100, 40);
  img_tab_bg_ = texts::init_fitted(this, in_atlas, "manage/tab_bg", 16, 96, WIDTH - 32, 48);
  txt_title_ = kit::init_text(this, 20, 12, WIDTH - 100, 40, 24, 0xF2DB90, texts::font(), "center", "center");
  txt_desc_ = kit::init_text(this, 24, 56, WIDTH - 48, 36, 15, 0xCCCCCC, texts::font(), "center", "center");
  tab_list_ = tab::tab_list::create(in_atlas);
  tab_list_->set_position(22, 98);
  add_child(tab_list_);
  parts_[tab::tab_list::TAB_HAVE] = pet_have::pet_have::create(tab::tab_list::TAB_HAVE, in_atlas);
  parts_[tab::tab_list::TAB_ALL] = pet_all::pet_all::create(in_atlas);
  parts_[tab::tab_list::TAB_DECK] = pet_deck::pet_deck::create(tab::tab_list::TAB_DECK, in_atlas);
  parts_[tab::tab_list::TAB_COMPOSE] = pet_compose::pet_compose::create(in_atlas);
  // Each page is built up front at the same spot and hidden, so a tab change costs one hide and
  // one show.
  for (const auto& [type, part] : parts_) {
    part->set_position(static_cast<float>(CONTENT_X), static_cast<float>(CONTENT_Y));
    add_child(part);
    part->hide();
  }
  // The close button and the select listener are held by this panel, so their handlers take a weak
  // pointer; a strong one would form a cycle and keep the panel alive.
  std::weak_ptr<manage> weak = std::static_pointer_cast<manage>(shared_from_this());
  btn_close_ = kit::init_btn_using_texture(this, texts::common_texture("btn/btn_close6_24"), nullptr,
                                           platform::weak_call(weak,
                                                               [](manage& in_self, const platform::common_event&) {
                                                                 // The panel does not hide itself here; it only tells
                                                                 // its listeners.
                                                                 texts::play_click();
                                                                 (void)in_self.dispatch_event_with(EVENT_HIDE);
                                                               }),
                                           WIDTH - 60, 10, true);
  texts::fit_placeholder(btn_close_.get(), nullptr, 44, 44);
  select_listener_ =
      platform::listen(*tab_list_, ::vesk::ui::common::tab::tab_list_abstract::EVENT_SELECT,
                       platform::weak_call(weak, [](manage& in_self, const platform::common_event& in_e) {
                         // An event that carries no int gives a null pointer and is ignored.
                         if (const auto* t = in_e.get<int>()) in_self.on_select(*t);
                       }));
}

void manage::init_etc() {
  for (const auto& [type, part] : parts_) part->init_etc();
}

::vesk::ui::common::part_abstract* manage::get_part(int in_type) const {
  // Uses find, so asking for an unknown type gives null and adds no empty entry to the map.
  const auto it = parts_.find(in_type);
  return it == parts_.end() ? nullptr : it->second.get();
}

int manage::current_type() const { return current_ ? current_->type() : -1; }

// Stores the party before anything else, as on_select reads party_index_ when a tab is chosen. A
// call with -1 returns false and leaves the earlier party in place.
bool manage::refresh(int32_t in_party_index) {
  if (in_party_index < 0) return false;
  party_index_ = in_party_index;
  if (!current_ && tab_list_->select_type() < 0) {
    (void)tab_list_->reset(tab::tab_list::TAB_HAVE);
    return true;
  }
  // The cast fixes the type held in the std::any, since any_cast matches the exact type only.
  if (current_) (void)current_->set_info(std::any(static_cast<int>(party_index_)));
  return true;
}

// Choosing the current tab again hides and shows its page and sends the party once more. A type
// without a page leaves current_ null, with the old page hidden.
void manage::on_select(int in_type) {
  if (in_type < 0) return;
  if (current_) current_->hide();
  current_ = get_part(in_type);
  if (current_) {
    current_->show();
    (void)current_->set_info(std::any(static_cast<int>(party_index_)));
  }
  auto& game = ::vesk::logic::game::game_manager::getInstance();
  if (in_type == tab::tab_list::TAB_COMPOSE) {
    // The compose panel takes the mode the compose page's sort control holds.
    const auto* page = dynamic_cast<const pet_compose::pet_compose*>(current_);
    (void)game.dispatch_event(EVENT_PET_COMPOSE_SHOW, std::any(page ? page->pick_type() : 0));
    // Puts COMPOSE_CARD_COUNT, 30, into the text.
    kit::set_text(txt_desc_.get(), lang_manager::fill(word("PET_COMPOSE_DESC2"), {std::to_string(COMPOSE_CARD_COUNT)}));
    kit::set_text(txt_title_.get(), word("PET_COMPOSE_TITLE2"));
    return;
  }
  (void)game.dispatch_event(EVENT_PET_COMPOSE_HIDE);
  // Reached for every tab but compose, whichever tab was left, so listeners can get the hide event
  // several times in a row.
  kit::set_text(txt_title_.get(), word("PET"));
  if (in_type == tab::tab_list::TAB_DECK) {
    kit::set_text(txt_desc_.get(), word("PET_DECK_HELP2"));
    return;
  }
  // Only the owned and all tabs get here. The stage is read at the moment of the choice, so the
  // text follows a stage change only at the next choice.
  const bool in_battle = common_lib::stage::stage_manager::is_ingame_stage(
      static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id()));
  kit::set_text(txt_desc_.get(), word(in_battle ? "PET_MANAGE_DESC_INGAME" : "MANAGE_DESC"));
}

// The type check is needed besides the cast: the all tab's page is a pet_have object too and would
// pass the cast.
std::shared_ptr<platform::display_object> manage::get_enable_pet_item() const {
  if (current_type() != tab::tab_list::TAB_HAVE) return nullptr;
  const auto* have = dynamic_cast<const pet_have::pet_have*>(current_);
  return have ? have->get_enable_item() : nullptr;
}

// The listener goes first, so no tab choice can reach pages that are being cleared, and current_
// is reset before the map lets go of the page it points to.
void manage::dispose() {
  if (is_disposed()) return;
  select_listener_ = {};
  current_ = nullptr;
  for (auto& [type, part] : parts_) part = kit::clear_sprite(part);
  parts_.clear();
  if (tab_list_) tab_list_->dispose();
  tab_list_ = kit::clear_sprite(tab_list_);
  // Loops over the addresses of the fields, so each cleared result is written back to its member.
  for (auto* img : {&img_bg_, &img_name_bg_, &img_tab_bg_}) *img = kit::clear_img(*img, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  btn_close_ = kit::clear_btn(btn_close_);
  party_index_ = -1;
  display_object_container::dispose();
}

}  // namespace vesk::contents::pet::contents::manage
