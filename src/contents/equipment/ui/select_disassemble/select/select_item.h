#pragma once
// One check box of the bulk selectors: a caption, a box and a tick over one transparent
// button that covers the row. The tick's visibility is the checked state; a tap flips it
// and sends "click" {type, is_select} from the box (not bubbling). Owned by its group.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::equipment::ui::select_disassemble::select {

// Payload of "click".
struct select_click {
  int32_t type = -1;
  bool is_select = false;
};

class select_item : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CLICK = "click";
  static constexpr double HEIGHT = 34;

  static std::shared_ptr<select_item> create(int32_t in_type, const std::string& in_caption,
                                             const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_width);
  // Checked; always false without an atlas (no tick).
  bool select() const;
  // Sends no event; ignored without an atlas.
  void set_select(bool in_value);
  int32_t type() const { return type_; }
  const std::shared_ptr<platform::button>& btn() const { return btn_; }
  void dispose() override;

 protected:
  explicit select_item(int32_t in_type) : type_(in_type) {}

 private:
  void build(const std::string& in_caption, const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_width);
  void on_trigger();

  int32_t type_ = -1;
  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<platform::text_field> txt_caption_;
  std::shared_ptr<platform::image> img_box_;
  std::shared_ptr<platform::image> img_check_;
};

}  // namespace vesk::contents::equipment::ui::select_disassemble::select
