/*
 * Shows the picked item on a card and runs its re-roll. set_info takes the reset type and sets
 * texts and button, and set_stat puts an item on the card. on_reset asks the user to confirm and
 * then sends the request to the blacksmith service. When the service reports completion, the card
 * is redrawn, the re-rolled part is hidden, and a timer reveals it with an animation. These steps
 * share reset_type_ and inventory_index_, where a negative index means that no item is chosen.
 */
#include "contents/equipment/ui/reset/view/equipment_view.h"

#include <string>

#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/ui/contents/equipment_content_have.h"
#include "contents/equipment/ui/reset/view/obj/btn_reset.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/blacksmith_service.h"
#include "logic/util/timeout_obj.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/blood_tear/blood_tear_count.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::reset::view {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;
using vesk::logic::lang::lang_enum;
using card_view = contents::equipment_content_have;
using balance = vesk::ui::common::blood_tear::blood_tear_count;

namespace {
constexpr double PAD = 16;
// The column beside the card.
constexpr double COL_X = card_view::WIDTH + PAD;
// What the card leaves of the pane's width, less a PAD on either side of the column.
constexpr double COL_W = equipment_view::WIDTH - COL_X - PAD;
constexpr const char* EVENT_RESET_OPTION_COMPLETE = "reset_option_complete";
constexpr int32_t TYPE_STAT_VALUE = 0;
constexpr int32_t TYPE_STAT_ALL = 1;
constexpr int32_t TYPE_SPECIAL = 2;

uint32_t title_key(int32_t in_type) {
  switch (in_type) {
    case TYPE_STAT_VALUE:
      return lang_enum::EQUIPMENT_RESET_BASIC_1;
    case TYPE_STAT_ALL:
      return lang_enum::EQUIPMENT_RESET_BASIC_2;
    case TYPE_SPECIAL:
      return lang_enum::EQUIPMENT_RESET_SP;
    default:
      return 0;
  }
}

uint32_t desc_key(int32_t in_type) {
  switch (in_type) {
    case TYPE_STAT_VALUE:
      return lang_enum::EQUIPMENT_RESET_BASIC_1_DESC1;
    case TYPE_STAT_ALL:
      return lang_enum::EQUIPMENT_RESET_BASIC_2_DESC1;
    case TYPE_SPECIAL:
      return lang_enum::EQUIPMENT_RESET_SP_DESC1;
    default:
      return 0;
  }
}

// set_info asks this before it looks up a text, so the key 0 that title_key and desc_key give for
// other types is not used there.
bool is_known_type(int32_t in_type) { return in_type >= TYPE_STAT_VALUE && in_type <= TYPE_SPECIAL; }
}  // namespace

equipment_view::equipment_view() : timeout_obj_(std::make_unique<vesk::logic::util::timeout_obj>()) {}

equipment_view::~equipment_view() = default;

std::shared_ptr<equipment_view> equipment_view::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto pane = platform::make_node<equipment_view>();
  pane->build(in_atlas);
  return pane;
}

void equipment_view::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto bg = kit::init_img(this, in_atlas, "equipment_info/bg");
  texts::fit_placeholder(bg.get(), in_atlas, WIDTH, HEIGHT);
  const std::string font = texts::font();
  // The user starts the stat and ability reveals itself, and the item is not compared
  // with anything worn.
  content_ = card_view::create(in_atlas, false, false);
  add_child(content_);
  txt_desc_ = kit::init_text(this, COL_X, 80, COL_W, 120, 16, 0xDDDDDD, font, "center", "top", true);
  // The balance follows the wallet by itself; a touch on it opens the blood tear detail
  // through the window's join.
  blood_tear_ = balance::create(in_atlas ? in_atlas->get_texture("goods_bg") : nullptr);
  // Half of the width left over in the column goes on each side, which centres the balance; the
  // button below is placed in the same way.
  blood_tear_->set_position(static_cast<float>(COL_X + (COL_W - balance::WIDTH) / 2), static_cast<float>(HEIGHT - 140));
  add_child(blood_tear_);
  btn_reset_ = obj::btn_reset::create(in_atlas ? in_atlas->get_texture("btn_reset") : nullptr);
  btn_reset_->set_position(static_cast<float>(COL_X + (COL_W - obj::btn_reset::WIDTH) / 2),
                           static_cast<float>(HEIGHT - 84));
  add_child(btn_reset_);
  std::weak_ptr<display_object> weak = weak_from_this();
  // Makes a listener out of a member function, for the reset and the close button alike. It holds
  // the pane weakly, so a click that arrives after the pane is gone or disposed does nothing.
  auto call = [weak](void (equipment_view::*in_fn)()) {
    return [weak, in_fn](const platform::common_event&) {
      auto self = std::static_pointer_cast<equipment_view>(weak.lock());
      if (self && !self->is_disposed()) ((*self).*in_fn)();
    };
  };
  listeners_.push_back(platform::listen(*btn_reset_, obj::btn_reset::EVENT_CLICK, call(&equipment_view::on_reset)));
  btn_close_ = kit::init_btn_using_texture(this, texts::common_texture("btn/btn_close6_24"), nullptr,
                                           call(&equipment_view::on_close), WIDTH - 56, 8, true);
  texts::fit_placeholder(btn_close_.get(), nullptr, 48, 48);
}

bool equipment_view::set_info(int32_t in_reset_type, int32_t in_inventory_index) {
  // The service outlives a single call, so its event is joined once, on the first call. A second
  // listener would run on_reset_complete twice for one reset.
  if (!did_add_event_) {
    did_add_event_ = true;
    std::weak_ptr<display_object> weak = weak_from_this();
    listeners_.push_back(platform::listen(vesk::logic::services::blacksmith().events(), EVENT_RESET_OPTION_COMPLETE,
                                          [weak](const platform::common_event&) {
                                            auto self = std::static_pointer_cast<equipment_view>(weak.lock());
                                            if (self && !self->is_disposed()) self->on_reset_complete();
                                          }));
  }
  // Must be stored before set_stat below, which picks the part to dim by it.
  reset_type_ = in_reset_type;
  const bool known = is_known_type(in_reset_type);
  (void)content_->set_title(known ? texts::text(title_key(in_reset_type)) : std::string());
  kit::set_text(txt_desc_.get(), known ? texts::text(desc_key(in_reset_type)) : std::string());
  (void)set_stat(in_inventory_index);
  (void)btn_reset_->set_info(logic::equipment_manager::convert_reset_type_to_shop_type(in_reset_type));
  (void)blood_tear_->refresh();
  return true;
}

bool equipment_view::set_stat(int32_t in_inventory_index) {
  // Stored even when negative: set_info with -1 forgets the chosen item this way, and on_reset
  // then does nothing.
  inventory_index_ = in_inventory_index;
  if (in_inventory_index < 0) return false;
  if (!content_->set_info(in_inventory_index, -1, -1, -1)) return false;
  // The part that this reset leaves alone is dimmed. Types 0 and 1 change the stats, so the
  // abilities get DIM_ALPHA; with type 2 the stats are dimmed and the abilities are drawn in full.
  const bool stats_reset = reset_type_ == TYPE_STAT_VALUE || reset_type_ == TYPE_STAT_ALL;
  (void)content_->set_stat_alpha(stats_reset ? 1.0 : DIM_ALPHA);
  (void)content_->set_ability_alpha(stats_reset ? DIM_ALPHA : 1.0);
  return true;
}

void equipment_view::on_reset() {
  if (inventory_index_ < 0) return;
  // The record is looked up at the moment of the click, so an index that no longer has an item
  // ends here without a question.
  const auto item = logic::info::equipment_info_manager::getInstance().get_info_using_inventory_index(inventory_index_);
  if (!item) return;
  const std::string msg =
      vesk::logic::lang::lang_manager::fill(texts::text(lang_enum::EQUIPMENT_RESET_CONFIRM), {item->name()});
  // The callback keeps copies, so the answer applies to the item and type the question was about,
  // even if the members change while the popup is open.
  const int32_t type = reset_type_, index = inventory_index_;
  (void)vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      texts::text(lang_enum::CONFIRM), msg,
      [type, index] { (void)vesk::logic::services::blacksmith().reset_option(type, index); }, true);
}

// Runs when the service reports a finished reset. The card is loaded again first, so that it
// already holds the new values while they are hidden.
void equipment_view::on_reset_complete() {
  (void)set_stat(inventory_index_);
  // Type 0 hides only the values of the stats, type 1 the stats as a whole and type 2 the
  // abilities. An unknown type returns without a reveal, as nothing was hidden.
  switch (reset_type_) {
    case TYPE_STAT_VALUE:
      (void)content_->hidden_stat_value();
      break;
    case TYPE_STAT_ALL:
      (void)content_->hidden_stat();
      break;
    case TYPE_SPECIAL:
      (void)content_->hidden_ability();
      break;
    default:
      return;
  }
  std::weak_ptr<display_object> weak = weak_from_this();
  // A newer reset replaces a reveal still pending.
  timeout_obj_->clear_timeout();
  // The pane may be disposed during the delay, so the callback holds it weakly and checks it
  // before it touches the card.
  timeout_obj_->set_timeout(
      [weak] {
        auto self = std::static_pointer_cast<equipment_view>(weak.lock());
        if (!self || self->is_disposed()) return;
        // Types 0 and 1 share the stat animation, though they hid different parts.
        if (self->reset_type_ == TYPE_SPECIAL)
          (void)self->content_->show_ani_ability();
        else
          (void)self->content_->show_ani_stat();
      },
      REVEAL_DELAY_MS);
}

// The pane does not hide itself: it sends the event, and the popup that listens for it closes the
// whole window.
void equipment_view::on_close() {
  texts::play_click();
  dispatch_event_with(EVENT_HIDE);
}

void equipment_view::dispose() {
  if (is_disposed()) return;
  // Listeners and timer are stopped before the card is released, since their callbacks use it.
  listeners_.clear();
  timeout_obj_->clear_timeout();
  content_ = platform::dispose(content_);
  btn_reset_ = platform::dispose(btn_reset_);
  btn_close_ = kit::clear_btn(btn_close_);
  txt_desc_ = kit::clear_text(txt_desc_);
  blood_tear_ = kit::clear_sprite(blood_tear_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::reset::view
