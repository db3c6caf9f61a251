/*
 * Writes the built-in skeletal effects into the catalogue. init() registers the assets through
 * init_base_item() and add_base(), then adds one effect_info_db per table row, each naming its
 * asset by base type. Both steps write into the manager they are given, and a null manager stops
 * init() before any row is added.
 */
#include "obj/effect/logic/info/db/util_effect_db.h"

#include <memory>
#include <string>

#include "conf.h"
#include "logic/enums.h"
#include "obj/effect/logic/effect_enum.h"
#include "obj/effect/logic/effect_info_manager.h"
#include "obj/effect/logic/info/db/effect_base_info_db.h"
#include "obj/effect/logic/info/db/effect_info_db.h"

namespace vesk::obj::effect::logic::info::db {

using e = effect_enum;

namespace {

// Ends in a slash because add_base() appends the file name with no separator.
constexpr const char* SKELETON_FOLDER = "skeleton/effect/";

// Refused for an empty file name; the path is the content base + images + the folder.
bool add_base(effect_info_manager* in_manager, int32_t in_type, const std::string& in_file) {
  if (in_file.empty()) return false;
  // The file name serves twice, as the last part of the path and as the armature name. The content
  // address is read here, so a path keeps the address in force when the catalogue was filled.
  const std::string path = conf::cdnurl() + ::vesk::logic::enums::IMG_BASE_PATH + SKELETON_FOLDER + in_file;
  return in_manager->add_base_item(in_type, std::make_shared<effect_base_info_db>(in_type, -1, path, in_file));
}

}  // namespace

bool util_effect_db::init(effect_info_manager* in_manager) {
  if (!init_base_item(in_manager)) return false;
  struct row {
    int32_t type, base;
    double offset_x, offset_y, scale_x, scale_y;
    int32_t default_dir;
    double offset_x_inverse, offset_y_inverse;
  };
  // A default_dir of 0 means the effect is never mirrored, so its inverse offsets stay 0. With
  // default_dir 2, as for TYPE_ATTACK_GUN, direction 1 makes is_inverse() true and the offset to
  // use is 90, -115 instead of -110, -115.
  static constexpr row rows[] = {
      {e::TYPE_CRITICAL, e::BASE_TYPE_CRITICAL_DB, -60, -70, 1, 1, 0, 0, 0},
      {e::TYPE_ATTACK_GUN, e::BASE_TYPE_ATTACK_GUN, -110, -115, 1, 1, 2, 90, -115},
      {e::TYPE_ATTACK_AKADI, e::BASE_TYPE_ATTACK_AKADI, -110, -70, 1, 1, 2, 110, -70},
      {e::TYPE_BLOOD_SUCKING, e::BASE_TYPE_BLOOD_SUCKING, -117, -112, 1, 1, 0, 0, 0},
      {e::TYPE_DB_SWORD_ATTACK_ALL, e::BASE_TYPE_DB_SWORD, -92, -40, 2, 2, 0, 0, 0},
      {e::TYPE_DB_LEVEL_UP, e::BASE_TYPE_DB_LEVEL_UP, 0, 0, 1, 1, 0, 0, 0},
  };
  for (const auto& r : rows)
    in_manager->add_item(r.type,
                         std::make_shared<effect_info_db>(r.type, r.base, r.offset_x, r.offset_y, r.scale_x, r.scale_y,
                                                          r.default_dir, r.offset_x_inverse, r.offset_y_inverse));
  return true;
}

bool util_effect_db::init_base_item(effect_info_manager* in_manager) {
  if (!in_manager) return false;
  add_base(in_manager, e::BASE_TYPE_CRITICAL_DB, "effect_critical");
  add_base(in_manager, e::BASE_TYPE_ATTACK_GUN, "effect_attack_gun");
  add_base(in_manager, e::BASE_TYPE_ATTACK_AKADI, "effect_attack_akadi");
  add_base(in_manager, e::BASE_TYPE_BLOOD_SUCKING, "effect_blood_sucking");
  add_base(in_manager, e::BASE_TYPE_DB_SWORD, "effect_attack_kenji");
  add_base(in_manager, e::BASE_TYPE_DB_LEVEL_UP, "effect_levelup");
  return true;
}

}  // namespace vesk::obj::effect::logic::info::db
