#pragma once
// The built-in list of the 21 picture stories and the index of the story reserved for
// the story stage (not saved). Process-wide singleton.
#include <cstdint>
#include <vector>

#include "contents/story/logic/story_data.h"

namespace vesk::contents::story::logic {

class story_manager {
 public:
  static story_manager& getInstance();

  // Null for an index without a record.
  const story_data* get_data(int in_index) const;
  // The story started by clearing a stage; null below 1 or when none is.
  const story_data* get_data_using_stage_lv(int32_t in_stage_lv) const;
  // -1 for an index without a record.
  int get_stage_id(int in_index) const;
  // Reserves the stage's unseen story and changes to the story stage (true); false under
  // the balancing switches, while a tutorial runs (when asked to look), or when the
  // stage has no unseen story.
  bool check_start(int32_t in_stage_lv, bool in_check_tutorial);
  const std::vector<story_data>& item_vec() const { return items_; }
  int reserved_show_index() const { return reserved_show_index_; }
  void set_reserved_show_index(int in_v) { reserved_show_index_ = in_v; }

 private:
  story_manager();
  std::vector<story_data> items_;
  int reserved_show_index_ = -1;
};

}  // namespace vesk::contents::story::logic
