/*
 * Runs the doll's offer from appearance to reward. show picks a kind and sets the idle state, a
 * tap opens the advert popup, and the advert manager's completion event moves the state on, starts
 * the vanishing animation and opens the detail popup. When that animation ends, the figure's hide
 * event comes back to hide. The chosen type travels to both popups, and the state keeps one
 * showing from being rewarded twice.
 */
#include "obj/buff_doll/ui/buff_doll.h"

#include <any>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "logic/ad/ad_manager.h"
#include "logic/services/buff_doll_service.h"
#include "logic/services/registry.h"
#include "logic/util/util.h"
#include "obj/buff_doll/ui/deco_buff_doll.h"
#include "platform/core/clock.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"

namespace vesk::obj::buff_doll::ui {

namespace {
constexpr int TYPE_GOLD = 0;
constexpr int TYPE_KNIGHT = 1;
constexpr float BTN_WIDTH = 110;
constexpr float BTN_HEIGHT = 130;
}  // namespace

std::shared_ptr<buff_doll> buff_doll::create() {
  auto made = platform::make_node<buff_doll>();
  // The listeners need a weak pointer to the doll, which shared_from_this can give only once a
  // shared pointer owns it, so this cannot move into the constructor.
  made->init();
  return made;
}

buff_doll::~buff_doll() = default;

void buff_doll::init() {
  std::weak_ptr<buff_doll> weak = std::static_pointer_cast<buff_doll>(shared_from_this());
  deco_ = deco_buff_doll::create();
  add_child(deco_);
  hide_listener_ = platform::listen(*deco_, deco_buff_doll::EVENT_HIDE,
                                    platform::weak_call(weak, [](buff_doll& in_self, const auto&) { in_self.hide(); }));
  // An invisible button over the figure takes the taps.
  if (auto tex = vesk::ui::popups::popups_util::common_texture("btn/btn_close6_24")) {
    btn_ = platform::button::create(tex);
    btn_->set_alpha(0);
    btn_->set_width(BTN_WIDTH);
    btn_->set_height(BTN_HEIGHT);
    // Centres the button on the origin and rests it on the ground line: x runs from -55 to 55 and
    // y from -130 to 0.
    btn_->set_position(-BTN_WIDTH / 2, -BTN_HEIGHT);
    btn_->hold(platform::listen(*btn_, platform::display_events::TRIGGERED,
                                platform::weak_call(weak, [](buff_doll& in_self, const auto&) { in_self.on_tap(); })));
    add_child(btn_);
  }
  // The manager reports adverts of other kinds here too; on_ad_complete sorts them out by type.
  ad_listener_ = platform::listen(
      vesk::logic::ad::ad_manager::getInstance(), vesk::logic::ad::ad_manager::EVENT_COMPLETE,
      platform::weak_call(
          weak, [](buff_doll& in_self, const platform::common_event& in_e) { in_self.on_ad_complete(in_e); }));
  hide();
}

bool buff_doll::show() {
  auto& dolls = vesk::logic::services::buff_dolls();
  std::vector<int> candidates;
  for (int type : {TYPE_GOLD, TYPE_KNIGHT})
    if (!dolls.has_item(type)) candidates.push_back(type);
  if (candidates.empty()) return false;
  // With both kinds free, a random value of 0.7 gives 1.4, floored to 1, the knight; 0.3 gives 0,
  // the gold doll. The value must stay below 1 to keep the index in range.
  type_ = candidates[static_cast<std::size_t>(std::floor(platform::random() * candidates.size()))];
  if (deco_ && deco_->is_loaded()) (void)deco_->set_texture("doll", type_ == TYPE_GOLD ? "gold" : "knight");
  did_show_ = true;
  // A rewarded showing leaves the state at advert complete and touch switched off, so both are
  // restored for the next one.
  state_ = STATE_IDLE;
  set_visible(true);
  set_touchable(true);
  if (deco_) (void)deco_->show();
  return true;
}

void buff_doll::hide() {
  set_visible(false);
  if (deco_) (void)deco_->hide();
}

bool buff_doll::reset() {
  // hide alone leaves this flag set, so a doll that has come and gone still counts as shown until
  // reset.
  did_show_ = false;
  hide();
  return true;
}

bool buff_doll::move(double in_distance) {
  if (!visible()) return false;
  set_x(static_cast<float>(x() + in_distance));
  return true;
}

void buff_doll::on_tap() {
  // Taps count only before the reward, so the offer cannot reopen while the figure vanishes.
  if (state_ != STATE_IDLE || !visible()) return;
  vesk::ui::popup::gpu::popup_manager::getInstance().show(common_lib::popup::popup_enums::POPUP_BUFF_DOLL_AD,
                                                          std::any(type_));
}

void buff_doll::on_ad_complete(const platform::common_event& in_event) {
  if (!deco_ || state_ == STATE_AD_COMPLETE) return;
  const auto* payload = in_event.get<nlohmann::json>();
  // A payload without a type reads as -1 and is ignored like any other advert.
  if (!payload || vesk::logic::util::util::get_int_value(*payload, "type", -1) != AD_TYPE_BUFF_DOLL) return;
  state_ = STATE_AD_COMPLETE;
  set_touchable(false);
  // The detail popup opens straight away, while the vanishing animation still plays.
  deco_->touch();
  vesk::ui::popup::gpu::popup_manager::getInstance().show(common_lib::popup::popup_enums::POPUP_BUFF_DOLL_DETAIL,
                                                          std::any(type_));
}

void buff_doll::dispose() {
  if (is_disposed()) return;
  // The advert manager lives on after the doll, so listening stops before the parts are released.
  ad_listener_.reset();
  hide_listener_.reset();
  if (deco_) (void)deco_->clear();
  deco_.reset();
  btn_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::obj::buff_doll::ui
