#pragma once
// The picture stories shown between stages and after some stages of the main dungeon.
// Provided by the story feature; the base answers as if there were no stories.
// TODO: story_manager and story_data_manager of the story feature install the real
// service (the story records, the reserved index and the "story_data" save group).
#include <cstdint>

namespace vesk::logic::services {

class story_service {
 public:
  virtual ~story_service() = default;

  // The story reserved for the story stage; -1 when none.
  virtual int reserved_show_index() { return -1; }
  virtual void set_reserved_show_index(int) {}
  // The stage that story leads to afterwards; -1 for an index without a story record.
  virtual int get_stage_id(int) { return -1; }
  // Records the story as shown (writing the save group when asked); false when it was
  // recorded already.
  virtual bool push_data(int, bool) { return false; }
  // Shows the story of the stage (by changing to the story stage) when it exists and
  // has not been seen, in_tuto_test turning the feature's tutorial test on. True when
  // the story is shown.
  virtual bool check_start(int32_t in_stage, bool in_tuto_test) {
    (void)in_stage;
    (void)in_tuto_test;
    return false;
  }
};

}  // namespace vesk::logic::services
