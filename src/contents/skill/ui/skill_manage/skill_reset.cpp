/*
 * Lists the learned skills in rows with a reset button, under a short explanation and the sort
 * control. Filling and sorting come from the shared page base; this code adds the text, the row
 * layout and a refill whenever the skill manager reports a change. A tap does not reset anything
 * itself: the row records its skill on the page and opens the window joined to the button, which
 * can then ask the page for the skill.
 */
#include "contents/skill/ui/skill_manage/skill_reset.h"

#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/skill/logic/info/skill_info.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "contents/skill/ui/skill_manage/learned_list_util.h"
#include "contents/skill/ui/widget/skill_ui_util.h"
#include "logic/lang/lang_manager.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/align_btn/obj/align_data.h"
#include "ui/common/list_obj.h"
#include "ui/common/pic/pic_skill.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::skill::ui::skill_manage {

using kit = ::vesk::ui::util::gpu::util;
using util = widget::skill_ui_util;
using ::vesk::ui::common::align_btn::obj::align_data;

skill_reset_page::skill_reset_page(std::shared_ptr<platform::texture_atlas> in_atlas)
    : learned_page(3, std::move(in_atlas)) {}

void skill_reset_page::init_etc() {
  if (!txt_sub_) {
    // The text is 673 - 230 = 443 wide and the sort control starts at 673 - 220 = 453, which
    // leaves a gap of 10.
    txt_sub_ = util::txt(this, 0, 0, LIST_WIDTH - 230, 46, 16, 0xB1A280);
    kit::set_text(txt_sub_.get(), util::text("SKILL_RESET_SUB"));
  }
  // The base adds the list and the sort control, and without this call set_info would keep
  // returning false.
  learned_page::init_etc();
}

std::shared_ptr<::vesk::ui::gpu::list::list> skill_reset_page::make_list(
    ::vesk::ui::common::list_obj* in_holder, std::shared_ptr<platform::display_object_container> in_viewport) {
  return std::make_shared<skill_reset::list>(in_holder, std::move(in_viewport));
}

bool skill_reset_page::add_event() {
  if (!part_abstract::add_event()) return false;
  std::weak_ptr<skill_reset_page> weak = std::static_pointer_cast<skill_reset_page>(shared_from_this());
  // A change can add or remove learned skills or alter the level order, so the list is filled anew
  // instead of redrawing one row. The skill named by the event is therefore not needed.
  listeners_.push_back(platform::listen(
      logic::skill_manager::getInstance(), logic::skill_manager::EVENT_REFRESH,
      platform::weak_call(
          weak, [](skill_reset_page& in_self, const platform::common_event&) { (void)in_self.set_info({}); })));
  return true;
}

void skill_reset_page::dispose() {
  if (is_disposed()) return;
  // Only the text is this page's own; the base releases the list, the sort control and the
  // listeners.
  txt_sub_ = kit::clear_text(txt_sub_);
  learned_page::dispose();
}

}  // namespace vesk::contents::skill::ui::skill_manage

namespace vesk::contents::skill::ui::skill_manage::skill_reset {

void item::init() {
  auto* layer = layer_.get();
  img_bg_ = util::img(layer, atlas_, "skill/list", 0, 0, WIDTH, HEIGHT - 4);
  img_slot_ = util::img(layer, atlas_, "skill/slot", 8, 2, 78, 78);
  pic_ = ::vesk::ui::common::pic::pic_skill::create(-1);
  // The picture is scaled to the smaller slot: 104 * 0.75 = 78, the slot's width here.
  pic_->set_scale(0.75F);
  pic_->set_x(8);
  pic_->set_y(2);
  layer->add_child(pic_);
  txt_name_ = util::txt(layer, 100, 0, 380, HEIGHT - 4, 19, 0xFFFFFF);
  std::weak_ptr<item> weak = weak_from_this();
  btn_reset_ = util::text_btn(layer, atlas_, "skill/btn_buy", util::text("SKILL_RESET"),
                              platform::weak_call(weak,
                                                  [](item& in_self) {
                                                    // The tap is dropped, without a click sound, while
                                                    // the list does not accept clicks.
                                                    if (!in_self.enable_click_list()) return;
                                                    ::vesk::ui::popups::popups_util::play_click();
                                                    in_self.on_reset();
                                                  }),
                              WIDTH - 170, 16, 150, 50);
  // The button is declared under the same join name that on_reset opens, so the two must stay
  // equal.
  if (btn_reset_) ::vesk::ui::popup::gpu::declare_join(*btn_reset_, RESET_JOIN);
}

bool item::refresh() {
  // A row without a layer, a skill, or either of the skill's records returns false and keeps what
  // it showed before.
  if (!layer_ || skill_index_ < 0) return false;
  auto& rules = logic::skill_manager::getInstance();
  const auto data = rules.get_data(skill_index_);
  const auto info = logic::info::skill_info_manager::getInstance().get_info(skill_index_);
  if (!data || !info) return false;
  pic_->set_info(skill_index_, true);
  // The name and level share one text field: {0} is replaced by the name and {1} by the level
  // text.
  kit::set_text(
      txt_name_.get(),
      ::vesk::logic::lang::lang_manager::fill(
          "{0} {1}", {data->name(), ::vesk::obj::unit::stat::stat_manager::getInstance().str_level(info->level())}));
  txt_name_->set_color(data->use_type() == 2 ? util::COLOR_MONSTER : util::COLOR_NORMAL);
  return true;
}

void item::on_reset() {
  if (!sprite()) return;
  // The skill has to be recorded before the window opens, because the window takes it from the
  // page; in the other order it could get the skill of an earlier tap.
  skill_page::tell_tapped(*sprite(), skill_index_);
  ::vesk::ui::popup::gpu::open_joined(*sprite(), RESET_JOIN);
}

bool item::clear() {
  img_bg_ = kit::clear_img(img_bg_, false);
  img_slot_ = kit::clear_img(img_slot_, false);
  pic_ = kit::clear_sprite(pic_);
  txt_name_ = kit::clear_text(txt_name_);
  btn_reset_ = kit::clear_text_btn(btn_reset_);
  // The base clear runs last, after the row has let go of the children it put on the layer.
  return list_item::clear();
}

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : skill_rows(in_owner, std::move(in_viewport), 7, 0) {}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) {
  const auto* d = std::any_cast<align_data>(&in_data);
  // Data that is not sort data is refused before reset, so the present rows stay.
  if (!d) return false;
  reset();
  std::vector<std::any> entries;
  // Unlike the owned page, this list also keeps skills without a shop row, so they can be chosen
  // for a reset too.
  for (int32_t s : learned_list_util::sorted_skills(d->type(), d->sort(), false)) entries.emplace_back(s);
  return fill(in_atlas, entries);
}

}  // namespace vesk::contents::skill::ui::skill_manage::skill_reset
