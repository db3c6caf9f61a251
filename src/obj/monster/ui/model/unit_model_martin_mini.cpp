/*
 * Ends "run ready" here, so the base model's handling of a finished animation does not run.
 */
#include "obj/monster/ui/model/unit_model_martin_mini.h"

namespace vesk::obj::monster::ui::model {

bool unit_model_martin_mini::ani_complete(const std::string& in_name) {
  if (in_name == ANI_NAME_RUN_READY) return true;  // holds its pose
  return unit_model_db::ani_complete(in_name);
}

}  // namespace vesk::obj::monster::ui::model
