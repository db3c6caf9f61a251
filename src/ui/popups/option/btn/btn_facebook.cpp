/*
 * A tap fetches the address from option_links at that moment and passes it to open_webpage, which
 * shows a toast when no page opens.
 */
#include "ui/popups/option/btn/btn_facebook.h"

#include "logic/lang/lang_enum.h"
#include "ui/popups/option/option_links.h"
#include "ui/popups/popups_util.h"

namespace vesk::ui::popups::option::btn {

btn_facebook::btn_facebook()
    : btn_abstract(TYPE, "btn_fb", popups_util::text(logic::lang::lang_enum::OPTION_FACEBOOK)) {}

void btn_facebook::onClick() { open_webpage(option_links::facebook_url()); }

}  // namespace vesk::ui::popups::option::btn
