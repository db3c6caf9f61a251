#include "contents/pet/pet_card_brief/pet_card_brief.h"

#include <nlohmann/json.hpp>

#include "common_lib/event/common_event.h"
#include "contents/pet/contents/card_brief/card_brief.h"
#include "contents/pet/contents/ring_pet_overview.h"
#include "contents/pet/contents/stat.h"
#include "loading/loading_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "ui/common/page_arrow.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::pet_card_brief {

using kit = ::vesk::ui::util::gpu::util;
using ::vesk::obj::pet::logic::pet_manager;
using ::vesk::obj::pet::logic::info::pet_info_manager;

pet_card_brief::pet_card_brief(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

pet_card_brief::~pet_card_brief() = default;

void pet_card_brief::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  kit::set_origin_scale3(this);
  if (!make_atlas("pet_pick", "contents/pet_pick/")) init_contents();
}

void pet_card_brief::init_contents() {
  init_group();
  std::weak_ptr<pet_card_brief> weak = self<pet_card_brief>();
  card_ = contents::card_brief::card_brief::create(atlas_, contents::card_brief::card_brief::TYPE_SHOW);
  group_->add_child(card_);
  using card_t = contents::card_brief::card_brief;
  const auto on = [&](const char* in_name, void (pet_card_brief::*in_fn)()) {
    child_listeners_.push_back(platform::listen(
        *card_, in_name, platform::weak_call(weak, [in_fn](pet_card_brief& in_self, const platform::common_event&) {
          (in_self.*in_fn)();
        })));
  };
  on(card_t::EVENT_HIDE, &pet_card_brief::on_hide_request);
  on(card_t::EVENT_STAT_CLICK, &pet_card_brief::on_stat_click);
  on(card_t::EVENT_RING_PET_OVERVIEW_CLICK, &pet_card_brief::on_ring_pet_overview_click);
  const double mid_y = card_->height() / 2;
  page_arrow_ = ::vesk::ui::common::page_arrow::create(atlas_, -80, mid_y, card_->card_width() + 20, mid_y);
  group_->add_child(page_arrow_);
  child_listeners_.push_back(
      platform::listen(*page_arrow_, ::vesk::ui::common::page_arrow::EVENT_CLICK,
                       platform::weak_call(weak, [](pet_card_brief& in_self, const platform::common_event& in_event) {
                         if (const int* position = in_event.get<int>()) in_self.on_arrow(*position);
                       })));
  page_arrow_->hide();
  complete_init();
  set_group_rect();
  (void)refresh_pos_except_stat();
}

bool pet_card_brief::show(const std::any& in_arg) {
  // The base's deferred first show comes without argument: keep what this one gives.
  if (const auto* record = std::any_cast<nlohmann::json>(&in_arg); record && record->is_object()) {
    pet_index_ = record->value("pet_index", -1);
    show_type_ = record->value("show_type", -1);
    pet_index_vec_.reset();
    if (const auto it = record->find("pet_index_vec"); it != record->end() && it->is_array()) {
      std::vector<int32_t> list;
      for (const auto& entry : *it)
        if (entry.is_number_integer()) list.push_back(entry.get<int32_t>());
      pet_index_vec_ = std::move(list);
    }
  }
  if (!popup::show(in_arg)) return false;
  if (pet_index_vec_ && !pet_index_vec_->empty())
    (void)util_show_type_.refresh_using_vec(pet_index_vec_);
  else
    (void)util_show_type_.refresh(show_type_);
  if (!refresh()) {
    hide(false);
    return true;
  }
  listen_after_show();
  return true;
}

void pet_card_brief::listen_after_show() {
  show_listeners_.clear();
  std::weak_ptr<pet_card_brief> weak = self<pet_card_brief>();
  show_listeners_.push_back(
      platform::listen(pet_manager::getInstance(), pet_manager::EVENT_REFRESH,
                       platform::weak_call(weak, [](pet_card_brief& in_self, const platform::common_event& in_event) {
                         if (const auto* pet = in_event.get<int32_t>(); pet && *pet == in_self.pet_index_)
                           (void)in_self.refresh();
                       })));
  show_listeners_.push_back(platform::listen(
      ::vesk::logic::game::game_manager::getInstance(), ::vesk::logic::game::game_enum::EVENT_REFRESH_POS,
      platform::weak_call(weak,
                          [](pet_card_brief& in_self, const platform::common_event&) { in_self.on_refresh_pos(); })));
}

bool pet_card_brief::refresh() {
  if (pet_index_ < 0 || !card_) return false;
  const auto data = pet_manager::getInstance().get_data(pet_index_);
  if (!data) return false;
  auto* info = pet_info_manager::getInstance().get_item(pet_index_);
  (void)card_->set_info(data.get(), info);
  if (stat_) (void)stat_->refill(pet_index_, -1, -1);
  if (contents::ring_pet_overview::refill(ring_pet_overview_.get(), pet_index_)) on_refresh_pos();
  refresh_arrows();
  return true;
}

void pet_card_brief::refresh_arrows() { util_show_type_.place_arrows(*page_arrow_, pet_index_); }

void pet_card_brief::on_arrow(int in_position) {
  if (is_disposed()) return;
  const int32_t pet = util_show_type_.get_pet_index(in_position);
  if (pet < 0) return;
  pet_index_ = pet;
  (void)refresh();
}

void pet_card_brief::on_stat_click() {
  if (did_click_ || is_disposed() || !card_) return;
  if (ring_pet_overview_) ring_pet_overview_->set_visible(false);
  contents::stat::toggle(stat_, *group_, atlas_, panel_x(), pet_index_, -1, -1);
}

double pet_card_brief::panel_x() const {
  // Clear of the right arrow, so that the panel never covers it.
  return card_->card_width() + (page_arrow_->visible() ? ARROW_ROOM : 0) + PANEL_GAP;
}

void pet_card_brief::on_ring_pet_overview_click() {
  if (did_click_ || is_disposed()) return;
  if (stat_ && stat_->visible()) stat_->hide();
  if (card_ && contents::ring_pet_overview::toggle(ring_pet_overview_, *group_, atlas_, panel_x(), pet_index_))
    on_refresh_pos();
}

void pet_card_brief::on_hide_request() {
  if (did_click_ || is_disposed()) return;
  did_click_ = true;
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
}

bool pet_card_brief::set_group_rect() {
  if (!card_) return false;
  group_width_ = stat_ && stat_->visible() ? stat_->x() + stat_->width() : card_->card_width();
  group_width_ = contents::ring_pet_overview::group_width(ring_pet_overview_.get(), group_width_);
  group_height_ = card_->height();
  return true;
}

void pet_card_brief::on_refresh_pos() {
  if (is_disposed()) return;
  set_group_rect();
  (void)refresh_pos_except_stat();
}

void pet_card_brief::dispose() {
  if (is_disposed()) return;
  show_listeners_.clear();
  child_listeners_.clear();
  card_ = kit::clear_sprite(card_);
  stat_ = kit::clear_sprite(stat_);
  ring_pet_overview_ = kit::clear_sprite(ring_pet_overview_);
  page_arrow_ = kit::clear_sprite(page_arrow_);
  util_show_type_.clear();
  pet_index_ = -1;
  show_type_ = -1;
  pet_index_vec_.reset();
  popup::dispose();
}

}  // namespace vesk::contents::pet::pet_card_brief
