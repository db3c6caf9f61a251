/*
 * Gives the base a frame and a caption; taps keep the inherited onClick, which opens the joined
 * window.
 */
#include "ui/popups/option/btn/btn_coupon.h"

#include "logic/lang/lang_enum.h"
#include "ui/popups/popups_util.h"

namespace vesk::ui::popups::option::btn {

btn_coupon::btn_coupon() : btn_abstract(TYPE, "btn_coupon", popups_util::text(logic::lang::lang_enum::COUPON_TITLE)) {}

}  // namespace vesk::ui::popups::option::btn
