#pragma once
// The base of the bottom HUD's round and square buttons: one button from an "ingame"
// atlas picture whose tap calls on_click. Kinds add their pictures in init and say what
// refresh shows.
#include <memory>
#include <string>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class text_field;
class texture;
}  // namespace vesk::platform

namespace vesk::stages::ingame_abstract::game_ui::hud {

class btn_abstract : public platform::display_object_container {
 public:
  ~btn_abstract() override;

  virtual bool refresh() { return false; }
  void dispose() override;

  const std::shared_ptr<platform::button>& btn() const { return btn_; }

  // Builds a kind and runs its init (virtual calls cannot run in a constructor).
  template <class T, class... A>
  static std::shared_ptr<T> create(A&&... in_args) {
    auto node = platform::make_node<T>(std::forward<A>(in_args)...);
    auto& base = static_cast<btn_abstract&>(*node);
    base.init();
    base.add_caption();
    return node;
  }

 protected:
  btn_abstract();
  virtual void init();
  // The button's picture ("hud/btn_circle" in the base).
  virtual std::string btn_picture() const { return "hud/btn_circle"; }
  virtual void on_click() {}
  // What the button does in a few words, laid over it while it runs on a stand-in (the
  // art says it otherwise); empty for none.
  virtual std::string caption() const { return {}; }
  // Shows caption() again after what it says has changed.
  void refresh_caption();
  // A picture of the "ingame" atlas added at in_x, in_y; null when missing.
  std::shared_ptr<platform::image> add_img(const std::string& in_name, double in_x, double in_y);
  static std::shared_ptr<platform::texture> ingame_texture(const std::string& in_name);
  static void play_click();
  // A text of the text table by its key.
  static std::string text(const char* in_key);
  // A toast of a text key; none while a tutorial runs.
  static bool show_notice(const std::string& in_text);

  std::shared_ptr<platform::button> btn_;

 private:
  // Over every picture of the button, hence made after init.
  void add_caption();

  std::shared_ptr<platform::text_field> txt_caption_;
  platform::listener_handle click_listener_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui::hud
