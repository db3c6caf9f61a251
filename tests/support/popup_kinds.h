#pragma once
// What a feature's tests check of the windows its installer adds (add_kind): after a
// process reset, which joins every feature's windows as at start-up, each kind of the
// feature is made by the popup factory as the feature's own class, carries its kind and
// counts as built. A feature lists its own kinds in its own tests, so that adding a window
// edits no shared table.
#include <vector>

namespace vesk::ui::popup::gpu {
class popup;
}

namespace vesk::test {

struct popup_kind_row {
  unsigned kind;
  const char* name;  // the class, for the failure message
  bool (*is)(const ui::popup::gpu::popup* in_window);
};

// One row: KIND made as CLASS.
#define VESK_POPUP_KIND(KIND, CLASS)                                                                          \
  ::vesk::test::popup_kind_row {                                                                              \
    static_cast<unsigned>(KIND), #CLASS,                                                                      \
        [](const ::vesk::ui::popup::gpu::popup* in_w) { return dynamic_cast<const CLASS*>(in_w) != nullptr; } \
  }

// Checks every row (GoogleTest failures), on a fake clock and a fresh process, which it
// puts back to its start afterwards.
void expect_popup_kinds(const std::vector<popup_kind_row>& in_rows);

}  // namespace vesk::test
