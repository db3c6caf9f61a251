#pragma once
// The base of every window. The popup manager attaches it to its kind's layer; it then
// loads its own atlas while the loading circle turns, builds its contents into one
// centred group, shows itself on the next turn of the event loop, fades the group in and
// out (0.5 s, main animation clock) behind an optional backdrop that dims the game and
// blocks the touches beneath, closes on a tap outside the group and, unless it is the
// persistent currency bar, asks the manager to dispose it once hidden. Every button the
// window places whose tap opens another window joins the window's list of openers where it is
// placed (join_opener), saying which window it opens, what that window is given and the step a
// tap takes first; the button's tap runs its join (open_joined), which shows the window. Owned
// by the popup manager's registry (and its display layer).
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/file_loader/texture_atlas/texture_atlas_loading_data.h"
#include "platform/display/display_object_container.h"
#include "ui/popup/gpu/Ipopup.h"

namespace vesk::platform {
class image;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::tween {
class tween_alpha;
}
namespace vesk::ui::common {
class list_obj;
}

namespace vesk::ui::popup::gpu {

class popup : public platform::display_object_container, public Ipopup {
 public:
  // The step a join takes before it shows its window: it calls in_show to go on (at once, or
  // from a confirm's answer), or refuses by not calling it.
  using opener_step = std::function<void(const std::function<void()>& in_show)>;
  // A button of the window whose tap opens another window, as the code placing it joined it:
  // its name, the kind of the window its tap opens, the button as it stands when asked (a
  // list's item or a tab's button is looked up then; null while the window shows none), the
  // argument the window is given, computed at the tap (empty: none), and the step the tap
  // takes first (empty: the window shows at once). over_holder: the window shows over this one
  // (on this window's layer) where its kind's own layer lies beneath it. on_top: the window shows
  // on top on its own layer, the windows over its place closed first (popup_manager::show_on_top).
  struct opener {
    std::string name;
    unsigned opens = 0;
    std::function<std::shared_ptr<platform::display_object>()> button;
    std::function<std::any()> arg;
    opener_step before;
    bool over_holder = false;
    bool on_top = false;
  };
  static constexpr double TWEEN_DURATION = 0.5;
  static constexpr double DARK_TWEEN_DURATION = 0.3;
  static constexpr double SHOW_DELAY_MS = 0.2;

  ~popup() override;

  bool show(const std::any& in_arg = {}) override;
  bool hide(bool in_use_tween = true) override;
  // Visibility at once, without fade: shown adds the listeners and refreshes.
  virtual bool set_visible_popup(bool in_visible);
  unsigned tween_state() const;
  int type() const { return type_; }
  bool is_auto_remove() const { return is_auto_remove_; }
  // Runs init once, when the window is first attached (the added-to-stage notice, or the
  // manager for a layer stack that is not on a stage).
  void on_attached();
  bool is_built() const { return group_ != nullptr; }
  // Made and not yet come: its atlas loads, or its contents wait for the first show that follows
  // their build. Such a window shows by itself once ready, whatever was asked of it meanwhile; a
  // hide or a dispose before that clears the mark (a show asked again while it is not built sets
  // it again), so that no arrival waits for a window the game no longer asks for.
  bool is_loading() const { return is_loading_; }
  // Made and its first show by itself still to come (its atlas loads, or its contents are built
  // and that show follows): true until that show has run, a hide meanwhile notwithstanding, since
  // the window then still shows itself; false once disposed.
  bool is_coming() const { return is_coming_; }
  const std::shared_ptr<platform::display_object_container>& group() const { return group_; }
  const std::shared_ptr<platform::image>& img_dark() const { return img_dark_; }
  // The window's frame picture, when its kind draws one.
  const std::shared_ptr<platform::image>& img_bg() const { return img_bg_; }
  const std::shared_ptr<platform::texture_atlas>& atlas() const { return atlas_; }
  bool did_click() const { return did_click_; }
  // Whether the back key closes this window while it is the box on screen although its kind stands
  // off the back-key stack (the save window once its result shows). False for every other window.
  virtual bool back_key_closes() const { return false; }
  // Placed clear of the currency bar's band (refresh_pos_except_stat): the bar stays
  // bright above this window's backdrop. Any other dimmed window dims the bar as well.
  bool leaves_room_for_stat() const { return leaves_room_for_stat_; }
  // The openers the window joined, in the order they were placed.
  const std::vector<opener>& openers() const { return openers_; }
  // Runs the opener joined as in_name, as a tap on its button does: its step, then the show of
  // its window with its argument. False (and a trace naming it) for a name nothing joined;
  // true once the step ran, whether or not it went on to the show.
  bool open_joined(const std::string& in_name);

  // A hide of every window (popup_manager::hide_all: a re-login) takes the window down without
  // its own close, on screen or as an arrival still waiting for its place (a window then made for
  // this alone and never shown, given in_arg, the argument the arrival was kept with; empty for a
  // window on screen). What its close pays or grants that is not yet paid, it pays here, once.
  // Nothing in the base: most windows pay nothing at their close.
  virtual void take_down(const std::any& in_arg);

  void dispose() override;

 protected:
  popup(int in_type, bool in_is_auto_remove, bool in_need_bg, bool in_use_tween, double in_bg_alpha = 0.8,
        uint32_t in_bg_color = 0);

  void add_click_event();
  void remove_click_event();
  bool init_tween();
  virtual void init();
  bool make_atlas(const std::string& in_file_name, const std::string& in_folder, bool in_use_base_url = false);
  virtual void init_contents();
  void init_group();
  virtual bool set_group_rect();
  virtual void complete_init();
  virtual void onHideLoading();
  virtual bool add_event();
  virtual bool remove_event();
  virtual bool refresh();
  bool set_dark_alpha(double in_alpha, bool in_touchable);
  bool show_tween();
  virtual void onShow();
  bool hide_tween();
  virtual void onHide();
  bool is_playing_show_tween() const;
  bool is_inside(double in_x, double in_y) const;
  void touch_outside();
  virtual bool refresh_pos(double in_offset_x = 0, double in_offset_y = 0);
  bool refresh_pos_except_stat(double in_offset_x = 0);
  bool refresh_tween_pos();
  // The atlas files are there but could not be loaded: the circle goes, the window goes,
  // the retry message shows. (Art that is not shipped arrives as a placeholder atlas and
  // the window builds over it.)
  virtual void on_atlas_fail();
  bool did_add_event() const { return did_add_event_; }
  // Adds an opener to openers(): the one way a button the window places opens a window, called
  // where the button is placed; the button's tap handler runs it by its name (open_joined). The
  // first form keeps the button itself (weakly), the second a look-up of it (a list's item, a
  // button of a tab or of a part); a null button joins nothing. in_arg computes, at the tap,
  // what the window is given; in_before is the step the tap takes first (a lock, a price, a
  // confirm), which calls its in_show to go on to the window.
  void join_opener(std::string in_name, const std::shared_ptr<platform::display_object>& in_button, unsigned in_opens,
                   std::function<std::any()> in_arg = {}, opener_step in_before = {});
  void join_opener(std::string in_name, std::function<std::shared_ptr<platform::display_object>()> in_find,
                   unsigned in_opens, std::function<std::any()> in_arg = {}, opener_step in_before = {});
  // The window of the joined opener in_name shows over this window, on this window's layer where
  // its kind's own layer lies beneath: for a kind whose layer suits its other openers (a window
  // of the battle field) that this window opens too.
  void open_over_this(const std::string& in_name);
  // The window of the joined opener in_name shows on top on its own layer whatever windows stand
  // over this one: those over its place close first (popup_manager::show_on_top). For a window
  // that stands bright over windows of higher layers than its buttons' windows (the currency bar).
  void open_on_top(const std::string& in_name);
  template <class T>
  std::shared_ptr<T> self() {
    return std::static_pointer_cast<T>(shared_from_this());
  }

  std::shared_ptr<platform::texture_atlas> atlas_;
  std::shared_ptr<platform::image> img_dark_;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::display_object_container> group_;
  double group_width_ = 0;
  double group_height_ = 0;
  bool use_tween_ = true;
  std::unique_ptr<tween::tween_alpha> util_tween_;
  bool did_click_ = false;
  double bg_alpha_ = 0;
  std::shared_ptr<common::list_obj> list_obj_;

 private:
  void on_touch(const platform::common_event& in_event);

  bool did_add_event_ = false;
  bool leaves_room_for_stat_ = false;
  int type_ = -1;
  bool is_auto_remove_ = false;
  bool did_attach_ = false;
  bool is_loading_ = true;
  bool is_coming_ = true;
  platform::listener_handle click_listener_;
  // The window's own atlas request while it is in flight; detached when the window goes.
  common_lib::file_loader::texture_atlas::atlas_callback atlas_callback_;
  std::string atlas_name_;
  std::vector<opener> openers_;
};

// Runs the join named in_name of the nearest window holding in_from: the way a tap handler of a part, a tab, a list's
// row or a button class inside a window opens the window its join names. The name must be declared (declare_join)
// on in_from, on a node above it inside the window or on a node below it, where the button was made: a name no
// button declared is refused with a trace naming the window's kind and the name, and opens nothing. False when no
// window holds the node, the name is not declared, or the window joined no such name.
bool open_joined(const platform::display_object& in_from, const std::string& in_name);

}  // namespace vesk::ui::popup::gpu
