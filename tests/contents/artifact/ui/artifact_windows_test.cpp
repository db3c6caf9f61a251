// The windows of the artifacts: each kind is made as its own class and names the atlas its window draws from.
#include <gtest/gtest.h>

#include "common_lib/popup/popup_enums.h"
#include "contents/artifact/ui/artifact_home/artifact_home.h"
#include "contents/artifact/ui/artifact_reset_confirm/artifact_reset_confirm.h"
#include "support/popup_kinds.h"

namespace {

using E = ::vesk::common_lib::popup::popup_enums;

TEST(artifact_windows, each_kind_opens_as_its_own_window_and_names_its_atlas) {
  vesk::test::expect_popup_kinds({
      VESK_POPUP_KIND(E::POPUP_ARTIFACT_HOME, ::vesk::contents::artifact::ui::artifact_home::artifact_home,
                      "contents/artifact_home/artifact_home"),
      VESK_POPUP_KIND(E::POPUP_ARTIFACT_RESET_CONFIRM,
                      ::vesk::contents::artifact::ui::artifact_reset_confirm::artifact_reset_confirm,
                      "app:common_popup/common_popup"),
  });
}

}  // namespace
