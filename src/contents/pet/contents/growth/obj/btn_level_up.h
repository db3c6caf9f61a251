#pragma once
// The buying button of the pet growth pages: a captioned button over the price it asks
// (a pay type and a cost; -1 the star-add items). A tap sends "click" on the button.
// Owned by its page.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::pet::contents::growth::obj {

class btn_level_up : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CLICK = "click";
  static constexpr double WIDTH = 220;
  static constexpr double HEIGHT = 64;

  // Built with the atlas's texture of that name and the caption.
  static std::shared_ptr<btn_level_up> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                              const std::string& in_texture, const std::string& in_caption);
  void set_info(int32_t in_pay_type, double in_cost);
  int32_t pay_type() const { return pay_type_; }
  double cost() const { return cost_; }
  std::string caption() const;
  std::string cost_text() const;
  // A disabled button takes no taps.
  void set_enabled(bool in_enabled);
  bool enabled() const { return enabled_; }
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  void dispose() override;

 protected:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_texture,
             const std::string& in_caption);
  std::shared_ptr<ui::util::gpu::text_button> btn_;
  std::shared_ptr<platform::text_field> txt_cost_;

 private:
  bool enabled_ = true;
  int32_t pay_type_ = -1;
  double cost_ = 0;
};

}  // namespace vesk::contents::pet::contents::growth::obj
