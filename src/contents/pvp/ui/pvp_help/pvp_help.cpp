/*
 * Builds the arena help window and switches between its rule and reward tabs. init asks for the
 * "rebirth" atlas, and init_contents builds the frame, the tabs and both parts from it. The parts
 * fill themselves when they are created, so selecting a tab passes them no data. Disposal releases
 * the window's own two images and leaves the rest to tab_popup.
 */
#include "contents/pvp/ui/pvp_help/pvp_help.h"

#include "contents/pvp/ui/pvp_help/reward/pvp_help_reward.h"
#include "contents/pvp/ui/pvp_help/rule/pvp_help_rule.h"
#include "contents/pvp/ui/pvp_help/tab/tab_list.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/close_once.h"
#include "ui/common/part_abstract.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_help {

namespace {
using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

// Gives null for a type that is neither tab; a new tab needs a branch here and an entry in the
// init_contents loop.
std::shared_ptr<::vesk::ui::common::part_abstract> make_help_part(
    int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  if (in_type == tab::tab_list::TAB_RULE) return rule::pvp_help_rule::create(in_type, in_atlas);
  if (in_type == tab::tab_list::TAB_REWARD) return reward::pvp_help_reward::create(in_type, in_atlas);
  return nullptr;
}
}  // namespace

pvp_help::pvp_help(int in_type, bool in_is_auto_remove) : tab_popup(in_type, in_is_auto_remove) {}

pvp_help::~pvp_help() = default;

void pvp_help::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  kit::set_origin_scale3(this);
  make_atlas("rebirth", "contents/rebirth/");
}

void pvp_help::init_contents() {
  // Has to come first: group_ is the parent handed to the images below.
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  add_tabs(PART_X, 74);
  img_pvp_ = texts::init_fitted(g, atlas_, "img_pvp", 24, 10, 56, 56);
  // The line sits 12 above the parts, at y 128, and is 860 wide, leaving 20 free on either side.
  img_line_ = texts::init_fitted(g, atlas_, "line", 20, PART_Y - 12, WIDTH - 40, 2);
  add_title(WIDTH, texts::text(::vesk::logic::lang::lang_enum::PVP_HELP), {.height = 50});
  for (int type : {tab::tab_list::TAB_RULE, tab::tab_list::TAB_REWARD})
    add_part(type, make_help_part(type, atlas_), PART_X, PART_Y);
  add_close(WIDTH - 72, 8);
  complete_init();
  (void)refresh_pos_except_stat();
}

// When the base refuses to show, the tab is left as it was. A tab list that doesn't exist yet only
// skips the tab reset; the show still succeeds.
bool pvp_help::show(const std::any& in_arg) {
  if (!popup::show(in_arg)) return false;
  (void)refresh();
  // Every opening starts on the rules.
  if (tab_list_) (void)tab_list_->reset(tab::tab_list::TAB_RULE);
  return true;
}

void pvp_help::on_select(int in_type) {
  // select_part may give no part, and then nothing is filled.
  if (auto p = select_part(in_type)) (void)p->set_info({});
}

void pvp_help::dispose() {
  // Makes a repeated dispose harmless. The images go before the base call, which marks the end of
  // the window's own cleanup.
  if (is_disposed()) return;
  img_pvp_ = kit::clear_img(img_pvp_);
  img_line_ = kit::clear_img(img_line_);
  tab_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_PVP_HELP, .make = make_window<pvp_help>, .atlas_file = "rebirth",
                  .atlas_folder = "contents/rebirth/")

}  // namespace vesk::contents::pvp::ui::pvp_help
