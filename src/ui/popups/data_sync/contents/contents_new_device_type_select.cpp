/*
 * Fills the middle page, which links both ways: the main button leads to the login page, the back
 * arrow to the opening page.
 */
#include "ui/popups/data_sync/contents/contents_new_device_type_select.h"

#include "logic/enums.h"
#include "logic/lang/lang_manager.h"
#include "ui/popups/data_sync/contents/contents_enum.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::ui::popups::data_sync::contents {

contents_new_device_type_select::contents_new_device_type_select()
    : contents_abstract(contents_enum::TYPE_NEW_DEVICE_TYPE_SELECT) {}

void contents_new_device_type_select::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  contents_abstract::init(in_atlas);
  init_btn_back(in_atlas);
  add_text(70, 70, "연동하고자 하는 기기의\n유형을 선택하세요.");
  // The caption follows the platform this device runs on, not a choice by the player. Both
  // captions lead to the same page, which tests the platform again for its own wording.
  init_main_btn(in_atlas, "btn_big",
                logic::enums::is_ios() ? "iPhone, iPad 혹은 iPod\n연동하기" : "안드로이드 폰 연동하기", 170,
                contents_enum::TYPE_LOGIN_PLATFORM);
}

void contents_new_device_type_select::onClickBack() { dispatch_show(contents_enum::TYPE_CURRENT_DEVICE_TYPE_SELECT); }

}  // namespace vesk::ui::popups::data_sync::contents
