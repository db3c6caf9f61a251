#pragma once
// The picture stories shown between stages and after some stages of the main dungeon.
// Provided by the story feature; the null stand-in answers as if there were no stories.
#include <cstdint>
#include <optional>
#include <string>

#include "logic/services/service_slot.h"

namespace vesk::logic::services {

// One story of the list as its readers see it: the picture folder under the image base
// folder ("full_img/story/intro/"), the number of pictures in it, the stage after it and
// the stage level whose clear starts it (-1 for none).
struct story_record {
  int index = -1;
  std::string full_img_path;
  int img_count = -1;
  int stage_id = -1;
  int show_stage_lv = -1;
  bool operator==(const story_record&) const = default;
};

class story_service {
 public:
  virtual ~story_service() = default;

  // The story reserved for the story stage; -1 when none.
  virtual int reserved_show_index() = 0;
  virtual void set_reserved_show_index(int) = 0;
  // The stage that story leads to afterwards; -1 for an index without a story record.
  virtual int get_stage_id(int) = 0;
  // The record of a story index; none for an index without a story.
  virtual std::optional<story_record> get_data(int) = 0;
  // True when the story is in the seen set.
  virtual bool is_exist(int) = 0;
  // Records the story as shown (writing the save group when asked); false when it was
  // recorded already.
  virtual bool push_data(int, bool) = 0;
  // Shows the story of the stage (by changing to the story stage) when it exists and
  // has not been seen; in_check_tutorial refuses it while a tutorial runs. True when
  // the story is shown.
  virtual bool check_start(int32_t in_stage, bool in_check_tutorial) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_story_service : public story_service {
 public:
  int reserved_show_index() override { return -1; }
  void set_reserved_show_index(int) override {}
  int get_stage_id(int) override { return -1; }
  std::optional<story_record> get_data(int) override { return std::nullopt; }
  bool is_exist(int) override { return false; }
  bool push_data(int, bool) override { return false; }
  bool check_start(int32_t, bool) override { return false; }
};

VESK_SERVICE_SLOT(story_service, stories, "contents/story/story_installer.h")

}  // namespace vesk::logic::services
