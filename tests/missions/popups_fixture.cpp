// The popup tests' fixture (tests/popups) built into this binary too, so that the mission
// window and toasts are driven exactly like the other popups.
#include "popups/popups_fixture.cpp"  // NOLINT(bugprone-suspicious-include)
