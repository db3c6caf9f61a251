/*
 * Lists the artifacts whose refund is worth having and starts the reset of one of them. The part's
 * source filters the sorted indexes with refund_of(), so a refill drops rows that no longer
 * qualify. A tap travels from the row up to the part, which remembers the index, and then opens
 * the joined window.
 */
#include "contents/artifact/ui/artifact_manage/artifact_reset.h"

#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/artifact/logic/artifact_manager.h"
#include "contents/artifact/logic/info/artifact_info_manager.h"
#include "contents/artifact/ui/artifact_manage/artifact_have.h"
#include "contents/artifact/ui/widget/artifact_ui_util.h"
#include "platform/core/weak_call.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/list_obj.h"
#include "ui/common/pic/pic_artifact.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::artifact::ui::artifact_manage::reset {

using kit = ::vesk::ui::util::gpu::util;
using util = widget::artifact_ui_util;

// Gives 0 when either the owned data or the rule data is absent, which also keeps such an artifact
// out of the list.
double refund_of(int32_t in_index) {
  const auto info = logic::info::artifact_info_manager::getInstance().get_item(in_index);
  const auto row = util::rules().get_data(in_index);
  return info && row ? util::rules().get_total_cost(info.get(), row.get()) : 0;
}

item::item(std::shared_ptr<platform::texture_atlas> in_atlas, ::vesk::ui::gpu::list::list* in_owner)
    : artifact_row(std::move(in_atlas), in_owner, HEIGHT) {}

void item::init_parts() {
  // The name is the row's only text here, so the field made by the base is stretched from 28 to
  // 106 high, the height of the background.
  txt_name_->set_y(0);
  txt_name_->set_height(static_cast<float>(HEIGHT - 4));
  btn_reset_ = row_btn(
      "manage/btn_buy", util::text("ARTIFACT_RESET"),
      [](artifact_row& in_self) { static_cast<item&>(in_self).on_reset(); }, 26, 150, 56);
  if (btn_reset_) ::vesk::ui::popup::gpu::declare_join(*btn_reset_, RESET_JOIN);
}

bool item::refresh() {
  if (!refresh_pic()) return false;
  kit::set_text(txt_name_.get(), util::rules().str_name(artifact_index_));
  return true;
}

void item::on_reset() {
  if (!sprite()) return;
  // The window's join shows the confirmation of the artifact the part says was tapped.
  for (auto* node = sprite()->parent(); node; node = node->parent()) {
    // The row does not know its part, so it climbs the display parents to the nearest one. The
    // index must be set before the window opens, because the join reads it from the part.
    if (auto* part = dynamic_cast<artifact_reset*>(node)) {
      part->set_tapped_artifact(artifact_index_);
      break;
    }
  }
  ::vesk::ui::popup::gpu::open_joined(*sprite(), RESET_JOIN);
}

// The button goes first; the base then frees the rest and sets the index back to -1.
bool item::clear() {
  btn_reset_ = kit::clear_text_btn(btn_reset_);
  return artifact_row::clear();
}

}  // namespace vesk::contents::artifact::ui::artifact_manage::reset

namespace vesk::contents::artifact::ui::artifact_manage {

using kit = ::vesk::ui::util::gpu::util;
using util = widget::artifact_ui_util;

std::shared_ptr<artifact_reset> artifact_reset::create(std::shared_ptr<platform::texture_atlas> in_atlas) {
  return make<artifact_reset>(std::move(in_atlas));
}

artifact_reset::artifact_reset(std::shared_ptr<platform::texture_atlas> in_atlas)
    : artifact_part_of(3, std::move(in_atlas), [](const reset::list::align_data& in_d) {
        // Only what a reset would refund.
        std::vector<int32_t> out;
        // Keeps the sorted order. A refund of 0.5 is left out, one of exactly 1 stays.
        for (int32_t i : util::align_artifact(in_d.type(), in_d.sort()))
          if (reset::refund_of(i) >= 1) out.push_back(i);
        return out;
      }) {}

void artifact_reset::init_etc() {
  if (!txt_title_) {
    // The width leaves room for the sort control: the title ends at 290 and the control starts at
    // 300. The sub-title ends at 88, above the list, which list_y() moves down to 96.
    txt_title_ = util::txt(this, 0, 0, LIST_WIDTH - 230, 40, 20, 0xFFE08A);
    kit::set_text(txt_title_.get(), util::text("ARTIFACT_RESET"));
    txt_sub_ = util::txt(this, 0, 44, LIST_WIDTH, 44, 15, 0xB1A280);
    kit::set_text(txt_sub_.get(), util::text("ARTIFACT_RESET_SUB"));
  }
  artifact_part_of::init_etc();
}

void artifact_reset::dispose() {
  // Makes a second call do nothing.
  if (is_disposed()) return;
  txt_title_ = kit::clear_text(txt_title_);
  txt_sub_ = kit::clear_text(txt_sub_);
  artifact_part_of::dispose();
}

}  // namespace vesk::contents::artifact::ui::artifact_manage
