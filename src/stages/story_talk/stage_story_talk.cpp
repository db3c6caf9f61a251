#include "stages/story_talk/stage_story_talk.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/util/timeout_obj.h"

namespace vesk::stages::story_talk {

void stage_story_talk::on_arrive() {
  if (!next_) next_ = std::make_shared<logic::util::timeout_obj>();
  next_->set_timeout(
      [] { common_lib::stage::stage_manager::getInstance().change_stage(common_lib::stage::stage_enum::ID_WORLD); },
      10);
}

}  // namespace vesk::stages::story_talk
