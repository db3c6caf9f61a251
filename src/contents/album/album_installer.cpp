/*
 * Hands the popup factory the album class under POPUP_ALBUM, so the window can be made from its
 * kind without the factory naming the class.
 */
#include "contents/album/album_installer.h"

#include "common_lib/popup/popup_enums.h"
#include "contents/album/ui/album.h"
#include "logic/services/start_up.h"
#include "ui/popup/gpu/popup_factory.h"

namespace vesk::contents::album {

void album_installer::install() {
  vesk::ui::popup::gpu::popup_factory::getInstance().add_kind<ui::album>(common_lib::popup::popup_enums::POPUP_ALBUM);
}

VESK_START_UP(features, album, &album_installer::install)

}  // namespace vesk::contents::album
