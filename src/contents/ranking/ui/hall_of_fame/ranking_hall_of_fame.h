#pragma once
// The ranking popup's tab 5: the fixed hall-of-fame entries under a short help text. It
// asks the server for nothing. Owned by the ranking popup.
#include <memory>

#include "ui/common/part_abstract.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common {
class list_obj;
}
namespace vesk::contents::ranking::logic::hall_of_fame {
class hall_of_fame_manager;
}

namespace vesk::contents::ranking::ui::hall_of_fame {

namespace list {
class list;
}

class ranking_hall_of_fame : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr int TYPE = 5;
  static constexpr double WIDTH = 1126;
  static constexpr double LIST_Y = 40;
  static constexpr double LIST_HEIGHT = 400;

  static std::shared_ptr<ranking_hall_of_fame> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void init_etc() override;
  bool init_list();
  bool refresh() override;
  void dispose() override;

  const std::shared_ptr<::vesk::ui::common::list_obj>& list_holder() const { return list_obj_; }
  std::shared_ptr<list::list> rows() const;
  const std::shared_ptr<logic::hall_of_fame::hall_of_fame_manager>& manager() const { return manager_; }

 protected:
  explicit ranking_hall_of_fame(std::shared_ptr<platform::texture_atlas> in_atlas);
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<platform::text_field> txt_help_;
  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
  std::shared_ptr<logic::hall_of_fame::hall_of_fame_manager> manager_;
};

}  // namespace vesk::contents::ranking::ui::hall_of_fame
