/*
 * Presents one entry of a list of monsters and levels on a card, pages through the list and opens
 * a stat panel beside the card on request. The list comes in through show, fill starts at its
 * first entry, and show_contents passes the chosen entry to the card and, once it has been made,
 * to the panel. The buttons and arrows answer through listeners set up in init_contents, which
 * must have run before fill touches the arrows. Closing goes through the popup manager, not
 * straight to hide.
 */
#include "contents/monster/ui/monster_brief/monster_brief.h"

#include <algorithm>

#include "contents/monster/ui/monster_brief/card.h"
#include "contents/monster/ui/monster_brief/stat.h"
#include "loading/loading_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "platform/core/weak_call.h"
#include "ui/common/arrow_btn_right.h"
#include "ui/common/page_arrow.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::monster::ui::monster_brief {

using kit = ::vesk::ui::util::gpu::util;
using unit_list = std::vector<obj::team::data::unit_index_lv_data>;

monster_brief::monster_brief(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

void monster_brief::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  // A false result means the contents are built right here; otherwise this method builds nothing
  // and init_contents has to be called later.
  if (!make_atlas("monster_card", "contents/monster_card/")) init_contents();
}

void monster_brief::init_contents() {
  init_group();
  auto* g = group_.get();
  // The popup owns the children that hold these callbacks, so capturing a shared pointer would let
  // it keep itself alive.
  std::weak_ptr<monster_brief> weak = self<monster_brief>();
  card_ = card::create(atlas_);
  g->add_child(card_);
  child_listeners_.push_back(platform::listen(
      *card_, card::EVENT_HIDE,
      platform::weak_call(weak, [](monster_brief& in_self, const platform::common_event&) { in_self.on_close(); })));
  child_listeners_.push_back(platform::listen(
      *card_, card::EVENT_STAT_CLICK,
      platform::weak_call(weak,
                          [](monster_brief& in_self, const platform::common_event&) { in_self.on_stat_click(); })));
  const double w = card_->card_width();
  const double mid_y = card_->card_height() / 2;
  // For a card of 420 by 640 the two pairs are (-80, 320) and (440, 320): one arrow on each side,
  // at mid height.
  page_arrow_ = ::vesk::ui::common::page_arrow::create(atlas_, -80, mid_y, w + 20, mid_y);
  g->add_child(page_arrow_);
  child_listeners_.push_back(
      platform::listen(*page_arrow_, ::vesk::ui::common::page_arrow::EVENT_CLICK,
                       platform::weak_call(weak, [](monster_brief& in_self, const platform::common_event& in_event) {
                         // The page arrives as an untyped payload; an event without an int is
                         // ignored.
                         if (const int* page = in_event.get<int>()) in_self.show_contents(*page);
                       })));
  page_arrow_->hide();
  complete_init();
}

bool monster_brief::set_group_rect() {
  if (!card_) return false;
  // An open panel stretches the group to the panel's right edge, while the height depends on the
  // card alone: 640 gives 570.
  const bool panel_shown = stat_ && stat_->visible();
  group_width_ = panel_shown ? stat_->x() + stat_->width() : card_->card_width();
  group_height_ = card_->card_height() - GROUP_HEIGHT_TRIM;
  return true;
}

bool monster_brief::show(const std::any& in_arg) {
  // The pointer form of any_cast yields null instead of throwing, so an argument of another type
  // leaves the earlier list in place.
  if (const auto* list = std::any_cast<unit_list>(&in_arg)) units_ = *list;
  if (!popup::show(in_arg)) return false;
  // An empty list hides the popup again without a tween, yet still returns true, and the position
  // listener below is not set up.
  if (!fill()) {
    hide(false);
    return true;
  }
  std::weak_ptr<monster_brief> weak = self<monster_brief>();
  refresh_pos_listener_ = platform::listen(
      ::vesk::logic::game::game_manager::getInstance(), ::vesk::logic::game::game_enum::EVENT_REFRESH_POS,
      platform::weak_call(weak,
                          [](monster_brief& in_self, const platform::common_event&) { in_self.on_refresh_pos(); }));
  return true;
}

bool monster_brief::hide(bool in_use_tween) {
  refresh_pos_listener_.reset();
  return popup::hide(in_use_tween);
}

bool monster_brief::fill() {
  if (units_.empty()) return false;
  if (units_.size() < 2) {
    page_arrow_->hide();
  } else {
    // The arrows' page and the entry shown are set separately, so both start at 0 here.
    page_arrow_->set_info(0, static_cast<int>(units_.size()));
    page_arrow_->show();
  }
  show_contents(0);
  return true;
}

void monster_brief::show_contents(int in_index) {
  if (in_index < 0 || in_index >= static_cast<int>(units_.size()) || !card_) return;
  const auto& entry = units_[static_cast<std::size_t>(in_index)];
  auto data = obj::monster::logic::util::monster_manager::getInstance().get_data(entry.index());
  // An entry that cannot be shown changes nothing: the card, the panel and shown_index_ all stay
  // with the previous monster.
  if (!data || entry.lv() < 1) return;
  shown_index_ = in_index;
  card_->set_info(data.get(), entry.lv());
  if (stat_) stat_->set_info(data.get(), entry.lv());
}

// The first press makes the panel, fills it and shows it; later presses only toggle its
// visibility, so its position is worked out once.
void monster_brief::on_stat_click() {
  if (did_click_ || is_disposed() || !card_) return;
  if (!stat_) {
    stat_ = stat::create(atlas_);
    // Right of the card, or right of the right arrow when the list pages, so that the
    // panel never covers an arrow.
    double x = card_->card_width();
    // Hidden arrows take no room: a card 420 wide then puts the panel at x 430.
    if (const auto& right = page_arrow_->arrow_right(); right && page_arrow_->visible())
      x = std::max(x, static_cast<double>(page_arrow_->x() + right->x() + right->width()));
    stat_->set_position(static_cast<float>(x + STAT_GAP), 0);
    group_->add_child(stat_);
    // Earlier show_contents calls found no panel to fill, so it catches up with the current entry
    // here.
    if (shown_index_ >= 0) {
      const auto& entry = units_[static_cast<std::size_t>(shown_index_)];
      auto data = obj::monster::logic::util::monster_manager::getInstance().get_data(entry.index());
      if (data) stat_->set_info(data.get(), entry.lv());
    }
    stat_->show();
    return;
  }
  if (stat_->visible())
    stat_->hide();
  else
    stat_->show();
}

void monster_brief::on_close() {
  if (did_click_ || is_disposed()) return;
  // Set before the hide call, so that further presses of either card button do nothing while the
  // popup goes away.
  did_click_ = true;
  ::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
}

void monster_brief::on_refresh_pos() {
  if (is_disposed()) return;
  // The panel may have been opened or hidden since the last measurement, so the size is taken
  // again before placing the group.
  set_group_rect();
  refresh_pos();
}

void monster_brief::dispose() {
  if (is_disposed()) return;
  // Listeners go first, so that no event reaches the popup while its children are being cleared.
  refresh_pos_listener_.reset();
  child_listeners_.clear();
  card_ = kit::clear_sprite(card_);
  stat_ = kit::clear_sprite(stat_);
  page_arrow_ = kit::clear_sprite(page_arrow_);
  units_.clear();
  shown_index_ = -1;
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_MONSTER_BRIEF, .make = make_window<monster_brief>, .layer = 7, .atlas_file = "monster_card",
                  .atlas_folder = "contents/monster_card/")

}  // namespace vesk::contents::monster::ui::monster_brief
