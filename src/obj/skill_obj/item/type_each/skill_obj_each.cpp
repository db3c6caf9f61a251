/*
 * Turns each live target into a delayed call that loads a skeletal picture on it, then lets the
 * picture's events drive the rest. on_loaded plays ANI_START; onCompleteAni answers its end with
 * ANI_HIT and the effect, and drops the item when the hit animation ends. item_vec_ ties the steps
 * together: items are found there by their decoration, and the object completes when a removal
 * leaves it empty.
 */
#include "obj/skill_obj/item/type_each/skill_obj_each.h"

#include <algorithm>

#include "logic/battle/battle_manager.h"
#include "obj/skill_obj/item/type_each/skill_obj_each_data.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/unit.h"
#include "platform/core/dispose_list.h"
#include "sound/sound_manager.h"
#include "ui/gpu/decoration.h"
#include "ui/util/skeleton/util.h"

namespace vesk::obj::skill_obj::item::type_each {

namespace {
using ::vesk::obj::unit::skill_record::skill_enum;
}

skill_obj_each::skill_obj_each(row_ptr in_data, skill_obj_ptr in_obj_data)
    : skill_obj_abstract(std::move(in_data), std::move(in_obj_data)) {}

void skill_obj_each::init() { init_item(); }

void skill_obj_each::init_item() {
  if (!obj_data_ || !obj_data_->target_vec()) return;
  has_items_ = true;
  // k counts live targets only, so an expired entry leaves no gap: for live, expired, live the
  // delays are 1 and 2 frames.
  int k = 0;
  for (const auto& weak : *obj_data_->target_vec()) {
    if (!weak.lock()) continue;
    ++k;
    // Only the weak pointer is captured, so a unit that goes away before its turn is not kept
    // alive; init_item_internal then gets null and makes nothing.
    later<skill_obj_each>(k * ::vesk::logic::battle::battle_manager::FRAME_MS,
                          [weak](skill_obj_each& in_self) { in_self.init_item_internal(weak.lock()); });
  }
}

// Negative y is up. With height 120 and offset_y 10 the result is -130 at the top, -10 at the
// bottom and -70 for other positions.
double skill_obj_each::pos_y(const unit::unit& in_target) const {
  switch (data_->position()) {
    case skill_enum::POSITION_TOP:
      return -(in_target.height() + data_->offset_y());
    case skill_enum::POSITION_BTM:
      return -data_->offset_y();
    default:
      return -(in_target.height() / 2 + data_->offset_y());
  }
}

skill_obj_each::item_ptr skill_obj_each::init_item_internal(const std::shared_ptr<unit::unit>& in_target) {
  if (!in_target || is_disposed()) return nullptr;
  const std::string& file = data_->obj_filename();
  auto weak = weak_self<skill_obj_each>();
  auto deco = ui::util::skeleton::util::init_deco(
      in_target.get(), skill_enum::make_db_path(file), file, -data_->offset_x(), pos_y(*in_target), false, 1, 1, "", "",
      [weak](const platform::common_event& in_e) {
        auto self = weak.lock();
        auto* d = dynamic_cast<ui::gpu::decoration*>(in_e.target_);
        if (self && !self->is_disposed() && d) self->on_loaded(d);
      },
      -1, false);
  auto item = std::make_shared<skill_obj_each_data>(in_target, deco);
  item_vec_.push_back(item);
  return item;
}

void skill_obj_each::on_loaded(ui::gpu::decoration* in_deco) {
  in_deco->remove_event_listeners(ui::gpu::decoration::EVENT_LOADED);
  auto weak = weak_self<skill_obj_each>();
  // The decoration holds its own listener, so the lambda takes a raw in_deco; a shared pointer
  // there would make a cycle.
  in_deco->hold(::vesk::platform::listen(*in_deco, ui::gpu::decoration::EVENT_ANI_COMPLETE,
                                         [weak, in_deco](const platform::common_event& in_e) {
                                           auto self = weak.lock();
                                           const auto* info = in_e.get<ui::gpu::decoration_complete_info>();
                                           if (self && !self->is_disposed() && info && info->deco == in_deco)
                                             self->onCompleteAni(info->name, in_deco);
                                         }));
  in_deco->show(ANI_START, true);
  sound::sound_manager::getInstance().play_effect(SOUND_PINK_FLARE, SOUND_LEVEL);
}

void skill_obj_each::onCompleteAni(const std::string& in_name, ui::gpu::decoration* in_deco) {
  // A completion from a picture no longer in item_vec_ is ignored. The local shared pointer keeps
  // the item alive while it is being removed.
  auto item = get_item_using_deco(in_deco);
  if (!item) return;
  if (in_name == ANI_START) {
    in_deco->show(ANI_HIT, true);
    do_effect();
    return;
  }
  // Removal comes first because check_complete tests for an empty list.
  remove_item(item);
  check_complete();
}

bool skill_obj_each::check_complete() {
  if (!item_vec_.empty()) return false;
  do_effect();
  dispatch_complete();
  return true;
}

skill_obj_each::item_ptr skill_obj_each::get_item_using_deco(const ui::gpu::decoration* in_deco) const {
  for (const auto& i : item_vec_)
    if (i->deco().get() == in_deco) return i;
  return nullptr;
}

bool skill_obj_each::remove_item(const item_ptr& in_item) { return platform::dispose_item(item_vec_, in_item); }

void skill_obj_each::dispose() {
  platform::dispose_all(item_vec_);
  skill_obj_abstract::dispose();
}

}  // namespace vesk::obj::skill_obj::item::type_each
