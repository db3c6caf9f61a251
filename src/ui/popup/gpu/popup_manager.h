#pragma once
// The one registry of windows: every screen opens, closes and asks about windows by
// kind id through it. It makes a window on the first show of its kind (popup_factory),
// puts it on its kind's display layer, keeps at most one object per kind, and keeps the
// back-key stack (the most recently shown stacked kind on top). It answers the pause
// queries of the battle stage and offers the message and confirm shortcuts. Which kinds the
// back key closes and which hold a paused battle it reads from the kinds' descriptors
// (popup_kind_registry.h).
// Process-wide; clear() (tests) disposes everything like hide_all.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/owner_token.h"
#include "ui/popup/gpu/common_popup_btn_data.h"

namespace vesk::ui::popup::gpu {

class popup;

class popup_manager {
 public:
  static popup_manager& getInstance();

  // False only when the factory knows no such kind. The window goes on its kind's layer, or on
  // in_over_layer when that is higher: a window opened from one that stands above its kind's
  // layer shows over it. Each show places it again, so a window still fading out from one
  // opening comes back on the layer of the next.
  bool show(unsigned in_kind, const std::any& in_arg = {}, bool in_hide_using_back_btn = true,
            unsigned in_over_layer = 0);
  // Hides, each with its fade, the shown windows that stand over the place of the kind's window:
  // on the windows' layers above the one it stands on (its kind's while it has no window; the
  // layers from the tutorial's up and the currency bar aside) and, while it has a window, after it
  // on its own layer.
  void hide_over(unsigned in_kind);
  // Shows the kind's window on top, on its own layer, whatever window asked for it: the windows
  // over its place close first (hide_over), nothing of theirs paid or taken by it; a window beneath
  // its place stays and is there again when this one closes; a window of the kind already open
  // shows again where it stands (the shop turns to the tab asked). The one way in for a window the
  // player is to use or see next wherever it is asked: a tap on the currency bar's buttons, a
  // shortage message's close, and the windows that arrive on their own (the time-away result, the
  // attendance's event window, the expeditions' pay and clear). Its answer is show's.
  bool show_on_top(unsigned in_kind, const std::any& in_arg = {});
  bool show_common_popup(const std::string& in_title, const std::string& in_msg,
                         std::vector<common_popup_btn_data> in_buttons);
  // False without a callback.
  bool show_common_confirm_popup(const std::string& in_btn_str, const std::string& in_msg,
                                 std::function<void()> in_callback, bool in_hide_using_back_btn,
                                 const std::string& in_title = "");
  bool hide(unsigned in_kind);
  bool is_show(unsigned in_kind) const;
  bool remove_item(unsigned in_kind);
  bool set_visible_item(unsigned in_kind, bool in_visible);
  // Hides every stacked kind one frame later (each with its fade); false with an empty stack.
  bool hide_all_include_show_vec();
  // Disposes every window at once (the currency bar too) and empties the stack.
  bool hide_all();
  // Takes the top kind off the stack and answers it; -1 when empty. Every read changes the stack.
  int pop_showing_index();
  bool is_show_anyting() const;
  // How many windows of the PvP information kinds (their descriptor's pvp_info) show.
  int showing_pvp_info_popup_count() const;
  bool is_sleeping() const;
  // The topmost visible dimmed window beneath the currency bar's layer when it does not
  // leave the bar's band free (null otherwise): the bar goes under it, so that its
  // dimming covers the bar as it covers the rest of the game and it draws over the bar.
  std::shared_ptr<popup> stat_cover() const;

  // The layer the kind's window stands on (its kind's layer while it has no window).
  unsigned layer_of(unsigned in_kind) const;
  // The registered window of a kind (null when none).
  std::shared_ptr<popup> get_popup(unsigned in_kind) const;
  const std::vector<unsigned>& show_popup_index_vec() const { return show_popup_index_vec_; }
  // Whether show stacks the kind for the back key: its descriptor's back_key rule
  // (popup_kind_info), with in_hide_using_back_btn for a kind that stacks when asked.
  static bool is_enable_add_show_vec(unsigned in_kind, bool in_hide_using_back_btn);
  // Whether a visible window of the kind counts for is_show_anyting: its descriptor's holds_pause.
  static bool is_real_popup(unsigned in_kind);

  void clear();

 private:
  popup_manager() = default;
  bool remove_show_vec(unsigned in_kind);

  std::map<unsigned, std::shared_ptr<popup>> popups_;
  std::vector<unsigned> show_popup_index_vec_;
  // Guards the timers of hide_all_include_show_vec; clear() drops those of an earlier life.
  platform::owner_token life_;
};

}  // namespace vesk::ui::popup::gpu
