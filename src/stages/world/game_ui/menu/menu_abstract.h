#pragma once
// Base of the lobby's feature buttons: one image button whose tap runs the kind's
// action, an optional caption under the face and an optional exclamation badge. The
// lobby's UI scene, the pause popup and the battle HUD make them by kind (menu_factory),
// own them and dispose them with themselves. A new menu is visible with its events added.
// A menu whose tap opens a window says which (init_opening): its button declares the join of its
// name, so that a window placing the menu (the pause popup's grid) joins that opening and the
// tap runs the window's join there; in the lobby, outside any window, the tap runs it at once.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class text_field;
class texture;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::common {
class alarm;
}

namespace vesk::stages::world::game_ui::menu {

class menu_abstract : public platform::display_object_container {
 public:
  // Face sizes given to a placeholder face (no art): the wide bottom-bar buttons, the
  // narrower side buttons, the small corner buttons and the icon-row counters.
  struct face_size {
    float width;
    float height;
  };
  static constexpr face_size FACE_LARGE{100, 96};
  static constexpr face_size FACE_SMALL{80, 76};
  static constexpr face_size FACE_ICON{60, 56};
  static constexpr face_size FACE_COUNTER{50, 50};
  // The window a tap of the menu opens: its kind, what it is given (computed at the tap, before
  // the check; empty: nothing) and the check the tap runs first, which calls in_show to go on or
  // refuses by not calling it (empty: the window shows at once).
  struct window_opening {
    unsigned opens = 0;
    std::function<std::any()> arg = {};
    std::function<void(const std::function<void()>& in_show)> before = {};
  };

  // Makes a kind: stores the id, runs its init with the face, then add_event.
  template <class T, class... Args>
  static std::shared_ptr<T> make(const std::shared_ptr<platform::texture>& in_texture, Args&&... in_args) {
    auto m = platform::make_node<T>(std::forward<Args>(in_args)...);
    menu_abstract* base = m.get();
    base->init(in_texture);
    base->add_event();
    return m;
  }

  // The kind id of menu_enum; -1 after disposal.
  int type() const { return type_; }
  // Shows or hides the badge; false when the kind has none.
  bool set_visible_alarm(bool in_visible);
  // Re-evaluates what the menu shows; the base changes nothing and answers false.
  virtual bool refresh() { return false; }
  virtual void show();
  virtual void hide();
  void dispose() override;

  const std::shared_ptr<platform::button>& btn() const { return btn_; }
  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }
  const std::shared_ptr<ui::common::alarm>& alarm() const { return alarm_; }
  bool is_alarm_visible() const;
  bool did_add_event() const { return did_add_event_; }
  // The window the menu's tap opens, for a window that places the menu to join; none for a menu
  // whose tap opens no window or opens one by its own call.
  const std::optional<window_opening>& opening() const { return opening_; }
  // The name of the join that runs the opening: "menu_" and the kind's name, lower case
  // (menu_hero); empty for a kind without a name.
  std::string join_name() const;

 protected:
  explicit menu_abstract(unsigned in_type);

  virtual void init(const std::shared_ptr<platform::texture>& in_texture) { (void)in_texture; }
  // The button with that face; false (nothing made) without a texture. A placeholder
  // face is drawn at the given size.
  bool init_btn(const std::shared_ptr<platform::texture>& in_texture, face_size in_size = FACE_SMALL);
  virtual void onClick() {}
  // The large caption (size 18) and the small one (size 15), from a text key.
  virtual void init_text(uint32_t in_text_key);
  void init_text_type2(uint32_t in_text_key);
  // For a menu the design leaves without a caption: the text of in_text_key over the face
  // while it runs on a stand-in (its picture names it otherwise).
  void init_stand_in_caption(const char* in_text_key);
  // The badge at that offset from the menu's origin, hidden.
  void init_alarm(double in_x, double in_y);
  // The badge at the top right corner of the face.
  void init_alarm();
  virtual bool add_event();
  // Clears the flag and drops the listeners of listen_refresh.
  virtual bool remove_event();
  // Runs refresh on every such event of that sender until remove_event.
  void listen_refresh(platform::event_dispatcher& in_sender, const std::string& in_event_name);

  // Shared pieces of the kinds' taps.
  static void play_click();
  static bool open_popup(unsigned in_kind);
  // Says which window the tap opens, once the button is made: the button declares the join of
  // join_name() (ui::popup::gpu::declare_join). Without a button nothing is declared.
  void init_opening(window_opening in_opening);
  // Runs the opening as a tap does: inside a window by that window's join of join_name(), which
  // opens nothing (and a trace names it) where the window joined none; outside any window (the
  // lobby) at once, the argument, then the check, then the show. False without an opening or
  // where the window joined none.
  bool open_window();
  // Whether the game service listens to in_event of in_service, its request to show one
  // of its own screens. A build without the service (the desktop rows start none) hears
  // nothing: the player is told that this device shows no boards or achievements.
  static bool game_service_answers(const platform::event_dispatcher& in_service, const char* in_event);
  // Moves on the running tutorial when it is one of the two kinds.
  static bool next_step_if_playing(int in_type_a, int in_type_b);

  float face_width() const { return face_.width; }
  float face_height() const { return face_.height; }

  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<platform::text_field> txt_;

 private:
  void make_caption(uint32_t in_text_key, float in_size);

  int type_;
  face_size face_{FACE_SMALL};
  std::shared_ptr<ui::common::alarm> alarm_;
  bool did_add_event_ = false;
  std::vector<platform::listener_handle> listeners_;
  std::optional<window_opening> opening_;
};

}  // namespace vesk::stages::world::game_ui::menu
