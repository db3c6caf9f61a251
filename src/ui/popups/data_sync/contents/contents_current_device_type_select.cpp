/*
 * Fills the opening page with an explanation, a heading and one button. It adds no back arrow,
 * since no page comes before it.
 */
#include "ui/popups/data_sync/contents/contents_current_device_type_select.h"

#include "logic/enums.h"
#include "logic/lang/lang_manager.h"
#include "ui/popups/data_sync/contents/contents_enum.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::ui::popups::data_sync::contents {

contents_current_device_type_select::contents_current_device_type_select()
    : contents_abstract(contents_enum::TYPE_CURRENT_DEVICE_TYPE_SELECT) {}

void contents_current_device_type_select::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  contents_abstract::init(in_atlas);
  add_text(60, 90,
           "두개의 기기에서 게임을 즐기고 싶거나 기존의 계정을 새로운 기기로 옮기고자 하는 경우, 이곳에서 진행할 수 "
           "있습니다.",
           "left");
  add_text(160, 34, "시작할 기기");
  // The type numbers are not the page order: the wizard goes from 3 to 6 and then to 5.
  init_main_btn(in_atlas, "btn_big", "사용하던 기기입니다", 210, contents_enum::TYPE_NEW_DEVICE_TYPE_SELECT);
}

}  // namespace vesk::ui::popups::data_sync::contents
