#pragma once
// TODO: stand-in for the story talk stage: an empty stage that arrives and leaves; its
// scenes, brain and contents are not built yet. Until they exist it hands over to the
// world lobby 10 ms after it arrives.
#include "sound/sound_enum.h"
#include "stages/stage_stand_in.h"

namespace vesk::stages::story_talk {

class stage_story_talk : public stage_stand_in {
 public:
  static std::shared_ptr<stage_story_talk> create() { return platform::make_node<stage_story_talk>(); }

 protected:
  stage_story_talk()
      : stage_stand_in("stage_story_talk", 3, sound::sound_enum::BGM_INGAME_BOSS,
                       sound::sound_enum::BGM_VOLUMN_INGAME) {}
  void on_arrive() override;

 private:
  std::shared_ptr<logic::util::timeout_obj> next_;
};

}  // namespace vesk::stages::story_talk
