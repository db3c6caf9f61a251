#include "ui/popups/option/btn/btn_coupon.h"

#include "logic/lang/lang_enum.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"

namespace vesk::ui::popups::option::btn {

btn_coupon::btn_coupon() : btn_abstract(TYPE, "btn_coupon", popups_util::text(logic::lang::lang_enum::COUPON_TITLE)) {}

void btn_coupon::onClick() { ui::popup::gpu::popup_manager::getInstance().show(OPENS); }

}  // namespace vesk::ui::popups::option::btn
