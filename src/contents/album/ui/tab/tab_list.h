#pragma once
// The album's tab bar: equipment, pets and monsters, left to right. Owned by the album.
#include <memory>

#include "ui/common/tab/tab_list_abstract.h"

namespace vesk::contents::album::ui::tab {

class tab_list : public ::vesk::ui::common::tab::tab_list_abstract {
 public:
  static constexpr int TAB_EQUIPMENT = 0;
  static constexpr int TAB_PET = 1;
  static constexpr int TAB_MONSTER = 2;
  static constexpr double GAP = 146;
  static std::shared_ptr<tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

 protected:
  tab_list() = default;
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::album::ui::tab
