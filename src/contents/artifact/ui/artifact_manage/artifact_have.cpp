/*
 * Builds the rows that show an owned artifact's abilities, level and upgrade price, and the part
 * around them with its guide page and currency counter. A row takes its artifact index from
 * artifact_row and reads the owned data and the rule data anew on each refresh(), so it keeps no
 * level or price of its own. The part gives its base a source of indexes, and set_info() refills
 * the list through the base before it settles the guide and the counter. The counter also follows
 * the user data's event while the part's events are on.
 */
#include "contents/artifact/ui/artifact_manage/artifact_have.h"

#include <algorithm>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/artifact/logic/artifact_manager.h"
#include "contents/artifact/logic/data/artifact_data.h"
#include "contents/artifact/logic/info/artifact_info.h"
#include "contents/artifact/logic/info/artifact_info_manager.h"
#include "contents/artifact/ui/widget/artifact_ui_util.h"
#include "logic/ability/ability_manager.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "logic/user/user_data.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/list_obj.h"
#include "ui/common/pic/pic.h"
#include "ui/common/pic/pic_artifact.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::artifact::ui::artifact_manage::have {

using kit = ::vesk::ui::util::gpu::util;
using util = widget::artifact_ui_util;

// Runs at the end of artifact_row::init(), so the layer and the name field already exist. The
// level text and the button share one column: 140 wide and 10 from the right edge, hence WIDTH -
// 150.
void item::init_parts() {
  txt_desc_ = util::txt(layer_.get(), TEXT_X, 36, 250, 76, 15, 0xFFFFFF, "left", "top", true);
  txt_level_ = util::txt(layer_.get(), WIDTH - 150, 6, 140, 28, 16, 0xFFFFFF, "center");
  // The caption starts empty because refresh() writes the price into it. The cast holds because
  // row_btn() hands the callback the same row that made the button.
  btn_level_up_ = row_btn(
      "manage/btn_lvup", "", [](artifact_row& in_self) { static_cast<item&>(in_self).on_level_up(); }, 44, 140, 56);
}

bool item::refresh() {
  if (is_strong_auto_move()) return false;
  const auto row = util::rules().get_data(artifact_index_);
  const auto info = logic::info::artifact_info_manager::getInstance().get_item(artifact_index_);
  // This also covers the rule row: refresh_pic() fails when get_data() has nothing for the index,
  // so row can be used below without a check of its own.
  if (!info || !refresh_pic()) return false;
  (void)info->refresh_stat(false);
  kit::set_text(txt_name_.get(), util::rules().str_name(artifact_index_));
  auto& abilities = ::vesk::logic::ability::ability_manager::getInstance();
  std::string desc;
  const auto& grows = row->ability_data_vec();
  // Abilities and growth entries are paired by position, so an empty ability is skipped without
  // shifting the rest: with entry 0 empty, entry 1 still takes grows[1]. With three abilities and
  // two growth entries, the third line shows no growth.
  for (std::size_t k = 0; k < info->ability_vec().size(); ++k) {
    const auto& a = info->ability_vec()[k];
    if (!a) continue;
    std::string line = abilities.str_ability_using_data(a.get());
    if (k < grows.size())
      line += " " + kit::str_html_text("(" + util::rules().str_level_up_inc(&grows[k]) + ")", "66FF66");
    // The break goes in front of each line but the first, so a skipped ability leaves no blank
    // line.
    desc += (desc.empty() ? "" : "\n") + line;
  }
  kit::set_text(txt_desc_.get(), desc);
  // A level above the cap counts as the cap too. With a cap of 10, level 9 shows "9/10" and a
  // price, while level 10 shows the MAX_LEVEL text and no button.
  const bool is_max = info->lv() >= row->max_level();
  kit::set_text(txt_level_.get(),
                is_max ? util::text("MAX_LEVEL")
                       : util::text("LV") + std::to_string(info->lv()) + "/" + std::to_string(row->max_level()));
  // Set both ways, since a row reused for another artifact may still have its button hidden. The
  // price is asked for below the cap only.
  btn_level_up_->set_visible(!is_max);
  if (!is_max)
    btn_level_up_->set_text(::vesk::logic::services::shop().str_cost(
        row->cost_type(), util::rules().get_reinforcement_cost(info.get(), row.get()), true));
  return true;
}

// The index is -1 until set_info() accepts one and again after clear(). The result of the level-up
// is dropped and nothing is redrawn here; refresh() shows the new level.
void item::on_level_up() {
  if (artifact_index_ < 0) return;
  (void)util::rules().reinforcement(artifact_index_);
}

// Frees this class's own parts first, then lets artifact_row free the shared ones and reset the
// index.
bool item::clear() {
  txt_desc_ = kit::clear_text(txt_desc_);
  txt_level_ = kit::clear_text(txt_level_);
  btn_level_up_ = kit::clear_text_btn(btn_level_up_);
  return artifact_row::clear();
}

}  // namespace vesk::contents::artifact::ui::artifact_manage::have

namespace vesk::contents::artifact::ui::artifact_manage {

using kit = ::vesk::ui::util::gpu::util;
using util = widget::artifact_ui_util;

// Goes through make(), which puts the object in a shared pointer before construct() runs;
// init_etc() needs that owner for shared_from_this().
std::shared_ptr<artifact_have> artifact_have::create(std::shared_ptr<platform::texture_atlas> in_atlas) {
  return make<artifact_have>(std::move(in_atlas));
}

artifact_have::artifact_have(std::shared_ptr<platform::texture_atlas> in_atlas)
    : artifact_part_of(0, std::move(in_atlas), [](const have::list::align_data& in_d) {
        // Passes on all that align_artifact() gives for the chosen kind and direction, in that
        // order, with no filter of its own.
        return util::align_artifact(in_d.type(), in_d.sort());
      }) {}

// The base adds the list and the sort control first, so the counter and the guide come after them
// among the children. The null checks here and in build_guide() make a second call add nothing
// twice.
void artifact_have::init_etc() {
  artifact_part_of::init_etc();
  if (!btn_blood_tear_) {
    // The button is owned by this part, so a strong pointer in its callback would form a cycle and
    // keep the part alive for good.
    std::weak_ptr<artifact_have> weak = std::static_pointer_cast<artifact_have>(shared_from_this());
    btn_blood_tear_ = util::common_btn(this, "goods/blood_tear",
                                       platform::weak_call(weak, &artifact_have::on_blood_tear), 0, 10, 32, 32);
    // The name declared here must be the one on_blood_tear() opens, so both use BLOOD_TEAR_JOIN.
    if (btn_blood_tear_) ::vesk::ui::popup::gpu::declare_join(*btn_blood_tear_, BLOOD_TEAR_JOIN);
    txt_blood_tear_ = util::txt(this, 40, 8, 160, 36, 18, 0xFF8080);
  }
  build_guide();
}

// The page starts at LIST_Y, over the list's area, and takes no touches itself. The picture is
// centred at (520 - 240) / 2 = 140 and spans 10 to 250 downwards; the title follows at 260, the
// sub-title at 296 and the text at 330.
void artifact_have::build_guide() {
  if (guide_) return;
  guide_ = platform::display_object_container::create();
  guide_->set_y(static_cast<float>(LIST_Y));
  guide_->set_touchable(false);
  add_child(guide_);
  guide_pic_ = ::vesk::ui::common::pic::pic::create();
  guide_pic_->set_pic_width(240);
  guide_pic_->set_pic_height(240);
  guide_pic_->set_position(static_cast<float>((LIST_WIDTH - 240) / 2), 10);
  guide_->add_child(guide_pic_);
  (void)guide_pic_->set_pic_using_url("", std::string(GUIDE_PIC));
  auto* g = guide_.get();
  kit::set_text(util::txt(g, 0, 260, LIST_WIDTH, 34, 24, 0xFFE08A, "center").get(), util::text("GUIDE_ARTIFACT_TITLE"));
  kit::set_text(util::txt(g, 0, 296, LIST_WIDTH, 28, 17, 0xB1A280, "center").get(),
                util::text("GUIDE_ARTIFACT_TITLE_SUB"));
  kit::set_text(util::txt(g, 20, 330, LIST_WIDTH - 40, 90, 16, 0xFFFFFF, "center", "top").get(),
                util::text("GUIDE_ARTIFACT_DESC"));
}

bool artifact_have::set_info(const std::any& in_data) {
  (void)artifact_part_of::set_info(in_data);
  // Goes by the number of owned artifacts, not by the rows just filled, and is set on each call so
  // that the guide goes away after the first artifact arrives.
  if (guide_) guide_->set_visible(logic::info::artifact_info_manager::getInstance().size() == 0);
  refresh_blood_tear();
  return true;
}

void artifact_have::refresh_blood_tear() {
  // A negative amount is shown as 0: -5 gives the text for 0.
  const double count = std::max(0.0, ::vesk::logic::user::user_data::getInstance().blood_tear());
  kit::set_text(txt_blood_tear_.get(), ::vesk::logic::game::UserCurrency::thousandsSeperate(count));
}

void artifact_have::on_blood_tear() {
  ::vesk::ui::popups::popups_util::play_click();
  if (btn_blood_tear_) ::vesk::ui::popup::gpu::open_joined(*btn_blood_tear_, BLOOD_TEAR_JOIN);
}

// The base keeps the handle from add_event() to remove_event(). Changes made while it is off are
// not heard, but set_info() reads the amount again.
platform::listener_handle artifact_have::listen_while_on() {
  std::weak_ptr<artifact_have> weak = std::static_pointer_cast<artifact_have>(shared_from_this());
  return platform::listen(
      ::vesk::logic::user::user_data::getInstance(), ::vesk::logic::user::user_data::EVENT_REFRESH_BLOOD_TEAR,
      platform::weak_call(weak,
                          [](artifact_have& in_self, const platform::common_event&) { in_self.refresh_blood_tear(); }));
}

// The picture is cleared before the guide that holds it, and the base goes last because it tears
// down the list and the node itself.
void artifact_have::dispose() {
  if (is_disposed()) return;
  guide_pic_ = kit::clear_sprite(guide_pic_);
  guide_ = kit::clear_sprite(guide_);
  btn_blood_tear_ = kit::clear_btn(btn_blood_tear_);
  txt_blood_tear_ = kit::clear_text(txt_blood_tear_);
  artifact_part_of::dispose();
}

}  // namespace vesk::contents::artifact::ui::artifact_manage
