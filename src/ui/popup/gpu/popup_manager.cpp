#include "ui/popup/gpu/popup_manager.h"

#include <algorithm>

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "platform/core/event_loop.h"
#include "platform/core/reset_registry.h"
#include "platform/core/trace.h"
#include "ui/popup/gpu/common_confirm_data.h"
#include "ui/popup/gpu/common_popup_data.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/tween/tween_enum.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popup::gpu {

using common_lib::popup::popup_enums;

namespace {
constexpr double ONE_FRAME_MS = 1000.0 / 60.0;
// How often a waiting arrival looks whether its place is free.
constexpr double ARRIVAL_LOOK_MS = 100.0;
}  // namespace

popup_manager& popup_manager::getInstance() {
  static popup_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

// Both rules read the kind's descriptor (popup_kind_info); an id no window registered is
// stacked and counted, as any plain window.
bool popup_manager::is_enable_add_show_vec(unsigned in_kind, bool in_hide_using_back_btn) {
  const popup_kind_info* info = popup_factory::get_info(in_kind);
  if (!info) return true;
  switch (info->back_key) {
    case popup_back_key::never:
      return false;
    case popup_back_key::when_asked:
      return in_hide_using_back_btn;
    case popup_back_key::stacked:
      break;
  }
  return true;
}

bool popup_manager::is_real_popup(unsigned in_kind) {
  const popup_kind_info* info = popup_factory::get_info(in_kind);
  return !info || info->holds_pause;
}

bool popup_manager::show(unsigned in_kind, const std::any& in_arg, bool in_hide_using_back_btn,
                         unsigned in_over_layer) {
  auto& layers = common_lib::layer::gpu::layer_manager::getInstance();
  const unsigned own = popup_factory::get_layer(in_kind);
  // While a box's back key is answered by the screen, what it shows goes over the box.
  const bool over_box = answer_over_ >= 0 && static_cast<unsigned>(answer_over_) != in_kind;
  const unsigned box_layer = over_box ? layer_of(static_cast<unsigned>(answer_over_)) : 0;
  const unsigned layer = std::max({own, in_over_layer, box_layer});
  std::shared_ptr<popup> window;
  auto it = popups_.find(in_kind);
  if (it == popups_.end()) {
    window = popup_factory::getInstance().make_popup(in_kind);
    if (!window) return false;
    if (!layers.add_obj(layer, window))
      platform::trace("popup_manager", "no layer " + std::to_string(layer) + " for kind " + std::to_string(in_kind));
    popups_[in_kind] = window;
    // A layer stack that is not on a stage raises no added-to-stage notice.
    window->on_attached();
  } else {
    window = it->second;
    // A window an earlier opening placed over its kind's layer (still fading out) goes where this
    // opening places it. A window that its own code moved lower (the currency bar under a dimmed
    // window) stays where it is.
    if (const unsigned now = layer_of(in_kind); (now != layer && (now > own || layer > own)) ||
                                                (over_box && !drawn_over(in_kind, static_cast<unsigned>(answer_over_))))
      (void)layers.add_obj(layer, window);
  }
  if (is_enable_add_show_vec(in_kind, in_hide_using_back_btn)) {
    remove_show_vec(in_kind);
    show_popup_index_vec_.push_back(in_kind);
  }
  // The window may have gone (its build failed inside on_attached).
  if (popups_.count(in_kind)) window->show(in_arg);
  return true;
}

std::vector<unsigned> popup_manager::windows_over(unsigned in_kind, bool in_loading_too) const {
  const unsigned own = layer_of(in_kind);
  const auto self = get_popup(in_kind);
  const auto* layer = self ? self->parent() : nullptr;
  std::vector<unsigned> over;
  for (const auto& [kind, window] : popups_) {
    if (kind == in_kind || kind == popup_enums::POPUP_STAT) continue;
    if (!is_show(kind) && !(in_loading_too && window->is_loading() && window->parent())) continue;
    const unsigned at = layer_of(kind);
    if (at >= common_lib::layer::layer_enum::LAYER_TUTORIAL_MASK) continue;
    if (at > own || (layer && window->parent() == layer &&
                     layer->get_child_index(window.get()) > layer->get_child_index(self.get())))
      over.push_back(kind);
  }
  return over;
}

void popup_manager::hide_over(unsigned in_kind) {
  // A window's hide may show or hide others: the list is read first.
  for (unsigned kind : windows_over(in_kind)) (void)hide(kind);
}

bool popup_manager::show_on_top(unsigned in_kind, const std::any& in_arg) {
  hide_over(in_kind);
  return show(in_kind, in_arg);
}

bool popup_manager::is_box(unsigned in_kind) const {
  const unsigned at = layer_of(in_kind);
  if (at < common_lib::layer::layer_enum::LAYER_ERROR_POPUP || at > common_lib::layer::layer_enum::LAYER_NOTICE)
    return false;
  // A notice that fades by itself (no backdrop) asks nothing.
  const popup_kind_info* info = popup_factory::get_info(in_kind);
  return is_real_popup(in_kind) && (!info || info->need_bg);
}

bool popup_manager::drawn_over(unsigned in_kind, unsigned in_under) const {
  const auto w = get_popup(in_kind);
  const auto under = get_popup(in_under);
  if (!w || !under || !w->parent() || !under->parent()) return false;
  const unsigned a = layer_of(in_kind);
  const unsigned b = layer_of(in_under);
  if (a != b) return a > b;
  return w->parent()->get_child_index(w.get()) > under->parent()->get_child_index(under.get());
}

bool popup_manager::stack_shows() const {
  return std::any_of(show_popup_index_vec_.begin(), show_popup_index_vec_.end(),
                     [this](unsigned in_kind) { return is_show(in_kind); });
}

void popup_manager::answer_over(unsigned in_kind, const std::function<void()>& in_answer) {
  if (!in_answer) return;
  const int before = answer_over_;
  answer_over_ = static_cast<int>(in_kind);
  in_answer();
  answer_over_ = before;
}

int popup_manager::box_over_back_key() const {
  int top = -1;
  for (const auto& [kind, window] : popups_)
    if (is_show(kind) && is_box(kind) && (top < 0 || drawn_over(kind, static_cast<unsigned>(top))))
      top = static_cast<int>(kind);
  if (top < 0 || show_popup_index_vec_.empty()) return top;
  const unsigned stacked = show_popup_index_vec_.back();
  if (stacked == static_cast<unsigned>(top) || !is_show(stacked)) return top;
  return drawn_over(stacked, static_cast<unsigned>(top)) ? -1 : top;
}

bool popup_manager::show_arrival(unsigned in_kind, const std::any& in_arg) {
  if (!popup_factory::get_info(in_kind)) return false;
  waiting_.push_back({in_kind, in_arg});
  release_arrivals();
  return true;
}

bool popup_manager::is_waiting(unsigned in_kind) const {
  return std::any_of(waiting_.begin(), waiting_.end(), [in_kind](const arrival& a) { return a.kind == in_kind; });
}

bool popup_manager::is_coming(unsigned in_kind) const {
  const auto window = get_popup(in_kind);
  return window && window->is_coming();
}

bool popup_manager::place_is_free(unsigned in_kind) const {
  // The arrival shown last is still there (or still loading its contents): the next one waits for it.
  if (last_arrival_ >= 0) {
    const auto last = get_popup(static_cast<unsigned>(last_arrival_));
    if (last && (is_show(static_cast<unsigned>(last_arrival_)) || (last->is_loading() && last->parent()))) return false;
  }
  if (is_show(in_kind)) return false;
  // A window still loading is one the player has just asked for: it comes first. A box counts until
  // it is gone, its fade included: what its answer opens (the shop after a shortage's message) opens
  // as the box goes.
  for (const auto& [kind, window] : popups_)
    if ((window->visible() || (window->is_loading() && window->parent())) && is_box(kind)) return false;
  return windows_over(in_kind, true).empty();
}

void popup_manager::release_arrivals() {
  while (!waiting_.empty() && place_is_free(waiting_.front().kind)) {
    arrival next = std::move(waiting_.front());
    waiting_.pop_front();
    last_arrival_ = static_cast<int>(next.kind);
    (void)show(next.kind, next.arg);
  }
  if (waiting_.empty() || release_armed_) return;
  // Windows close by their own buttons, a tap outside or the back key, each at its fade's end: the
  // place is looked at again a few frames later until the waiting arrivals are shown.
  release_armed_ = true;
  platform::event_loop::getInstance().set_timeout(life_.guard([this] {
    release_armed_ = false;
    release_arrivals();
  }),
                                                  ARRIVAL_LOOK_MS);
}

bool popup_manager::show_common_popup(const std::string& in_title, const std::string& in_msg,
                                      std::vector<common_popup_btn_data> in_buttons) {
  common_popup_data data{in_title, common_popup_desc_data{in_msg}, std::move(in_buttons)};
  show(popup_enums::POPUP_COMMON, std::any(std::move(data)), true);
  return true;
}

bool popup_manager::show_common_confirm_popup(const std::string& in_btn_str, const std::string& in_msg,
                                              std::function<void()> in_callback, bool in_hide_using_back_btn,
                                              const std::string& in_title) {
  if (!in_callback) return false;
  common_confirm_data data{in_title, in_btn_str, in_msg, std::move(in_callback)};
  show(popup_enums::POPUP_COMMON_CONFIRM, std::any(std::move(data)), in_hide_using_back_btn);
  return true;
}

bool popup_manager::hide(unsigned in_kind) {
  auto it = popups_.find(in_kind);
  if (it == popups_.end()) return false;
  remove_show_vec(in_kind);
  auto window = it->second;
  window->hide(true);
  return true;
}

bool popup_manager::is_show(unsigned in_kind) const {
  auto it = popups_.find(in_kind);
  if (it == popups_.end()) return false;
  const auto& w = it->second;
  return w->tween_state() != tween::tween_enum::STATE_PLAYING_HIDE && w->visible();
}

bool popup_manager::remove_item(unsigned in_kind) {
  auto it = popups_.find(in_kind);
  if (it == popups_.end()) return false;
  remove_show_vec(in_kind);
  auto window = it->second;
  popups_.erase(it);
  util::gpu::util::clear_sprite(window);
  return true;
}

bool popup_manager::set_visible_item(unsigned in_kind, bool in_visible) {
  auto it = popups_.find(in_kind);
  if (it == popups_.end()) return false;
  auto window = it->second;
  return window->set_visible_popup(in_visible);
}

bool popup_manager::hide_all_include_show_vec() {
  if (show_popup_index_vec_.empty()) return false;
  for (unsigned kind : show_popup_index_vec_)
    platform::event_loop::getInstance().set_timeout(life_.guard([this, kind] { hide(kind); }), ONE_FRAME_MS);
  return true;
}

bool popup_manager::hide_all() { return drop_all(true); }

bool popup_manager::drop_all(bool in_take_down) {
  auto windows = std::move(popups_);
  popups_.clear();
  show_popup_index_vec_.clear();
  auto waiting = std::move(waiting_);
  waiting_.clear();
  last_arrival_ = -1;
  if (in_take_down) {
    // Every window goes without its own close, an arrival still waiting for its place too: each
    // pays here what its close would have paid. What that shows (the gold notice) is a window of
    // the game after the hide, made afresh.
    for (auto& [kind, window] : windows) window->take_down({});
    for (const arrival& a : waiting) {
      if (auto window = popup_factory::getInstance().make_popup(a.kind)) {
        window->take_down(a.arg);
        util::gpu::util::clear_sprite(window);
      }
    }
  }
  for (auto& [kind, window] : windows) util::gpu::util::clear_sprite(window);
  return true;
}

int popup_manager::pop_showing_index() {
  if (show_popup_index_vec_.empty()) return -1;
  const unsigned kind = show_popup_index_vec_.back();
  show_popup_index_vec_.pop_back();
  return static_cast<int>(kind);
}

bool popup_manager::is_show_anyting() const {
  for (const auto& [kind, window] : popups_)
    if (is_real_popup(kind) && window->visible()) return true;
  return false;
}

unsigned popup_manager::layer_of(unsigned in_kind) const {
  if (auto it = popups_.find(in_kind); it != popups_.end() && it->second->parent()) {
    const auto& layers = common_lib::layer::gpu::layer_manager::getInstance();
    for (unsigned layer = 0; layer < common_lib::layer::layer_enum::MAX_LAYER; ++layer)
      if (layers.get_layer(layer).get() == it->second->parent()) return layer;
  }
  return popup_factory::get_layer(in_kind);
}

std::shared_ptr<popup> popup_manager::stat_cover() const {
  std::shared_ptr<popup> out;
  unsigned out_layer = 0;
  int out_index = -1;
  for (const auto& [kind, window] : popups_) {
    const unsigned layer = layer_of(kind);
    if (layer >= common_lib::layer::layer_enum::LAYER_POPUP_STAT) continue;
    if (!window->visible() || !window->img_dark() || !window->parent()) continue;
    const int index = window->parent()->get_child_index(window.get());
    if (!out || layer > out_layer || (layer == out_layer && index > out_index)) {
      out = window;
      out_layer = layer;
      out_index = index;
    }
  }
  // The topmost one decides: over a window that leaves the band free the bar stays bright.
  return out && !out->leaves_room_for_stat() ? out : nullptr;
}

int popup_manager::showing_pvp_info_popup_count() const {
  int n = 0;
  for (const auto& [kind, window] : popups_) {
    const popup_kind_info* info = popup_factory::get_info(kind);
    if (info && info->pvp_info && is_show(kind)) ++n;
  }
  return n;
}

bool popup_manager::is_sleeping() const { return is_show(popup_enums::POPUP_SLEEP_DISPLAY); }

std::shared_ptr<popup> popup_manager::get_popup(unsigned in_kind) const {
  auto it = popups_.find(in_kind);
  return it == popups_.end() ? nullptr : it->second;
}

bool popup_manager::remove_show_vec(unsigned in_kind) {
  auto it = std::find(show_popup_index_vec_.begin(), show_popup_index_vec_.end(), in_kind);
  if (it == show_popup_index_vec_.end()) return false;
  show_popup_index_vec_.erase(it);
  return true;
}

void popup_manager::clear() {
  (void)drop_all(false);
  life_.renew();
  release_armed_ = false;
}

}  // namespace vesk::ui::popup::gpu
