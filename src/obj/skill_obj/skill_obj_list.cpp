#include "obj/skill_obj/skill_obj_list.h"

#include "obj/skill_obj/skill_obj_abstract.h"
#include "obj/skill_obj/skill_obj_factory.h"
#include "obj/skill_obj/skill_obj_manager.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_enum.h"

namespace vesk::obj::skill_obj {

skill_obj_list::skill_obj_list() : factory_(std::make_unique<skill_obj_factory>()) {}

skill_obj_list::~skill_obj_list() { dispose(); }

bool skill_obj_list::make_item(const skill_obj_ptr& in_data, const container_ptr& in_container) {
  if (!in_data || !factory_) return false;
  auto row = ::vesk::obj::unit::skill_record::local_data::getInstance().get_data_using_index(in_data->skill_index());
  if (!row) return false;
  if (row->object_type() == ::vesk::obj::unit::skill_record::skill_enum::OBJECT_TYPE_NONE)
    return skill_obj_manager::getInstance().do_effect(in_data, true);
  auto obj = factory_->make(row, in_data, in_container);
  if (!obj) return false;
  skill_obj_abstract* raw = obj.get();
  handles_.push_back(platform::listen(*obj, skill_obj_abstract::EVENT_ANI_COMPLETE,
                                      [this, raw](const platform::common_event&) { on_complete(raw); }));
  obj_vec_.push_back(std::move(obj));
  // A kind with nothing to show (no caster, a line already past its end) completes
  // inside its init, before the list listened: it leaves at once all the same.
  if (raw->did_complete()) on_complete(raw);
  return true;
}

void skill_obj_list::on_complete(skill_obj_abstract* in_obj) {
  for (std::size_t i = 0; i < obj_vec_.size(); ++i) {
    if (obj_vec_[i].get() != in_obj) continue;
    auto obj = std::move(obj_vec_[i]);
    obj_vec_.erase(obj_vec_.begin() + static_cast<std::ptrdiff_t>(i));
    // The handle being erased is the one running this handler; the dispatcher copes.
    handles_.erase(handles_.begin() + static_cast<std::ptrdiff_t>(i));
    obj->dispose();
    return;
  }
}

void skill_obj_list::clear_all() {
  auto objs = std::move(obj_vec_);
  obj_vec_.clear();
  handles_.clear();
  for (const auto& o : objs) o->dispose();
}

bool skill_obj_list::reset() {
  clear_all();
  return true;
}

void skill_obj_list::dispose() {
  clear_all();
  factory_.reset();
}

}  // namespace vesk::obj::skill_obj
