/*
 * Adds the price, buy and brief controls to the common deck row. The base refresh stores the
 * record first, and the buttons later act on the deck index taken from it. Both actions check the
 * index and the list's scroll state themselves, so they can be called directly as well as from a
 * tap. Opening the brief passes the deck through the enclosing deck page, which must know it
 * before the window opens.
 */
#include "contents/pet/contents/manage/pet_deck/list/contents/contents_deck.h"

#include "contents/pet/contents/manage/pet_deck/pet_deck.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::manage::pet_deck::list::contents {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_manager;

namespace {
constexpr int BTN_W = 120;
constexpr int BTN_H = 40;
}  // namespace

std::shared_ptr<contents_deck> contents_deck::create(::vesk::ui::gpu::list::list_item* in_owner,
                                                     const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<contents_deck>(in_owner, in_atlas);
  out->build();
  return out;
}

void contents_deck::build() {
  // 592 by 132, which is 8 px short of the row in both directions. It is added before the common
  // part so that the name and pictures draw over it.
  img_bg_ = kit::init_img_using_texture(
      this, kit::solid_texture(static_cast<int>(WIDTH) - 8, static_cast<int>(HEIGHT) - 8, 0x30344A));
  build_common(14, 6);
  txt_price_ = kit::init_text(this, WIDTH - 170, 8, 150, 28, 18, 0xFFFFFF, texts::font(), "right", "center");
  if (txt_price_) txt_price_->set_touchable(false);
  std::weak_ptr<display_object> weak = weak_from_this();
  // Turns a member function into a button handler and drops its result, so it fits both buy and
  // show_brief despite their different return types. The weak pointer makes a late tap on a
  // destroyed row do nothing.
  auto on = [weak](auto in_fn) {
    return [weak, in_fn](const platform::common_event&) {
      if (auto self = std::static_pointer_cast<contents_deck>(weak.lock())) (void)((*self).*in_fn)();
    };
  };
  auto& words = lang_manager::getInstance();
  // The brief button starts at 600 - 240 - 30 = 330 and ends at 450; the buy button starts at 600
  // - 120 - 20 = 460, which leaves 10 px between them.
  btn_brief_ = kit::init_text_btn(this, kit::solid_texture(BTN_W, BTN_H, 0x4A6FA5), nullptr, true,
                                  on(&contents_deck::show_brief), words.get_text_using_str("PET_DECK"),
                                  WIDTH - 2 * BTN_W - 30, HEIGHT - BTN_H - 14, 0, 0, BTN_W, BTN_H, 18, 0xFFFFFF);
  // Must be the same name that show_brief passes to open_joined.
  if (btn_brief_) ::vesk::ui::popup::gpu::declare_join(*btn_brief_, BRIEF_JOIN);
  btn_buy_ = kit::init_text_btn(this, kit::solid_texture(BTN_W, BTN_H, 0x3C8A4F), nullptr, true,
                                on(&contents_deck::buy), words.get_text_using_str("BUY"), WIDTH - BTN_W - 20,
                                HEIGHT - BTN_H - 14, 0, 0, BTN_W, BTN_H, 18, 0xFFFFFF);
}

// The base call turns away an empty record, so in_data can be dereferenced after it. Visibility is
// set both ways, as a row that showed an owned deck may next show one that is not.
bool contents_deck::refresh(const std::optional<::vesk::logic::services::pet_deck_view>& in_data,
                            int32_t in_party_index) {
  if (!contents_abstract::refresh(in_data, in_party_index)) return false;
  const bool owned = ::vesk::logic::services::pet_decks().is_owned(in_data->index);
  auto& words = lang_manager::getInstance();
  kit::set_text(txt_price_.get(),
                owned ? words.get_text_using_str("HAVE") : texts::thousands(static_cast<long long>(in_data->cost)));
  kit::set_visible(btn_buy_.get(), !owned);
  return true;
}

// Asks about ownership again, since the deck may have been bought after the last refresh. The
// click sounds only for a tap that counts.
int32_t contents_deck::buy() {
  const int32_t index = pet_deck_index();
  if (index < 0 || !enable_click() || ::vesk::logic::services::pet_decks().is_owned(index))
    return ::vesk::logic::services::pet_deck_service::BUY_REFUSED;
  texts::play_click();
  return ::vesk::logic::services::pet_decks().buy(index);
}

bool contents_deck::show_brief() {
  const int32_t index = pet_deck_index();
  if (index < 0 || !enable_click()) return false;
  texts::play_click();
  // The deck page keeps the tapped deck, which the window's join gives the brief.
  for (auto* node = parent(); node; node = node->parent()) {
    // The row has no pointer to its page, so it climbs its parents and stops at the first deck
    // page.
    if (auto* page = dynamic_cast<::vesk::contents::pet::contents::manage::pet_deck::pet_deck*>(node)) {
      // Has to come before open_joined, or the brief would be opened with the deck tapped earlier.
      page->set_tapped_deck(index);
      break;
    }
  }
  return ::vesk::ui::popup::gpu::open_joined(*this, BRIEF_JOIN);
}

// Clears this class's controls first and leaves the common part, including the owner pointer, to
// the base.
void contents_deck::dispose() {
  if (is_disposed()) return;
  btn_buy_ = kit::clear_text_btn(btn_buy_);
  btn_brief_ = kit::clear_text_btn(btn_brief_);
  txt_price_ = kit::clear_text(txt_price_);
  img_bg_ = kit::clear_img(img_bg_, true);
  contents_abstract::dispose();
}

}  // namespace vesk::contents::pet::contents::manage::pet_deck::list::contents
