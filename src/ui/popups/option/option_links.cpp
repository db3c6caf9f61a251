#include "ui/popups/option/option_links.h"

namespace vesk::ui::popups::option {

namespace {
struct links {
  std::string review, facebook, cafe, gh_market;
};
links& held() {
  static links l;
  return l;
}
}  // namespace

std::string option_links::review_url() { return held().review; }
std::string option_links::facebook_url() { return held().facebook; }
std::string option_links::cafe_url() { return held().cafe; }
std::string option_links::gh_market_url() { return held().gh_market; }

void option_links::set(const std::string& in_review, const std::string& in_facebook, const std::string& in_cafe,
                       const std::string& in_gh_market) {
  held() = links{in_review, in_facebook, in_cafe, in_gh_market};
}

}  // namespace vesk::ui::popups::option
