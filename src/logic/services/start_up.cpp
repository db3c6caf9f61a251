/*
 * Keeps one map per phase from owner name to step, so that the maps' sorted keys give the running
 * order. Joining stores a step, and both run overloads look the phase's map up and call what it
 * holds. Wiring steps are called while joining, so neither overload calls them.
 */
#include "logic/services/start_up.h"

#include <map>
#include <string>
#include <vector>

namespace vesk::logic::services {

namespace {

// Made on first use, so that a source whose constants initialise before this one's still
// finds the list.
std::map<std::string, start_up_list::step>& steps_of(start_up_phase in_phase) {
  static std::map<std::string, start_up_list::step> wiring;
  static std::map<std::string, start_up_list::step> providers;
  static std::map<std::string, start_up_list::step> features;
  switch (in_phase) {
    case start_up_phase::wiring:
      return wiring;
    case start_up_phase::providers:
      return providers;
    case start_up_phase::features:
      break;
  }
  return features;
}

}  // namespace

bool start_up_list::join(start_up_phase in_phase, const char* in_owner, step in_step) {
  steps_of(in_phase)[in_owner] = in_step;
  // Joining again under the same owner runs the new wiring step as well; what the replaced one did
  // stays done.
  if (in_phase == start_up_phase::wiring && in_step) in_step();
  return true;
}

void start_up_list::run(start_up_phase in_phase) {
  if (in_phase == start_up_phase::wiring) return;
  // A copy: a step may join another owner.
  const auto steps = steps_of(in_phase);
  // A step that joins this phase during the loop waits for the next run.
  for (const auto& [owner, run] : steps)
    if (run) run();
}

bool start_up_list::run(start_up_phase in_phase, const std::string& in_owner) {
  const auto& steps = steps_of(in_phase);
  const auto found = steps.find(in_owner);
  // A null step counts as not joined here, though owners still lists its name.
  if (found == steps.end() || !found->second) return false;
  if (in_phase != start_up_phase::wiring) found->second();
  return true;
}

std::vector<std::string> start_up_list::owners(start_up_phase in_phase) {
  std::vector<std::string> out;
  for (const auto& [owner, run] : steps_of(in_phase)) out.push_back(owner);
  return out;
}

}  // namespace vesk::logic::services
