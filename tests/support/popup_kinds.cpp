/*
 * Builds a window for each given row through the popup factory and compares its class, type, built
 * flag and atlas text with the row, between two process resets.
 */
#include "support/popup_kinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/enums.h"
#include "platform/core/clock.h"
#include "support/harness.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_factory.h"

namespace vesk::test {

std::string atlas_of(unsigned in_kind) {
  const auto* info = ui::popup::gpu::popup_factory::get_info(in_kind);
  if (!info || info->atlas_file.empty()) return "";
  // Folder and file are joined without a separator, so the folder carries its own slash:
  // "contents/shop/" and "shop" give "contents/shop/shop".
  return std::string(info->atlas_use_base_url ? "app:" : "") + std::string(info->atlas_folder) +
         std::string(info->atlas_file);
}

void expect_popup_kinds(const std::vector<popup_kind_row>& in_rows) {
  auto clock = platform::install_fake_clock();
  reset_all();
  logic::enums::set_screen_metrics(1360, 768, 768, 60);
  auto& factory = ui::popup::gpu::popup_factory::getInstance();
  for (const auto& row : in_rows) {
    SCOPED_TRACE(row.name);
    auto window = factory.make_popup(row.kind);
    // A missing window ends the whole check, since the lines below dereference it; a failed EXPECT
    // lets the later rows run.
    ASSERT_TRUE(window) << "kind " << row.kind << " makes no window";
    EXPECT_TRUE(row.is(window.get())) << "kind " << row.kind << " is not made as " << row.name;
    EXPECT_EQ(window->type(), static_cast<int>(row.kind));
    EXPECT_TRUE(factory.is_built(row.kind)) << row.kind;
    EXPECT_EQ(atlas_of(row.kind), row.atlas) << "kind " << row.kind;
  }
  reset_all();
}

}  // namespace vesk::test
