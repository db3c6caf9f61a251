/*
 * Draws one grid slot and answers taps on its picture. The list hands over a grid_entry through
 * set_info, refresh turns it into one of three looks (dimmed, empty or holding a box), and
 * refresh_cooltime alone redraws the countdown on each tick. A tap either receives the reward of a
 * complete box or notes the box on the enclosing window and opens the brief through the join.
 * info_ is the shared state: it is null for a slot that holds no box.
 */
#include "contents/reward_box/ui/reward_box_inven/list/item.h"

#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/reward_box/logic/info/reward_box_info.h"
#include "contents/reward_box/logic/reward_box_enum.h"
#include "contents/reward_box/logic/reward_box_manager.h"
#include "contents/reward_box/ui/reward_box_inven/reward_box_inven.h"
#include "logic/services/tutorial_service.h"
#include "platform/display/display_events.h"
#include "platform/display/display_object_container.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::reward_box::ui::reward_box_inven::list {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using logic::reward_box_enum;

item::~item() = default;

// Parts are not padded: 125 seconds gives "2:5", 3599 gives "59:59" and 3725 gives "1:2", where
// the seconds are dropped.
std::string item::str_time(int32_t in_seconds) {
  const int32_t hours = in_seconds / 3600;
  const int32_t minutes = (in_seconds / 60) % 60;
  if (hours > 0) return std::to_string(hours) + ":" + std::to_string(minutes);
  return std::to_string(minutes) + ":" + std::to_string(in_seconds % 60);
}

void item::init() {
  auto* l = layer_.get();
  img_bg_ = texts::init_fitted(l, atlas_, "slot", 0, 0, WIDTH, HEIGHT);
  img_bg_->set_touchable(false);
  // A plain block stands in until refresh sets the grade's picture. Centring 67 in 73 leaves 3 on
  // each side.
  img_box_ = kit::init_img_using_texture(l, kit::solid_texture(static_cast<int>(PIC), static_cast<int>(PIC), 0x8A5A2B),
                                         (WIDTH - PIC) / 2, (HEIGHT - PIC) / 2);
  img_box_->set_touchable(true);
  ::vesk::ui::popup::gpu::declare_join(*img_box_, BRIEF_JOIN);
  img_box_->set_visible(false);
  // The handler captures a bare this, so it is wrapped by alive_, the token this slot owns, to tie
  // it to the slot's lifetime.
  touch_ = platform::listen(*img_box_, platform::display_events::TOUCH,
                            alive_.guard([this](const platform::common_event& e) {
                              if (kit::is_touch_end(e, img_box_.get())) on_touch_pic();
                            }));
  txt_time_ = kit::init_text(l, 0, HEIGHT - 26, WIDTH, 24, 16, 0xFFFFFF, texts::font(), "center", "center");
  txt_time_->set_touchable(false);
  txt_time_->set_visible(false);
}

bool item::set_info(const std::any& in_data) {
  // The cast matches the exact type, so anything but a grid_entry is refused and the slot keeps
  // its former box.
  const auto* d = std::any_cast<grid_entry>(&in_data);
  if (!d) return false;
  info_ = d->info;
  is_enable_ = d->is_enable;
  return true;
}

bool item::refresh() {
  if (is_strong_auto_move() || !layer_) return false;
  // The dimming is on the whole layer, so it must be set back to 1 below when the same slot later
  // becomes enabled.
  if (!is_enable_) {
    layer_->set_alpha(0.26f);
    if (img_box_) img_box_->set_visible(false);
    if (txt_time_) txt_time_->set_visible(false);
    return true;
  }
  layer_->set_alpha(1);
  if (!info_) {
    if (img_box_) img_box_->set_visible(false);
    if (txt_time_) txt_time_->set_visible(false);
    return true;
  }
  // Grades other than D and C have no picture here: the image is hidden, though the countdown is
  // still refreshed.
  const int32_t grade = info_->grade();
  const char* name = grade == reward_box_enum::GRADE_D   ? "box/type1"
                     : grade == reward_box_enum::GRADE_C ? "box/type2"
                                                         : nullptr;
  if (!name) {
    img_box_->set_visible(false);
  } else {
    // The texture is looked up when the grade differs from the one last shown, not on each
    // refresh. The size is set again after the swap so that the picture stays 67 by 67 whatever
    // the texture's own size.
    if (shown_grade_ != grade && atlas_) {
      if (auto tex = atlas_->get_texture(name)) {
        img_box_->set_texture(tex);
        img_box_->set_width(static_cast<float>(PIC));
        img_box_->set_height(static_cast<float>(PIC));
      }
      shown_grade_ = grade;
    }
    img_box_->set_visible(true);
  }
  return refresh_cooltime();
}

// Needs a box and both display parts, else answers false. Under one second left means ready: no
// text and full strength; otherwise the picture is at half strength under the time.
bool item::refresh_cooltime() {
  if (!info_ || !img_box_ || !txt_time_) return false;
  const int32_t remain = info_->remain_cooltime_sec();
  if (remain < 1) {
    txt_time_->set_visible(false);
    img_box_->set_alpha(1);
    return true;
  }
  kit::set_text(txt_time_.get(), str_time(remain));
  txt_time_->set_visible(true);
  img_box_->set_alpha(0.5f);
  return true;
}

bool item::reset() {
  if (img_box_) img_box_->set_visible(false);
  if (txt_time_) txt_time_->set_visible(false);
  return list_item::reset();
}

void item::on_touch_pic() {
  if (!info_ || !enable_click_list()) return;
  auto& tutorial = ::vesk::logic::services::tutorial();
  // A complete box is received on the spot, without the brief, and that also ends a playing
  // tutorial.
  if (info_->state() == reward_box_enum::STATE_COMPLETE) {
    (void)logic::reward_box_manager::getInstance().receive_reward_using_info(info_);
    if (tutorial.is_playing(reward_box_enum::TUTORIAL_REWARD_BOX)) (void)tutorial.end();
    return;
  }
  // The window keeps the tapped box, which its join gives the brief.
  for (auto* node = img_box_ ? img_box_->parent() : nullptr; node; node = node->parent()) {
    // The window is found by walking up the picture's parents. This has to happen before
    // open_joined below, because the join reads the window's tapped box to give the brief its
    // index.
    if (auto* window = dynamic_cast<reward_box_inven*>(node)) {
      window->set_tapped_box(info_->index());
      break;
    }
  }
  if (img_box_) (void)::vesk::ui::popup::gpu::open_joined(*img_box_, BRIEF_JOIN);
  if (tutorial.is_playing(reward_box_enum::TUTORIAL_REWARD_BOX)) (void)tutorial.next_step(0, {});
}

bool item::clear() {
  // The touch listener goes before the picture it listens on.
  touch_.reset();
  img_bg_ = kit::clear_img(img_bg_, true);
  img_box_ = kit::clear_img(img_box_, true);
  txt_time_ = kit::clear_text(txt_time_);
  info_.reset();
  return list_item::clear();
}

}  // namespace vesk::contents::reward_box::ui::reward_box_inven::list
