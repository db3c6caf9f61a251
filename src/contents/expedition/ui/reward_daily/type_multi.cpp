/*
 * Builds the list layout for several rewards. The create call sets up the clipped viewport, the
 * drag surface, the scroll bar and the confirm button once, and set_info then fills the viewport
 * with one row per reward record. Drags arrive in on_touch, which passes the vertical distance to
 * scroll_by; that clamps the shared scroll_ offset, moves the row layer and has refresh_bar derive
 * the bar from the same offset. Confirming runs the close callback given to create. Rows are made
 * with the atlas and width that create stored, so set_info belongs between create and dispose.
 */
#include "contents/expedition/ui/reward_daily/type_multi.h"

#include <algorithm>
#include <string>

#include "contents/expedition/ui/pic_reward/pic_reward.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "obj/reward/logic/reward_dungeon_data.h"
#include "obj/reward/logic/reward_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "platform/display/touch.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::expedition::ui::reward_daily {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
constexpr double ROW_SLOT = 56;
constexpr double MULTI_BTN_W = 220;
// With item::HEIGHT this gives a row pitch of 64 + 6 = 70, the figure VIEW_HEIGHT multiplies by
// three, so these values have to change together.
constexpr double ROW_GAP = 6;
constexpr double BAR_WIDTH = 6;
}  // namespace

std::shared_ptr<item> item::create(const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_width) {
  auto out = platform::make_node<item>();
  const std::string font = texts::font();
  out->pic_reward_ = pic_reward::pic_reward::create(in_atlas ? in_atlas->get_texture("slot") : nullptr);
  if (out->pic_reward_->img_frame()) {
    texts::fit_placeholder(out->pic_reward_->img_frame().get(), in_atlas, ROW_SLOT, ROW_SLOT);
    out->pic_reward_->img_frame()->set_width(static_cast<float>(ROW_SLOT));
    out->pic_reward_->img_frame()->set_height(static_cast<float>(ROW_SLOT));
  }
  // Centres the slot vertically: (64 - 56) / 2 = 4 px from the top.
  out->pic_reward_->set_position(20, static_cast<float>((HEIGHT - ROW_SLOT) / 2));
  out->add_child(out->pic_reward_);
  // The name takes 40% of the row width from x = 90, and the reward text takes the rest up to 20
  // px before the right edge. For a row 582 wide, the name spans 90 to 322.8 and the reward 322.8
  // to 562.
  out->txt_name_ = kit::init_text(out.get(), 90, 4, in_width * 0.4, HEIGHT - 8, 18, 0xFFFFFF, font, "left", "center");
  out->txt_reward_ = kit::init_text(out.get(), 90 + in_width * 0.4, 4, in_width * 0.6 - 110, HEIGHT - 8, 18, 0x00FFFF,
                                    font, "right", "center", true);
  return out;
}

// Shows the first item of the record only. A null record returns false before anything changes. A
// record whose item list is empty or starts with null still sets the name and returns true,
// leaving the picture and reward text as they were.
bool item::set_info(const obj::reward::logic::reward_dungeon_data* in_data) {
  if (!in_data) return false;
  kit::set_text(txt_name_.get(), ::vesk::logic::services::dungeons().get_name(in_data->dungeon_index()));
  if (!in_data->items().empty() && in_data->items().front()) {
    const auto& reward = *in_data->items().front();
    (void)pic_reward_->set_pic(reward.type(), reward.index());
    kit::set_text(
        txt_reward_.get(),
        kit::str_html_text(::vesk::obj::reward::logic::reward_manager::getInstance().str_reward_using_data(&reward),
                           "00FFFF"));
  }
  return true;
}

// The guard makes a repeated call do nothing. The row lets go of its own nodes before the base
// class disposes the container.
void item::dispose() {
  if (is_disposed()) return;
  pic_reward_ = kit::clear_sprite(pic_reward_);
  txt_name_ = kit::clear_text(txt_name_);
  txt_reward_ = kit::clear_text(txt_reward_);
  display_object_container::dispose();
}

std::shared_ptr<type_multi> type_multi::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                               double in_width, std::function<void()> in_on_close) {
  auto out = platform::make_node<type_multi>();
  out->width_ = in_width;
  // Kept because set_info makes rows later and each row takes its slot texture from it.
  out->atlas_ = in_atlas;
  out->on_close_ = std::move(in_on_close);
  // The listener and the button belong to this object, so their handlers get a weak pointer; a
  // shared one would form a cycle that keeps the object alive.
  std::weak_ptr<type_multi> weak = std::static_pointer_cast<type_multi>(out->shared_from_this());
  out->viewport_ = platform::make_node<platform::display_object_container>();
  out->viewport_->set_clip_rect(
      platform::rectangle{0, 0, static_cast<float>(in_width), static_cast<float>(VIEW_HEIGHT)});
  out->add_child(out->viewport_);
  // A sheet under the rows takes the drags that land between them.
  auto sheet = kit::init_img_using_texture(
      out->viewport_.get(), kit::solid_texture(static_cast<int>(in_width), static_cast<int>(VIEW_HEIGHT), 0x000000));
  // Nearly transparent, so it is not seen as a background, yet touchable across the whole
  // viewport.
  sheet->set_alpha(0.01F);
  sheet->set_touchable(true);
  // Added after the sheet, so the rows lie above it. Scrolling moves this layer alone, while the
  // viewport and its clip rectangle stay put.
  out->rows_layer_ = platform::make_node<platform::display_object_container>();
  out->viewport_->add_child(out->rows_layer_);
  out->img_bar_ = kit::init_img_using_texture(out.get(), kit::solid_texture(static_cast<int>(BAR_WIDTH), 8, 0xB1A280));
  // Leaves 6 px on both sides of the bar. In a list 600 wide the rows end at 582, as set_info
  // makes them 18 px narrower, and the bar covers 588 to 594.
  out->img_bar_->set_x(static_cast<float>(in_width - BAR_WIDTH - 6));
  out->img_bar_->set_touchable(false);
  out->touch_listener_ = platform::listen(
      *out->viewport_, platform::display_events::TOUCH,
      platform::weak_call(weak,
                          [](type_multi& in_self, const platform::common_event& in_e) { in_self.on_touch(in_e); }));
  // Without an atlas or this texture the layout has no confirm button and btn_confirm_ stays null.
  if (auto tex = in_atlas ? in_atlas->get_texture("btn_confirm") : nullptr) {
    out->btn_confirm_ = kit::init_text_btn(
        out.get(), tex, nullptr, true,
        platform::weak_call(weak, [](type_multi& in_self, const platform::common_event&) { in_self.on_confirm(); }),
        ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str("CONFIRM"), (in_width - MULTI_BTN_W) / 2,
        264, 0, 22, MULTI_BTN_W, 36, 22, 0xFFFFFF);
    texts::fit_placeholder(out->btn_confirm_->btn().get(), in_atlas, MULTI_BTN_W, 80);
  }
  return out;
}

// Replaces all rows. The old ones are released first, then rows are stacked from y = 0 in list
// order. An empty list is accepted and leaves the viewport without rows.
bool type_multi::set_info(const std::vector<std::shared_ptr<obj::reward::logic::reward_dungeon_data>>& in_list) {
  for (auto& row : rows_) row = kit::clear_sprite(row);
  rows_.clear();
  double y = 0;
  for (const auto& holding : in_list) {
    // A null entry takes no slot: y advances only after a row is added, so the next row closes up
    // and content_height, which counts rows_, stays right.
    if (!holding) continue;
    auto row = item::create(atlas_, width_ - BAR_WIDTH - 12);
    row->set_y(static_cast<float>(y));
    (void)row->set_info(holding.get());
    rows_layer_->add_child(row);
    rows_.push_back(std::move(row));
    y += item::HEIGHT + ROW_GAP;
  }
  scroll_ = 0;
  // Moving by zero still applies the new offset to the layer and recalculates the bar for the new
  // row count.
  scroll_by(0);
  return true;
}

// The gap after the last row is not counted: four rows give 4 * 70 - 6 = 274, and three give 204,
// which fits in the view of 210.
double type_multi::content_height() const {
  return rows_.empty() ? 0 : static_cast<double>(rows_.size()) * (item::HEIGHT + ROW_GAP) - ROW_GAP;
}

void type_multi::scroll_by(double in_dy) {
  // The lower bound of zero keeps the clamp range valid when the rows are shorter than the view.
  // With four rows the limit is 274 - 210 = 64.
  const double max_scroll = std::max(0.0, content_height() - VIEW_HEIGHT);
  scroll_ = std::clamp(scroll_ + in_dy, 0.0, max_scroll);
  if (rows_layer_) rows_layer_->set_y(static_cast<float>(-scroll_));
  refresh_bar();
}

void type_multi::refresh_bar() {
  if (!img_bar_) return;
  const double content = content_height();
  img_bar_->set_visible(content > VIEW_HEIGHT);
  // Leaving here also keeps the division below from meeting a zero scroll range when the content
  // is exactly as tall as the view.
  if (content <= VIEW_HEIGHT) return;
  // The bar is to the view as the view is to the content. For 274 px of rows it is 210 * 210 /
  // 274, about 161 px tall, and at the full scroll of 64 its top is at about 49, so it ends at the
  // view's bottom edge.
  const double bar = VIEW_HEIGHT * VIEW_HEIGHT / content;
  img_bar_->set_height(static_cast<float>(bar));
  img_bar_->set_y(static_cast<float>(scroll_ / (content - VIEW_HEIGHT) * (VIEW_HEIGHT - bar)));
}

void type_multi::on_touch(const platform::common_event& in_event) {
  const auto* t = in_event.get<platform::touch>();
  if (!t || !visible()) return;
  // Sets the reference for the first move, so a new drag does not jump by the distance from the
  // previous one.
  if (t->phase == platform::touch_phase::began) drag_y_ = t->global_y;
  if (t->phase != platform::touch_phase::moved) return;
  // A finger going up from 300 to 280 gives +20 and moves the rows up. The reference then follows
  // the finger, so each move adds only its own step.
  scroll_by(drag_y_ - t->global_y);
  drag_y_ = t->global_y;
}

void type_multi::on_confirm() {
  if (did_click_) return;
  // Set before the callback runs, so a second click, or a call made from within the callback,
  // returns at once.
  did_click_ = true;
  texts::play_click();
  if (on_close_) on_close_();
}

void type_multi::dispose() {
  if (is_disposed()) return;
  // Rows go first, while the layer that holds them still exists.
  for (auto& row : rows_) row = kit::clear_sprite(row);
  rows_.clear();
  // Ends the touch subscription before the viewport it is attached to is released.
  touch_listener_.reset();
  rows_layer_ = kit::clear_sprite(rows_layer_);
  viewport_ = kit::clear_sprite(viewport_);
  img_bar_ = kit::clear_img(img_bar_, false);
  btn_confirm_ = kit::clear_text_btn(btn_confirm_);
  atlas_.reset();
  on_close_ = nullptr;
  display_object_container::dispose();
}

}  // namespace vesk::contents::expedition::ui::reward_daily
