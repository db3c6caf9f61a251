/*
 * Shows one album item on the owned-item card and opens the set effect or reinforcement window for
 * it. show reads the album index, lets the base popup open, fills the card through
 * refresh_contents and then listens for item changes until hide. The item found is kept in item_,
 * which the buttons and the join steps consult when they run. The virtual steps let a derived
 * popup change how the argument is read and what is drawn while keeping this flow.
 */
#include "contents/equipment/ui/brief/equipment_brief_album.h"

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/equipment_album_info/equipment_album_info_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/ui/brief/brief_util.h"
#include "contents/equipment/ui/contents/equipment_content_have.h"
#include "contents/equipment/ui/screen_text.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::brief {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
namespace eq = ::vesk::contents::equipment::logic;

namespace {
using card_view = contents::equipment_content_have;
constexpr double WIDTH = card_view::WIDTH;
constexpr double HEIGHT = card_view::HEIGHT;
constexpr double BTN_W = 150;
constexpr double BTN_H = 50;
// The heroine looks at the album item, so that it is compared with what she wears.
constexpr int32_t UNIT_TYPE_HERO = 0;
constexpr int32_t HERO_INDEX = 9999;
}  // namespace

equipment_brief_album::equipment_brief_album(int in_type, bool in_is_auto_remove)
    : screen_popup(in_type, in_is_auto_remove, "hero_card", "contents/hero_card/") {}

// Building and finishing are separate so that a derived popup can call build_contents, add its own
// parts and only then call complete_init.
void equipment_brief_album::init_contents() {
  build_contents();
  complete_init();
}

void equipment_brief_album::build_contents() {
  init_group();
  build_frame(WIDTH, HEIGHT, "");
  card_have_ = card_view::create(atlas_);
  group_->add_child(card_have_);
  // Added after the card so that it is drawn over it; btn_close_ can be null, hence the check.
  if (btn_close_) group_->add_child(btn_close_);
  // The row leaves 16 below the buttons: they start 66 above the bottom edge and are 50 high.
  const double y = HEIGHT - BTN_H - 16;
  btn_set_ = add_btn<equipment_brief_album>("equipment_info/btn_set", screen_text::text("EQUIPMENT_SET_EFFECT"), 20, y,
                                            BTN_W, BTN_H, [](equipment_brief_album& s) { s.click_set(); });
  // Mirrors the set button: both keep 20 from their side edge, so this one starts 170 before the
  // card's right edge.
  btn_reinforcement_ = add_btn<equipment_brief_album>(
      "equipment_info/btn_reinforcement", screen_text::text("REINFORCEMENT_S"), WIDTH - 20 - BTN_W, y, BTN_W, BTN_H,
      [](equipment_brief_album& s) { s.click_reinforcement(); });
  std::weak_ptr<equipment_brief_album> weak = self<equipment_brief_album>();
  // The set effect of the record shown (the page's kind with the arrows); none without one.
  join_opener(
      brief_util::SET_EFFECT_JOIN, btn_set_, brief_util::SET_EFFECT_OPENS,
      [weak] {
        // Goes through the virtual shown_equipment_index rather than item_, so a derived popup can
        // answer for another record.
        auto s = weak.lock();
        return brief_util::set_effect_arg(s ? s->shown_equipment_index() : -1);
      },
      brief_util::only_if([weak] {
        auto s = weak.lock();
        return s && s->shown_equipment_index() >= 0;
      }));
  // The reinforcement of the album item shown; none without one.
  join_opener(
      brief_util::REINFORCEMENT_JOIN, btn_reinforcement_, brief_util::REINFORCEMENT_OPENS,
      [weak] {
        // The any holds a shared_ptr of the same type even when there is no item, so a receiver
        // that casts to that type finds a null pointer and not a type mismatch.
        auto s = weak.lock();
        return std::any(s ? s->item_ : std::shared_ptr<eq::info::equipment_info>());
      },
      brief_util::only_if([weak] {
        auto s = weak.lock();
        return s && s->item_;
      }));
}

void equipment_brief_album::take_arg(const std::any& in_arg) { album_index_ = screen_text::int_arg(in_arg); }

// False means only that the base refused to show. An index without an item hides the popup at
// once, without a tween, and still answers true. Without an argument the last album index is used
// again.
bool equipment_brief_album::show(const std::any& in_arg) {
  if (in_arg.has_value()) take_arg(in_arg);
  if (!popup::show(in_arg)) return false;
  if (!refresh_contents()) {
    hide(false);
    return true;
  }
  // Listening starts after the first fill has succeeded, so a popup that closes at once never
  // subscribes. A new show replaces the earlier handle.
  std::weak_ptr<equipment_brief_album> weak = self<equipment_brief_album>();
  item_listener_ = platform::listen(
      eq::equipment_manager::getInstance(), eq::equipment_manager::EVENT_REFRESH_ITEM,
      platform::weak_call(weak, [](equipment_brief_album& in_self, const platform::common_event& in_event) {
        if (const int* index = in_event.get<int>()) in_self.on_refresh_item(*index);
      }));
  return true;
}

bool equipment_brief_album::hide(bool in_use_tween) {
  // Dropped before the hide begins, so item changes no longer redraw a card that is on its way
  // out.
  item_listener_.reset();
  return popup::hide(in_use_tween);
}

// item_ is replaced even by null, which makes the join guards refuse from then on; the card itself
// is left untouched in that case. refresh_count_ goes up only when there is an item to draw.
bool equipment_brief_album::show_have(const std::shared_ptr<eq::info::equipment_info>& in_item) {
  item_ = in_item;
  if (!in_item) return false;
  ++refresh_count_;
  (void)card_have_->set_info_using_info(in_item.get(), UNIT_TYPE_HERO, HERO_INDEX, -1);
  return true;
}

bool equipment_brief_album::refresh_contents() {
  if (!show_have(eq::equipment_album_info::equipment_album_info_manager::getInstance().get_info_using_inventory_index(
          album_index_)))
    return false;
  // item_ can be read without a check here, since show_have answers true only for an item that is
  // not null.
  kit::set_visible(btn_set_.get(), item_->grade() == GRADE_SET);
  return true;
}

void equipment_brief_album::on_refresh_item(int32_t in_index) {
  // Only the shown item counts: with album index 7 on the card, an event for 8 does nothing. The
  // result is dropped, so a failed redraw does not close the popup.
  if (item_ && in_index == album_index_) (void)refresh_contents();
}

int32_t equipment_brief_album::shown_equipment_index() const { return item_ ? item_->equipment_index() : -1; }

// No check for an item is needed before the join, because its only_if step refuses an index below
// 0.
void equipment_brief_album::click_set() {
  texts::play_click();
  (void)open_joined(brief_util::SET_EFFECT_JOIN);
}

void equipment_brief_album::click_reinforcement() {
  // Returns before the sound, so a tap without an item stays silent.
  if (!item_) return;
  texts::play_click();
  (void)open_joined(brief_util::REINFORCEMENT_JOIN);
}

void equipment_brief_album::dispose() {
  if (is_disposed()) return;
  // The listener goes first, so no event can reach the card while its parts are cleared. Resetting
  // the index to -1 below keeps the old album item from being looked up again.
  item_listener_.reset();
  card_have_ = kit::clear_sprite(card_have_);
  btn_set_ = kit::clear_btn(btn_set_);
  btn_reinforcement_ = kit::clear_btn(btn_reinforcement_);
  item_.reset();
  album_index_ = -1;
  screen_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_EQUIPMENT_BRIEF_ALBUM, .make = make_window<equipment_brief_album>, .layer = 5,
                  .atlas_file = "hero_card", .atlas_folder = "contents/hero_card/")

}  // namespace vesk::contents::equipment::ui::brief
