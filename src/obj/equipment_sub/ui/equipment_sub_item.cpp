/*
 * Runs a companion's attack cycle as a chain of events. update_cooltime advances the cooldown, its
 * end starts the model's attack, the attack's end calls use_skill, and the after-attack's end
 * starts the next cooldown. init only connects these steps; the first cooldown comes from
 * reset_cooltime, so a new companion idles until that is called.
 */
#include "obj/equipment_sub/ui/equipment_sub_item.h"

#include "obj/equipment_sub/logic/data/equipment_sub_data.h"
#include "obj/equipment_sub/ui/equipment_sub_model.h"
#include "obj/unit/cooltime/cooltime.h"

namespace vesk::obj::equipment_sub::ui {

std::shared_ptr<equipment_sub_item> equipment_sub_item::create(equipment_sub_list* in_list, data_ptr in_data) {
  auto item = platform::make_node<equipment_sub_item>(in_list, std::move(in_data));
  // Must follow make_node, as init calls shared_from_this.
  item->init();
  return item;
}

equipment_sub_item::equipment_sub_item(equipment_sub_list* in_list, data_ptr in_data)
    : data_(std::move(in_data)), list_(in_list), cooltime_(std::make_shared<unit::cooltime::cooltime>()) {
  set_touchable(false);
}

equipment_sub_item::~equipment_sub_item() = default;

void equipment_sub_item::init() {
  // Without a row there is no model and no listener, and the item stays an empty node.
  if (!data_) return;
  model_ = equipment_sub_model::create(data_->filename());
  // The table's y offset and height are both measured upwards, hence the sign: offset 10 and
  // height 40 give y -50.
  model_->set_rect_info(data_->offset_x(), -(data_->offset_y() + data_->offset_height()), 1, 1);
  add_child(model_);
  // The item owns the handles, the cooldown and the model, so handlers that held it strongly would
  // keep it alive for good.
  std::weak_ptr<equipment_sub_item> weak = std::static_pointer_cast<equipment_sub_item>(shared_from_this());
  handles_.push_back(platform::listen(*cooltime_, unit::cooltime::cooltime::EVENT_COOLTIME_END,
                                      [weak](const platform::common_event& in_e) {
                                        auto self = weak.lock();
                                        const auto* d = in_e.get<unit::cooltime::cooltime::event_data>();
                                        if (self && self->model_ && d && d->type == COOLTIME_TYPE)
                                          self->model_->ani_skill();
                                      }));
  handles_.push_back(platform::listen(*model_, equipment_sub_model::EVENT_SKILL, [weak](const platform::common_event&) {
    if (auto self = weak.lock()) self->use_skill();
  }));
  // This closes the cycle. If the after-attack never ended, no new cooldown would start and the
  // companion would not attack again.
  handles_.push_back(
      platform::listen(*model_, equipment_sub_model::EVENT_SKILL_END, [weak](const platform::common_event&) {
        if (auto self = weak.lock()) self->add_cooltime();
      }));
}

void equipment_sub_item::add_cooltime() {
  if (data_ && cooltime_) cooltime_->add_item(COOLTIME_TYPE, data_->cooltime(), false, true, false, true);
}

bool equipment_sub_item::update_cooltime(double in_elapsed) { return cooltime_ && cooltime_->update(in_elapsed); }

bool equipment_sub_item::reset_cooltime() {
  if (!cooltime_) return false;
  // The running cooldown is cleared first, so the new one starts at its full length.
  cooltime_->reset();
  add_cooltime();
  return true;
}

bool equipment_sub_item::is_cooltime_ing() const { return cooltime_ && cooltime_->is_exist(COOLTIME_TYPE); }

int equipment_sub_item::index() const { return data_ ? data_->index() : -1; }

void equipment_sub_item::dispose() {
  // Listeners go first, so that tearing down the cooldown and the model cannot call back into a
  // half-disposed item.
  handles_.clear();
  if (cooltime_) {
    cooltime_->dispose();
    cooltime_.reset();
  }
  if (model_) {
    model_->clear(false);
    model_->remove_from_parent(true);
    model_.reset();
  }
  list_ = nullptr;
  display_object_container::dispose();
}

}  // namespace vesk::obj::equipment_sub::ui
