// The kind bases: step numbering, what ending and the idle skip record per kind, the
// message tool's refusal, and the story scenes' speakers and closing request; every
// tutorial id the enum declares makes its kind after the real installers ran.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "obj/pet/logic/pet_manager.h"
#include "platform/display/image.h"
#include "support/tutorial_fixture.h"
#include "tutorial/logic/type/type_factory.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/ui/gpu_mask.h"
#include "tutorial/ui/tool/msg/msg_abstract.h"
#include "tutorial/ui/tutorial.h"

namespace vesk::tutorial_test {
namespace {

using tutorial::tutorial_data_manager;
using tutorial::tutorial_enum;
using tutorial::tutorial_manager;

// A kind written in the step-script form.
class three_steps : public tutorial::logic::type::type_abstract {
 public:
  // The step ids hold -1 until set_index hands their addresses to number_steps, which numbers them
  // in list order: START 0, A 1, END 2.
  int STEP_START = -1;
  int STEP_A = -1;
  int STEP_END = -1;
  three_steps(int in_id, tutorial::ui::tutorial* in_overlay) : type_abstract(in_id, in_overlay, true, false) {
    // The numbering has to run in this constructor's body: while the base is being built this
    // override cannot be reached, and the -1 initialisers, which run after the base, would
    // overwrite numbers written earlier.
    set_index();
  }
  // Accepts the start and the middle step only; STEP_END has no work of its own, since reaching it
  // is what ends the run.
  bool set_step(int in_step, const std::any&) override { return in_step == STEP_START || in_step == STEP_A; }
  std::string name() const override { return "three_steps"; }

 protected:
  bool set_index() override { return number_steps({&STEP_START, &STEP_A, &STEP_END}); }
};

class kinds : public tutorial_fixture {};

TEST_F(kinds, the_advance_after_the_last_numbered_step_ends_the_run) {
  three_steps probe(2, nullptr);
  EXPECT_EQ(probe.STEP_A, 1);
  EXPECT_EQ(probe.step_end(), 2);
  // Puts the script under id 2 in the shared factory, so that start(2) below plays it through the
  // manager rather than on the loose probe, which has no overlay.
  tutorial::logic::type::type_factory::getInstance().add_kind(
      2, [](tutorial::ui::tutorial* in_o) { return std::make_unique<three_steps>(2, in_o); });
  ASSERT_TRUE(mgr().start(2));
  ASSERT_TRUE(run_until_loaded());
  // From step 0 the first advance rests on 1 (STEP_A); the second would reach 2, the end step, so
  // it still returns true but closes the run and records it.
  EXPECT_TRUE(mgr().next_step());
  EXPECT_EQ(mgr().current_step(), 1);
  EXPECT_TRUE(mgr().next_step());
  EXPECT_FALSE(mgr().is_playing(0));
  EXPECT_TRUE(done().is_exist(2)) << "a run to its end is recorded for every kind";
}

TEST_F(kinds, ending_and_skipping_record_by_the_kinds_flags) {
  // push_data_when_skip is the flag given to the kind; the other two fields are results: whether
  // end(true) records the id, and whether skip() puts it among the skipped types.
  struct row {
    const char* what;
    bool push_data_when_skip;
    bool end_skip_records;
    bool skip_bars;
  };
  const row rows[] = {
      {"a feature kind such as 2 or 8", false, false, true},
      {"a kind such as 4, 5, 6 or 13", true, true, false},
  };
  // Counted up before each use, so the rows take 101 and 102, then 103 and 104: no record left by
  // one kind can satisfy a check on another.
  int id = 100;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    script_kind ended(++id, nullptr, r.push_data_when_skip, {}, nullptr);
    // The skip form of end goes first, because a record stays in the done set: after end(false)
    // the id would be there for either flag.
    EXPECT_TRUE(ended.end(true));
    EXPECT_EQ(done().is_exist(id), r.end_skip_records);
    EXPECT_TRUE(ended.end(false));
    EXPECT_TRUE(done().is_exist(id)) << "an end that is no skip always records";

    script_kind skipped(++id, nullptr, r.push_data_when_skip, {}, nullptr);
    // A skip leaves exactly one mark here: with the flag off the id joins the skipped types and is
    // not done, with it on the id is done and not barred.
    EXPECT_TRUE(skipped.skip());
    EXPECT_EQ(mgr().is_skip_type(id), r.skip_bars);
    EXPECT_EQ(done().is_exist(id), !r.skip_bars);
  }
  // A story scene is given no such flag, yet its skip counts as seen: recorded as done and not
  // barred.
  story_script story(16, nullptr, 2);
  EXPECT_TRUE(story.skip());
  EXPECT_TRUE(done().is_exist(16));
  EXPECT_FALSE(mgr().is_skip_type(16));
}

TEST_F(kinds, an_empty_message_shows_nothing_and_leaves_the_mask) {
  // Starts as true so that the false checked below can only come from set_msg, which proves that
  // the step ran as well as that the message was refused.
  bool shown = true;
  add_script(5, {[&](script_kind& k, const std::any&) {
                   // The hole is cut before the refused message, so the visible mask rectangle
                   // checked later shows that the refusal did not undo it.
                   k.set_mask_info(100, 200, 50, 40);
                   shown = k.set_msg("", true, 0, "베스크", "", false);
                 },
                 nullptr});
  ASSERT_TRUE(mgr().start(5));
  ASSERT_TRUE(run_until_loaded());
  EXPECT_FALSE(shown);
  EXPECT_TRUE(mgr().gpu_mask()->rect_of(tutorial::ui::gpu_mask::BOTTOM)->visible()) << "the hole stays";
  EXPECT_FALSE(mgr().overlay()->msg_left()->visible());
}

TEST_F(kinds, a_story_scene_speaks_through_the_party_and_shows_the_interface_at_its_end) {
  // Points at the party itself, not a copy: each row writes its slots through it before building
  // the scene that looks for its speakers there.
  auto* party = obj::pet::logic::pet_manager::getInstance().get_party_data_vec(-1);
  ASSERT_TRUE(party);
  struct row {
    const char* what;
    std::vector<int32_t> slots;
    int pet1, pet2;
  };
  // A slot of -1 is empty. In the first row 7 and 3 are taken in slot order and 9 is left over; a
  // lone pet fills both parts, and an empty party gives -1 for both.
  const row rows[] = {
      {"two pets: the first two found", {-1, 7, -1, 3, 9, -1}, 7, 3},
      {"one pet speaks twice", {-1, -1, 3, -1, -1, -1}, 3, 3},
      {"no pet: the heroine", {-1, -1, -1, -1, -1, -1}, -1, -1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    *party = r.slots;
    story_script scene(16, nullptr, 1);
    EXPECT_EQ(scene.pet1_index(), r.pet1);
    EXPECT_EQ(scene.pet2_index(), r.pet2);
  }
  // The party is still the last row's empty one, so pet1_index() is -1 and the request turns to
  // the heroine with a null payload. Pet 7 is asked for by its index although no slot holds it.
  story_script scene(16, nullptr, 1);
  requests_.clear();
  scene.dispatch_find_pet(scene.pet1_index());
  scene.dispatch_find_pet(7);
  EXPECT_EQ(requests_, (std::vector<std::pair<int, std::string>>{{tutorial_enum::STATE_FIND_HERO, "null"},
                                                                 {tutorial_enum::STATE_FIND_PET, "7"}}));

  // Ended or skipped, the scene shows the interface again.
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip);
    // A new scene for each way out, with the request list cleared after it is built, so the one
    // request compared comes from the ending alone.
    story_script ending(17, nullptr, 1);
    requests_.clear();
    EXPECT_TRUE(skip ? ending.skip() : ending.end(false));
    EXPECT_EQ(requests_, (std::vector<std::pair<int, std::string>>{{tutorial_enum::STATE_SHOW_UI, "null"}}));
  }
}

// Every id of tutorial_enum's list makes a kind of that id through the factory the real
// installers filled (the fixture runs them), but the ids that only record something in the
// done set: a kind whose add<> line in tutorial_installer.cpp (or whose script) is lost is
// named here, where the game would refuse its start silently.
TEST_F(kinds, every_tutorial_id_makes_its_kind_but_the_records_without_one) {
  // Each reason is printed when its entry turns out to be wrong, so an id added here needs a text
  // that explains why it has no kind.
  const std::map<int, const char*> without_kind = {
      {tutorial_enum::TYPE_NONE, "no tutorial"},
      {tutorial_enum::TYPE_REVIEW, "the main dungeon's store-review question, recorded when asked"},
      {tutorial_enum::TYPE_EVENT_CAFE, "an event's reward, recorded by the event manager when taken"},
      {tutorial_enum::TYPE_EVENT_LIKE, "an event's reward, recorded by the event manager when taken"},
      {tutorial_enum::TYPE_EVENT_GH, "an event's reward, recorded by the event manager when taken"},
  };
  std::set<int> declared;
  for (const auto& t : tutorial_enum::types) {
    declared.insert(t.id);
    // No overlay is needed, as the kind is only made and asked for its type and name, never
    // started.
    auto kind = tutorial::logic::type::type_factory::getInstance().make(t.id, nullptr);
    if (auto no = without_kind.find(t.id); no != without_kind.end()) {
      if (kind)
        ADD_FAILURE() << t.name << " (" << t.id << ") makes a kind, yet is held here as " << no->second
                      << ": take it off the list of ids without a kind";
      continue;
    }
    if (!kind) {
      // Reports and goes on instead of stopping, so one run names every id that lacks a kind; the
      // continue keeps the null kind from being used below.
      ADD_FAILURE() << t.name << " (" << t.id
                    << ") makes no kind: its add<> line in tutorial_installer.cpp (add_kinds), or its script, is "
                       "missing";
      continue;
    }
    EXPECT_EQ(kind->type(), t.id) << t.name << " makes the kind of another id: " << kind->name();
  }
  // The loop above visits declared ids only, so an entry whose id has left the enum's list would
  // go unnoticed without this check the other way round.
  for (const auto& [id, why] : without_kind)
    EXPECT_TRUE(declared.count(id)) << id << " (" << why << ") is no id of tutorial_enum's list";
}

}  // namespace
}  // namespace vesk::tutorial_test
