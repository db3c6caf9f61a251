/*
 * Replaces the base's window join with a web page: each tap asks option_links for the address and
 * hands it to open_webpage.
 */
#include "ui/popups/option/btn/btn_cafe.h"

#include "logic/lang/lang_enum.h"
#include "ui/popups/option/option_links.h"
#include "ui/popups/popups_util.h"

namespace vesk::ui::popups::option::btn {

btn_cafe::btn_cafe() : btn_abstract(TYPE, "btn_cafe", popups_util::text(logic::lang::lang_enum::OPTION_CAFE)) {}

void btn_cafe::onClick() { open_webpage(option_links::cafe_url()); }

}  // namespace vesk::ui::popups::option::btn
