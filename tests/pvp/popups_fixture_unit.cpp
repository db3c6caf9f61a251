// The popup tests' fixture, compiled into this program too, for the arena's popups.
#include "popups/popups_fixture.cpp"  // NOLINT(bugprone-suspicious-include)
