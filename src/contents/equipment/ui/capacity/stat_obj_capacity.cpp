/*
 * Draws a "held/slots" count with a plus button and sells more slots through a confirm popup. All
 * figures come from the source passed to construct, so the widget stores no counts itself. A tap
 * on the button or the background asks for confirmation, and confirming calls the source's buy.
 * The display changes only when the source's hub sends the purchase event or the owner calls
 * refresh.
 */
#include "contents/equipment/ui/capacity/stat_obj_capacity.h"

#include <string>
#include <utility>

#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::capacity {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;
using vesk::logic::lang::lang_enum;
using vesk::logic::lang::lang_manager;

namespace {
// Side of the square plus button, which sits flush with the box's right edge.
constexpr double BTN = 30;
// From the box's left edge to the button: the count's margin and a gap of 10 that a
// shrunk window's letters, drawn at whole pixels, never cross.
constexpr double TEXT_GAP = 16;
}  // namespace

std::shared_ptr<stat_obj_capacity> stat_obj_capacity::create(const std::shared_ptr<platform::texture>& in_bg_tex,
                                                             const std::shared_ptr<platform::texture>& in_btn_tex,
                                                             source in_source) {
  auto widget = platform::make_node<stat_obj_capacity>();
  widget->construct(in_bg_tex, in_btn_tex, std::move(in_source));
  return widget;
}

void stat_obj_capacity::construct(const std::shared_ptr<platform::texture>& in_bg_tex,
                                  const std::shared_ptr<platform::texture>& in_btn_tex, source in_source) {
  // Stored first because add_event, at the end of construct, reads the hub and event name from it.
  // No refresh happens here, so the owner has to call it for the first count.
  source_ = std::move(in_source);
  img_bg_ = kit::init_img_using_texture(this, in_bg_tex);
  if (img_bg_) {
    img_bg_->set_width(static_cast<float>(WIDTH));
    img_bg_->set_height(static_cast<float>(HEIGHT));
  }
  txt_count_ =
      kit::init_text(this, 6, 0, WIDTH - BTN - TEXT_GAP, HEIGHT, 17, 0xFFFFFF, texts::font(), "right", "center");
  // The count lies over the background, so it must let touches through to it.
  if (txt_count_) txt_count_->set_touchable(false);
  // The button is a child of this widget, so a strong capture in its handler would form a cycle
  // and keep both alive.
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_plus_ = kit::init_btn_using_texture(
      this, in_btn_tex, nullptr,
      [weak](const platform::common_event&) {
        auto self = std::static_pointer_cast<stat_obj_capacity>(weak.lock());
        if (self && !self->is_disposed()) self->on_touch_add();
      },
      WIDTH - BTN, 0, true);
  if (btn_plus_) {
    btn_plus_->set_width(static_cast<float>(BTN));
    btn_plus_->set_height(static_cast<float>(BTN));
  }
  (void)add_event();
}

bool stat_obj_capacity::add_event() {
  // The flag keeps a second call from registering the listeners twice, which would open the
  // confirmation twice for one tap.
  if (did_add_event_) return false;
  did_add_event_ = true;
  std::weak_ptr<display_object> weak = weak_from_this();
  if (img_bg_) {
    img_bg_->set_touchable(true);
    // The raw bg pointer is good only while the image lives; dispose drops these listeners before
    // it clears the image.
    listeners_.push_back(platform::listen(*img_bg_, platform::display_events::TOUCH,
                                          [weak, bg = img_bg_.get()](const platform::common_event& e) {
                                            auto self = std::static_pointer_cast<stat_obj_capacity>(weak.lock());
                                            if (self && !self->is_disposed() && kit::is_touch_end(e, bg))
                                              self->on_touch_add();
                                          }));
  }
  // The hub is a separate object from the widget, so this handle must be released in remove_event
  // rather than left to the hub.
  listeners_.push_back(platform::listen(source_.hub(), source_.purchase_event, [weak](const platform::common_event& e) {
    auto self = std::static_pointer_cast<stat_obj_capacity>(weak.lock());
    if (self && !self->is_disposed()) self->onRefresh(e);
  }));
  return true;
}

bool stat_obj_capacity::remove_event() {
  if (!did_add_event_) return false;
  did_add_event_ = false;
  listeners_.clear();
  return true;
}

bool stat_obj_capacity::set_text() {
  return kit::set_text(txt_count_.get(), lang_manager::fill("{0}/{1}", {std::to_string(source_.held()),
                                                                        std::to_string(source_.slots())}));
}

// Reaching the limit counts as full, and so does exceeding it: with a limit of 300, both 300 and
// 310 slots do.
bool stat_obj_capacity::is_already_max() const { return source_.slots() >= source_.max_slots; }

bool stat_obj_capacity::show_add_max_confirm_popup() {
  // Hiding the plus button is not enough, as the background still takes taps at the limit.
  if (is_already_max()) return false;
  const std::string msg = lang_manager::fill(
      texts::text(lang_enum::EQUIPMENT_INVEN_SLOT_ADD_CONFIRM),
      {vesk::logic::game::UserCurrency::thousandsSeperate(source_.add_cost()), std::to_string(source_.add_slots)});
  // The closure holds its own copy of buy and not the widget, so confirming works even if the
  // widget has been disposed meanwhile.
  return vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      texts::text(lang_enum::CONFIRM), msg, [buy = source_.buy] { buy(); }, true);
}

void stat_obj_capacity::onRefresh(const platform::common_event&) { (void)refresh(); }

void stat_obj_capacity::on_touch_add() { (void)show_add_max_confirm_popup(); }

bool stat_obj_capacity::refresh() {
  (void)set_text();
  const bool at_max = is_already_max();
  kit::set_visible(btn_plus_.get(), !at_max);
  // The text starts at x = 6. Beside the button its width is WIDTH - 46, so it ends at WIDTH - 40,
  // 10 short of the button; at the limit it is WIDTH - 12 and ends 6 from the edge, matching the
  // left margin.
  if (txt_count_) txt_count_->set_width(static_cast<float>(at_max ? WIDTH - 12 : WIDTH - BTN - TEXT_GAP));
  return true;
}

void stat_obj_capacity::dispose() {
  // Listeners go first, then the children they refer to, then the base container; a repeated call
  // does nothing.
  if (is_disposed()) return;
  (void)remove_event();
  img_bg_ = kit::clear_img(img_bg_);
  txt_count_ = kit::clear_text(txt_count_);
  btn_plus_ = kit::clear_btn(btn_plus_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::capacity
