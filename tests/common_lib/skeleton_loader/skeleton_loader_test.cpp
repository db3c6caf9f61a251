/*
 * Checks how skeleton packages become armatures and how long their data is kept. A package is
 * handed to the factory as bytes, requests made during the parse wait for it, and pump() lets the
 * work finish and the callbacks run. Each request adds to a count per name, and releasing lowers
 * it until the data goes or force drops it at once. Damaged packages and failing builds must still
 * answer every waiter. The queue is tested on top of the factory, with files that are present,
 * already loaded or missing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/skeleton_loader/skeleton_factory.h"
#include "common_lib/skeleton_loader/skeleton_loader_queue.h"
#include "conf.h"
#include "logic/log/log.h"
#include "platform/core/trace.h"
#include "platform/display/skeleton/armature.h"
#include "platform/display/skeleton/skpk_format.h"
#include "support/resource_fixture.h"

namespace vesk::common_lib::skeleton_loader {
namespace {

using arm_ptr = std::shared_ptr<platform::armature>;

// Builds the smallest package these tests need: one armature with a single bone and a one-second
// animation. The armature name is independent of the name a test loads the package under, which
// lets a test make the two disagree.
std::vector<uint8_t> package_of(const std::string& in_armature) {
  platform::skeleton_package p;
  platform::skeleton_armature_data a;
  a.name = in_armature;
  a.bones.push_back({"root", -1, {}});
  platform::skeleton_animation_data anim;
  anim.name = "idle";
  anim.duration = 1;
  a.animations.push_back(anim);
  p.armatures.push_back(a);
  return platform::skpk_format::write(p);
}

class skeleton_test : public test::resource_test {
 protected:
  skeleton_factory& factory() { return skeleton_factory::getInstance(); }
  // Every call makes a separate callback object, and the factory tells waiters apart by it: two
  // recorders on one vector are two waiters. The vector is held by reference and must outlive the
  // last pump().
  armature_callback recorder(std::vector<arm_ptr>& out) {
    return file_loader::make_callback<void(const arm_ptr&)>([&out](const arm_ptr& a) { out.push_back(a); });
  }
};

// The first request starts the parse, the later ones join it, and nobody is answered before
// pump().
TEST_F(skeleton_test, requests_during_a_parse_share_it_and_are_counted) {
  std::vector<arm_ptr> got;
  auto cb1 = recorder(got);
  auto cb2 = recorder(got);
  auto bytes = package_of("hero");
  EXPECT_TRUE(factory().load_data_using_byte_array("hero", bytes, cb1));
  // The factory takes the contents of the vector, so a caller who wants to load again has to build
  // the bytes anew.
  EXPECT_TRUE(bytes.empty());
  EXPECT_TRUE(factory().check_preloading("hero", cb2));
  EXPECT_TRUE(factory().check_preloading("hero", cb2));  // the same waiter once
  EXPECT_EQ(factory().ready_count(), 1u);
  pump();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_TRUE(got[0] && got[1]);
  // The parsed data is shared, but each waiter gets an armature of its own.
  EXPECT_NE(got[0], got[1]);
  EXPECT_FALSE(got[0]->is_playing());
  EXPECT_FALSE(got[0]->is_placeholder());
  // One for the loader and one for cb2, whose second request added nothing.
  EXPECT_EQ(factory().get_loaded_count("hero"), 2);
  // Without a callback there is nobody to answer, but the request still counts as a holder: 2
  // becomes 3.
  EXPECT_TRUE(factory().check_preloading("hero", nullptr));
  EXPECT_EQ(factory().get_loaded_count("hero"), 3);
  // An empty name and a name that was never loaded are both refused, so the caller knows it has to
  // load the data itself.
  EXPECT_FALSE(factory().check_preloading("", cb1));
  EXPECT_FALSE(factory().check_preloading("nobody", cb1));
}

// One load and two requests make a count of 3. A plain release takes it to 2 and returns false
// because the data stays; a forced one drops the data whatever the count is.
TEST_F(skeleton_test, release_follows_the_count) {
  auto bytes = package_of("pet");
  factory().load_data_using_byte_array("pet", bytes, nullptr);
  pump();
  factory().check_preloading("pet", nullptr);
  factory().check_preloading("pet", nullptr);
  ASSERT_EQ(factory().get_loaded_count("pet"), 3);
  EXPECT_FALSE(factory().remove_data("pet", "pet"));
  EXPECT_EQ(factory().get_loaded_count("pet"), 2);
  EXPECT_TRUE(factory().remove_data("pet", "pet", true));
  // The count of an unknown name is -1, not 0.
  EXPECT_EQ(factory().get_loaded_count("pet"), -1);
  EXPECT_FALSE(factory().has_skeleton_data("pet"));
  // A name that was never loaded is reported as gone, while an empty name is refused.
  EXPECT_TRUE(factory().remove_data("never", "never"));
  EXPECT_FALSE(factory().remove_data("", "x"));
}

// A package that cannot be parsed must not leave callers waiting: the loader and the waiter both
// get a placeholder, not null.
TEST_F(skeleton_test, a_damaged_package_answers_everyone_with_placeholders) {
  std::vector<arm_ptr> got;
  auto cb1 = recorder(got);
  auto cb2 = recorder(got);
  std::vector<uint8_t> junk = {1, 2, 3};
  factory().load_data_using_byte_array("boss", junk, cb1);
  factory().check_preloading("boss", cb2);
  pump();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_TRUE(got[0] && got[0]->is_placeholder());
  EXPECT_TRUE(got[1] && got[1]->is_placeholder());
}

TEST_F(skeleton_test, a_failing_build_answers_null_once_then_placeholders) {
  // The package holds another armature than its name, so every build fails.
  std::vector<arm_ptr> got;
  auto cb = recorder(got);
  auto waiter = recorder(got);
  // The armature inside is "someone_else" but the package is loaded as "mob", so the parse
  // succeeds and the lookup by name does not.
  auto bytes = package_of("someone_else");
  factory().load_data_using_byte_array("mob", bytes, cb);
  factory().check_preloading("mob", waiter);
  pump();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], nullptr);  // the holder may reload once
  ASSERT_TRUE(got[1]);
  EXPECT_TRUE(got[1]->is_placeholder());  // waiters are never left without an answer
  // The holder's reload: release with force, load again with force.
  factory().remove_data("mob", "mob", true);
  // The first load emptied the vector, so it has to be filled again.
  bytes = package_of("someone_else");
  // This is the second attempt, so the holder now gets a placeholder where the first answer was
  // null, and a holder that reloads on null stops here.
  factory().load_data_using_byte_array("mob", bytes, cb, true);
  pump();
  // got still holds the two answers from before the reload, so the new one is at index 2.
  ASSERT_EQ(got.size(), 3u);
  ASSERT_TRUE(got[2]);
  EXPECT_TRUE(got[2]->is_placeholder());
}

// Three entries take three paths: hero is read from a file, pet is already in the factory, and mob
// has no file. One missing file must not stop the queue or its completion event.
TEST_F(skeleton_test, queue_loads_in_order_goes_past_missing_files_and_releases_on_clear) {
  put("images/skeleton/hero/hero.skpk",
      std::string(reinterpret_cast<const char*>(package_of("hero").data()), package_of("hero").size()));
  // Loaded outside the queue first, so that the queue finds the data present and only adds a
  // holder.
  auto early = package_of("pet");
  factory().load_data_using_byte_array("pet", early, nullptr);
  pump();
  // The debug rows' traces, where a missing file is one line that says so.
  ASSERT_TRUE(conf::select_mode(conf::MODE_LOCAL));
  std::vector<std::string> traces;
  platform::set_trace_sink([&traces](const std::string& in_line) { traces.push_back(in_line); });
  logic::log::log::getInstance().set_print_sink([&traces](const std::string& in_line) { traces.push_back(in_line); });
  skeleton_loader_queue queue;
  int events = 0;
  auto h = platform::listen(queue, "event_complete_load", [&](const platform::common_event&) { ++events; });
  EXPECT_TRUE(queue.push_data(content() + "images/skeleton/hero/hero.skpk", "hero"));
  EXPECT_TRUE(queue.push_data(content() + "images/skeleton/pet/pet.skpk", "pet"));
  EXPECT_TRUE(queue.push_data(content() + "images/skeleton/mob/mob.skpk", "mob"));
  // Refused because the name is queued already; the different path makes no difference.
  EXPECT_FALSE(queue.push_data(content() + "x.skpk", "hero"));
  EXPECT_TRUE(queue.start_load());
  pump(20);
  EXPECT_EQ(events, 1);
  // All three names are kept, the missing one included, so it is released along with the others.
  EXPECT_EQ(queue.kept(), 3u);
  // One holder from the early load and one from the queue.
  EXPECT_EQ(factory().get_loaded_count("pet"), 2);
  EXPECT_TRUE(factory().is_loaded("mob"));  // missing file: placeholder data
  // Both sinks write into the local vector, so they are detached before it goes out of scope.
  platform::set_trace_sink(nullptr);
  logic::log::log::getInstance().set_print_sink(nullptr);
  const std::string mob_file = content() + "images/skeleton/mob/mob.skpk";
  std::vector<std::string> missing;
  for (const auto& line : traces) {
    // A missing file must be reported as missing, not passed on to the parser and reported as
    // damaged.
    EXPECT_EQ(line.find("parse error"), std::string::npos) << line;
    EXPECT_EQ(line.find("loaderCompleteHandler error"), std::string::npos) << line;
    if (line.find("] missing ") != std::string::npos) missing.push_back(line);
  }
  EXPECT_EQ(missing, std::vector<std::string>{"[asset] missing skeleton: " + mob_file});
  EXPECT_FALSE(queue.push_data(content() + "x.skpk", "pet"));  // kept
  EXPECT_TRUE(queue.clear(true));
  // Clearing with true forces the release: pet goes from 2 straight to -1, although its early
  // holder never released it.
  EXPECT_EQ(factory().get_loaded_count("pet"), -1);
  EXPECT_FALSE(factory().is_loaded("hero"));
  // A cleared queue has nothing left to start, to add to or to remove.
  EXPECT_FALSE(queue.start_load());
  EXPECT_FALSE(queue.push_loaded_data({"p", "x"}));
  EXPECT_FALSE(queue.remove_loaded_data("hero"));

  skeleton_loader_queue empty;
  int empty_events = 0;
  auto h2 = platform::listen(empty, "event_complete_load", [&](const platform::common_event&) { ++empty_events; });
  // An empty queue returns false but still sends the completion event, so code that waits for the
  // event goes on.
  EXPECT_FALSE(empty.start_load());
  EXPECT_EQ(empty_events, 1);
}

}  // namespace
}  // namespace vesk::common_lib::skeleton_loader
