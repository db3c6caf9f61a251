#pragma once
// The onlooker's one remark inside the trial dungeon, at the start of an act of a level-1
// run: 1.5 s without a mask, then the line until a touch. It is never recorded, so it
// plays at every such act, also after a skip.
#include <cstdint>
#include <string>

#include "tutorial/logic/type/story/type_story.h"

namespace vesk::tutorial::logic::type::story {

class type_onlooker_remark : public type_story {
 public:
  int STEP_START = -1;
  int STEP_TALK_ONLOOKER = -1;
  int STEP_END = -1;

  bool set_step(int in_step, const std::any& in_data) override;
  bool end(bool in_is_skip) override;
  std::string name() const override { return name_; }

 protected:
  type_onlooker_remark(int in_type, ui::tutorial* in_tutorial, const std::uint32_t* in_text_key, std::string in_name);
  bool set_index() override;
  // Records nothing: the scene plays again at every such act.
  bool push_data() override { return false; }

 private:
  const std::uint32_t* text_key_;
  std::string name_;
};

}  // namespace vesk::tutorial::logic::type::story
