/*
 * Runs the bar of four currency slots: gold, star stone, rebirth point and ruby. init puts off the
 * building by a timer, init_contents makes the slots and ties each to the window it opens, and
 * complete_init then shows the bar. While shown, it refreshes a slot when user_data reports a
 * change of that currency, and on each frame refresh_cover moves the bar between its own layer and
 * the place just under the current cover. show and hide switch all of this on and off through
 * add_event and remove_event.
 */
#include "ui/stat/stat.h"

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "logic/game/game_enum.h"
#include "logic/user/user_data.h"
#include "platform/core/event_loop.h"
#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/stat/stat_gold.h"
#include "ui/stat/stat_rebirth_point.h"
#include "ui/stat/stat_ruby.h"
#include "ui/stat/stat_star_stone.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::stat {

using kit = util::gpu::util;

stat::stat(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, false, false) {}

void stat::init() {
  kit::set_origin_scale3(this);
  std::weak_ptr<display_object> weak = weak_from_this();
  // The build runs from the timer and not inside init, so the bar may be gone by then. The weak
  // pointer covers that case, and a bar whose type has become -1 is left unbuilt.
  platform::event_loop::getInstance().set_timeout(
      [weak] {
        auto self = std::static_pointer_cast<stat>(weak.lock());
        if (self && self->type() != -1) self->init_contents();
      },
      1);
}

void stat::init_contents() {
  init_group();
  gold_ = stat_gold::create();
  star_stone_ = stat_star_stone::create();
  rebirth_point_ = stat_rebirth_point::create();
  ruby_ = stat_ruby::create();
  const double xs[] = {GOLD_POS_X, STAR_STONE_POS_X, REBIRHT_POINT_POS_X, RUBY_POS_X};
  // Runs parallel to xs, so the two arrays must keep the same slot order.
  platform::display_object* slots[] = {gold_.get(), star_stone_.get(), rebirth_point_.get(), ruby_.get()};
  for (int i = 0; i < 4; ++i) slots[i]->set_position(static_cast<float>(xs[i]), static_cast<float>(POS_Y));
  group_->add_child(gold_);
  group_->add_child(star_stone_);
  group_->add_child(rebirth_point_);
  group_->add_child(ruby_);
  // Each slot's plus button (and a tap on the slot) opens the slot's window on top: the bar stands
  // bright over windows of layers above those windows' own, which close first (nothing of theirs
  // paid), so what the tap opens is what the player sees and the back key closes next. This leaves
  // the plain show the slots would make otherwise (the rebirth window through popup_manager::show,
  // the shop through shop_manager::show_shop, the shop's one way in elsewhere), under which the
  // window would open beneath the windows over its place.
  for_each_slot([this](stat_abstract& in_slot) {
    std::function<std::any()> arg;
    // A slot without an argument leaves arg an empty function; otherwise the value is copied into
    // the closure and stays as it was when the bar was built.
    if (auto given = in_slot.opens_arg(); given.has_value()) arg = [given] { return given; };
    join_opener(in_slot.join_name(), std::shared_ptr<platform::display_object>(in_slot.btn_plus()), in_slot.opens(),
                std::move(arg));
    open_on_top(in_slot.join_name());
  });
  complete_init();
}

void stat::complete_init() {
  set_group_rect();
  refresh_pos();
  show();
}

bool stat::refresh_pos(double, double) {
  if (!group_) return false;
  group_->set_position(0, 0);
  return true;
}

bool stat::show(const std::any&) {
  if (is_visible_) return false;
  if (!popup::show()) return false;
  // Must be set before add_event, whose call to refresh_cover reads it; while it is false the bar
  // would be sent to its own layer even with a cover up.
  is_visible_ = true;
  add_event();
  refresh();
  kit::set_visible(rebirth_point_.get(), true);
  kit::set_visible(ruby_.get(), true);
  gold_->set_x(static_cast<float>(GOLD_POS_X));
  star_stone_->set_x(static_cast<float>(STAR_STONE_POS_X));
  logic::game::game_enum::STAT_GOLD_POS_X_INGAME = GOLD_POS_X;
  logic::game::game_enum::STAT_STAR_STONE_POS_X_INGAME = STAR_STONE_POS_X;
  return true;
}

bool stat::hide(bool in_use_tween) {
  if (!popup::hide(in_use_tween)) return false;
  is_visible_ = false;
  remove_event();
  // Needed here because remove_event has just dropped the frame listener. With is_visible_ already
  // false, no cover is looked up and the bar goes home.
  refresh_cover();  // back to its own layer
  return true;
}

bool stat::refresh() {
  for (stat_abstract* s :
       std::initializer_list<stat_abstract*>{gold_.get(), star_stone_.get(), rebirth_point_.get(), ruby_.get()})
    if (s && s->visible()) s->refresh();
  return true;
}

bool stat::add_event() {
  if (!popup::add_event()) return false;
  auto add = [this](const char* in_name, stat_abstract* in_slot) {
    // A missing slot gives an empty weak pointer, so its listener is still registered but does
    // nothing.
    std::weak_ptr<display_object> weak = in_slot ? in_slot->weak_from_this() : std::weak_ptr<display_object>();
    wallet_listeners_.push_back(
        platform::listen(logic::user::user_data::getInstance(), in_name, [weak](const platform::common_event&) {
          auto s = std::static_pointer_cast<stat_abstract>(weak.lock());
          if (s && s->visible()) s->refresh();
        }));
  };
  add(logic::user::user_data::EVENT_REFRESH_GOLD, gold_.get());
  add(logic::user::user_data::EVENT_REFRESH_STAR_STONE, star_stone_.get());
  add(logic::user::user_data::EVENT_REFRESH_REBIRTH_POINT, rebirth_point_.get());
  add(logic::user::user_data::EVENT_REFRESH_RUBY, ruby_.get());
  for_each_slot([](stat_abstract& in_slot) { in_slot.add_event(); });
  frame_listener_ = platform::listen(*this, platform::display_events::ENTER_FRAME,
                                     [this](const platform::common_event&) { refresh_cover(); });
  refresh_cover();
  return true;
}

bool stat::remove_event() {
  if (!popup::remove_event()) return false;
  wallet_listeners_.clear();
  frame_listener_.reset();
  // A hidden bar hears no shake and no tap.
  for_each_slot([](stat_abstract& in_slot) { in_slot.remove_event(); });
  return true;
}

void stat::refresh_cover() {
  auto cover = is_visible_ ? ui::popup::gpu::popup_manager::getInstance().stat_cover() : nullptr;
  auto* layer = cover ? cover->parent() : nullptr;
  auto self = shared_from_this();
  if (layer) {
    const int below = layer->get_child_index(cover.get());
    const bool placed = parent() == layer && layer->get_child_index(this) == below - 1;
    // Skipped when the bar already sits right under the cover, as this runs on each frame. The
    // index allows for the bar leaving its old place: with bar, A, cover at 0, 1, 2, taking the
    // bar out moves the cover to 1, so 2 - 1 = 1 puts the bar between A and cover. Coming from
    // another layer or from above the cover, it takes the cover's own index and pushes the cover
    // up.
    if (!placed)
      layer->add_child_at(self, parent() == layer && layer->get_child_index(this) < below ? below - 1 : below);
    is_covered_ = true;
    return;
  }
  is_covered_ = false;
  auto home =
      common_lib::layer::gpu::layer_manager::getInstance().get_layer(common_lib::layer::layer_enum::LAYER_POPUP_STAT);
  // A bar without a parent is left alone, so this never attaches one that is not on display.
  if (home && parent() && parent() != home.get()) home->add_child(self);
}

void stat::for_each_slot(const std::function<void(stat_abstract&)>& in_fn) {
  for (stat_abstract* s :
       std::initializer_list<stat_abstract*>{gold_.get(), star_stone_.get(), rebirth_point_.get(), ruby_.get()})
    if (s) in_fn(*s);
}

void stat::dispose() {
  if (is_disposed()) return;
  // Comes first because it walks the slots to unhook their events, which needs the pointers
  // cleared below.
  remove_event();
  gold_ = kit::clear_sprite(gold_);
  star_stone_ = kit::clear_sprite(star_stone_);
  rebirth_point_ = kit::clear_sprite(rebirth_point_);
  ruby_ = kit::clear_sprite(ruby_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(
    POPUP_STAT,
    .make = [](int in_kind) -> std::shared_ptr<popup::gpu::popup> { return platform::make_node<stat>(in_kind, false); },
    .layer = 6, .need_bg = false, .use_tween = false, .bg_alpha = 0.0, .back_key = popup_back_key::never,
    .holds_pause = false)

}  // namespace vesk::ui::stat
