/*
 * Fills the rows of artifacts on sale, each offering either a buy button with its price or the
 * conditions still unmet, and hands purchases to the artifact rules. The part takes its row order
 * from align_artifact_shop and supplies the sort control that feeds it. It also answers tutorial
 * requests by pointing at the buy button of the tutorial's row. A row's texts and button come from
 * init_parts, so that must have run before refresh writes to them.
 */
#include "contents/artifact/ui/artifact_manage/artifact_shop.h"

#include <string>
#include <vector>

#include "contents/artifact/logic/artifact_enum.h"
#include "contents/artifact/logic/artifact_manager.h"
#include "contents/artifact/logic/data/artifact_data.h"
#include "contents/artifact/ui/artifact_manage/artifact_have.h"
#include "contents/artifact/ui/widget/artifact_ui_util.h"
#include "logic/ability/ability_manager.h"
#include "logic/buy_condition/buy_condition_manager.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "logic/services/tutorial_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/align_btn/align_btn_artifact_shop.h"
#include "ui/common/list_obj.h"
#include "ui/common/pic/pic_artifact.h"
#include "ui/common/tutorial_requests.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::artifact::ui::artifact_manage::shop {

using kit = ::vesk::ui::util::gpu::util;
using util = widget::artifact_ui_util;

// The condition text and the buy button both sit at the right of the row and may overlap, because
// refresh shows just one of them at a time.
void item::init_parts() {
  txt_desc_ = util::txt(layer_.get(), TEXT_X, 36, 250, 76, 15, 0xFFFFFF, "left", "top");
  txt_condition_ = util::txt(layer_.get(), WIDTH - 150, 10, 140, HEIGHT - 24, 14, 0xFF6666, "center", "center");
  // The callback receives the base row type; the cast holds because the button is made by an item
  // for itself.
  btn_buy_ = row_btn(
      "manage/btn_buy", "", [](artifact_row& in_self) { static_cast<item&>(in_self).on_buy(); }, 32, 140, 56);
}

// Returns false before changing the description, price or conditions when the row is in a strong
// auto move or its artifact has no table row.
bool item::refresh() {
  if (is_strong_auto_move() || !refresh_pic()) return false;
  // refresh_pic has already failed for an index without a table row, so the row is used here
  // without a null check.
  const auto row = util::rules().get_data(artifact_index_);
  kit::set_text(txt_name_.get(), row->name());
  auto& abilities = ::vesk::logic::ability::ability_manager::getInstance();
  std::string desc;
  // Abilities without base data are skipped. The line break goes in only once there is text, so
  // abilities A and B give "A\nB" with no empty line at either end.
  for (const auto& a : row->ability_data_vec())
    if (a.base_data()) desc += (desc.empty() ? "" : "\n") + abilities.str_ability_using_data(a.base_data().get());
  kit::set_text(txt_desc_.get(), desc);
  // The tutorial's artifact shows a price of 0 while its tutorial plays. is_condition_met is true
  // for it then too, so it takes the button branch below. This changes the caption only; the
  // purchase itself goes through buy.
  const bool is_tuto = artifact_index_ == logic::artifact_enum::INDEX_FOR_TUTO &&
                       ::vesk::logic::services::tutorial().is_playing(logic::artifact_enum::TUTORIAL_TYPE);
  const bool met = util::is_condition_met(artifact_index_);
  btn_buy_->set_visible(met);
  txt_condition_->set_visible(!met);
  if (met) {
    btn_buy_->set_text(::vesk::logic::services::shop().str_cost(row->cost_type(), is_tuto ? 0 : row->cost(), true));
  } else {
    auto& m = ::vesk::logic::buy_condition::buy_condition_manager::getInstance();
    std::string lines = util::text("BUY_CONDITION");
    // Only the unmet conditions are added, each with its current and required count, so with one
    // of three met the heading is followed by two entries.
    for (const auto& c : row->buy_condition_vec())
      if (!m.is_enough_condition_using_data(&c))
        lines += "\n" + m.str_condition_full(c.type(), m.get_current_count(c.type()), c.count());
    kit::set_text(txt_condition_.get(), lines);
  }
  return true;
}

void item::on_buy() {
  // The conditions are tested again at the tap, since the row may have been filled before they
  // changed. The result of buy is dropped, so a refused purchase leaves the row as it is.
  if (artifact_index_ < 0 || !util::is_condition_met(artifact_index_)) return;
  (void)util::rules().buy(artifact_index_);
}

bool item::clear() {
  txt_desc_ = kit::clear_text(txt_desc_);
  txt_condition_ = kit::clear_text(txt_condition_);
  btn_buy_ = kit::clear_text_btn(btn_buy_);
  return artifact_row::clear();
}

}  // namespace vesk::contents::artifact::ui::artifact_manage::shop

namespace vesk::contents::artifact::ui::artifact_manage {

using util = widget::artifact_ui_util;

std::shared_ptr<artifact_shop> artifact_shop::create(std::shared_ptr<platform::texture_atlas> in_atlas) {
  return make<artifact_shop>(std::move(in_atlas));
}

artifact_shop::artifact_shop(std::shared_ptr<platform::texture_atlas> in_atlas)
    : artifact_part_of(1, std::move(in_atlas), [](const shop::list::align_data& in_d) {
        // The sort control's type and direction go straight to the order function, where type 1
        // means star and other types mean "can buy".
        return util::align_artifact_shop(in_d.type(), in_d.sort());
      }) {}

std::shared_ptr<::vesk::ui::common::align_btn::align_btn_abstract> artifact_shop::make_align_btn() {
  auto tex = [this](const char* in_name) { return atlas_ ? atlas_->get_texture(in_name) : nullptr; };
  return ::vesk::ui::common::align_btn::align_btn_artifact_shop::create(tex("align/bg_15h"), tex("align/btn_arrow_15"),
                                                                        tex("align/list_bg"), tex("align/list_bg"));
}

platform::listener_handle artifact_shop::listen_while_on() {
  // A weak pointer keeps the tutorial listener from being one more owner of the part.
  std::weak_ptr<artifact_shop> weak = std::static_pointer_cast<artifact_shop>(shared_from_this());
  return ::vesk::ui::common::listen_tutorial_requests(weak);
}

void artifact_shop::on_tutorial_state(int in_state) {
  if (in_state != STATE_FIND_BUY_BTN) return;
  // There may be no list yet, or no row for the tutorial's artifact, for instance when it is
  // already owned; point_or_end then gets null instead of a button.
  auto* row = shop_list() ? shop_list()->get_item_using_artifact_index(logic::artifact_enum::INDEX_FOR_TUTO) : nullptr;
  util::point_or_end(row ? row->btn_buy().get() : nullptr);
}

}  // namespace vesk::contents::artifact::ui::artifact_manage
