/*
 * Records six steps, a timed opening, a startle and two find-and-talk pairs, and leaves the notice
 * to the closing work, which also runs after a skip.
 */
#include <cstdint>

#include "logic/lang/lang_enum.h"
#include "logic/notice/notice_manager.h"
#include "tutorial/logic/type/story/story_scenes.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::story {

namespace {

constexpr const char* CRYSTAL_NOTICE = "마계로 향하는 차원의 수정이 소환되었습니다.";
constexpr std::uint32_t CRYSTAL_NOTICE_COLOR = 0xFF0000;

}  // namespace

using vesk::logic::lang::lang_enum;

void story_scene::dragon_clear() {
  opening(1000);
  // A shake of 0 seconds leaves just the surprise bubbles, held for 1000 ms.
  quake(0, true, 1000);
  // The pet indices are copied into the steps here, while the scene is being constructed.
  say(pet1_index_, lang_enum::STORY_DRAGON_CLEAR_1, SIDE_LEFT);
  say(pet2_index_, lang_enum::STORY_DRAGON_CLEAR_2, SIDE_RIGHT);
  at_end([] {
    // The lobby keeps its interface hidden while the crystal is offered.
    request(tutorial_enum::STATE_HIDE_UI);
    vesk::logic::notice::notice_manager::getInstance().show_notice(CRYSTAL_NOTICE, true, CRYSTAL_NOTICE_COLOR);
  });
}

}  // namespace vesk::tutorial::logic::type::story
