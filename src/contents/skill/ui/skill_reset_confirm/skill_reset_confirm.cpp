/*
 * Asks the player to confirm resetting one learned skill and shows what the reset concerns: the
 * skill's name and level, its total cost and a material if there is one. show stores the skill
 * index and fill turns it into texts and a picture, or refuses, in which case the window hides
 * again. The yes button hands the same index to the skill rules, and both buttons share did_click_
 * so that one answer counts.
 */
#include "contents/skill/ui/skill_reset_confirm/skill_reset_confirm.h"

#include <string>

#include "contents/skill/logic/info/skill_info.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "contents/skill/ui/widget/skill_ui_util.h"
#include "loading/loading_manager.h"
#include "logic/buy_condition/buy_condition_data.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/material_service.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_hero_data/skill_hero_data.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/pic/pic_skill.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::skill::ui::skill_reset_confirm {

using kit = ::vesk::ui::util::gpu::util;
using util = widget::skill_ui_util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_manager;

namespace {
logic::skill_manager& rules() { return logic::skill_manager::getInstance(); }
}  // namespace

skill_reset_confirm::skill_reset_confirm(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

skill_reset_confirm::~skill_reset_confirm() = default;

// Only asks for the atlas. The parts are built in init_contents, which draws from it. The file and
// folder match those of the popup kind registered below, so change them together.
void skill_reset_confirm::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("common_popup", "common_popup/", true);
}

// The group comes first because every part is placed in it, and complete_init comes last, once all
// of them exist. The skill picture starts with -1 until fill sets the skill.
void skill_reset_confirm::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  txt_title_ = util::txt(g, 20, 14, WIDTH - 40, 40, 24, 0xFFE08A, "center");
  img_line_ = util::img(g, atlas_, "line", 20, 60, WIDTH - 40, 3);
  img_slot_ = util::img(g, atlas_, "slot", (WIDTH - 104) / 2, 76, 104, 103);
  pic_ = ::vesk::ui::common::pic::pic_skill::create(-1);
  pic_->set_x(static_cast<float>((WIDTH - 104) / 2));
  pic_->set_y(76);
  g->add_child(pic_);
  txt_desc_ = kit::init_text(g, 20, 190, WIDTH - 40, 110, 18, 0xFFFFFF, texts::font(), "center", "center", true);
  // The window owns its buttons, so their callbacks hold it weakly to avoid a cycle. The buttons
  // mirror each other around the middle: one spans 190 to 20 left of it, the other 20 to 190 right
  // of it.
  std::weak_ptr<skill_reset_confirm> weak = self<skill_reset_confirm>();
  btn_yes_ =
      util::text_btn(g, atlas_, "btn_yes", util::text("YES"), platform::weak_call(weak, &skill_reset_confirm::on_yes),
                     WIDTH / 2 - 190, HEIGHT - 80, 170, 56);
  btn_no_ =
      util::text_btn(g, atlas_, "btn_no", util::text("NO"), platform::weak_call(weak, &skill_reset_confirm::on_no),
                     WIDTH / 2 + 20, HEIGHT - 80, 170, 56);
  complete_init();
}

// Returns an empty string when the skill isn't learned or has no shop row. The cost makes the
// first line; a material, if any, adds its name and count as a second, and both go into the
// message as one coloured piece.
std::string skill_reset_confirm::str_refund(int32_t in_skill_index) {
  const auto learned = logic::info::skill_info_manager::getInstance().get_info(in_skill_index);
  const auto row = rules().get_skill_hero_data_using_skill_index(in_skill_index);
  if (!learned || !row) return "";
  std::string body =
      ::vesk::logic::services::shop().str_cost(row->cost_type(), rules().get_all_cost(learned.get()), true);
  if (const auto m = rules().get_all_material_info(learned.get()))
    body = lang_manager::fill("{0}\n{1}",
                              {body, lang_manager::fill(util::text("MATERIAL_VALUE"),
                                                        {::vesk::logic::services::materials().get_name(m->type()),
                                                         std::to_string(m->count())})});
  return lang_manager::fill(util::text("RESET_CONFIRM_DESC"), {kit::str_html_text(body, "FF0000")});
}

// Every check runs before anything is drawn, so a refusal leaves the window's texts as they were.
// The total cost must be at least 1: a skill that cost 0 is refused. The parts from init_contents
// must exist by the time this succeeds.
bool skill_reset_confirm::fill() {
  if (skill_index_ < 0) return false;
  const auto learned = logic::info::skill_info_manager::getInstance().get_info(skill_index_);
  const auto data = rules().get_data(skill_index_);
  const auto row = rules().get_skill_hero_data_using_skill_index(skill_index_);
  if (!learned || !data || !row || rules().get_all_cost(learned.get()) < 1) return false;
  kit::set_text(
      txt_title_.get(),
      lang_manager::fill(
          "{0} {1}", {data->name(), ::vesk::obj::unit::stat::stat_manager::getInstance().str_level(learned->level())}));
  kit::set_text(txt_desc_.get(), str_refund(skill_index_));
  pic_->set_info(skill_index_, true);
  return true;
}

// The index is stored before the base class shows the window. An argument without an index keeps
// the earlier one. When fill refuses, the window is hidden again, yet the result is still true;
// false means that the base class declined.
bool skill_reset_confirm::show(const std::any& in_arg) {
  if (const auto i = util::index_arg(in_arg)) skill_index_ = *i;
  if (!popup::show(in_arg)) return false;
  if (!fill()) {
    hide(false);
    return true;
  }
  // Only the two buttons and the back key close this window.
  remove_click_event();
  return true;
}

// The flag is set only after the rules accept the reset, so a failed one leaves the window open
// and both buttons working. After a success, further taps on either button are ignored.
void skill_reset_confirm::on_yes() {
  if (did_click_) return;
  texts::play_click();
  if (!rules().reset(skill_index_)) return;
  did_click_ = true;
  hide();
}

// Closes without calling the rules, so the skill stays as it is.
void skill_reset_confirm::on_no() {
  if (did_click_) return;
  texts::play_click();
  did_click_ = true;
  hide();
}

// Setting the index back to -1 makes any later fill refuse instead of drawing into released parts.
void skill_reset_confirm::dispose() {
  if (is_disposed()) return;
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  img_line_ = kit::clear_img(img_line_, false);
  img_slot_ = kit::clear_img(img_slot_, false);
  btn_yes_ = kit::clear_text_btn(btn_yes_);
  btn_no_ = kit::clear_text_btn(btn_no_);
  pic_ = kit::clear_sprite(pic_);
  skill_index_ = -1;
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_SKILL_RESET_CONFIRM, .make = make_window<skill_reset_confirm>, .layer = 3,
                  .atlas_file = "common_popup", .atlas_folder = "common_popup/", .atlas_use_base_url = true)

}  // namespace vesk::contents::skill::ui::skill_reset_confirm
