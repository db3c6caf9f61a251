/*
 * Shows a ready-made message handed over by the caller: set_arg stores it in text_, on_show passes
 * it to the base, and the button closes the notice through close_once.
 */
#include "ui/popups/hero_berry_reset/hero_berry_reset.h"

#include "logic/lang/lang_enum.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"

namespace vesk::ui::popups::hero_berry_reset {

hero_berry_reset::hero_berry_reset(int in_type, bool in_is_auto_remove)
    : common_notice_abstract(in_type, in_is_auto_remove, "", popups_util::text(logic::lang::lang_enum::CONFIRM),
                             "btn_yes") {}

void hero_berry_reset::set_arg(const std::any& in_arg) {
  // Only an exact std::string is taken; a string literal held as const char* would leave text_
  // unchanged.
  if (const auto* s = std::any_cast<std::string>(&in_arg)) text_ = *s;
}

void hero_berry_reset::on_show() { show_desc_or_hide(text_); }

void hero_berry_reset::onClick() { close_once(); }

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_HERO_BERRY_RESET, .make = make_window<hero_berry_reset>, .layer = 18,
                  .atlas_file = "common_popup", .atlas_folder = "common_popup/", .atlas_use_base_url = true,
                  .back_key = popup_back_key::never)

}  // namespace vesk::ui::popups::hero_berry_reset
