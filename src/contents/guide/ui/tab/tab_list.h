#pragma once
// The guide's tab bar: heroine, equipment, pet, skill, artifact and other, left to
// right, the last one half as wide again, separators between neighbours. Owned by the
// guide.
#include <memory>
#include <vector>

#include "ui/common/tab/tab_list_abstract.h"

namespace vesk::platform {
class image;
}

namespace vesk::contents::guide::ui::tab {

class tab_list : public ::vesk::ui::common::tab::tab_list_abstract {
 public:
  static constexpr int TAB_HERO = 0;
  static constexpr int TAB_EQUIPMENT = 1;
  static constexpr int TAB_PET = 2;
  static constexpr int TAB_SKILL = 3;
  static constexpr int TAB_ARTIFACT = 4;
  static constexpr int TAB_ETC = 5;
  static constexpr double WIDTH = 100;
  static constexpr double WIDTH_WIDE = 150;

  static std::shared_ptr<tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void dispose() override;

 protected:
  tab_list() = default;
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;

 private:
  std::vector<std::shared_ptr<platform::image>> lines_;
};

}  // namespace vesk::contents::guide::ui::tab
