#pragma once
// One source row of the compose popup: the divider, the source's picture with the
// needed count, the line telling what one compose makes, and the compose button, which
// asks for confirmation and then composes.
#include <cstdint>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::ingredient::ui::ingredient_compose {

class source_item : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 560;
  static constexpr double SLOT = 66;
  static std::shared_ptr<source_item> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  ~source_item() override;

  // False when the pair has no compose row.
  bool set_info(int32_t in_source, int32_t in_target);
  // The compose press: the confirmation, then the compose of the row's pair.
  void on_compose();

  int32_t source() const { return source_; }
  int32_t target() const { return target_; }
  const std::shared_ptr<platform::text_field>& txt_need() const { return txt_need_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<platform::button>& btn_compose() const { return btn_compose_; }
  void dispose() override;

 protected:
  source_item() = default;
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);

 private:
  int32_t source_ = -1;
  int32_t target_ = -1;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<platform::image> img_frame_;
  std::shared_ptr<platform::image> img_pic_;
  std::shared_ptr<platform::text_field> txt_need_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::button> btn_compose_;
};

}  // namespace vesk::contents::ingredient::ui::ingredient_compose
