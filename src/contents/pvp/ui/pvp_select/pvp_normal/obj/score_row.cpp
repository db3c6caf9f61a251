/*
 * Lays out a score row and fills it from an entry that the derived template keeps. Once set_info
 * has stored an entry, refresh reads its texts and writes all three fields, while refresh_name
 * rewrites the name alone. A refresh before init finds no fields and returns false, so init ends
 * with a refresh of its own.
 */
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/score_row.h"

#include "contents/pvp/ui/pvp_select/pvp_select_util.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;

void score_row::init() {
  auto* l = layer_.get();
  img_bg_ = pvp_select_util::img(l, atlas_, "pvp_ranking/list", 0, 0, WIDTH, HEIGHT);
  const std::string font = texts::font();
  // The columns span 0 to 80, 90 to 285 and 295 to 415, which leaves 7 free at the right edge of
  // the 422 wide row.
  txt_kind_ = kit::init_text(l, 0, 0, 80, HEIGHT, 20, 0xFFFFFF, font, "center", "center", true);
  txt_name_ = kit::init_text(l, 90, 0, 195, HEIGHT, 18, 0xFFFFFF, font, "left", "center", true);
  txt_score_ = kit::init_text(l, 295, 0, 120, HEIGHT, 18, 0xFFFFFF, font, "right", "center");
  (void)refresh();
}

bool score_row::refresh() {
  // read_texts dereferences the entry, so this test must come first. txt_kind_ answers for all
  // three fields, since init makes them and clear drops them together.
  if (!has_entry() || !txt_kind_) return false;
  const score_texts shown = read_texts();
  kit::set_text(txt_kind_.get(), shown.kind);
  kit::set_text(txt_score_.get(), ::vesk::logic::lang::lang_manager::fill(pvp_select_util::text(lang_enum::SCORE),
                                                                          {texts::thousands(shown.score)}));
  return kit::set_text(txt_name_.get(), shown.name);
}

bool score_row::refresh_name() { return has_entry() && kit::set_text(txt_name_.get(), read_texts().name); }

bool score_row::clear() {
  img_bg_ = kit::clear_img(img_bg_);
  txt_kind_ = kit::clear_text(txt_kind_);
  txt_name_ = kit::clear_text(txt_name_);
  txt_score_ = kit::clear_text(txt_score_);
  drop_entry();
  return list_item::clear();
}

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj
