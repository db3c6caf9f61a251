#pragma once
// What the ranking popup's list tabs share: the line under the list and the list holder
// (at the tab's list height, with its scroll decorator) that listens while the tab does.
// Each tab gives its list. Owned by the ranking popup.
#include <any>
#include <cstdint>
#include <memory>

#include "ui/common/part_abstract.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common {
class list_obj;
}
namespace vesk::ui::gpu::list {
class list;
}

namespace vesk::contents::ranking::ui::obj {

class list_part : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr double WIDTH = 1126;
  static constexpr double LIST_HEIGHT = 400;

  void init_etc() override;
  bool init_list();
  void dispose() override;
  const std::shared_ptr<::vesk::ui::common::list_obj>& list_holder() const { return list_obj_; }

 protected:
  list_part(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas, double in_list_y);
  // The line under the list.
  void init() override;
  bool add_event() override;
  bool remove_event() override;
  virtual std::shared_ptr<::vesk::ui::gpu::list::list> make_list(
      std::shared_ptr<platform::display_object_container> in_viewport) = 0;
  // The help text over the list.
  std::shared_ptr<platform::text_field> init_help(uint32_t in_key);
  // Rebuilds the list from in_data.
  void show_entries(const std::any& in_data);
  template <class L>
  std::shared_ptr<L> rows_as() const {
    return std::dynamic_pointer_cast<L>(list_of());
  }

  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;

 private:
  std::shared_ptr<::vesk::ui::gpu::list::list> list_of() const;
  double list_y_;
  std::shared_ptr<platform::image> img_line_;
};

}  // namespace vesk::contents::ranking::ui::obj
