#pragma once
// The story pictures shown after some stages of the main dungeon. Provided by the story
// feature; the base answers as if no story were due.
// TODO: the story feature installs its real service in the registry once it is built.
#include <cstdint>

namespace vesk::logic::services {

class story_service {
 public:
  virtual ~story_service() = default;

  // Shows the story of the stage (by changing to the story stage) when it exists and
  // has not been seen, in_tuto_test turning the feature's tutorial test on. True when
  // the story is shown.
  // TODO: story_manager.check_start of the story feature.
  virtual bool check_start(int32_t in_stage, bool in_tuto_test) {
    (void)in_stage;
    (void)in_tuto_test;
    return false;
  }
};

}  // namespace vesk::logic::services
