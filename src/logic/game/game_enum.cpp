/*
 * Answers platform questions through enums::is_ios(), with Android standing for whatever is not
 * iOS, and joins the loading picture's path.
 */
#include "logic/game/game_enum.h"

#include "conf.h"
#include "logic/enums.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"

namespace vesk::logic::game {

std::string game_enum::loading_img_path() { return conf::baseurl() + enums::IMG_BASE_PATH + "loading.jpg"; }

int game_enum::platform_type() { return enums::is_ios() ? PLATFORM_TYPE_IOS : PLATFORM_TYPE_ANDROID; }

std::string game_enum::str_platform() {
  // The local hides the namespace of the same name, yet lang::lang_enum still resolves, because
  // lookup before :: skips variables.
  auto& lang = lang::lang_manager::getInstance();
  return lang.get_text(enums::is_ios() ? lang::lang_enum::GAME_CENTER : lang::lang_enum::GOOGLE_PLAY);
}

}  // namespace vesk::logic::game
