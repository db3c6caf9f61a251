#pragma once
// The animal home's piece shop tab: the daily offers of pieces for the owned animals,
// sortable by animal or pay type, the star-add items held, and the daily reset note. It
// rebuilds its list after every purchase ("buy") while shown and on every sort change.
// Owned by the animal home.
#include <any>
#include <memory>

#include "ui/common/part_abstract.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::ui::common {
class list_obj;
}
namespace vesk::ui::common::align_btn {
class align_btn_animal_shop;
}

namespace vesk::contents::animal::animal_home::shop {

namespace obj {
class star_add_item_count;
}

class shop : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr int TYPE = 1;
  static constexpr double LIST_WIDTH = 673;
  static constexpr double LIST_HEIGHT = 550;

  static std::shared_ptr<shop> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void init_etc() override;
  bool refresh() override;
  bool set_info(const std::any& in_data) override;

  const std::shared_ptr<::vesk::ui::common::list_obj>& list_holder() const { return list_obj_; }
  const std::shared_ptr<::vesk::ui::common::align_btn::align_btn_animal_shop>& align() const { return align_; }
  const std::shared_ptr<obj::star_add_item_count>& star_add_item() const { return star_add_item_; }

  void dispose() override;

 protected:
  explicit shop(std::shared_ptr<platform::texture_atlas> in_atlas) : part_abstract(TYPE, std::move(in_atlas)) {}
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  void make_list(int in_type, int in_sort);
  std::shared_ptr<platform::text_field> txt_reset_;
  std::shared_ptr<obj::star_add_item_count> star_add_item_;
  std::shared_ptr<::vesk::ui::common::align_btn::align_btn_animal_shop> align_;
  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
  platform::listener_handle buy_listener_;
  platform::listener_handle align_listener_;
};

}  // namespace vesk::contents::animal::animal_home::shop
