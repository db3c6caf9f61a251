#pragma once
// An artifact's picture (box 98 x 98) with its star row (width 71, step 15) at (8, 11):
// blood stars for artifacts paid in blood tears.
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::ui::common {
class star_group;
}

namespace vesk::ui::common::pic {

class pic;

class pic_artifact : public platform::display_object_container {
 public:
  static constexpr int COST_TYPE_BLOOD_TEAR = 7;

  // What the widget reads of an artifact's table row.
  struct artifact_record {
    int star = 0;
    int cost_type = 0;
    std::string icon_file_path;
  };

  static std::shared_ptr<pic_artifact> create();

  bool set_info(int in_artifact_index);
  bool set_info_using_data(const artifact_record* in_data);
  bool reset();
  bool reset_loading();
  const std::shared_ptr<pic>& get_pic() const { return pic_; }
  const std::shared_ptr<star_group>& stars() const { return star_; }
  void dispose() override;

 protected:
  pic_artifact() = default;

 private:
  void build();
  std::shared_ptr<pic> pic_;
  std::shared_ptr<star_group> star_;
};

}  // namespace vesk::ui::common::pic
