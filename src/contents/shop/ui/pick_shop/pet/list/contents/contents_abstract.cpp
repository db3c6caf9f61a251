/*
 * Implements the pet pick panels as one class whose behaviour is chosen by a row of KINDS, looked
 * up by list type in make_contents. A tap enters onClickBuy and splits by road: paid kinds check
 * the cost and ask for confirmation, ticket kinds go straight to the draw, and choice kinds open a
 * popup whose answer comes back through on_choice. The three roads meet in do_pick, which calls
 * the pet pick service. set_info must have run before a paid draw, because it stores the goods
 * type that the cost check reads.
 */
#include "contents/shop/ui/pick_shop/pet/list/contents/contents_abstract.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common_lib/popup/popup_enums.h"
#include "contents/shop/ui/buy_btn.h"
#include "contents/shop/ui/pick_shop/pet/list/contents/window/window.h"
#include "contents/shop/ui/pick_shop/pick_shop.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/pet_pick_service.h"
#include "logic/services/tutorial_service.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::shop::ui::pick_shop::pet::list::contents {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using road = contents_abstract::road;

namespace {

// Pet card brief show types.
constexpr int32_t SHOW_ALL = 2;
constexpr int32_t SHOW_PICK_PREMIUM = 5;
constexpr int32_t SHOW_PICK_CHOICE = 6;

// List type, pick type, road, stars, brief show type, tutorial.
constexpr contents_abstract::kind KINDS[] = {
    {0, 0, road::ticket, 1, 3, SHOW_PICK_CHOICE, 5},   // contents_pick_normal_free
    {1, 1, road::ticket, 4, 5, SHOW_PICK_PREMIUM, 4},  // contents_pick_premium_free
    {2, 0, road::paid, 1, 3, SHOW_PICK_CHOICE, 0},     // contents_pick_normal
    {3, 1, road::paid, 4, 5, SHOW_PICK_PREMIUM, 0},    // contents_pick_premium
    {4, 7, road::paid, 1, 5, SHOW_PICK_CHOICE, 0},     // contents_pick_all
    {5, 2, road::choice, 4, 5, SHOW_PICK_CHOICE, 0},   // contents_pick_choice
    {6, 3, road::choice, 1, 3, SHOW_ALL, 0},           // contents_pick_choice_not_have_normal
    {7, 4, road::choice, 4, 5, SHOW_ALL, 0},           // contents_pick_choice_not_have_premium
    {8, 8, road::choice, 1, 5, SHOW_ALL, 0},           // contents_pick_choice_not_have_all
    {9, 5, road::choice, 1, 3, SHOW_PICK_CHOICE, 0},   // contents_pick_choice_normal
    {10, 6, road::choice, 4, 5, SHOW_PICK_PREMIUM, 0}  // contents_pick_choice_premium
};

const std::string& text(std::string_view in_key) {
  return vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}
// Replaces the first occurrence of each placeholder, "{0}" before "{1}": "{0}-{1}" with 4 and 5
// gives "4-5". With a single value, a "{1}" in the text is replaced by nothing.
std::string fill(std::string in_text, const std::string& in_a, const std::string& in_b = "") {
  for (const auto& [key, value] : {std::pair<std::string, std::string>{"{0}", in_a}, {"{1}", in_b}}) {
    const auto at = in_text.find(key);
    if (at != std::string::npos) in_text.replace(at, key.size(), value);
  }
  return in_text;
}
auto& picks() { return vesk::logic::services::pet_picks(); }

std::string title_of(const contents_abstract::kind& in_kind) {
  const auto lo = std::to_string(in_kind.star_min);
  const auto hi = std::to_string(in_kind.star_max);
  switch (in_kind.way) {
    case road::paid:
      return fill(text("PET_PICK_STAR"), lo, hi);
    case road::ticket:
      return fill(text("PET_PICK_FREE"), lo, hi);
    case road::choice:
      break;
  }
  // Unowned-only tickets name their range; the others are named by the pet logic.
  if (in_kind.pick_type == 3 || in_kind.pick_type == 4 || in_kind.pick_type == 8)
    return fill(text("PET_PICK_CHOICE_NOT_HAVE"), lo, hi);
  return picks().str_pick_type(in_kind.pick_type);
}

}  // namespace

// Matches on the list_type column, not on the row's position. The pointer leads into the static
// table and stays valid; a list type such as 11 gives null.
const contents_abstract::kind* contents_abstract::find_kind(int32_t in_list_type) {
  for (const auto& k : KINDS)
    if (k.list_type == in_list_type) return &k;
  return nullptr;
}

std::shared_ptr<contents_abstract> make_contents(int32_t in_list_type, ::vesk::ui::gpu::list::list_item* in_owner,
                                                 const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  const auto* k = contents_abstract::find_kind(in_list_type);
  if (!k) return nullptr;
  // The constructor of contents_abstract is protected; this local subclass opens it for
  // make_panel, which runs init once the shared pointer exists.
  struct maker : contents_abstract {
    maker(const kind& in_kind, ::vesk::ui::gpu::list::list_item* in_row, std::shared_ptr<platform::texture_atlas> in_a)
        : contents_abstract(in_kind, in_row, std::move(in_a)) {}
  };
  return obj::make_panel<maker>(*k, in_owner, in_atlas);
}

// The row is copied into kind_, while pick_type_ is kept apart because dispose sets it to -1.
contents_abstract::contents_abstract(const kind& in_kind, ::vesk::ui::gpu::list::list_item* in_owner,
                                     std::shared_ptr<platform::texture_atlas> in_atlas)
    : pick_panel(in_kind.list_type, in_owner, std::move(in_atlas)), kind_(in_kind), pick_type_(in_kind.pick_type) {}

void contents_abstract::init() {
  img_circle_ = texts::init_fitted(this, atlas_, "circle", 56, 90, 200, 200);
  // Taps pass through the circle to the card background, which acts as the buy button.
  if (img_circle_) img_circle_->set_touchable(false);
  pick_panel::init();
  txt_fix_count_ = kit::init_text(this, 10, 400, WIDTH - 20, 24, 16, 0xFFE08A, texts::font(), "center", "center");
  txt_fix_count_->set_touchable(false);
  set_title(title_of(kind_));
  if (kind_.way == road::choice) {
    // Only choice kinds wait for a popup's answer. The callback captures a bare this, which relies
    // on listen_choice calling it only while the panel lives; dispose drops the handle as well.
    choice_listener_ = listen_choice(::vesk::logic::game::game_enum::EVENT_PET_CHOICE,
                                     [this](int32_t in_index) { on_choice(in_index); });
  }
}

std::shared_ptr<obj::window_abstract> contents_abstract::make_window() {
  return window::window::create(atlas_ ? atlas_->get_texture("star") : nullptr,
                                atlas_ ? atlas_->get_texture("star_empty") : nullptr);
}

// Null when the panel has no window or one of another class, so callers test the result.
window::window* contents_abstract::pick_window() const { return dynamic_cast<window::window*>(window_base()); }

// Makes one of the two buttons, and the other pointer stays null; btn_buy and set_info rely on
// that. The count button can be missing too, when its frame is not in the atlas.
void contents_abstract::init_btn_buy() {
  if (kind_.way == road::paid)
    btn_price_ = make_price_btn();
  else
    btn_ticket_ = make_count_btn();
  if (btn_ticket_ && kind_.way == road::choice) ::vesk::ui::popup::gpu::declare_join(*btn_ticket_, CHOICE_JOIN);
}

platform::display_object* contents_abstract::btn_buy() const {
  // The text button is a wrapper, so the button inside it is what callers receive.
  if (btn_ticket_) return btn_ticket_->btn().get();
  return btn_price_.get();
}

// Ticket and choice kinds ignore the goods type and succeed even without a button. Paid kinds
// refuse a negative goods type, and keep an accepted one even if its price cannot be shown.
bool contents_abstract::set_info(int32_t in_goods_type) {
  if (auto* w = pick_window()) (void)w->set_info(kind_.star_min, kind_.star_max);
  if (kind_.way != road::paid) {
    // A pet chosen before the row was filled again must not carry over into the next draw.
    choice_pet_index_ = -1;
    if (btn_ticket_)
      btn_ticket_->set_text(fill(text("PICK_FREE_COUNT"), std::to_string(picks().get_free_count(pick_type_))));
    // These pick types exclude pets the player already owns, so the line used for the fix count on
    // paid kinds holds that note instead.
    if (pick_type_ == 3 || pick_type_ == 4 || pick_type_ == 8)
      kit::set_text(txt_fix_count_.get(), "(" + text("PET_PICK_CHOICE_EXCEPTION") + ")");
    return true;
  }
  if (in_goods_type < 0) return false;
  goods_type_ = in_goods_type;
  if (!show_price(btn_price_.get(), in_goods_type)) return false;
  set_fix_count();
  return true;
}

void contents_abstract::set_fix_count() {
  const int32_t count = picks().get_fix_free_count(pick_type_);
  // Counts down to the guaranteed draw and stops at 1: a count of 0 shows 15, 14 shows 1, and 15
  // or more still shows 1 instead of 0 or a negative number.
  const int32_t remaining = std::max(1, PICK_FIX_FREE_COUNT - count);
  kit::set_text(txt_fix_count_.get(), "(" + fill(text("PET_FIX_FREE_DESC"), std::to_string(remaining)) + ")");
}

void contents_abstract::onClickBuy() {
  if (!enable_click()) return;
  texts::play_click();
  // No cost check here: for tickets it is part of pick_panel::onPick, and for choice kinds the
  // popup's join makes it through check_choice.
  if (kind_.way != road::paid) {
    onPick();
    if (kind_.tutorial) (void)vesk::logic::services::tutorial().next_step_if_playing(kind_.tutorial, kind_.tutorial);
    return;
  }
  // A player who cannot pay hears so first (the shortage popup), not after the question.
  if (!has_enough_cost()) return;
  // The draw does not start here; the confirmation's button runs onPick. No price is passed, so
  // the message is shown without one.
  confirm_pick("PET_PICK_CONFIRM");
}

// Opens the window through the "pet_help" join, which asks this panel's help_call what to show.
void contents_abstract::onClickHelp() {
  texts::play_click();
  (void)::vesk::contents::shop::ui::pick_shop::pick_shop::open_for(*this, help_join());
}

std::optional<common_lib::popup::popup_call> contents_abstract::help_call() const {
  const auto five = picks().get_pick_enable_index_vec(5);
  if (five.empty()) return std::nullopt;
  return picks().card_brief_call(five.front(), kind_.show_type);
}

// A choice kind does not draw here. It opens the pet choice, and the draw goes on from on_choice
// when the answer arrives.
void contents_abstract::onPick() {
  if (kind_.way != road::choice) {
    pick_panel::onPick();
    return;
  }
  // The window's join checks the ticket first.
  (void)::vesk::contents::shop::ui::pick_shop::pick_shop::open_for(*this, CHOICE_JOIN, static_cast<int>(pick_type_));
}

// Ticket and choice kinds need at least one ticket of their pick type. The paid check may put up
// the shortage popup, so calling it is not a silent query.
bool contents_abstract::has_enough_cost() {
  if (kind_.way != road::paid) return picks().get_free_count(pick_type_) > 0;
  return check_goods_cost(goods_type_);
}

void contents_abstract::on_choice(int32_t in_index) {
  // The answer is sent on the game manager, where the panels of other choice kinds hear it too. A
  // choice made for pick type 5 is ignored by the panel of pick type 6.
  if (picks().temp_pick_type() != pick_type_) return;
  choice_pet_index_ = in_index;
  // Goes straight to the animation, since onPick would open the choice popup again.
  pick_ani();
}

// Runs the draw itself, reached through pick_ani. The service has a separate call for list types 0
// to 4; the choice kinds, 5 to 10, share pick_choice, told apart by pick type and given the pet
// stored by on_choice.
bool contents_abstract::do_pick() {
  // Cleared before the service is called, so a draw that fails does not leave the panel marked as
  // animating.
  is_pick_ani_ing_ = false;
  bool done = false;
  switch (kind_.list_type) {
    case 0:
      done = picks().pick_normal_free();
      break;
    case 1:
      done = picks().pick_premium_free();
      break;
    case 2:
      done = picks().pick_normal();
      break;
    case 3:
      done = picks().pick_premium();
      break;
    case 4:
      done = picks().pick_all();
      break;
    default:
      done = picks().pick_choice(choice_pet_index_, pick_type_);
      break;
  }
  // The tap already moved this tutorial on in onClickBuy; the draw is a further step of it.
  if (kind_.way == road::ticket && kind_.tutorial)
    (void)vesk::logic::services::tutorial().next_step_if_playing(kind_.tutorial, kind_.tutorial);
  return done;
}

void contents_abstract::dispose() {
  if (is_disposed()) return;
  // The listener goes first, so no answer can start a draw on a panel being taken apart. The
  // base's dispose comes last, after the parts added here are released.
  choice_listener_.reset();
  choice_pet_index_ = -1;
  txt_fix_count_ = kit::clear_text(txt_fix_count_);
  img_circle_ = kit::clear_img(img_circle_, false);
  if (btn_price_) btn_price_->dispose();
  btn_price_.reset();
  btn_ticket_ = kit::clear_text_btn(btn_ticket_);
  pick_type_ = -1;
  pick_panel::dispose();
}

}  // namespace vesk::contents::shop::ui::pick_shop::pet::list::contents
