/*
 * Hands an act dungeon's fixed settings to the shared dungeon stage and turns the stage's build
 * hooks towards the kind, which supplies the UI layer and decides about the front decoration.
 */
#include "stages/ingame_abstract/act_dungeon/stage_act_dungeon_abstract.h"

#include "stages/ingame_abstract/act_dungeon/scene/act_ui_scene_abstract.h"

namespace vesk::stages::ingame_abstract::act_dungeon {

// The atlas name and folder are kept as bare pointers, not copies, so they must outlive the stage,
// as string literals do.
stage_act_dungeon_abstract::stage_act_dungeon_abstract(const char* in_name, const char* in_atlas,
                                                       const char* in_atlas_folder, const act_dungeon_info& in_info)
    : stage_dungeon_abstract(in_name,
                             {.land_time_factor = 1,
                              .layers = {.bg = true, .bg_deco = true, .bg_effect = true, .field = true, .deco = true}}),
      atlas_name_(in_atlas),
      atlas_folder_(in_atlas_folder),
      info_(in_info) {}

stage_act_dungeon_abstract::~stage_act_dungeon_abstract() = default;

scene::act_ui_scene_abstract* stage_act_dungeon_abstract::act_ui_scene() const {
  return ui_layer_as<scene::act_ui_scene_abstract>();
}

bool stage_act_dungeon_abstract::init_atlas() {
  load_dungeon_atlas(atlas_name_, atlas_folder_);
  return stage_dungeon_abstract::init_atlas();
}

std::shared_ptr<ingame_abstract::scene::ui_scene_abstract> stage_act_dungeon_abstract::make_ui_layer() {
  return make_ui_scene();
}

void stage_act_dungeon_abstract::init_layer(layer in_place) {
  // Only deco is conditional, and the question is asked at build time, not in the constructor.
  if (in_place != layer::deco || builds_deco_scene()) stage_dungeon_abstract::init_layer(in_place);
}

}  // namespace vesk::stages::ingame_abstract::act_dungeon
