/*
 * Overrides the tap to open a web page instead of a joined window, with the address read from
 * option_links on each tap.
 */
#include "ui/popups/option/btn/btn_review.h"

#include "logic/lang/lang_enum.h"
#include "ui/popups/option/option_links.h"
#include "ui/popups/popups_util.h"

namespace vesk::ui::popups::option::btn {

btn_review::btn_review() : btn_abstract(TYPE, "btn_review", popups_util::text(logic::lang::lang_enum::OPTION_REVIEW)) {}

void btn_review::onClick() { open_webpage(option_links::review_url()); }

}  // namespace vesk::ui::popups::option::btn
