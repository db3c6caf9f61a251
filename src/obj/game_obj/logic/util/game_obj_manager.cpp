/*
 * Answers questions about a field object from its index alone, reading the table row through
 * local_data and the pet mapping through the converter. The pet mapping decides two things that
 * must agree: whose file name is used and which folder it is loaded from. A caller therefore
 * passes the same index to file_name() and file_path().
 */
#include "obj/game_obj/logic/util/game_obj_manager.h"

#include "conf.h"
#include "logic/converter/unit/converter_game_obj_pet_manager.h"
#include "logic/enums.h"
#include "logic/services/pet_record_service.h"
#include "obj/game_obj/logic/data/game_obj_data.h"
#include "obj/game_obj/logic/data/game_obj_enum.h"
#include "obj/game_obj/logic/data/local_data.h"

namespace vesk::obj::game_obj::logic::util {

namespace {

// A negative result means the object stands for no pet.
int pet_index_of(int in_index) {
  return ::vesk::logic::converter::unit::converter_game_obj_pet_manager::getInstance().get_pet_index(in_index);
}

}  // namespace

game_obj_manager& game_obj_manager::getInstance() {
  static game_obj_manager instance;
  return instance;
}

std::shared_ptr<data::game_obj_data> game_obj_manager::get_data(int in_index) const {
  if (in_index < 0) return nullptr;
  return data::local_data::getInstance().get_data_using_index(in_index);
}

std::string game_obj_manager::file_name_game_obj(int in_index) const {
  auto record = get_data(in_index);
  return record ? record->armature_name() : "";
}

// The mapping is asked first, so a mapped object takes the pet's name even when its own row has an
// armature.
std::string game_obj_manager::file_name(int in_index) const {
  const int pet = pet_index_of(in_index);
  if (pet < 0) return file_name_game_obj(in_index);
  return ::vesk::logic::services::pet_records().file_name(pet);
}

std::string game_obj_manager::file_path(int in_index, const std::string& in_file_name) const {
  if (in_file_name.empty()) return "";
  // Must follow the same test as file_name(). An unmapped object with the name "a" ends in
  // skeleton/game_obj/a.skel, a mapped one in skeleton/pet/a.skel.
  const char* folder = is_pet_obj(in_index) ? "pet" : "game_obj";
  return conf::cdnurl() + ::vesk::logic::enums::IMG_BASE_PATH + "skeleton/" + folder + "/" + in_file_name + ".skel";
}

bool game_obj_manager::is_pet_obj(int in_index) const { return pet_index_of(in_index) >= 0; }

bool game_obj_manager::is_obstacle_obj(int in_index) const { return in_index == data::game_obj_enum::INDEX_DRUM; }

bool game_obj_manager::is_primiary_obj(int in_index) const { return in_index == data::game_obj_enum::INDEX_GHOST; }

}  // namespace vesk::obj::game_obj::logic::util
