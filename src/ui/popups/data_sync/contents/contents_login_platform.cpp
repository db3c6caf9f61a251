/*
 * Fills the closing page with three texts worded for the current platform, a back arrow and a
 * confirm button that ends the wizard.
 */
#include "ui/popups/data_sync/contents/contents_login_platform.h"

#include "logic/enums.h"
#include "logic/lang/lang_manager.h"
#include "ui/popups/data_sync/contents/contents_enum.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::ui::popups::data_sync::contents {

contents_login_platform::contents_login_platform() : contents_abstract(contents_enum::TYPE_LOGIN_PLATFORM) {}

void contents_login_platform::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  contents_abstract::init(in_atlas);
  init_btn_back(in_atlas);
  // One flag picks both names, so the account service and the system named in the texts match each
  // other.
  const bool ios = logic::enums::is_ios();
  const std::string platform_name = ios ? "Game Center" : "구글 플레이 서비스";
  const std::string system_name = ios ? "iOS" : "안드로이드";
  using logic::lang::lang_manager;
  // fill puts the list's entries into the numbered places: on iOS this line reads "Game Center
  // 동기화". The numbers count within each call, so the platform name is {1} in the next text and {0}
  // in the last.
  add_text(56, 34, lang_manager::fill("{0} 동기화", {platform_name}));
  add_text(92, 60,
           lang_manager::fill("여러 {0} 기기에서 게임을 즐기고 싶으면 이 기기에서 {1} 계정으로 로그인하세요.",
                              {system_name, platform_name}),
           "left");
  add_text(156, 60,
           lang_manager::fill(
               "그 후, 다른 기기에서 동일한 {0} 계정으로 로그인하세요. 진행중인 게임 정보가 자동으로 동기화됩니다.",
               {platform_name}),
           "left");
  // The confirm button closes the wizard (a negative page type asks for no page).
  init_main_btn(in_atlas, "btn_yes", "확인", 230, -1);
}

void contents_login_platform::onClickBack() { dispatch_show(contents_enum::TYPE_NEW_DEVICE_TYPE_SELECT); }

}  // namespace vesk::ui::popups::data_sync::contents
