#pragma once
// The animal home's tab bar: the card and the piece shop, left to right, each followed
// by a separator. Owned by the animal home.
#include <memory>
#include <vector>

#include "ui/common/tab/tab_list_abstract.h"

namespace vesk::platform {
class image;
}

namespace vesk::contents::animal::animal_home::tab {

class tab_list : public ::vesk::ui::common::tab::tab_list_abstract {
 public:
  static constexpr int TAB_CARD = 0;
  static constexpr int TAB_SHOP = 1;
  static constexpr double GAP = 131;
  static std::shared_ptr<tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // A bar of one tab per caption, in_gap apart (the card's own bar uses it too).
  static std::shared_ptr<tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                          const std::vector<std::uint32_t>& in_captions, double in_gap);
  void dispose() override;

 protected:
  tab_list() = default;
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::vector<std::uint32_t>& in_captions,
             double in_gap);

 private:
  std::vector<std::shared_ptr<platform::image>> lines_;
};

}  // namespace vesk::contents::animal::animal_home::tab
