/*
 * Shows the daily rewards one background step has paid, in one of two layouts. init_contents()
 * builds both layouts and hides them; show() stores the list, counts its rewards and reveals the
 * layout that fits. Both layouts close the window through the same callback. A list that adds up
 * to no reward hides the window again.
 */
#include "contents/expedition/ui/reward_daily/reward_daily.h"

#include <string>

#include "contents/expedition/ui/reward_daily/type_multi.h"
#include "contents/expedition/ui/reward_daily/type_single.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_manager.h"
#include "obj/reward/logic/reward_dungeon_data.h"
#include "platform/core/weak_call.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::expedition::ui::reward_daily {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

reward_daily::reward_daily(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

void reward_daily::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  // Must name the same atlas file and folder as the popup kind registered at the end.
  make_atlas("expedition_reward", "contents/expedition_reward/");
}

void reward_daily::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  txt_title_ = kit::init_text(g, 20, 14, WIDTH - 40, 40, 26, 0xFFFFFF, texts::font(), "center", "center");
  kit::set_text(txt_title_.get(), ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str(
                                      "EXPEDITION_REWARD_DAILY_COMPLETE"));
  img_line_ = texts::init_fitted(g, atlas_, "line", 18, 62, WIDTH - 36, 2);
  // The window owns both layouts and they keep this callback, so it holds the window weakly to
  // avoid a cycle.
  std::weak_ptr<reward_daily> weak = self<reward_daily>();
  auto on_close = platform::weak_call(weak, [](reward_daily& in_self) { in_self.close(); });
  single_ = type_single::create(atlas_, WIDTH, on_close);
  single_->set_y(76);
  g->add_child(single_);
  multi_ = type_multi::create(atlas_, WIDTH, on_close);
  multi_->set_y(76);
  g->add_child(multi_);
  // Both layouts sit at the same y, so at most one may be visible; refresh_contents() picks it.
  single_->hide();
  multi_->hide();
  complete_init();
}

bool reward_daily::show(const std::any& in_arg) {
  // The cast matches the exact type only. The background step spells out the same vector type in
  // an alias of its own, and a change to one alone would leave list_ unfilled.
  if (const auto* list = std::any_cast<holding_list>(&in_arg)) list_ = *list;
  if (!popup::show(in_arg)) return false;
  if (!refresh_contents()) {
    hide(false);
    return false;
  }
  remove_click_event();
  return true;
}

bool reward_daily::refresh_contents() {
  // Counts rewards, not dungeons: one holding with two rewards gets the rows, while two holdings
  // with one and none get the single layout.
  int count = 0;
  for (const auto& holding : list_)
    if (holding) count += holding->reward_count();
  if (count < 1) return false;
  if (count > 1) {
    multi_->show();
    single_->hide();
    (void)multi_->set_info(list_);
    return true;
  }
  single_->show();
  multi_->hide();
  // Finds the holding with the one counted reward, passing over null and empty ones. If the layout
  // cannot show it, false goes back to show(), which hides the window.
  for (const auto& holding : list_)
    if (holding && holding->reward_count() > 0) return single_->set_info(holding.get());
  return true;
}

void reward_daily::close() {
  // The weak callback only proves that the object still exists; it may already be disposed while
  // something else holds it.
  if (is_disposed()) return;
  hide(true);
}

void reward_daily::dispose() {
  if (is_disposed()) return;
  img_line_ = kit::clear_img(img_line_, false);
  txt_title_ = kit::clear_text(txt_title_);
  single_ = kit::clear_sprite(single_);
  multi_ = kit::clear_sprite(multi_);
  list_.clear();
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_EXPEDITION_REWARD_DAILY, .make = make_window<reward_daily>, .atlas_file = "expedition_reward",
                  .atlas_folder = "contents/expedition_reward/")

}  // namespace vesk::contents::expedition::ui::reward_daily
