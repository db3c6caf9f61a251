#pragma once
// The one registry of windows: every screen opens, closes and asks about windows by
// kind id through it. It makes a window on the first show of its kind (popup_factory),
// puts it on its kind's display layer, keeps at most one object per kind, and keeps the
// back-key stack (the most recently shown stacked kind on top). It answers the pause
// queries of the battle stage and offers the message and confirm shortcuts. Which kinds the
// back key closes and which hold a paused battle it reads from the kinds' descriptors
// (popup_kind_registry.h).
// Process-wide; clear() (tests) disposes everything like hide_all, but takes no window down: it
// pays nothing, as quitting the game pays nothing.
#include <any>
#include <deque>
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
  // shows again where it stands (the shop turns to the tab asked). The way in for a window the
  // player asked for with a tap wherever it is asked: the currency bar's buttons and a shortage
  // message's close. Its answer is show's.
  bool show_on_top(unsigned in_kind, const std::any& in_arg = {});
  // Shows a window that arrives without the player asking (the time-away result, the attendance's
  // event window, the expeditions' daily pay and clear) once its place is free, so that it never
  // closes a window the player is using or a decision not yet made: while a shown window stands over
  // its place (the windows hide_over would close, and those still loading there), a question or
  // message box stands (is_box; until its fade ends, so that what its answer opens comes first), a
  // window of its kind shows, or an arrival shown or waiting before it is still there, it waits,
  // keeping its argument, and comes on top of the windows beneath its place as soon as those are
  // gone. Arrivals come one after the other in the order they arrived. False only when the factory
  // knows no such kind.
  bool show_arrival(unsigned in_kind, const std::any& in_arg = {});
  // Whether an arrival of the kind is waiting for its place.
  bool is_waiting(unsigned in_kind) const;
  // Whether the kind's window has been asked for and has not come yet (popup::is_coming): its
  // contents still load, or they are built and its first show follows, even after a hide.
  bool is_coming(unsigned in_kind) const;
  // A question or message box: a counted window with a backdrop on the layers of the error boxes,
  // the message boxes and the notices (from LAYER_ERROR_POPUP to LAYER_NOTICE). It waits for the
  // player's answer, so no arrival comes beneath it and the back key never closes a window beneath
  // it.
  bool is_box(unsigned in_kind) const;
  // The kind of the shown box drawn over every other shown box and over the window of the back-key
  // stack's top (-1 when no box shows, or when the stack's top window is drawn over every box):
  // the window the back key is to answer instead of the stack's top.
  int box_over_back_key() const;
  // Whether a window of the back-key stack shows.
  bool stack_shows() const;
  // Runs in_answer with every window it shows placed over the kind's window: on that window's layer
  // where its own kind's lies beneath it, after the windows already there. The back key over a box
  // with nothing of the stack beneath it: the screen's own question opens over the box.
  void answer_over(unsigned in_kind, const std::function<void()>& in_answer);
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
  // Disposes every window at once (the currency bar too) and empties the stack and the arrivals
  // waiting for their place. Each window, and each waiting arrival in a window made for it alone,
  // is first taken down (popup::take_down): what its close pays, it pays once, none lost.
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
  // hide_all, with in_take_down; clear's drop, without.
  bool drop_all(bool in_take_down);
  // The shown windows over the place of the kind's window (hide_over's list), with in_loading_too
  // also the windows still loading there (each shows by itself once built).
  std::vector<unsigned> windows_over(unsigned in_kind, bool in_loading_too = false) const;
  // Whether the window of in_kind is drawn over the window of in_under (higher layer, or later on
  // the same layer).
  bool drawn_over(unsigned in_kind, unsigned in_under) const;
  // Whether an arrival of the kind may show now (see show_arrival).
  bool place_is_free(unsigned in_kind) const;
  // Shows the waiting arrivals whose turn has come; while one still waits, looks again a few frames
  // later.
  void release_arrivals();

  struct arrival {
    unsigned kind = 0;
    std::any arg;
  };

  std::map<unsigned, std::shared_ptr<popup>> popups_;
  std::vector<unsigned> show_popup_index_vec_;
  // The arrivals waiting for their place, first come first; the kind of the last one shown.
  std::deque<arrival> waiting_;
  int last_arrival_ = -1;
  bool release_armed_ = false;
  // The box whose back key answer_over is running (-1: none).
  int answer_over_ = -1;
  // Guards the timers of hide_all_include_show_vec; clear() drops those of an earlier life.
  platform::owner_token life_;
};

}  // namespace vesk::ui::popup::gpu
