#pragma once
// The web addresses the options popup and the cross-promotion open: the game's store
// page per build, the maker's social page, the community forum and the store page of the
// maker's other game. An empty address opens nothing.
// TODO: these are build settings; they belong with the build configuration (conf) once
// it carries them. Until then they are empty unless set (tests, a launcher).
#include <string>

namespace vesk::ui::popups::option {

class option_links {
 public:
  static std::string review_url();
  static std::string facebook_url();
  static std::string cafe_url();
  static std::string gh_market_url();
  static void set(const std::string& in_review, const std::string& in_facebook, const std::string& in_cafe,
                  const std::string& in_gh_market);
  static void clear() { set("", "", "", ""); }
};

}  // namespace vesk::ui::popups::option
