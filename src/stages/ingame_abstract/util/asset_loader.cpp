/*
 * Gathers the skeletons, sprite atlases and particles a battle needs and loads them ahead of use.
 * A load first marks both queues as done, then walks the data tables, and each accepted file marks
 * its own queue as pending. Starting the queues leads to EVENT_COMPLETE_LOAD with the load type,
 * sent once both marks are set again. load_unit and load_skill call each other to follow summoned
 * units and share visited_units_ to stop at repeats. After dispose the queues are gone and loads
 * return false.
 */
#include "stages/ingame_abstract/util/asset_loader.h"

#include <any>

#include "common_lib/file_loader/loader_callback.h"
#include "common_lib/file_loader/particle/particle_loader.h"
#include "common_lib/file_loader/texture_atlas/texture_atlas_loader_queue.h"
#include "common_lib/skeleton_loader/skeleton_factory.h"
#include "common_lib/skeleton_loader/skeleton_loader_queue.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "contents/skill/logic/set_info/skill_set_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/services/pet_party_service.h"
#include "logic/services/registry.h"
#include "obj/animal/logic/info/animal_info_manager.h"
#include "obj/buff/logic/data/buff_data.h"
#include "obj/buff/logic/data/local_data.h"
#include "obj/bullet/logic/bullet_manager.h"
#include "obj/bullet/logic/data/bullet_data.h"
#include "obj/effect/logic/effect_info_manager.h"
#include "obj/effect/logic/info/db/effect_base_info_db.h"
#include "obj/effect/logic/info/particle/effect_base_info_particle.h"
#include "obj/team/team_abstract.h"
#include "obj/team/util/util_team_abstract.h"
#include "obj/unit/data/monster_reserve_data.h"
#include "obj/unit/data/unit_local_data.h"
#include "obj/unit/data/unit_reserve_data.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_monster_data/skill_monster_data.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"
#include "platform/core/trace.h"

namespace vesk::stages::ingame_abstract::util {

namespace {
using obj::unit::unit_enum;
constexpr const char* SKELETON_EXT = ".skel";
constexpr int HERO_SKILL_SLOTS = 4;
constexpr int PVP_SKILL_SET = 3;
constexpr int MONSTER_BIG_KINDS = 4;

std::string image_base() { return conf::cdnurl() + logic::enums::IMG_BASE_PATH; }

void trace_load(const char* in_what, const std::string& in_path) {
  if (conf::is_debug()) platform::trace(asset_loader::TAG, std::string(in_what) + in_path);
}
}  // namespace

// Both queues are reused by later loads until dispose. The listeners capture this, so their
// handles are kept as members and released before the queues go.
asset_loader::asset_loader()
    : skeleton_loader_(std::make_unique<common_lib::skeleton_loader::skeleton_loader_queue>()),
      texture_atlas_loader_(std::make_unique<common_lib::file_loader::texture_atlas::texture_atlas_loader_queue>()) {
  skeleton_handle_ =
      platform::listen(*skeleton_loader_, common_lib::skeleton_loader::skeleton_loader_queue::EVENT_COMPLETE_LOAD,
                       [this](const platform::common_event&) { on_complete_skeleton(); });
  atlas_handle_ = platform::listen(
      *texture_atlas_loader_, common_lib::file_loader::texture_atlas::texture_atlas_loader_queue::EVENT_COMPLETE_LOAD,
      [this](const platform::common_event&) { on_complete_texture_atlas(); });
}

asset_loader::~asset_loader() { dispose(); }

bool asset_loader::push_skeleton_loader(const std::string& in_path, const std::string& in_name) {
  // Only a file the queue accepts clears the flag, so a refused push does not leave the load
  // waiting for a completion that was not asked for.
  if (!skeleton_loader_ || !skeleton_loader_->push_data(in_path, in_name)) return false;
  did_load_skeleton_ = false;
  return true;
}

bool asset_loader::push_texture_atlas_loader(const std::string& in_file, const std::string& in_path,
                                             const std::string& in_ctex_path) {
  if (!texture_atlas_loader_ || !texture_atlas_loader_->push_data(in_file, in_path, in_ctex_path)) return false;
  did_load_texture_atlas_ = false;
  return true;
}

// Returns true when a queue was started, and false when neither had work or the loader is
// disposed. A false result brings no completion event, so the caller must go on by itself.
bool asset_loader::load_basic_asset() {
  if (!skeleton_loader_ || !texture_atlas_loader_) return false;
  load_type_ = LOAD_TYPE_NORMAL;
  // Set to done before anything is gathered: an accepted push turns its flag off, and a queue that
  // gets nothing needs no waiting.
  did_load_skeleton_ = did_load_texture_atlas_ = true;
  visited_units_.clear();

  // Heroine skills of the current set (the PvP set in the PvP stage).
  const int stage_id = static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  auto& sets = contents::skill::logic::set_info::skill_set_info_manager::getInstance();
  const int set = stage_id == common_lib::stage::stage_enum::ID_DUNGEON_PVP ? PVP_SKILL_SET : -1;
  for (int slot = 0; slot < HERO_SKILL_SLOTS; ++slot) load_skill(sets.get_skill_index(set, slot));

  // The party of the current stage; empty slots are -1.
  for (int pet : logic::services::pet_parties().get_party_data_vec(-1))
    if (pet >= 0) load_unit(unit_enum::UNIT_TYPE_PET, pet);

  auto& effects = obj::effect::logic::effect_info_manager::getInstance();
  for (const auto& info : effects.get_db_base_info_vec()) {
    if (!info) continue;
    const std::string path = info->path() + SKELETON_EXT;
    if (push_skeleton_loader(path, info->armature_name())) trace_load("load effect : ", path);
  }

  auto& buffs = obj::buff::logic::data::local_data::getInstance();
  for (int index : buffs.index_vec()) {
    if (index < 0) continue;
    const auto row = buffs.get_data(index);
    // A file name of "-" counts as none. A name such as fire gives skeleton/buff/fire.skel under
    // the image base.
    if (!row || row->filename().empty() || row->filename() == "-") continue;
    const std::string path = image_base() + "skeleton/buff/" + row->filename() + SKELETON_EXT;
    if (push_skeleton_loader(path, row->filename())) trace_load("load buff : ", path);
  }

  // Particles are requested without waiting for them.
  for (const auto& info : effects.get_particle_base_info_vec()) {
    if (!info) continue;
    // Kept without an extension, as the .pex and .png requests below share it.
    const std::string path = info->path() + info->filename();
    if (path.empty()) continue;
    trace_load("load particle : ", path);
    common_lib::file_loader::particle::particle_loader::getInstance().load(
        path + ".pex", path + ".png",
        common_lib::file_loader::make_callback<void(const std::string&,
                                                    const std::shared_ptr<platform::particle_system>&)>(
            [](const std::string&, const std::shared_ptr<platform::particle_system>&) {}));
  }

  // The player's animals; animal 0, which every player owns, never takes the field.
  for (int animal : obj::animal::logic::info::animal_info_manager::getInstance().index_vec())
    if (animal > 0) load_unit(unit_enum::UNIT_TYPE_ANIMAL, animal);
  return check_start_load();
}

bool asset_loader::load_monster_data(const reserve_list* in_list) {
  // An empty or null list returns before the flags and visited units are reset, so a load under
  // way is left as it was.
  if (!in_list || in_list->empty() || !skeleton_loader_ || !texture_atlas_loader_) return false;
  load_type_ = LOAD_TYPE_MONSTER;
  did_load_skeleton_ = did_load_texture_atlas_ = true;
  visited_units_.clear();
  for (const auto& entry : *in_list) {
    if (!entry) continue;
    if (entry->type() == unit_enum::UNIT_TYPE_MONSTER_BIG) {
      // A big monster comes with its object unit of the same index: index 2 loads both types at 2,
      // while -1 or 4 loads nothing.
      if (entry->index() >= 0 && entry->index() < MONSTER_BIG_KINDS) {
        load_unit(unit_enum::UNIT_TYPE_MONSTER_BIG, entry->index());
        load_unit(unit_enum::UNIT_TYPE_MONSTER_BIG_OBJ, entry->index());
      }
      continue;
    }
    load_unit(entry->type(), entry->index());
    // The pointer form of any_cast gives null when the entry holds other extra data or none, and
    // then just the entry's own unit is loaded.
    if (const auto* details = std::any_cast<::vesk::obj::unit::data::monster_reserve_data>(&entry->additional_info()))
      load_unit(details->drooby_change_unit_type(), details->drooby_change_unit_index());
  }
  return check_start_load();
}

// Queues the unit's own model, then follows its base stat to a skill and bullets. If monster 5
// summons 7 and 7 summons 5, the second visit to 5 stops at the insert.
void asset_loader::load_unit(int in_unit_type, int in_index) {
  // A unit is followed once per load: a summoning skill that leads back to a unit being
  // loaded ends here instead of recursing without end.
  if (!visited_units_.insert({in_unit_type, in_index}).second) return;
  auto& units = obj::unit::unit_manager::getInstance();
  const auto* record = units.get_unit_local_data(in_unit_type, in_index);
  if (!record || !record->base_stat()) return;
  const std::string file = units.get_file_name(in_unit_type, in_index, record->armature_name());
  const int model_type = obj::unit::unit_manager::get_model_type(in_unit_type, in_index);
  if (model_type == 0) {
    // An empty file name skips only the model; the skill and bullets below are still followed.
    if (!file.empty()) {
      const std::string path = units.get_file_path(in_unit_type, in_index, file);
      if (push_skeleton_loader(path, file)) trace_load("load unit db : ", path);
    }
  } else if (model_type == 1) {
    if (!file.empty() && push_texture_atlas_loader(file, obj::unit::unit_manager::get_sprite_model_path(in_unit_type),
                                                   obj::unit::unit_manager::get_sprite_model_path_ctex(in_unit_type)))
      trace_load("load unit texture atlas : ", file);
  } else {
    // Other model types end here, so neither their skill nor their bullets are followed.
    return;
  }
  load_skill(record->base_stat()->skill_index());
  auto& bullets = obj::bullet::logic::bullet_manager::getInstance();
  for (const auto& entry : record->base_stat()->bullet_info_vec()) {
    const auto bullet = bullets.get_data(entry.bullet_type());
    if (!bullet || bullet->obj_type() != 1) continue;
    const std::string path = image_base() + "skeleton/bullet/" + bullet->filename() + SKELETON_EXT;
    if (push_skeleton_loader(path, bullet->filename())) trace_load("load bullet : ", path);
  }
}

void asset_loader::load_skill(int in_index) {
  if (in_index < 0) return;
  const auto data = contents::skill::logic::skill_manager::getInstance().get_data(in_index);
  if (!data) return;
  // A summoning skill loads its monster in place of an object skeleton, hence the return.
  // load_unit comes back to this method for that monster's own skill.
  if (data->monster_data()) {
    load_unit(unit_enum::UNIT_TYPE_MONSTER, data->monster_data()->monster_index());
    return;
  }
  if (data->object_type() != 0 || data->obj_filename().empty()) return;
  const std::string path = image_base() + "skeleton/skill/" + data->obj_filename() + SKELETON_EXT;
  if (push_skeleton_loader(path, data->obj_filename())) trace_load("load skill : ", path);
}

// Starts only the queues that took files. EVENT_COMPLETE_LOAD may be sent before this returns, so
// listeners have to be in place before a load is called.
bool asset_loader::check_start_load() {
  // Both flags set: nothing was queued, so no event follows.
  const bool start_skeleton = !did_load_skeleton_;
  const bool start_atlas = !did_load_texture_atlas_;
  // A queue that answers at once (empty, or everything held already) completes inside
  // start_load; the flags above tell what was started.
  if (start_skeleton && skeleton_loader_) skeleton_loader_->start_load();
  if (start_atlas && texture_atlas_loader_) texture_atlas_loader_->start_load();
  // If only skeletons were queued and they complete at once, did_load_skeleton_ is already true
  // again here, yet the copy taken above still gives true.
  return start_skeleton || start_atlas;
}

void asset_loader::on_complete_skeleton() {
  // A set flag means no skeletons are awaited, so a repeated completion does not send the event
  // twice.
  if (did_load_skeleton_) return;
  did_load_skeleton_ = true;
  check_complete();
}

void asset_loader::on_complete_texture_atlas() {
  if (did_load_texture_atlas_) return;
  did_load_texture_atlas_ = true;
  check_complete();
}

void asset_loader::check_complete() {
  // With both queues started, the first to finish finds the other flag still false and sends
  // nothing; the second sends the event. The load type tells listeners which of the two loads is
  // ready.
  if (did_load_skeleton_ && did_load_texture_atlas_) dispatch_event_with(EVENT_COMPLETE_LOAD, load_type_);
}

bool asset_loader::push_db_loaded_data(const std::string& in_path, const std::string& in_armature_name) {
  if (!skeleton_loader_ || in_armature_name.empty()) return false;
  return skeleton_loader_->push_loaded_data({in_path, in_armature_name});
}

// Removes skeleton data that neither team uses, judging each name by its loaded count: above 1 is
// kept, -1 only drops the name, and the rest is removed unless a team still has it. Returns true
// only when skeleton data was removed, so a pass that just drops names gives false.
bool asset_loader::remove_unused_db() {
  auto& units = obj::unit::unit_manager::getInstance();
  if (!skeleton_loader_ || units.unit_db_names_vec().empty()) return false;
  auto& battle = logic::battle::battle_manager::getInstance();
  auto in_use = [&battle](const std::string& in_name) {
    for (const auto& team : {battle.my_team(), battle.enemy_team()})
      if (team && team->util_team() && team->util_team()->is_unit_exist_using_armature_name(in_name)) return true;
    return false;
  };
  bool removed = false;
  std::vector<std::string> forget;
  for (const auto& name : units.unit_db_names_vec()) {
    if (name.empty()) continue;
    const int count = common_lib::skeleton_loader::skeleton_factory::getInstance().get_loaded_count(name);
    if (conf::is_debug()) platform::trace("clear_unused_db", "name : " + name + ", count : " + std::to_string(count));
    if (count > 1) continue;
    if (count == -1) {
      forget.push_back(name);
      continue;
    }
    // A name in use also stays in the unit manager's list, so a later pass looks at it again.
    if (in_use(name)) continue;
    skeleton_loader_->remove_loaded_data(name);
    forget.push_back(name);
    removed = true;
  }
  // Names are dropped after the loop, so the list is not changed while it is being walked.
  units.remove_db_names(&forget);
  return removed;
}

bool asset_loader::dispose() {
  // Released first, so that nothing the queues send while being cleared reaches this object.
  skeleton_handle_.reset();
  atlas_handle_.reset();
  if (skeleton_loader_) {
    skeleton_loader_->clear(true);
    skeleton_loader_.reset();
  }
  if (texture_atlas_loader_) {
    texture_atlas_loader_->clear();
    texture_atlas_loader_.reset();
  }
  did_load_skeleton_ = did_load_texture_atlas_ = false;
  load_type_ = -1;
  visited_units_.clear();
  return true;
}

}  // namespace vesk::stages::ingame_abstract::util
