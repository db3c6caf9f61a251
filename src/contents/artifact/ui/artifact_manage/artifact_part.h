#pragma once
// What the three parts of the artifact manage panel share: a list holder at a fixed
// place, a sort control whose kind and direction every refill uses, and a refill on the
// control's "refresh". Each part makes its own list and sort control. Owned by the panel.
#include <any>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "ui/common/part_abstract.h"

namespace vesk::ui::common {
class list_obj;
}
namespace vesk::ui::common::align_btn {
class align_btn_abstract;
}
namespace vesk::ui::gpu::list {
class list;
}

namespace vesk::contents::artifact::ui::artifact_manage {

class artifact_part : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr double LIST_WIDTH = 520;
  static constexpr double LIST_Y = 56;
  static constexpr double LIST_HEIGHT = 440;

  void init_etc() override;
  // Refills the list with the sort control's current kind and direction; true.
  bool set_info(const std::any& in_data) override;
  ::vesk::ui::gpu::list::list* get_list() const;
  const std::shared_ptr<::vesk::ui::common::align_btn::align_btn_abstract>& align_btn() const { return align_btn_; }
  void dispose() override;

 protected:
  artifact_part(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas);
  virtual std::shared_ptr<::vesk::ui::gpu::list::list> make_list(
      ::vesk::ui::common::list_obj* in_holder, std::shared_ptr<platform::display_object_container> in_viewport) = 0;
  virtual std::shared_ptr<::vesk::ui::common::align_btn::align_btn_abstract> make_align_btn();
  // The list's vertical position inside the part.
  virtual double list_y() const { return LIST_Y; }
  void refill(const std::any& in_align_data);

  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
  std::shared_ptr<::vesk::ui::common::align_btn::align_btn_abstract> align_btn_;

 private:
  platform::listener_handle align_listener_;
};

}  // namespace vesk::contents::artifact::ui::artifact_manage
