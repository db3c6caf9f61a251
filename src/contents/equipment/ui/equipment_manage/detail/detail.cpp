#include "contents/equipment/ui/equipment_manage/detail/detail.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/ui/common/lv_equipment_reinforcement.h"
#include "contents/equipment/ui/contents/equipment_content_abstract.h"
#include "contents/equipment/ui/contents/equipment_content_have.h"
#include "contents/equipment/ui/screen_text.h"
#include "logic/services/blacksmith_service.h"
#include "logic/services/tutorial_service.h"
#include "obj/hero/ui/equipment_manage/detail/ability/ability_group.h"
#include "obj/hero/ui/equipment_manage/detail/stat/stat_group.h"
#include "obj/hero/ui/equipment_manage/detail/stat/stat_item.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/pic/pic.h"
#include "ui/common/pic/pic_equipment_with_bg.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::contents::equipment::ui::equipment_manage::detail {

namespace {
logic::equipment_manager& eq() { return logic::equipment_manager::getInstance(); }
std::shared_ptr<logic::info::equipment_info> item_at(int32_t in_inventory_index) {
  return logic::info::equipment_info_manager::getInstance().get_info_using_inventory_index(in_inventory_index);
}
constexpr uint32_t SET_CAPTION_COLOR = 0x33FFFF;
// The smallest letters the shrunk view may show, in screen pixels.
constexpr float MIN_TEXT_PX = 12;

// Raises every text of the view to MIN_TEXT_PX on screen at the view's scale; the boxes
// keep their place and wrap the larger letters. in_skip (a badge with boxes too tight for
// larger letters) is left alone.
void keep_readable(platform::display_object_container& in_node, float in_scale,
                   const platform::display_object* in_skip) {
  for (int i = 0; i < in_node.num_children(); ++i) {
    const auto child = in_node.get_child_at(i);
    if (child.get() == in_skip) continue;
    if (auto* field = dynamic_cast<platform::text_field*>(child.get())) {
      if (field->font_size() * in_scale < MIN_TEXT_PX) field->set_font_size(std::ceil(MIN_TEXT_PX / in_scale));
    } else if (auto* group = dynamic_cast<platform::display_object_container*>(child.get())) {
      keep_readable(*group, in_scale, in_skip);
    }
  }
}

// The node's scale on screen: its own and its ancestors' (the management panel itself is
// shrunk into its window).
float screen_scale(const platform::display_object& in_node) {
  float out = 1;
  for (const platform::display_object* n = &in_node; n; n = n->parent()) out *= n->scale_x();
  return out;
}
// The badge's smallest letters, in its own units.
constexpr float BADGE_TEXT = 14;
// The name row under the title, then the columns: the picture's, the middle one of the
// stats and abilities, and the buttons' at the right edge.
constexpr double NAME_Y = 30;
constexpr double GRADE_X = 300;
constexpr double COLUMNS_Y = 66;
constexpr double MIDDLE_X = 124;
constexpr double BTN_GAP = 8;
// The height kept for the badge under the picture: its own, grown a third.
constexpr double BADGE_ROOM = 40;
void advance_tutorial(int in_type) { (void)::vesk::logic::services::tutorial().next_step_if_playing(in_type, in_type); }
}  // namespace

std::shared_ptr<detail> detail::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                       int32_t in_equipment_set_index) {
  auto panel = platform::make_node<detail>();
  panel->equipment_set_index_ = in_equipment_set_index;
  panel->construct(in_atlas);
  // The management panel closes the whole window; this panel has no close of its own.
  if (panel->btn_close()) panel->btn_close()->set_visible(false);
  if (panel->btn_set()) panel->btn_set()->set_text_color(SET_CAPTION_COLOR);
  panel->layout();
  return panel;
}

void detail::layout() {
  // Three columns under the name row: the picture with its badge and the equip and lock
  // buttons; the stats with the abilities under them; the other five buttons.
  const auto place = [](const std::shared_ptr<::vesk::ui::util::gpu::text_button>& in_btn, double in_x, double in_y) {
    if (in_btn) in_btn->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  };
  const double right_x = AREA_WIDTH - BTN_W;
  for (int row = 0; row < 5; ++row) {
    const std::shared_ptr<::vesk::ui::util::gpu::text_button>* btns[] = {&btn_reinforcement(), &btn_sell(),
                                                                         &btn_disassemble(), &btn_album(), &btn_set()};
    place(*btns[row], right_x, COLUMNS_Y + row * (BTN_H + BTN_GAP));
  }
  layout_view();
}

void detail::layout_view() {
  const auto& view = content();
  if (!view) return;
  view->set_scale(1);
  view->set_position(0, 0);
  // The panel's own frame stands around the area: the card's background and dividers go.
  for (const auto* img : {&view->img_bg(), &view->img_line1(), &view->img_line2()})
    if (*img) (*img)->set_visible(false);
  if (const auto& title = view->txt_title()) {
    title->set_halign(platform::h_align::left);
    title->set_position(0, 0);
  }
  if (const auto& name = view->txt_name()) {
    name->set_halign(platform::h_align::left);
    name->set_position(0, static_cast<float>(NAME_Y));
  }
  if (const auto& grade = view->txt_grade()) {
    grade->set_halign(platform::h_align::left);
    grade->set_position(static_cast<float>(GRADE_X), static_cast<float>(NAME_Y));
  }
  float below_pic = static_cast<float>(COLUMNS_Y);
  if (const auto& pic = view->pic()) {
    // The picture's frame at the column's corner (its grade mark overhangs it to the right).
    pic->set_position(0, static_cast<float>(COLUMNS_Y));
    const auto b = pic->pic_bg() ? pic->pic_bg()->get_bounds(view.get()) : pic->get_bounds(view.get());
    below_pic = b.y + b.height;
    // The badge under the picture, its right edge on the picture's.
    if (badge_) {
      const auto bb = badge_->get_bounds(view.get());
      badge_->set_position(badge_->x() + (b.x + b.width) - (bb.x + bb.width), badge_->y() + below_pic + 4 - bb.y);
    }
  }
  // The badge's room is fixed, so that the buttons under it keep their place whatever its
  // letters' size (a tutorial points at the equip button).
  const double left_y = std::ceil(below_pic) + 4 + BADGE_ROOM + BTN_GAP;
  if (btn_equip()) btn_equip()->set_position(0, static_cast<float>(left_y));
  if (btn_lock()) btn_lock()->set_position(0, static_cast<float>(left_y + BTN_H + BTN_GAP));
  float stats_bottom = static_cast<float>(COLUMNS_Y);
  if (const auto& stats = view->stat_group()) {
    stats->set_position(static_cast<float>(MIDDLE_X), static_cast<float>(COLUMNS_Y));
    // The rows this item fills; the group keeps the others hidden.
    for (const auto& row : stats->rows()) {
      if (!row || !row->visible()) continue;
      const auto b = row->get_bounds(view.get());
      stats_bottom = std::max(stats_bottom, b.y + b.height);
    }
  }
  if (const auto& abilities = view->ability_group())
    abilities->set_position(static_cast<float>(MIDDLE_X), stats_bottom + static_cast<float>(BTN_GAP));
}

void detail::init_content(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  equipment_detail::init_content(in_atlas);
  if (!content()) return;
  content()->set_part_set_index(equipment_set_index_);
  (void)content()->set_title(screen_text::text("EQUIPMENT_INFO"));
  badge_ = common::lv_equipment_reinforcement::create(in_atlas ? in_atlas->get_texture("equipment/lv_bg") : nullptr);
  content()->add_child(badge_);
  // The badge tells the level; the picture's own small plate would say it twice.
  if (const auto& plate = content()->img_reinforcement_lv_bg()) plate->set_visible(false);
  if (const auto& plate = content()->txt_reinforcement_lv()) plate->set_visible(false);
  place_badge(content()->scale_x());
}

void detail::place_badge(float in_screen_scale) {
  if (!badge_ || !content()) return;
  // The whole badge grows until its letters are readable, so that they stay in its boxes.
  const float grow = in_screen_scale > 0 ? std::max(1.0F, MIN_TEXT_PX / (BADGE_TEXT * in_screen_scale)) : 1.0F;
  badge_->set_scale(grow);
}

bool detail::set_info(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return false;
  const auto item = item_at(in_inventory_index);
  if (!item || !item->data() || !item->base_data()) return false;
  // Compared with the heroine's item of the loadout in use.
  if (!equipment_detail::set_info(in_inventory_index, 0, HERO_INDEX, -1)) return false;
  (void)refresh_equip_btn(eq().is_equipped(in_inventory_index, false, false, equipment_set_index_));
  if (badge_) badge_->set_value(item->reinforcement_lv());
  // The view's rows are made anew for each item.
  if (content()) {
    const float scale = screen_scale(*content());
    keep_readable(*content(), scale, badge_.get());
    place_badge(scale);
    layout_view();
  }
  return true;
}

// Only visibility: the item's changes reach the management panel, which refills this.
void detail::show() { stat_obj_detail::show(); }
void detail::hide() { stat_obj_detail::hide(); }
bool detail::add_event() { return stat_obj_detail::add_event(); }
bool detail::remove_event() { return stat_obj_detail::remove_event(); }

void detail::onClickEquip(const platform::common_event&) {
  (void)eq().toggle_equip(inventory_index_, 0, HERO_INDEX, equipment_set_index_,
                          logic::equipment_manager::get_dungeon_index_using_set_index(equipment_set_index_));
  advance_tutorial(TUTORIAL_REWARD_BOX);
}

// Both open their windows through the window's joins of the panel; the equipment lesson steps on
// once the window opens (the disassembly's join refuses a locked or a unique item first).
void detail::onClickReinforcement(const platform::common_event& in_event) {
  equipment_detail::onClickReinforcement(in_event);
  if (::vesk::ui::popup::gpu::popup_manager::getInstance().get_popup(REINFORCEMENT_OPENS))
    advance_tutorial(TUTORIAL_EQUIPMENT);
}

void detail::onClickDisassemble(const platform::common_event& in_event) {
  equipment_detail::onClickDisassemble(in_event);
  if (::vesk::ui::popup::gpu::popup_manager::getInstance().get_popup(DISASSEMBLE_OPENS))
    advance_tutorial(TUTORIAL_EQUIPMENT);
}

void detail::onClickSell(const platform::common_event&) {
  if (inventory_index_ < 0 || !eq().check_lock_for_action(inventory_index_) ||
      !eq().check_unique_for_remove(inventory_index_, true))
    return;
  const int32_t index = inventory_index_;
  // The sale's "refresh" makes the management panel hide this panel.
  ::vesk::logic::services::blacksmith().show_sell_confirm_popup(index, [index] {
    if (index >= 0) (void)::vesk::logic::services::blacksmith().sell(index);
  });
}

void detail::dispose() {
  if (is_disposed()) return;
  badge_ = platform::dispose(badge_);
  equipment_set_index_ = -1;
  equipment_detail::dispose();
}

}  // namespace vesk::contents::equipment::ui::equipment_manage::detail
