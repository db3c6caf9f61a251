/*
 * Runs the guide window: it builds the frame, tabs and parts once, then switches parts as tabs are
 * selected. Showing connects the tab list and selects the first tab; hiding disconnects it again.
 * A selection comes in through on_select, which passes the tab type on to select_part.
 */
#include "contents/guide/ui/guide.h"

#include "contents/guide/ui/guide_part.h"
#include "contents/guide/ui/tab/tab_list.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/close_once.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::guide::ui {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;
using vesk::logic::lang::lang_enum;

guide::guide(int in_type, bool in_is_auto_remove) : tab_popup(in_type, in_is_auto_remove) {}

guide::~guide() = default;

// Only shows the loading circle and asks for the atlas; the nodes that draw from the atlas are
// made in init_contents.
void guide::init() {
  vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("guide", "contents/guide/");
}

void guide::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  img_tab_bg_ = texts::init_fitted(g, atlas_, "tab/tab_bg", 20, 96, WIDTH - 40, 50);
  const std::string font = texts::font();
  add_title(WIDTH, texts::text(lang_enum::GUIDE_TITLE));
  txt_desc_ = kit::init_text(g, 30, 56, WIDTH - 60, 34, 18, 0xCCCCCC, font, "left", "center");
  kit::set_text(txt_desc_.get(), texts::text(lang_enum::GUIDE_DESC));
  // The tabs are heard only while the guide shows.
  add_tabs(30, 96, false);
  // Makes one part per tab type, both ends included, so the types from TAB_HERO to TAB_ETC must
  // stay consecutive. The parts share one position, as they take turns behind the tabs.
  for (int type = tab::tab_list::TAB_HERO; type <= tab::tab_list::TAB_ETC; ++type)
    add_part(type, guide_part::create(type, atlas_), 20, 160);
  add_close(WIDTH - 60, 10);
  complete_init();
}

bool guide::show(const std::any& in_arg) {
  if (!popup::show(in_arg)) return false;
  // Connected before the reset, so that the selection made by the reset can be heard.
  listen_tab_list();
  return tab_list_->reset(tab::tab_list::TAB_HERO);
}

bool guide::hide(bool in_use_tween) {
  // If the base refuses to hide, the tabs stay connected and the visible window keeps working.
  if (!popup::hide(in_use_tween)) return false;
  stop_tabs();
  return true;
}

void guide::on_select(int in_type) { (void)select_part(in_type); }

void guide::dispose() {
  if (is_disposed()) return;
  // Releases only the two nodes this class declares; the inherited members are left to tab_popup.
  img_tab_bg_ = kit::clear_img(img_tab_bg_);
  txt_desc_ = kit::clear_text(txt_desc_);
  tab_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_GUIDE, .make = make_window<guide>, .atlas_file = "guide", .atlas_folder = "contents/guide/")

}  // namespace vesk::contents::guide::ui
