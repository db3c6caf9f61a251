#pragma once
// What a feature's tests check of its own windows, beside the feature: each kind is made by
// the popup factory as the feature's own class, carries its kind, counts as built and names
// the atlas its window draws from. A feature lists its own kinds in its own tests, so that
// adding a window edits no shared table.
#include <string>
#include <vector>

namespace vesk::ui::popup::gpu {
class popup;
}

namespace vesk::test {

struct popup_kind_row {
  unsigned kind;
  const char* name;  // the class, for the failure message
  bool (*is)(const ui::popup::gpu::popup* in_window);
  // The kind's own atlas: its folder and file under "images/" ("contents/shop/shop"), after
  // "app:" when it comes from the application's own images rather than the downloaded
  // content; "" for a window without an atlas of its own.
  const char* atlas;
};

// The atlas of a kind's descriptor, written as a row writes it.
std::string atlas_of(unsigned in_kind);

// One row: KIND made as CLASS, drawing from ATLAS.
#define VESK_POPUP_KIND(KIND, CLASS, ATLAS)                                                                          \
  ::vesk::test::popup_kind_row {                                                                                     \
    static_cast<unsigned>(KIND), #CLASS,                                                                             \
        [](const ::vesk::ui::popup::gpu::popup* in_w) { return dynamic_cast<const CLASS*>(in_w) != nullptr; }, ATLAS \
  }

// Checks every row (GoogleTest failures), on a fake clock and a fresh process, which it
// puts back to its start afterwards.
void expect_popup_kinds(const std::vector<popup_kind_row>& in_rows);

}  // namespace vesk::test
