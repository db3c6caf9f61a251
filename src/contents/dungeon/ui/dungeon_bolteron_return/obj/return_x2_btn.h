#pragma once
// The doubled return of popup 109: its label on the left, the "btn_x2" button with the
// star-stone picture and the price of shop goods 52 (read once when built; empty without
// a price). A tap calls the popup's handler.
#include <functional>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::dungeon::ui::dungeon_bolteron_return::obj {

class return_x2_btn : public platform::display_object_container {
 public:
  static constexpr double LABEL_WIDTH = 110;
  static constexpr double BTN_WIDTH = 180;
  static constexpr double BTN_HEIGHT = 64;

  static std::shared_ptr<return_x2_btn> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                               std::function<void()> in_on_click);
  bool enabled() const;
  void set_enabled(bool in_enabled);
  const std::shared_ptr<platform::button>& btn() const { return btn_; }
  const std::shared_ptr<platform::text_field>& txt_price() const { return txt_price_; }
  const std::shared_ptr<platform::text_field>& txt_label() const { return txt_label_; }
  void dispose() override;

 protected:
  return_x2_btn() = default;

 private:
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas, std::function<void()> in_on_click);
  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<platform::image> img_star_;
  std::shared_ptr<platform::text_field> txt_label_;
  std::shared_ptr<platform::text_field> txt_price_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_bolteron_return::obj
