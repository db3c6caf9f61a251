#pragma once
// The web addresses the options popup and the cross-promotion open: the game's store
// page of the build, the maker's social page, the community forum and the store page of
// the maker's other game. They are the build's links kept in logic::enums (the desktop
// build ships none); an empty address opens nothing.
#include <string>

namespace vesk::ui::popups::option {

class option_links {
 public:
  static std::string review_url();
  static std::string facebook_url();
  static std::string cafe_url();
  static std::string gh_market_url();
};

}  // namespace vesk::ui::popups::option
