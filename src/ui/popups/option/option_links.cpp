/*
 * Each getter returns its own string: the two market addresses come from functions in
 * logic::enums, the other two from its URL values.
 */
#include "ui/popups/option/option_links.h"

#include "logic/enums.h"

namespace vesk::ui::popups::option {

std::string option_links::review_url() { return logic::enums::market_url(); }
std::string option_links::facebook_url() { return logic::enums::URL_FACEBOOK; }
std::string option_links::cafe_url() { return logic::enums::URL_CAFE; }
std::string option_links::gh_market_url() { return logic::enums::gh_market_url(); }

}  // namespace vesk::ui::popups::option
