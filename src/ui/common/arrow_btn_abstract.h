#pragma once
// A page arrow: a button of its texture at (0, 0) that darkens while pressed and carries a
// label made by the arrow kind; a press sends "click" without data. Made through the
// kinds' create(); the page arrow control owns it.
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class text_field;
class texture;
}  // namespace vesk::platform

namespace vesk::ui::common {

class arrow_btn_abstract : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CLICK = "click";

  void set_text(const std::string& in_text);
  const std::shared_ptr<platform::button>& btn() const { return btn_; }
  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }
  void dispose() override;

 protected:
  arrow_btn_abstract() = default;
  // Builds the button, then the kind's label.
  void construct(const std::shared_ptr<platform::texture>& in_texture);
  virtual void init_text() {}
  // The label both arrow kinds use, at the kind's position.
  void make_label(double in_x, double in_y);

  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<platform::text_field> txt_;
};

}  // namespace vesk::ui::common
