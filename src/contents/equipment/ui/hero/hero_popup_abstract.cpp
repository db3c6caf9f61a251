/*
 * Runs the shared life of a window built around one card. set_card attaches the card and its
 * listeners, add_event subscribes to the game-wide events, and each event leads back to refresh,
 * on_touch or lay_out. The stat panel is made on demand; its show and hide send the position
 * event, which returns here through lay_out and resizes the group. did_press_close_ blocks presses
 * from the first close request until reset_closing.
 */
#include "contents/equipment/ui/hero/hero_popup_abstract.h"

#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/ui/detail/equipment_detail.h"
#include "contents/equipment/ui/hero/card/card.h"
#include "contents/equipment/ui/hero/hero_card/stat.h"
#include "loading/loading_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::hero {

namespace {
using kit = ::vesk::ui::util::gpu::util;
using ev = const platform::common_event&;
}  // namespace

hero_popup_abstract::hero_popup_abstract(int in_type, bool in_is_auto_remove, std::string in_atlas_file,
                                         std::string in_atlas_folder)
    : popup(in_type, in_is_auto_remove, true, true),
      atlas_file_(std::move(in_atlas_file)),
      atlas_folder_(std::move(in_atlas_folder)) {}

hero_popup_abstract::~hero_popup_abstract() = default;

void hero_popup_abstract::init() {
  kit::set_origin_scale3(this);
  ::vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas(atlas_file_, atlas_folder_);
}

// Needs group_ to exist already. A null card is accepted, but refresh and set_group_rect then
// return false.
void hero_popup_abstract::set_card(std::shared_ptr<card::card_abstract> in_card) {
  card_ = std::move(in_card);
  if (!card_) return;
  group_->add_child(card_);
  if (const auto& styling = card_->btn_styling())
    join_opener(card::card_abstract::STYLING_JOIN, styling->btn(), card::card_abstract::STYLING_OPENS);
  std::weak_ptr<hero_popup_abstract> weak = self<hero_popup_abstract>();
  // Kept apart from listeners_, so remove_event leaves the card's button working; these handles
  // last until dispose.
  child_listeners_.push_back(
      platform::listen(*card_, card::card_abstract::EVENT_STAT_CLICK,
                       platform::weak_call(weak, [](hero_popup_abstract& in_self, ev) { in_self.on_stat_click(); })));
}

// The panel is looked up through in_find at the time of use, not captured now, since it may not
// exist yet when the buttons are joined. An empty in_find counts as no panel.
void hero_popup_abstract::join_detail_openers(std::function<detail::equipment_detail*()> in_find) {
  for (auto& j : detail::equipment_detail::joins([in_find] { return in_find ? in_find() : nullptr; }))
    join_opener(std::move(j.name), std::move(j.button), j.opens, std::move(j.arg), std::move(j.before));
}

void hero_popup_abstract::complete_init() {
  popup::complete_init();
  refresh_pos_except_stat();
}

// Width comes from the first match: the visible right panel's edge, then the visible stat panel's
// edge, then the card alone. With the stat panel at x = card width, the group is the card width
// plus 380. A right panel wins even while the stat panel shows.
bool hero_popup_abstract::set_group_rect() {
  if (!card_) return false;
  group_height_ = card::card_abstract::HEIGHT;
  const double right = right_panel_edge();
  if (right >= 0)
    group_width_ = right;
  else if (stat_ && stat_->visible())
    group_width_ = stat_->x() + hero_card::stat::WIDTH;
  else
    group_width_ = card::card_abstract::WIDTH;
  return true;
}

// The size must be renewed first, as the position depends on the group's current width.
void hero_popup_abstract::lay_out() {
  set_group_rect();
  refresh_pos_except_stat();
}

bool hero_popup_abstract::refresh() {
  const auto* data = ::vesk::obj::hero::logic::hero_manager::getInstance().get_data();
  auto* info = ::vesk::obj::hero::logic::info::hero_info_manager::getInstance().info();
  if (!card_ || !data || !info) return false;
  (void)card_->set_info(data, info);
  // Updated even while hidden, because a later press on the stat button only calls show and does
  // not fill the rows again.
  if (stat_) (void)stat_->set_info(data, info, stat_set_index());
  return true;
}

bool hero_popup_abstract::add_event() {
  // A filled list means the window is already subscribed; going on would run each handler twice
  // for one event. remove_event empties the list, which allows subscribing again.
  if (!listeners_.empty()) return false;
  (void)popup::add_event();
  std::weak_ptr<hero_popup_abstract> weak = self<hero_popup_abstract>();
  listeners_.push_back(platform::listen(::vesk::obj::hero::logic::hero_manager::getInstance(),
                                        ::vesk::obj::hero::logic::hero_manager::EVENT_REFRESH,
                                        platform::weak_call(weak, [](hero_popup_abstract& in_self, ev) {
                                          if (!in_self.is_disposed()) (void)in_self.refresh();
                                        })));
  listeners_.push_back(platform::listen(logic::equipment_manager::getInstance(), logic::equipment_manager::EVENT_TOUCH,
                                        platform::weak_call(weak, [](hero_popup_abstract& in_self, ev in_e) {
                                          const auto* t = in_e.get<logic::touch_event>();
                                          // Events without a touch_event payload or with a
                                          // negative index are dropped, so on_touch is reached
                                          // from here only with an index of 0 or more.
                                          if (t && t->index >= 0 && !in_self.is_disposed()) in_self.on_touch(t->index);
                                        })));
  listeners_.push_back(platform::listen(::vesk::logic::game::game_manager::getInstance(),
                                        ::vesk::logic::game::game_enum::EVENT_REFRESH_POS,
                                        platform::weak_call(weak, [](hero_popup_abstract& in_self, ev) {
                                          if (!in_self.is_disposed()) in_self.lay_out();
                                        })));
  return true;
}

bool hero_popup_abstract::remove_event() {
  listeners_.clear();
  return popup::remove_event();
}

void hero_popup_abstract::on_stat_click() {
  if (did_press_close_ || is_disposed() || !group_) return;
  before_stat_click();
  if (!stat_) {
    // Added last: it lies above what the group already holds.
    stat_ = hero_card::stat::create(atlas_);
    // The position is set before show, since the layout that show triggers computes the group's
    // width from stat_->x().
    stat_->set_x(static_cast<float>(card::card_abstract::WIDTH));
    group_->add_child(stat_);
    (void)stat_->set_info(::vesk::obj::hero::logic::hero_manager::getInstance().get_data(),
                          ::vesk::obj::hero::logic::info::hero_info_manager::getInstance().info(), stat_set_index());
    stat_->show();
    return;
  }
  if (stat_->visible())
    stat_->hide();
  else
    stat_->show();
}

void hero_popup_abstract::on_event_hide() {
  if (did_press_close_ || is_disposed()) return;
  // Set before hide, so a second close press or a stat press arriving while the window closes is
  // ignored.
  did_press_close_ = true;
  hide();
  after_close();
}

void hero_popup_abstract::dispose() {
  if (is_disposed()) return;
  // Subscriptions go first, so no event handler can reach the card or stat panel while they are
  // being cleared. The base class is disposed last.
  remove_event();
  child_listeners_.clear();
  card_ = kit::clear_sprite(card_);
  stat_ = kit::clear_sprite(stat_);
  popup::dispose();
}

}  // namespace vesk::contents::equipment::ui::hero
