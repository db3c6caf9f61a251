#pragma once
// The dragon-clear scene (tutorial 9), in the lobby on the return from the first cleared
// dragon hunt: the party is startled, two pets talk, and a notice tells that the crystal
// has been summoned; the lobby stays without its interface, the crystal the way on.
#include <cstdint>

#include "tutorial/logic/type/story/type_story.h"

namespace vesk::tutorial::logic::type::story {

class type_dragon_clear : public type_story {
 public:
  static constexpr const char* CRYSTAL_NOTICE = "마계로 향하는 차원의 수정이 소환되었습니다.";
  static constexpr std::uint32_t CRYSTAL_NOTICE_COLOR = 0xFF0000;
  int STEP_START = -1;
  int STEP_SURPRISE = -1;
  int STEP_FIND_PET1_1 = -1;
  int STEP_TALK_PET1_1 = -1;
  int STEP_FIND_PET2_1 = -1;
  int STEP_TALK_PET2_1 = -1;
  int STEP_END = -1;

  explicit type_dragon_clear(ui::tutorial* in_tutorial);

  bool set_step(int in_step, const std::any& in_data) override;
  bool end(bool in_is_skip) override;
  std::string name() const override { return "dragon_crystal"; }

 protected:
  bool set_index() override;
};

}  // namespace vesk::tutorial::logic::type::story
