#include "obj/animal/logic/info/animal_info.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "logic/util/util.h"
#include "obj/animal/logic/data/animal_data.h"
#include "obj/animal/logic/data/animal_enum.h"
#include "obj/animal/logic/util/animal_manager.h"

namespace vesk::obj::animal::logic::info {

using data::animal_enum;
using ::vesk::logic::util::util;

animal_info::animal_info(int in_index) : index_(in_index) { refresh(); }

nlohmann::json animal_info::save() const {
  return {{"i", index_}, {"l", lv_}, {"s_b_i", select_buff_ability_index_}, {"p", piece_}};
}

bool animal_info::load(const nlohmann::json& in_record) {
  if (!in_record.is_object()) return false;
  index_ = util::get_int_value(in_record, "i", -1);
  lv_ = util::get_int_value(in_record, "l", -1);
  select_buff_ability_index_ = util::get_int_value(in_record, "s_b_i", -1);
  piece_ = std::max(0, util::get_int_value(in_record, "p", 0));
  refresh();
  return true;
}

void animal_info::set_lv(int in_lv) {
  lv_ = in_lv;
  refresh();
}

void animal_info::refresh() {
  auto record = ::vesk::obj::animal::logic::util::animal_manager::getInstance().get_data(index_);
  if (!record) return;
  const int steps = lv_ > 1 ? lv_ - 1 : 0;
  const double inc = record->level_up_inc() * steps;
  const int type = record->type();
  if (type == animal_enum::TYPE_ATTACK || type == animal_enum::TYPE_TOUCH || type == animal_enum::TYPE_BUFF_ATTACK)
    attack_ratio_ = record->attack_ratio() + inc;
  if (type != animal_enum::TYPE_BUFF && type != animal_enum::TYPE_BUFF_ATTACK) return;
  buff_ability_vec_.reset();
  const auto* table = record->buff_ability_vec();
  if (!table || table->empty()) return;
  buff_ability_vec_ = std::make_unique<ability_vec>();
  for (const auto& a : *table)
    buff_ability_vec_->emplace_back(a.index(), a.ratio() + inc, a.probability(), a.cooltime(), a.duration());
  if (!select_buff_ability()) select_buff_ability_index_ = buff_ability_vec_->front().index();
}

const ::vesk::logic::ability::ability_stat_data* animal_info::select_buff_ability() const {
  if (!buff_ability_vec_) return nullptr;
  for (const auto& a : *buff_ability_vec_)
    if (a.index() == select_buff_ability_index_) return &a;
  return nullptr;
}

bool animal_info::change_buff_ability(int in_ability_index) {
  if (!buff_ability_vec_ || in_ability_index == select_buff_ability_index_) return false;
  const bool known = std::any_of(buff_ability_vec_->begin(), buff_ability_vec_->end(),
                                 [&](const auto& a) { return a.index() == in_ability_index; });
  if (!known) return false;
  select_buff_ability_index_ = in_ability_index;
  return true;
}

bool animal_info::add_piece(int in_count) {
  if (in_count < 1) return false;
  piece_ += in_count;
  return true;
}

bool animal_info::sub_piece(int in_count) {
  if (in_count < 1 || in_count > piece_) return false;
  piece_ -= in_count;
  return true;
}

}  // namespace vesk::obj::animal::logic::info
