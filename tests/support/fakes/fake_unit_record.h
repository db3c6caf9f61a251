/*
 * Answers questions about unit records from scripted functions, from an earlier service or from
 * the null service, in that order. The record function has a wider reach than the others: once
 * set, it also decides the name, the ratios and the placement, and base is no longer asked for
 * those three. The remaining answers, such as pictures, material and flags, do not follow from the
 * record and need their own functions or a base. Nothing is cached, so a change to a function
 * shows at the next call.
 */
#pragma once
// The test double of unit_record_service: each method runs its std::function when one is set and
// otherwise answers as the null service does (or as the service installed before it, kept in base).
// fake<fake_unit_record>() installs it on first use.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "logic/services/unit_record_service.h"
#include "obj/unit/data/unit_local_data.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_unit_record : logic::services::null_unit_record_service {
  using service = logic::services::unit_record_service;
  using null = logic::services::null_unit_record_service;
  // May be null, in which case unscripted calls end at the null service or at an empty result. It
  // must not be this fake itself, since forwarding would then never end.
  std::shared_ptr<service> base;  // the service installed before the fake
  // The pointer is borrowed: the test owns the record and has to keep it alive while the code
  // under test may hold it. A null result is final and means no record, even if base has one for
  // the same type and index.
  std::function<const obj::unit::data::unit_local_data*(int, int)> on_get_unit_local_data;
  const obj::unit::data::unit_local_data* get_unit_local_data(int in_unit_type, int in_unit_index) override {
    return on_get_unit_local_data ? on_get_unit_local_data(in_unit_type, in_unit_index)
                                  : (base ? base->get_unit_local_data(in_unit_type, in_unit_index)
                                          : null::get_unit_local_data(in_unit_type, in_unit_index));
  }
  // A record given through on_get_unit_local_data also answers its name, ratios and
  // placement, as the real service reads them from the record.
  std::string get_unit_name(int in_unit_type, int in_unit_index) override {
    // With no record function the whole question goes to base, so base answers the name in its own
    // way and not through a record fetched here.
    if (!on_get_unit_local_data) return base ? base->get_unit_name(in_unit_type, in_unit_index) : std::string();
    // Runs the record function again for each question, so a function that counts its calls sees
    // one for the name, one for the ratios and one for the placement.
    const auto* rec = get_unit_local_data(in_unit_type, in_unit_index);
    return rec ? rec->name() : std::string();
  }
  // Not read from a scripted record: even with on_get_unit_local_data set, the sub type comes from
  // base or the null service.
  int get_unit_sub_type2(int in_unit_type, int in_unit_index) override {
    return base ? base->get_unit_sub_type2(in_unit_type, in_unit_index)
                : null::get_unit_sub_type2(in_unit_type, in_unit_index);
  }
  std::optional<logic::services::unit_record_ratios> get_ratios(int in_unit_type, int in_unit_index) override {
    if (!on_get_unit_local_data) return base ? base->get_ratios(in_unit_type, in_unit_index) : std::nullopt;
    const auto* rec = get_unit_local_data(in_unit_type, in_unit_index);
    // A missing record gives no ratios at all, which the caller can tell apart from ratios of
    // zero.
    if (!rec) return std::nullopt;
    // The braces fill the result by position, so the order of these five values matters.
    return logic::services::unit_record_ratios{rec->attack_ratio(), rec->defence_ratio(), rec->skill_attack_ratio(),
                                               rec->skill_defence_ratio(), rec->hp_ratio()};
  }
  std::optional<logic::services::unit_placement> get_placement(int in_unit_type, int in_unit_index) override {
    if (!on_get_unit_local_data) return base ? base->get_placement(in_unit_type, in_unit_index) : std::nullopt;
    const auto* rec = get_unit_local_data(in_unit_type, in_unit_index);
    // Both placement values live in the base stat, so a record without one has no placement,
    // though it still answers its name and ratios. The record is tested first because the second
    // test reads through it.
    if (!rec || !rec->base_stat()) return std::nullopt;
    return logic::services::unit_placement{rec->base_stat()->pos_type(), rec->base_stat()->range()};
  }
  // Separate from on_get_pic: setting one of the two leaves the other at base or the null service.
  std::function<std::string(int, int)> on_get_pic_big;
  std::string get_pic_big(int in_unit_type, int in_unit_index) override {
    return on_get_pic_big ? on_get_pic_big(in_unit_type, in_unit_index)
                          : (base ? base->get_pic_big(in_unit_type, in_unit_index)
                                  : null::get_pic_big(in_unit_type, in_unit_index));
  }
  std::function<std::string(int, int)> on_get_pic;
  std::string get_pic(int in_unit_type, int in_unit_index) override {
    return on_get_pic
               ? on_get_pic(in_unit_type, in_unit_index)
               : (base ? base->get_pic(in_unit_type, in_unit_index) : null::get_pic(in_unit_type, in_unit_index));
  }
  std::function<int(int, int)> on_get_material_index;
  int get_material_index(int in_unit_type, int in_unit_index) override {
    return on_get_material_index ? on_get_material_index(in_unit_type, in_unit_index)
                                 : (base ? base->get_material_index(in_unit_type, in_unit_index)
                                         : null::get_material_index(in_unit_type, in_unit_index));
  }
  // Borrowed like the record pointer, so the test must keep the item alive. A null from the
  // function is passed on and base is not tried.
  std::function<const logic::ability::ability_stat_data*(int, int, int)> on_get_ability_item;
  const logic::ability::ability_stat_data* get_ability_item(int in_unit_type, int in_unit_index,
                                                            int in_grade) override {
    return on_get_ability_item ? on_get_ability_item(in_unit_type, in_unit_index, in_grade)
                               : (base ? base->get_ability_item(in_unit_type, in_unit_index, in_grade)
                                       : null::get_ability_item(in_unit_type, in_unit_index, in_grade));
  }
  std::function<std::string(int, int)> on_get_file_name;
  std::string get_file_name(int in_unit_type, int in_unit_index) override {
    return on_get_file_name ? on_get_file_name(in_unit_type, in_unit_index)
                            : (base ? base->get_file_name(in_unit_type, in_unit_index)
                                    : null::get_file_name(in_unit_type, in_unit_index));
  }
  std::function<bool(int, int)> on_is_pet_obj;
  bool is_pet_obj(int in_unit_type, int in_unit_index) override {
    return on_is_pet_obj
               ? on_is_pet_obj(in_unit_type, in_unit_index)
               : (base ? base->is_pet_obj(in_unit_type, in_unit_index) : null::is_pet_obj(in_unit_type, in_unit_index));
  }
  // Independent of on_is_pet_obj: if both functions return true for a unit, both calls answer
  // true.
  std::function<bool(int, int)> on_is_obstacle_obj;
  bool is_obstacle_obj(int in_unit_type, int in_unit_index) override {
    return on_is_obstacle_obj ? on_is_obstacle_obj(in_unit_type, in_unit_index)
                              : (base ? base->is_obstacle_obj(in_unit_type, in_unit_index)
                                      : null::is_obstacle_obj(in_unit_type, in_unit_index));
  }
  // The list is not built from scripted records. A test that scripts a record for type 1, index 40
  // has to return 40 here too if the code under test walks the list.
  std::function<std::vector<int>(int)> on_get_all_index_vec;
  std::vector<int> get_all_index_vec(int in_unit_type) override {
    return on_get_all_index_vec
               ? on_get_all_index_vec(in_unit_type)
               : (base ? base->get_all_index_vec(in_unit_type) : null::get_all_index_vec(in_unit_type));
  }
};

}  // namespace vesk::test
