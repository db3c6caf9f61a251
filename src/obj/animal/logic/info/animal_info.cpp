/*
 * Keeps one animal's saved state and derives its attack ratio and buff list from the table record
 * and the level. The constructor, load and set_lv all end in refresh, which rebuilds the derived
 * values; these are not saved. Piece and buff changes leave them alone, since they do not depend
 * on either.
 */
#include "obj/animal/logic/info/animal_info.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "common_lib/save_data/record_reader.h"
#include "obj/animal/logic/data/animal_data.h"
#include "obj/animal/logic/data/animal_enum.h"
#include "obj/animal/logic/util/animal_manager.h"

namespace vesk::obj::animal::logic::info {

using data::animal_enum;

animal_info::animal_info(int in_index) : index_(in_index) { refresh(); }

nlohmann::json animal_info::save() const {
  return {{"i", index_}, {"l", lv_}, {"s_b_i", select_buff_ability_index_}, {"p", piece_}};
}

// All fields are read into locals and assigned only when the reader is still ok, so a bad record
// leaves this animal unchanged.
bool animal_info::load(const nlohmann::json& in_record) {
  if (!in_record.is_object()) return false;
  using reader_t = common_lib::save_data::record_reader;
  reader_t r(in_record);
  const int32_t index = r.get_int("i", -1, -1);
  const int32_t lv = r.get_int("l", -1, -1, reader_t::LEVEL_CAP);
  const int32_t buff = r.get_int("s_b_i", -1, -1);
  const int32_t piece = r.get_int("p", 0, 0);
  if (!r.ok()) return false;
  index_ = index;
  lv_ = lv;
  select_buff_ability_index_ = buff;
  piece_ = piece;
  refresh();
  return true;
}

void animal_info::set_lv(int in_lv) {
  lv_ = in_lv;
  refresh();
}

void animal_info::refresh() {
  auto record = ::vesk::obj::animal::logic::util::animal_manager::getInstance().get_data(index_);
  // Without a table record the earlier derived values stay as they are.
  if (!record) return;
  // Level 1 adds nothing: with an increment of 0.1, level 5 has 4 steps and adds 0.4 to the attack
  // ratio and to each buff's ratio.
  const int steps = lv_ > 1 ? lv_ - 1 : 0;
  const double inc = record->level_up_inc() * steps;
  const int type = record->type();
  if (type == animal_enum::TYPE_ATTACK || type == animal_enum::TYPE_TOUCH || type == animal_enum::TYPE_BUFF_ATTACK)
    attack_ratio_ = record->attack_ratio() + inc;
  // TYPE_BUFF_ATTACK passes both checks, so it gets an attack ratio and a buff list.
  if (type != animal_enum::TYPE_BUFF && type != animal_enum::TYPE_BUFF_ATTACK) return;
  buff_ability_vec_.reset();
  const auto* table = record->buff_ability_vec();
  if (!table || table->empty()) return;
  buff_ability_vec_ = std::make_unique<ability_vec>();
  for (const auto& a : *table)
    buff_ability_vec_->emplace_back(a.index(), a.ratio() + inc, a.probability(), a.cooltime(), a.duration());
  // Needs the rebuilt list: a choice still in it survives a level change, any other falls back to
  // the first buff.
  if (!select_buff_ability()) select_buff_ability_index_ = buff_ability_vec_->front().index();
}

// The pointer leads into the list that refresh replaces, so do not hold it across set_lv or load.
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
