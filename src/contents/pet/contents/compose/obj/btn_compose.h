#pragma once
// The compose button of an action: the caption, the ruby picture and the cost with
// thousands separators; a tap sends "click". Owned by its action.
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class text_field;
class texture;
}  // namespace vesk::platform

namespace vesk::contents::pet::contents::compose::obj {

class btn_compose : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CLICK = "click";
  static constexpr double WIDTH = 170;
  static constexpr double HEIGHT = 70;

  static std::shared_ptr<btn_compose> create(const std::shared_ptr<platform::texture>& in_tex);
  void set_info(double in_cost);
  const std::shared_ptr<platform::button>& btn() const { return btn_; }
  const std::shared_ptr<platform::text_field>& txt_cost() const { return txt_cost_; }
  void dispose() override;

 protected:
  btn_compose() = default;

 private:
  void build(const std::shared_ptr<platform::texture>& in_tex);

  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<platform::text_field> txt_caption_;
  std::shared_ptr<platform::image> img_ruby_;
  std::shared_ptr<platform::text_field> txt_cost_;
};

}  // namespace vesk::contents::pet::contents::compose::obj
