/*
 * Builds the card's pictures, its inherited face parts and one bottom button whose caption and
 * action are fixed by the mode given at creation. set_info() then fills in a pet and decides
 * whether the button shows. A tap leads either through the party join, where party_step() reports
 * back to on_party() by a flag, or to a choice announced on the game manager for listeners
 * elsewhere. All three paths end by dispatching the hide event, which leaves removing the card to
 * its holder.
 */
#include "contents/pet/contents/card_brief/card_brief.h"

#include <string>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/pet/contents/card/obj/star_group_include_empty.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/tutorial_service.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::card_brief {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_manager;
using ::vesk::obj::pet::logic::pet_manager;

namespace {
const std::string& word(const char* in_key) { return lang_manager::getInstance().get_text_using_str(in_key); }
constexpr double TEXT_WIDTH = 390;
constexpr double BTN_W = 200;
constexpr double BTN_H = 56;
// The tutorials of taking the first pets, which the party button advances.
constexpr int TUTO_PET_TAKE_1 = 4;
constexpr int TUTO_PET_TAKE_2 = 5;
}  // namespace

std::shared_ptr<card_brief> card_brief::create(const std::shared_ptr<platform::texture_atlas>& in_atlas, int in_type) {
  auto c = platform::make_node<card_brief>(in_type);
  c->build(in_atlas);
  return c;
}

void card_brief::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  img_bg_ = texts::init_bg(this, in_atlas, WIDTH, HEIGHT, "card/bg");
  img_overlay_ = texts::init_bg(this, in_atlas, WIDTH, HEIGHT, "card/overlay");
  img_circle_ = texts::init_fitted(this, in_atlas, "card/circle", 70, MODEL_BOTTOM_Y - 50, WIDTH - 140, 80);
  // Taken from the background image when there is one, so the parts below are centred on its
  // actual width, not on WIDTH.
  const double w = card_width();
  // The model sits above the background pictures and below stars, texts and buttons.
  init_model_layer(w / 2, MODEL_BOTTOM_Y);
  // Four intervals separate the first and last of five stars, and 40 stands for the last star's
  // own width. For a card 470 wide that is (470 - 180 - 40) / 2 = 125.
  init_stars(in_atlas, (w - 4 * card::obj::star_group_include_empty::DEFAULT_INTERVAL - 40) / 2, MODEL_BOTTOM_Y + 10);
  init_title(20, 12, w - 40, 40, "PET");
  init_name(20, MODEL_BOTTOM_Y + 56, w - 40, 36, 21);
  init_info(20, MODEL_BOTTOM_Y + 92, w - 40, 26, 16, "center");
  init_skill_abilities(in_atlas, (w - TEXT_WIDTH) / 2, MODEL_BOTTOM_Y + 126, TEXT_WIDTH, 12);

  // The button's callback holds the card weakly: the card owns the button, so a strong pointer
  // here would form a cycle and keep both alive.
  std::weak_ptr<card_brief> weak = std::static_pointer_cast<card_brief>(shared_from_this());
  const auto on = [weak](void (card_brief::*in_fn)()) {
    return platform::weak_call(weak,
                               [in_fn](card_brief& in_self, const platform::common_event&) { (in_self.*in_fn)(); });
  };
  init_buttons(in_atlas, w - 60, 12, 24, 70, 150);

  // Without the party button texture the card has no bottom button in any mode, which is why later
  // uses of btn_bottom_ test it first.
  if (auto tex = in_atlas ? in_atlas->get_texture("card/btn_party") : nullptr) {
    const char* label = type_ == TYPE_CHOICE             ? "PET_PICK"
                        : type_ == TYPE_CHOICE_FOR_TRADE ? "PET_RESET_SELECT"
                                                         : "PARTY_ADD";
    auto action = type_ == TYPE_CHOICE             ? &card_brief::on_choice
                  : type_ == TYPE_CHOICE_FOR_TRADE ? &card_brief::on_trade
                                                   : &card_brief::on_party;
    // On a card of 470 by 700 the button stands at x = (470 - 200) / 2 = 135 and y = 700 - 56 - 24
    // = 620.
    btn_bottom_ = kit::init_text_btn(this, tex, nullptr, true, on(action), word(label), (w - BTN_W) / 2,
                                     height() - BTN_H - 24, 0, 0, BTN_W, BTN_H, 20, 0xFFFFFF);
    texts::fit_placeholder(btn_bottom_->btn().get(), in_atlas, BTN_W, BTN_H);
    // The caption stands in the middle of the button's height.
    btn_bottom_->set_text_valign("center");
    // The party button opens the party window through the holder's join; the choices' buttons
    // answer their lists.
    if (type_ == TYPE_SHOW) ::vesk::ui::popup::gpu::declare_join(*btn_bottom_, PARTY_JOIN);
  }
  add_event();
}

double card_brief::height() const { return img_bg_ ? img_bg_->height() : HEIGHT; }
double card_brief::card_width() const { return img_bg_ ? img_bg_->width() : WIDTH; }

// Returns a reference, so the other modes need an empty pointer that outlives the call; the static
// provides it.
const std::shared_ptr<::vesk::ui::util::gpu::text_button>& card_brief::btn_party() const {
  static const std::shared_ptr<::vesk::ui::util::gpu::text_button> none;
  return type_ == TYPE_SHOW ? btn_bottom_ : none;
}

// With no pet record the card keeps its previous pet and button state.
bool card_brief::set_info(const ::vesk::obj::pet::logic::data::pet_data* in_data,
                          const ::vesk::obj::pet::logic::info::pet_info* in_info) {
  if (!in_data) return false;
  pet_index_ = in_data->index();
  fill_face(*in_data, in_info);
  if (btn_bottom_) {
    // The choice modes show their button for every pet. In show mode the pet must be owned and not
    // already reported as a party member, so the button has to be judged again on each fill.
    const bool shown = type_ != TYPE_SHOW ||
                       (in_info && !::vesk::obj::pet::logic::party_info::pet_party_info_manager::getInstance().is_party(
                                       pet_index_, -1));
    btn_bottom_->set_visible(shown);
  }
  return true;
}

// The flag is cleared before the join runs, so a success from an earlier tap can't count for this
// one. Only party_step() sets it again, and it must have done so by the time open_joined()
// returns; otherwise the card stays open with no click sound or tutorial step.
void card_brief::on_party() {
  if (pet_index_ < 0) return;
  party_went_on_ = false;
  (void)::vesk::ui::popup::gpu::open_joined(*this, PARTY_JOIN);
  if (!party_went_on_) return;
  texts::play_click();
  // A listener of the hide event may drop the last outside reference to the card, so this one
  // keeps it alive until the method ends.
  auto keep = shared_from_this();
  (void)dispatch_event_with(EVENT_HIDE);
  (void)::vesk::logic::services::tutorial().next_step_if_playing(TUTO_PET_TAKE_1, TUTO_PET_TAKE_2);
}

// Reads the current party at the moment of the call, so a party switched while the card is open is
// respected.
std::any card_brief::party_arg() const {
  return pet_manager::manage_arg(
      pet_index_, ::vesk::obj::pet::logic::party_info::pet_party_info_manager::getInstance().current_party_index());
}

// Sets party_went_on_ only after in_show() has run. A refusal leaves it false, and on_party() then
// keeps the card open behind the message.
void card_brief::party_step(const std::function<void()>& in_show) {
  if (pet_index_ < 0) return;
  if (common_lib::stage::stage_manager::getInstance().is_current_stage_dungeon_expedition()) {
    using ::vesk::ui::popup::gpu::common_popup_btn_data;
    (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_popup(
        "", word("PARTY_CHANGE_ERROR_EXPEDITION"),
        {common_popup_btn_data{common_popup_btn_data::INDEX_CONFIRM, nullptr, ""}});
    return;
  }
  in_show();
  party_went_on_ = true;
}

// Asking for confirmation doesn't mark the choice as made, so a player who declines can tap the
// button again.
void card_brief::on_choice() {
  if (is_choice_made_ || pet_index_ < 0) return;
  texts::play_click();
  std::weak_ptr<card_brief> weak = std::static_pointer_cast<card_brief>(shared_from_this());
  const std::string name = kit::str_html_text(pet_manager::getInstance().str_name(pet_index_), "33FF00");
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      word("CONFIRM"), lang_manager::fill(word("PET_CHOICE_CONFIRM"), {name}),
      [weak] {
        auto self = weak.lock();
        // Checked again at confirmation, since the card may have been disposed or its choice made
        // while the popup was open.
        if (!self || self->is_disposed() || self->is_choice_made_) return;
        // Set before the event goes out, so a listener that leads back here can't announce the
        // choice twice.
        self->is_choice_made_ = true;
        (void)::vesk::logic::game::game_manager::getInstance().dispatch_event(EVENT_PET_CHOICE, self->pet_index_);
        (void)::vesk::ui::popup::gpu::popup_manager::getInstance().hide(
            common_lib::popup::popup_enums::POPUP_PET_CHOICE);
        texts::play_click();
        (void)self->dispatch_event_with(EVENT_HIDE);
      },
      true, word("PET_CHOICE"));
}

// Unlike on_choice() this acts on the first tap without asking. The flag is never set back in this
// class, so one card makes at most one choice, even after set_info() gives it another pet.
void card_brief::on_trade() {
  if (is_choice_made_ || pet_index_ < 0) return;
  is_choice_made_ = true;
  texts::play_click();
  auto keep = shared_from_this();
  (void)::vesk::logic::game::game_manager::getInstance().dispatch_event(EVENT_PET_CHOICE_FOR_TRADE, pet_index_);
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().hide(
      common_lib::popup::popup_enums::POPUP_PET_CHOICE_FOR_TRADE);
  (void)dispatch_event_with(EVENT_HIDE);
}

void card_brief::dispose() {
  if (is_disposed()) return;
  // Iterates over the addresses of the members, so each cleared result is written back to the
  // member itself and not to a copy.
  for (auto* img : {&img_bg_, &img_overlay_, &img_circle_}) *img = kit::clear_img(*img, false);
  btn_bottom_ = kit::clear_text_btn(btn_bottom_);
  card_face::dispose();
}

}  // namespace vesk::contents::pet::contents::card_brief
