#pragma once
// What the rows of the manage panel's lists share: the row frame, the artifact's picture
// with its stars, the name line, the artifact index it shows and the captioned buttons
// whose taps count only while the list is not flung. Each part's row adds its own lines.
// Made and owned by its list.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic_artifact;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::artifact::ui::artifact_manage {

class artifact_row : public ::vesk::ui::gpu::list::list_item, public std::enable_shared_from_this<artifact_row> {
 public:
  static constexpr double WIDTH = 520;
  static constexpr double TEXT_X = 116;
  // A row's height unless its part's row gives another.
  static constexpr double HEIGHT = 120;
  // in_data: an artifact index with a table row.
  bool set_info(const std::any& in_data) override;
  bool reset_for_moving() override;
  bool clear() override;
  double width() const override { return WIDTH; }
  double height() const override { return height_; }
  int32_t artifact_index() const { return artifact_index_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  // Made by its list (make_item) for the list's atlas.
  artifact_row(std::shared_ptr<platform::texture_atlas> in_atlas, ::vesk::ui::gpu::list::list* in_owner,
               double in_height = HEIGHT);

 protected:
  void init() override;
  virtual void init_parts() {}
  // A button of the row's atlas at the row's right; a tap plays the click and calls in_fn.
  std::shared_ptr<::vesk::ui::util::gpu::text_button> row_btn(const std::string& in_name, const std::string& in_caption,
                                                              std::function<void(artifact_row&)> in_fn, double in_y,
                                                              double in_w, double in_h);
  // The picture and name of the shown artifact; false without a table row.
  bool refresh_pic();

  int32_t artifact_index_ = -1;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<::vesk::ui::common::pic::pic_artifact> pic_;
  std::shared_ptr<platform::text_field> txt_name_;

 private:
  double height_;
};

}  // namespace vesk::contents::artifact::ui::artifact_manage
