#pragma once
// Base of the options popup's service buttons: a button from a frame of the popup's
// atlas (darkened while pressed) with its caption under it, or laid on it for the wide
// account buttons. A tap plays the click sound and then runs the kind's onClick, by default
// the join of the button by the window that placed it. Owned
// by the options popup.
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::ui::popups::option::btn {

class btn_abstract : public platform::display_object_container {
 public:
  static constexpr int NO_WINDOW = -1;

  int type() const { return type_; }
  // The frame the button is drawn from, which names it.
  const std::string& frame() const { return frame_; }
  // The kind of the window a tap opens, which the settings window joins where it places the
  // button (by its frame's name); NO_WINDOW for a button that opens none.
  virtual int opens() const { return NO_WINDOW; }
  const std::shared_ptr<platform::button>& btn() const { return btn_; }
  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }
  void dispose() override;

  // Makes a button kind and builds it from the atlas.
  template <class T>
  static std::shared_ptr<T> make(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
    auto b = platform::make_node<T>();
    b->init(in_atlas);
    return b;
  }

 protected:
  btn_abstract(int in_type, std::string in_frame, std::string in_caption, bool in_caption_on_button = false)
      : type_(in_type),
        frame_(std::move(in_frame)),
        caption_(std::move(in_caption)),
        caption_on_button_(in_caption_on_button) {}
  virtual void init(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // A tap: by default the settings window's join of the button, which shows the window opens()
  // names (a button the window placed without its join opens nothing).
  virtual void onClick();
  // Opens a page of the game's links; where there is none to open (no address, as on the
  // desktop, which has no web view) a toast says so instead of nothing happening.
  static void open_webpage(const std::string& in_url);

 private:
  int type_;
  std::string frame_;
  std::string caption_;
  bool caption_on_button_;
  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<platform::text_field> txt_;
};

}  // namespace vesk::ui::popups::option::btn
