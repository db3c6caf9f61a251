#pragma once
// The album's pet page: a description line and the grid of every pet, remade each time
// the page is shown; the grid scrolls by dragging while the page is shown. Owned by the
// album popup.
#include <memory>

#include "ui/common/part_abstract.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::ui::common {
class list_obj;
}
namespace vesk::ui::gpu::list {
class list;
}

namespace vesk::contents::album::ui::pet {

class album_pet : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr int TYPE = 1;
  static constexpr double LIST_WIDTH = 1068;
  static constexpr double LIST_HEIGHT = 485;
  static constexpr const char* DESC_KEY = "ALBUM_PET_DESC";
  static std::shared_ptr<album_pet> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void init_etc() override;
  bool set_info(const std::any& in_data) override;
  std::shared_ptr<::vesk::ui::gpu::list::list> list() const;
  const std::shared_ptr<::vesk::ui::common::list_obj>& list_obj() const { return list_obj_; }
  void dispose() override;

 protected:
  explicit album_pet(std::shared_ptr<platform::texture_atlas> in_atlas);
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
};

}  // namespace vesk::contents::album::ui::pet
