#pragma once
// The paid-entry button of the normal dungeons cards: the caption, the star-stone icon
// and the price of shop goods 28, read once at construction (empty without a cost
// record). Runs the callback it was made with when tapped. Owned by its card.
#include <functional>
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_normal::list::contents::obj {

class btn_direct_enter : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 230;
  static constexpr double HEIGHT = 60;

  // Nothing is built without a texture.
  static std::shared_ptr<btn_direct_enter> create(const std::shared_ptr<platform::texture>& in_texture,
                                                  std::function<void()> in_callback);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  std::string price_text() const;
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn() const { return btn_; }
  void dispose() override;

 protected:
  btn_direct_enter() = default;

 private:
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_;
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::text_field> txt_price_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_normal::list::contents::obj
