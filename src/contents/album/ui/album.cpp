/*
 * Puts the album window together and opens it on a chosen tab. init asks for the atlas,
 * init_contents lays out background, tabs and the pet page, and show resets the tab bar to the
 * wanted tab. When a tab is chosen, on_select switches to its part and fills it.
 */
#include "contents/album/ui/album.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "contents/album/ui/pet/album_pet.h"
#include "contents/album/ui/tab/tab_list.h"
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

namespace vesk::contents::album::ui {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

album::album(int in_type, bool in_is_auto_remove) : tab_popup(in_type, in_is_auto_remove) {}

void album::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  // A false return from make_atlas leads straight to building the contents here.
  if (!make_atlas("album", "contents/album/")) init_contents();
}

void album::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  img_layer_ = texts::init_fitted(g, atlas_, "layer", 20, 124, WIDTH - 40, HEIGHT - 144);
  add_title(WIDTH, texts::text(::vesk::logic::lang::lang_enum::ALBUM), {.y = 14, .color = 0xF2DB90, .outlined = false});
  add_tabs(30, 64);
  img_tab_line_ = texts::init_fitted(g, atlas_, "tab/tab_line", 20, 114, WIDTH - 40, 4);
  add_close(WIDTH - 64, 10);
  add_part(pet::album_pet::TYPE, pet::album_pet::create(atlas_), 36, 130);
  complete_init();
  // The pet page makes its list in this second stage; until then its set_info returns false and
  // makes no rows.
  for (const auto& [type, p] : parts_.all()) p->init_etc();
}

bool album::show(const std::any& in_arg) {
  // Noted before the base show; an empty argument leaves the earlier value standing.
  if (in_arg.has_value()) tab_to_open_ = tab_of(in_arg);
  if (!popup::show(in_arg)) return false;
  // A negative value means that no tab was asked for: -1 opens tab 0, while 1 opens the pet tab.
  tab_list_->reset(tab_to_open_ < 0 ? 0 : tab_to_open_);
  return true;
}

void album::on_select(int in_type) {
  // The pet page is the one part added in init_contents, so the other tabs have nothing to fill.
  if (auto next = select_part(in_type)) next->set_info({});
}

void album::dispose() {
  // A second call ends here; the base dispose comes last, after the window's own images are
  // cleared.
  if (is_disposed()) return;
  img_layer_ = kit::clear_img(img_layer_, false);
  img_tab_line_ = kit::clear_img(img_tab_line_, false);
  tab_to_open_ = -1;
  tab_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_ALBUM, .make = make_window<album>, .atlas_file = "album", .atlas_folder = "contents/album/")

}  // namespace vesk::contents::album::ui
