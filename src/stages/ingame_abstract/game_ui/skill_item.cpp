/*
 * Runs one button of the skill bar from icon loading to the cast request. build() fills the skill
 * data, makes the gauge and requests the icon; the button itself appears in on_icon(), so the item
 * can live for a while, or for good, without one. Cooltime is kept as a full time and an elapsed
 * time, and refresh() derives from them whether the gauge shows and the button can be tapped. A
 * tap goes to the hero service, and the remaining time comes back through set_remain_time().
 */
#include "stages/ingame_abstract/game_ui/skill_item.h"

#include "common_lib/file_loader/file_loader.h"
#include "contents/skill/logic/info/skill_info.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/battle/battle_manager.h"
#include "logic/converter/ability/converter_ability_skill_manager.h"
#include "logic/services/hero_service.h"
#include "logic/services/registry.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_hero_data/skill_hero_data.h"
#include "obj/unit/unit.h"
#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "platform/display/texture.h"
#include "stages/ingame_abstract/game_ui/skill_cooltime.h"

namespace vesk::stages::ingame_abstract::game_ui {

namespace {
constexpr float GAUGE_Y = 70;
}

std::shared_ptr<skill_item> skill_item::create(int in_skill_index, const logic::ability::ability_stat_data* in_ability,
                                               int in_target_type, int in_slot) {
  // build() is kept out of the constructor because it calls shared_from_this(), which needs a
  // shared_ptr to own the item already.
  auto item = platform::make_node<skill_item>(in_skill_index, in_slot);
  item->build(in_ability, in_target_type);
  return item;
}

skill_item::skill_item(int in_skill_index, int in_slot) : index_(in_skill_index), slot_type_(in_slot) {}
skill_item::~skill_item() = default;

void skill_item::build(const logic::ability::ability_stat_data* in_ability, int in_target_type) {
  auto& skills = contents::skill::logic::skill_manager::getInstance();
  const int from_ability =
      in_ability ? logic::converter::ability::converter_ability_skill_manager::getInstance().get_skill_index(
                       in_ability->index())
                 : -1;
  // An ability that maps to a skill supplies all the values itself, along with the caller's target
  // type. Otherwise the hero data row of index_ is used, and with no row skill_data_ stays as
  // constructed.
  if (in_ability && from_ability >= 0) {
    skill_data_.set_index(from_ability);
    skill_data_.set_ratio(in_ability->ratio());
    skill_data_.set_cooltime(in_ability->cooltime());
    skill_data_.set_duration(in_ability->duration());
    skill_data_.set_probability(in_ability->probability());
    skill_data_.set_target_type(in_target_type);
  } else if (auto row = skills.get_skill_hero_data_using_skill_index(index_)) {
    skill_data_.set_index(row->skill_index());
    skill_data_.set_target_type(row->target_type());
    // The learned record's values, else the skill-shop row's.
    if (const auto learned = contents::skill::logic::info::skill_info_manager::getInstance().get_info(index_)) {
      skill_data_.set_ratio(learned->ratio());
      skill_data_.set_cooltime(learned->cooltime());
      skill_data_.set_duration(learned->duration());
      skill_data_.set_probability(learned->probability());
    } else {
      skill_data_.set_ratio(row->ratio());
      skill_data_.set_cooltime(row->cooltime());
      skill_data_.set_duration(row->duration());
      skill_data_.set_probability(row->probability());
    }
  }
  const auto record = skills.get_data(index_);
  // Without a record the type stays -1, which counts as not active: no gauge, no tap.
  if (record) use_type_ = record->use_type();
  // Made before the early return below, because start_cooltime() and refresh() use the gauge
  // without a null check.
  gauge_ = skill_cooltime::create();
  gauge_->set_y(GAUGE_Y);
  gauge_->hide();
  // An item without a skill record shows the empty picture of its slot instead of an icon.
  const std::string url = record ? record->icon_file_path() : skills.get_empty_img_path(slot_type_);
  if (url.empty() || (record && record->icon_index() < 0)) {
    add_child(gauge_);
    return;
  }
  // The load can finish after the item is gone, so the callback holds a weak reference and does
  // nothing then.
  std::weak_ptr<skill_item> weak = std::static_pointer_cast<skill_item>(shared_from_this());
  on_icon_ =
      common_lib::file_loader::make_callback<void(const std::string&, const common_lib::file_loader::bitmap_ptr&)>(
          [weak](const std::string&, const common_lib::file_loader::bitmap_ptr& in_bitmap) {
            if (auto self = weak.lock()) self->on_icon(in_bitmap);
          });
  // The callback is kept in on_icon_ so that dispose() can withdraw this same request.
  common_lib::file_loader::file_loader::getInstance().load_img(url, on_icon_);
  add_child(gauge_);
}

void skill_item::on_icon(const common_lib::file_loader::bitmap_ptr& in_bitmap) {
  // The btn_ test keeps a second delivery from adding another button and listener.
  if (is_disposed() || btn_ || !in_bitmap || !in_bitmap->texture()) return;
  const auto& source = in_bitmap->texture();
  auto tex = platform::texture::from_region(
      source, platform::rectangle{0, 0, static_cast<float>(source->width()), static_cast<float>(source->height())});
  if (!tex) return;
  btn_ = platform::button::create(tex);
  btn_->set_alpha_when_disabled(1);
  // Index 0 puts the button beneath the gauge, whichever of the two was added first.
  add_child_at(btn_, 0);
  tap_listener_ =
      platform::listen(*btn_, platform::display_events::TRIGGERED, [this](const platform::common_event&) { on_tap(); });
  refresh(is_skill_enable_state_);
}

bool skill_item::reset(bool in_skill_enable) {
  start_cooltime();
  refresh(in_skill_enable);
  return true;
}

void skill_item::start_cooltime() {
  const auto& hero = logic::battle::battle_manager::getInstance().hero();
  if (use_type_ != USE_TYPE_ACTIVE || !hero) return;
  const double full = logic::services::hero().get_skill_cooltime(slot_type_, false);
  // A full cooltime below one second starts no display and leaves the stored times as they were.
  if (full < 1) return;
  const double remaining =
      hero->get_remain_cooltime(obj::hero::logic::hero_manager::convert_skill_slot_to_cooltime_type(slot_type_));
  cooltime_ = full;
  // total_time_ is the elapsed part. With a full time of 12 and 5 remaining it becomes 7, and the
  // gauge is refreshed with 12 - 7 = 5.
  total_time_ = full - remaining;
  gauge_->set_cooltime(full);
  gauge_->show();
  if (btn_) btn_->set_enabled(false);
  gauge_->refresh(cooltime_ - total_time_);
}

bool skill_item::refresh(bool in_skill_enable) {
  if (!btn_) return false;
  // An empty slot keeps its picture, but can't be tapped and shows no gauge.
  if (index_ < 0) {
    btn_->set_enabled(false);
    gauge_->hide();
    return false;
  }
  is_skill_enable_state_ = in_skill_enable;
  const auto& hero = logic::battle::battle_manager::getInstance().hero();
  bool show_gauge = false;
  bool enabled = false;
  // A skill that is not active gets neither gauge nor tap. For an active one, disabled skills or a
  // running cooltime show the gauge; after that the heroine must be present, alive, able to act
  // and not on automatic casting for the button to be enabled.
  if (use_type_ != USE_TYPE_ACTIVE) {
  } else if (!in_skill_enable || total_time_ < cooltime_) {
    show_gauge = true;
  } else if (!hero || hero->is_dead() || !hero->is_action_enable_state() || hero->is_skill_auto()) {
  } else {
    enabled = true;
  }
  if (show_gauge)
    gauge_->show();
  else
    gauge_->hide();
  btn_->set_enabled(enabled);
  return true;
}

bool skill_item::set_remain_time(double in_remain) {
  // With a cooltime of 12, a report of 3 gives 9 elapsed and the gauge stays; a report of 0 gives
  // 12, no longer below the cooltime, so refresh() hides it.
  total_time_ = cooltime_ - in_remain;
  refresh(true);
  if (in_remain > 0) gauge_->refresh(cooltime_ - total_time_);
  return true;
}

void skill_item::on_tap() {
  const auto& hero = logic::battle::battle_manager::getInstance().hero();
  if (use_type_ != USE_TYPE_ACTIVE || !hero) return;
  // Drops the tap while she has no brain, plays a skill animation or is already using a skill.
  if (!hero->brain() || hero->is_skill_ani_ing() || hero->is_skill_use_state()) return;
  logic::services::hero().check_use_skill_using_skill_index(skill_data_.index(), true, true);
}

void skill_item::dispose() {
  // The loader may already be gone at shutdown, so it is asked before the instance is touched.
  if (on_icon_ && common_lib::file_loader::file_loader::is_alive())
    common_lib::file_loader::file_loader::getInstance().reset_callback(on_icon_);
  on_icon_ = {};
  tap_listener_.reset();
  btn_.reset();
  gauge_ = platform::dispose(gauge_);
  skill_data_.clear();
  index_ = -1;
  slot_type_ = -1;
  cooltime_ = 0;
  total_time_ = 0;
  is_skill_enable_state_ = false;
  // With this at -1 and btn_ empty, a late reset() returns without touching the released gauge.
  use_type_ = -1;
  display_object_container::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui
