/*
 * Asks the player to confirm an artifact's reset and passes a "yes" to the artifact rules. show
 * takes the artifact index from its argument, and refresh turns it into the title, refund text and
 * picture, or fails, which hides the window again. Both buttons share one click flag, so a single
 * accepted answer closes the window and later taps are ignored.
 */
#include "contents/artifact/ui/artifact_reset_confirm/artifact_reset_confirm.h"

#include <string>

#include "contents/artifact/logic/artifact_manager.h"
#include "contents/artifact/logic/data/artifact_data.h"
#include "contents/artifact/logic/info/artifact_info.h"
#include "contents/artifact/logic/info/artifact_info_manager.h"
#include "contents/artifact/ui/widget/artifact_ui_util.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/pic/pic_artifact.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::artifact::ui::artifact_reset_confirm {

using kit = ::vesk::ui::util::gpu::util;
using util = widget::artifact_ui_util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_manager;

namespace {
// The picture width used for centring: (520 - 98) / 2 puts its left edge at 211.
constexpr double PIC = 98;
}  // namespace

artifact_reset_confirm::artifact_reset_confirm(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

artifact_reset_confirm::~artifact_reset_confirm() = default;

void artifact_reset_confirm::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("common_popup", "common_popup/", true);
}

void artifact_reset_confirm::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  txt_title_ = util::txt(g, 20, 14, WIDTH - 40, 40, 24, 0xFFE08A, "center");
  img_line_ = util::img(g, atlas_, "line", 20, 60, WIDTH - 40, 3);
  pic_ = ::vesk::ui::common::pic::pic_artifact::create();
  pic_->set_position(static_cast<float>((WIDTH - PIC) / 2), 78);
  g->add_child(pic_);
  txt_desc_ = util::txt(g, 20, 190, WIDTH - 40, 110, 18, 0xFFFFFF, "center", "center", true);
  // The window owns the buttons, so a strong pointer in their callbacks would form a cycle and
  // keep the window alive.
  std::weak_ptr<artifact_reset_confirm> weak = self<artifact_reset_confirm>();
  // The two buttons mirror each other around the centre at 260: "yes" covers x 70 to 240 and "no"
  // covers 280 to 450.
  btn_yes_ =
      util::text_btn(g, atlas_, "btn_yes", util::text("YES"),
                     platform::weak_call(weak, &artifact_reset_confirm::on_yes), WIDTH / 2 - 190, HEIGHT - 80, 170, 56);
  btn_no_ =
      util::text_btn(g, atlas_, "btn_no", util::text("NO"), platform::weak_call(weak, &artifact_reset_confirm::on_no),
                     WIDTH / 2 + 20, HEIGHT - 80, 170, 56);
  complete_init();
}

// Every check comes before the first text is written, so a false result leaves the contents
// untouched. It needs an index of 0 or more, the owned artifact's info, its table row and a
// refund.
bool artifact_reset_confirm::refresh() {
  if (artifact_index_ < 0) return false;
  const auto info = logic::info::artifact_info_manager::getInstance().get_item(artifact_index_);
  const auto row = util::rules().get_data(artifact_index_);
  if (!info || !row) return false;
  const double refund = util::rules().get_total_cost(info.get(), row.get());
  // The refund is a double, so a fraction such as 0.5 also counts as nothing to give back, while
  // exactly 1 passes.
  if (refund < 1) return false;
  kit::set_text(txt_title_.get(),
                lang_manager::fill(util::text("RESET_CONFIRM_TITLE"), {util::rules().str_name_using_data(row.get())}));
  // Only the refund is wrapped in the red colour; the rest of the sentence keeps the field's own
  // white.
  kit::set_text(
      txt_desc_.get(),
      lang_manager::fill(
          util::text("RESET_CONFIRM_DESC"),
          {kit::str_html_text(::vesk::logic::services::shop().str_cost_in_text(row->cost_type(), refund), "FF0000")}));
  (void)pic_->set_info(artifact_index_);
  return true;
}

// True means the popup was shown, not that it is still open: a failed refresh hides it and still
// returns true. An argument without an index leaves artifact_index_ as it was, and the initial -1
// makes refresh fail.
bool artifact_reset_confirm::show(const std::any& in_arg) {
  if (const auto i = util::index_arg(in_arg)) artifact_index_ = *i;
  if (!popup::show(in_arg)) return false;
  if (!refresh()) {
    hide(false);
    return true;
  }
  // Only the two buttons and the back key close this window.
  remove_click_event();
  return true;
}

void artifact_reset_confirm::on_yes() {
  if (did_click_) return;
  texts::play_click();
  // The click flag is set only after the reset succeeds. Setting it earlier would leave both
  // buttons dead in an open window when the rules refuse.
  if (!util::rules().reset(artifact_index_)) return;
  did_click_ = true;
  hide();
}

void artifact_reset_confirm::on_no() {
  if (did_click_) return;
  texts::play_click();
  // Set before hiding, so another tap on either button while the window closes does nothing.
  did_click_ = true;
  hide();
}

// The guard makes a second call harmless. The window's own texts, pictures and buttons are
// released before the base popup disposes of itself.
void artifact_reset_confirm::dispose() {
  if (is_disposed()) return;
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  img_line_ = kit::clear_img(img_line_, false);
  pic_ = kit::clear_sprite(pic_);
  btn_yes_ = kit::clear_text_btn(btn_yes_);
  btn_no_ = kit::clear_text_btn(btn_no_);
  artifact_index_ = -1;
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_ARTIFACT_RESET_CONFIRM, .make = make_window<artifact_reset_confirm>, .layer = 3,
                  .atlas_file = "common_popup", .atlas_folder = "common_popup/", .atlas_use_base_url = true)

}  // namespace vesk::contents::artifact::ui::artifact_reset_confirm
